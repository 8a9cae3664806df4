// The drive selection and the S.M.A.R.T. results on a described machine whose disks answer with
// real tool reports (some with only their temperature, model and serial lines changed): the reads
// a row of choices gives, the temperature and verdict texts, the tray switch against a stand-in
// tray program, the "CloneDisk####" argument, rows without a disk and the refresh.
#include "tests/app/MainWindowFixture.h"
#include "app/AppState.h"
#include "app/LogFolder.h"
#include "app/MainWindow.h"
#include "disk/CommandRunner.h"
#include "disk/DriveList.h"
#include "disk/SmartctlRuns.h"
#include "disk/SmartReport.h"
#include "platform/SettingsFile.h"
#include "tests/support/FixtureFiles.h"
#include "tests/support/MachineFixture.h"
#include "tests/support/TrayStub.h"
#include "tools/CloneDisk.h"
#include "tools/ScanDisk.h"
#include "tools/ScanState.h"
#include "ui/MyButton.h"
#include "views/DiskPartition.h"
#include "views/DiskStatus.h"
#include "views/SmartStatus.h"
#include "views/ViewState.h"

#include <QChartView>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// Comes from a compile-time macro. The folder may be absent on a machine, and initTestCase then
// skips the whole run.
const QString kFixtures = QStringLiteral(VK_FIXTURES_DIR);

// QObject::receivers is protected; this only reads it.
struct ReceiverCount : QObject {
    using QObject::receivers;
};
// Takes the text that SIGNAL() makes. A QSignalSpy on the same signal counts as a receiver too.
int Receivers(QObject* sender, const char* signal) { return static_cast<ReceiverCount*>(sender)->receivers(signal); }

// An unreadable file gives an empty array, the same as an empty file.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A real passed ATA report with its model, serial and temperature replaced.
QByteArray ReportAt(int celsius) {
    // Replaces whole lines up to the line break and leaves the rest of the report as it is, so the
    // verdict stays "passed" at any temperature.
    QString text = QString::fromLatin1(ReadAll(kFixtures + QStringLiteral("/report-006.txt")));
    text.replace(QRegularExpression(QStringLiteral("Device Model:[^\n]*")), QStringLiteral("Device Model:     Temp Disk %1").arg(celsius));
    text.replace(QRegularExpression(QStringLiteral("Serial Number:[^\n]*")), QStringLiteral("Serial Number:    SER-T%1").arg(celsius));
    // For 49 the replacement text becomes "\149". The pattern has a single group, so Qt reads that
    // as \1, the kept start of the line, followed by 49. A pattern with 14 groups would read it as
    // \14.
    text.replace(QRegularExpression(QStringLiteral("(Temperature_Celsius[^\n]*-\\s+)\\d+[^\n]*")), QStringLiteral("\\1%1").arg(celsius));
    return text.toLatin1();
}

// The rows of the machine's drive box, in order.
const int kTemperatures[] = {0, 49, 50, 65, 66};
// Must follow the order of the AddDisk calls in initTestCase. RowT0 to RowT66 also index
// kTemperatures, and RowFailedUsb equals the number of those disks, which is why it can serve as a
// modulus below. A row's item id is 128 plus its value.
enum Row { RowT0, RowT49, RowT50, RowT65, RowT66, RowFailedUsb, RowNoVerdict, RowCount };

// Writes one value of the settings file, or removes it for an invalid value.
void SetValue(const char* name, const QVariant& value) {
    if (value.isValid()) {
        platform::SettingsKey(gApp.SettingsKeyPath).setValue(QLatin1String(name), value);
        return;
    }
    // A short-lived QSettings on the same file; its destructor writes the removal out before the
    // function returns.
    QSettings file(platform::SettingsFilePath(gApp.SettingsKeyPath), QSettings::IniFormat);
    file.remove(QLatin1String(name));
}

}  // namespace

// Most cases share one window, so a case puts back the page and the settings it changed. Cases
// about the start argument build their own window, since the argument is taken at building time.
class DriveSelectionTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Pointers, so that nothing is created before initTestCase has seen that the reports exist.
    // The window is declared last and is therefore destroyed first.
    std::unique_ptr<MachineFixture> machine;
    std::unique_ptr<TrayStub> tray;
    std::unique_ptr<MainWindow> window;

    // A new window begins with a disk read of its own; it is waited for here, or it could fill the
    // page in the middle of a case.
    std::unique_ptr<MainWindow> Build(const QString& argument = QString()) {
        auto w = BuildMainWindow(1.0f, layout::EN, argument);
        Settle(*w);
        return w;
    }
    // Built at first use, so a case run alone by its name gets its window as well.
    MainWindow& Shared() {
        if (!window) window = Build();
        return *window;
    }
    // Lets the running read end and its signal reach the window.
    static void Settle(MainWindow& w) {
        // A finished thread does not mean a filled page: its signal is queued for this thread. The
        // extra rounds of the event loop deliver it and whatever it posts in turn.
        QTRY_VERIFY_WITH_TIMEOUT(!w.m_SmartThread.isRunning(), 10000);
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    // setCurrentIndex does not emit activated, which QComboBox keeps for the user's own choice, so
    // it is emitted by hand. Returns without waiting for the read; callers that need the result
    // call Settle.
    static void Choose(MainWindow& w, int row) {
        w.DriveCombobox->setCurrentIndex(row);
        emit w.DriveCombobox->activated(row);
    }

private slots:
    void initTestCase() {
        if (!QFile::exists(kFixtures + QStringLiteral("/report-006.txt"))) QSKIP("no smartctl fixtures");
        QVERIFY(dir.isValid());
        PrepareMainWindowTests(dir, "1920x1040");
        QLoggingCategory::setFilterRules(QStringLiteral("vk.smart.debug=false"));
        gApp.ApplicationDir = dir.path();
        tray = std::make_unique<TrayStub>(dir.path(), "sel");
        SetValue("FirstTimeLaunch", true);
        // Off by default, so the reads of the other cases start no tray program. Celsius is
        // likewise the value that a case changing the unit returns to.
        SetValue("ShowTrayIcon", false);
        SetValue("TempValue", "C");

        machine = std::make_unique<MachineFixture>();
        for (int t : kTemperatures) {
            const QString report = machine->File(QStringLiteral("t%1.txt").arg(t));
            Write(report, ReportAt(t));
            // The disk at 49 degrees is both system and boot disk. It is the one the window falls
            // back to when a start argument names no known model.
            machine->AddDisk(2048, {{"model", QStringLiteral("Temp Disk %1").arg(t)}, {"interface", "IDE"},
                                    {"smartctl", QJsonObject{{"a", report}}}, {"system", t == 49}, {"boot", t == 49}});
        }
        machine->AddDisk(2048, {{"model", "Pellmark Portable 1TB"}, {"interface", "USB"},
                                {"smartctl", QJsonObject{{"a", QStringLiteral(VK_SOURCE_DIR "/demo/machine/reports/disk3-a.txt")}}}});
        machine->AddDisk(2048, {{"model", "Bridge"}, {"interface", "USB"}, {"removable", true},
                                {"smartctl", QJsonObject{{"a", kFixtures + QStringLiteral("/report-050.txt")}}}});
        // Both volumes lie on the 49 degree disk, giving partitionRowsOfADisk its two rows; the
        // encrypted one brings the BitLocker mark.
        machine->AddVolume(MachineVolume("C", RowT49, 64, 1024, "NTFS"));
        machine->AddVolume(MachineVolume("D", RowT49, 1100, 512, "NTFS", {{"encrypted", true}}));
        QString error;
        QVERIFY2(machine->Start(&error), qPrintable(error));
    }
    // Runs after every case and data row, so the starts counted in a case are its own.
    void cleanup() { tray->Reset(); }
    void cleanupTestCase() {
        window.reset();
        tray.reset();
    }

    // Ten choices in a row: each shows the reset values at once, each finished read runs the
    // one connected result slot, and the page ends on the last disk chosen.
    void tenChoicesEndOnTheLastDisk() {
        MainWindow& w = Shared();
        // Neither "logs" nor "deep" exists yet: the check near the end shows that choosing a disk
        // made the folders of the log path.
        const QString logFile = dir.filePath(QStringLiteral("logs/deep/LogFile.txt"));
        SetValue("LogSavePath", logFile);
        QSignalSpy reads(&w.m_SmartThread, SIGNAL(OnLodingSmarInfo()));
        for (int i = 0; i < 10; ++i) {
            // Runs over rows 0 to 4 twice and ends at 9 % 5 = 4, the 66 degree disk. No events are
            // handled inside the loop, so the texts checked here are set by the choice itself and
            // not by a finished read.
            Choose(w, i % RowFailedUsb);
            QCOMPARE(w.m_pDiskStatus->m_pTemperatureValue->text(), QStringLiteral("0°C"));
            QCOMPARE(w.m_pDiskStatus->m_pHealthValue->text(), QStringLiteral("0%"));
            QVERIFY(!w.GifFrame->isHidden());
            QCOMPARE(w.label->text(), QStringLiteral("Please wait. Getting SMART information..."));
        }
        Settle(w);
        // Choices made during a running read need not give a read each, so any count from 1 to 10
        // is right.
        QVERIFY(reads.count() >= 1 && reads.count() <= 10);
        // A slot connected anew at each choice would raise this number and run the result several
        // times.
        QCOMPARE(Receivers(&w.m_SmartThread, SIGNAL(OnLodingSmarInfo())), 2);  // the result slot and the spy
        const int last = kTemperatures[9 % RowFailedUsb];
        QCOMPARE(SelectedDiskIndex, 9 % RowFailedUsb);
        QCOMPARE(ReportSerialNumber, QStringLiteral("SER-T%1").arg(last));
        QCOMPARE(TemperatureText, QStringLiteral("%1°C").arg(last));
        QVERIFY(w.GifFrame->isHidden());
        QVERIFY(QFileInfo(QFileInfo(logFile).path()).isDir());
        SetValue("LogSavePath", QVariant());
    }

    // A direct call of the result slot (the settings' save) waits for the worker's report while
    // a read holds it, and then parses that read's report.
    void directCallWaitsForARunningRead() {
        MainWindow& w = Shared();
        const QString report = WorkerSmartReportPath();
        std::atomic<bool> holding{false};
        // The thread takes the report's lock, holds it for 300 ms and writes the 65 degree report
        // just before letting go. The flag is set after the lock is taken, so the call below
        // cannot get in first.
        std::unique_ptr<QThread> read(QThread::create([&] {
            ReportLock lock(report);
            holding = true;
            QThread::msleep(300);
            Write(report, ReportAt(65));
        }));
        read->start();
        QTRY_VERIFY(holding);
        QElapsedTimer waited;
        waited.start();
        w.OnInitializeSmart();
        // The limit is 50 ms below the hold, for the time that passes between the flag being set
        // and the timer starting. Reading 65 degrees afterwards shows that the report was parsed
        // after the write and not before.
        QVERIFY(waited.elapsed() >= 250);
        QVERIFY(read->wait(5000));
        QCOMPARE(TemperatureText, QStringLiteral("65°C"));
    }

    // An empty result means there is no folder to make. That holds for a file directly under the
    // root, for a relative path and for a Windows path; doubled slashes are folded into one.
    void logFolder_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::newRow("absolute") << "/home/u/logs/LogFile.txt" << "/home/u/logs";
        QTest::newRow("doubled slashes") << "//home//u/LogFile.txt" << "/home/u";
        QTest::newRow("one part") << "/LogFile.txt" << "";
        QTest::newRow("relative") << "logs/LogFile.txt" << "";
        QTest::newRow("Windows form") << "C:\\LogFile.txt" << "";
        QTest::newRow("empty") << "" << "";
    }
    void logFolder() {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QCOMPARE(LogFolderToMake(path), folder);
    }

    void temperatures_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("unit");   // "-" for none stored
        QTest::addColumn<QString>("text");   // TemperatureText
        QTest::addColumn<QString>("shown");  // the gauge's value label
        QTest::addColumn<QString>("picture");
        // One picture per disk: up to 49 degrees the first, 50 to 65 the average one, from 66 the
        // high one. The disks sit right on both sides of the two limits.
        const char* pictures[] = {"img_temprature.png", "img_temprature.png", "img_temAverage.png", "img_temAverage.png",
                                  "img_HighTemp96.png"};
        for (int row = RowT0; row <= RowT66; ++row) {
            const int t = kTemperatures[row];
            const QString c = QStringLiteral("%1°C").arg(t);
            // Whole-number arithmetic: 49 gives 441 / 5 = 88, plus 32 = 120, and 66 gives 118 + 32
            // = 150. Zero stands for no temperature and stays 0 instead of becoming 32.
            const QString f = QStringLiteral("%1°F").arg(t == 0 ? 0 : t * 9 / 5 + 32);
            const QString picture = QStringLiteral(":/images/") + QLatin1String(pictures[row]);
            for (const QString& unit : {QStringLiteral("C"), QStringLiteral("F"), QStringLiteral("-")}) {
                const QString text = unit == QLatin1String("F") ? f : c;
                // 5 disks times 3 units make 15 data rows. With no unit stored the texts are
                // expected in Celsius. At zero the text variable keeps its number while the label
                // says "Not Supported".
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(t).arg(unit)))
                    << row << unit << text << (t == 0 ? QStringLiteral("Not Supported") : text) << picture;
            }
        }
    }
    void temperatures() {
        QFETCH(int, row);
        QFETCH(QString, unit);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QString, picture);
        MainWindow& w = Shared();
        SetValue("TempValue", unit == QLatin1String("-") ? QVariant() : QVariant(unit));
        Choose(w, row);
        // Without a stored unit the reset leaves the label empty; with one it would show a zero
        // and the unit. This has to be checked before Settle, as the finished read overwrites it.
        if (unit == QLatin1String("-")) QCOMPARE(w.m_pDiskStatus->m_pTemperatureValue->text(), QString());
        Settle(w);
        QCOMPARE(TemperatureText, text);
        QCOMPARE(w.m_pDiskStatus->m_pTemperatureValue->text(), shown);
        QCOMPARE(w.m_pDiskStatus->tempratureLbl->property("picturePath").toString(), picture);
        // False for the disk without a temperature, although its report says passed.
        QCOMPARE(SmartPassed, kTemperatures[row] != 0);
        SetValue("TempValue", "C");
    }

    // The SMART Status page: the verdict is the report's, SmartPassed and the graph follow the
    // temperature.
    void verdicts_data() {
        // The verdict and the temperature vary independently: a passed disk may lack a
        // temperature, and a failed one may have it. A report without a verdict gets the same red
        // as a failure.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("temperature");
        QTest::newRow("passed") << int(RowT49) << "Passed" << "QLabel {color : #32CD32;}" << true;
        QTest::newRow("passed without temperature") << int(RowT0) << "Passed" << "QLabel {color : #32CD32;}" << false;
        QTest::newRow("failed USB disk") << int(RowFailedUsb) << "Failed" << "QLabel {color : #FF0000;}" << true;
        QTest::newRow("no verdict") << int(RowNoVerdict) << "Not Supported" << "QLabel {color : #FF0000;}" << false;
    }
    void verdicts() {
        QFETCH(int, row);
        QFETCH(QString, verdict);
        QFETCH(QString, style);
        QFETCH(bool, temperature);
        MainWindow& w = Shared();
        // A failing QCOMPARE returns from the case at once. The guard still brings the shared
        // window back to Disk Status and waits for the read that this starts.
        auto back = qScopeGuard([&] {
            w.OnShowPressImage();
            Settle(w);
        });
        // Opening the page starts a read for the current disk. It is allowed to end before the
        // choice, so that its result cannot land on top of the chosen disk's.
        w.OnSmartPressImage();
        Settle(w);
        Choose(w, row);
        Settle(w);
        QVERIFY(w.m_pSmartStatusButton->isDown());
        QCOMPARE(w.m_pSmartStatus->SmartResultLabel->text(), verdict);
        QCOMPARE(w.m_pSmartStatus->SmartResultLabel->styleSheet(), style);
        QCOMPARE(SmartPassed, temperature);
        QCOMPARE(!GraphView->isHidden(), temperature);
        QCOMPARE(w.m_pSmartStatus->m_pTitleLabel->text(), QStringLiteral("SMART Status"));
        QVERIFY(!w.m_pSmartStatus->CapcityValLbl->text().isEmpty());
        if (row == RowT49) QCOMPARE(w.m_pSmartStatus->SerialNunValueLbl->text(), QStringLiteral("SER-T49"));
        if (row == RowNoVerdict) QCOMPARE(w.m_pSmartStatus->SerialNunValueLbl->text().trimmed(), QStringLiteral("Bridge"));  // removable
    }

    // The tray switch at a Disk Status read: on and absent start the tray program once, off ends
    // it; a check that cannot be read skips the tray alone.
    void traySwitch_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("running");
        QTest::newRow("on") << QVariant(true) << true;
        QTest::newRow("absent") << QVariant() << true;
        QTest::newRow("off") << QVariant(false) << false;
    }
    void traySwitch() {
        QFETCH(QVariant, value);
        QFETCH(bool, running);
        MainWindow& w = Shared();
        SetValue("ShowTrayIcon", value);
        // For "off" a tray program must already be running, or there would be nothing to end. For
        // the other rows the value is not used.
        const qint64 before = running ? 0 : tray->Launch();
        // Two reads in a row: the second must find the tray program running and not start another.
        for (int i = 0; i < 2; ++i) {
            Choose(w, RowT50);
            Settle(w);
        }
        if (running) {
            // The program writes its record from its own process some time after the start, so the
            // count is polled.
            QTRY_COMPARE(tray->Starts().size(), 1);
            QVERIFY(TrayStub::Alive(tray->Starts().first()));
        } else {
            QTRY_VERIFY(!TrayStub::Alive(before));
            QCOMPARE(tray->Starts().size(), 1);  // only the one launched here
        }
        SetValue("ShowTrayIcon", false);
    }
    void unreadableTrayCheckStillFillsThePage() {
        MainWindow& w = Shared();
        SetValue("ShowTrayIcon", true);
        const QString check = ReportPath(QStringLiteral("tmpFile"));
        // With a folder of that name in the way the check's report cannot be written, so whether
        // the tray program runs stays unknown.
        QVERIFY(QDir().mkpath(check));  // a folder where the report goes
        // Cleared so that the text compared below can only come from this read.
        TemperatureText.clear();
        Choose(w, RowT66);
        Settle(w);
        // The folder and the setting are put back before the first comparison, because a failing
        // one would leave the case and pass them on to the next.
        QDir(check).removeRecursively();
        SetValue("ShowTrayIcon", false);
        QCOMPARE(TemperatureText, QStringLiteral("66°C"));
        QVERIFY(w.GifFrame->isHidden());
        QCOMPARE(tray->Starts().size(), 0);
    }

    // A box without rows reads nothing and every page's disk fields stay empty.
    void emptyDriveBox() {
        MainWindow& w = Shared();
        // Gives the shared window its rows again, even if a comparison below fails.
        auto refill = qScopeGuard([&] { w.FillDriveLists(); });
        w.DriveCombobox->clear();
        QSignalSpy reads(&w.m_SmartThread, SIGNAL(OnLodingSmarInfo()));
        emit w.DriveCombobox->activated(-1);
        // An empty box has no item data, which reads as 0, and 0 - 128 = -128. Code that uses this
        // index has to expect the negative value.
        QCOMPARE(SelectedDiskIndex, -128);
        QVERIFY(!w.m_SmartThread.isRunning());
        QVERIFY(w.GifFrame->isHidden());
        QCOMPARE(w.m_pDiskStatus->ModelNumValLbl->text(), QString());

        w.OnScanDiskPressImage();
        emit w.DriveCombobox->activated(-1);
        QVERIFY(!gApp.CurrentDriveNode);
        QCOMPARE(w.m_pScanDisk->DiskSizeValLbl->text(), QString());
        QCOMPARE(w.m_pScanDisk->TotalBlkValLbl->text(), QString());
        w.OnDiskPartitionPressImage();
        QVERIFY(NoPartitionData);
        QCOMPARE(w.m_PartitionRowFrames.size(), 0);
        QCOMPARE(w.m_pDiskPartition->CapcityValLbl->text(), QString());
        w.OnSmartPressImage();  // its page-show runs the drive change
        QVERIFY(!w.m_SmartThread.isRunning());
        QCOMPARE(w.m_pSmartStatus->SmartResultLabel->text(), QString());
        // Handles events for a moment, giving a read started by mistake the time to show up in the
        // spy.
        QTest::qWait(50);
        QCOMPARE(reads.count(), 0);
        w.OnShowPressImage();
    }

    // The Disk Partition page of a disk with two volumes, one of them encrypted.
    void partitionRowsOfADisk() {
        MainWindow& w = Shared();
        Choose(w, RowT49);
        Settle(w);
        w.OnDiskPartitionPressImage();
        QCOMPARE(w.m_PartitionRowFrames.size(), 2);
        QCOMPARE(w.m_PartitionRowCount, 2);
        // Index 2 is the second volume, D:. Its text joins the letter, the file system and the
        // encryption mark.
        QCOMPARE(w.m_pDiskPartition->m_pRowLabels[2][1]->text(), QStringLiteral("D: (NTFS)(BitLocker)"));
        QVERIFY(!w.m_pDiskPartition->CapcityValLbl->text().isEmpty());
        QVERIFY(!NoPartitionData);
        w.OnShowPressImage();
        Settle(w);
    }

    // The Scan Disk page takes the chosen disk's size and clears the last scan's counters.
    void scanPageOfADisk() {
        MainWindow& w = Shared();
        w.OnScanDiskPressImage();
        // Stands for a result of an earlier scan; choosing another disk has to clear it.
        w.m_pScanDisk->BadBlkValLbl->setText(QStringLiteral("12"));
        // No Settle follows: on this page a choice fills the labels directly and starts no SMART
        // read, as checked below. The node's id is 128 + 3 = 131.
        Choose(w, RowT65);
        QVERIFY(gApp.CurrentDriveNode && gApp.CurrentDriveNode->DriveItemId == 128 + RowT65);
        QCOMPARE(w.m_pScanDisk->TotalBlkValLbl->text(), QStringLiteral("2048"));
        QCOMPARE(w.m_pScanDisk->DiskSizeValLbl->text(), QString::fromLatin1(gApp.CurrentDriveNode->CapacityText));
        QCOMPARE(w.m_pScanDisk->BadBlkValLbl->text(), QString());
        QVERIFY(!w.m_SmartThread.isRunning());
        w.OnShowPressImage();
        Settle(w);
    }

    // The start argument selects its source once, in any letter case of "CloneDisk"; the model
    // is matched exactly.
    void cloneArgument_data() {
        // The model is written without its blanks: "TempDisk65" finds "Temp Disk 65". An absent or
        // unmatched model still opens the clone page, with the boot disk as source.
        QTest::addColumn<QString>("argument");
        QTest::addColumn<int>("source");
        QTest::newRow("model") << "CloneDisk####TempDisk65" << int(RowT65);
        QTest::newRow("lower-case page") << "clonedisk####TempDisk65" << int(RowT65);
        QTest::newRow("no model") << "CloneDisk####" << int(RowT49);
        QTest::newRow("model in other case") << "CloneDisk####tempdisk65" << int(RowT49);
    }
    void cloneArgument() {
        QFETCH(QString, argument);
        QFETCH(int, source);
        // A window of its own, because the argument takes effect only while a window is being
        // built.
        auto w = Build(argument);
        QVERIFY(w->m_pCloneDiskButton->isDown());
        QVERIFY(!w->m_pCloneDisk->isHidden());
        QVERIFY(w->m_pDiskStatus->isHidden());
        QCOMPARE(w->m_pCloneDisk->SourceComboBox->currentIndex(), source);
        QCOMPARE(w->DriveCombobox->currentIndex(), source);
        QVERIFY(!w->CloneButton->isHidden());
    }

    // After the argument has applied, the user's own source survives a refresh.
    void refreshKeepsTheUsersSource() {
        auto w = Build(QStringLiteral("CloneDisk####TempDisk65"));
        w->m_pCloneDisk->SourceComboBox->setCurrentIndex(RowT50);
        // While an operation runs, a refresh must do nothing at all, neither set the flag nor
        // start its thread. The same call is then made again with the operation over.
        OperationRunning = true;
        w->OnRefresh();
        OperationRunning = false;
        QVERIFY(!w->m_bRefreshing);
        QVERIFY(!w->m_RefreshThread.isRunning());
        w->OnRefresh();
        QVERIFY(w->m_bRefreshing);
        QCOMPARE(w->label->text(), QStringLiteral("Please wait. Application Refreshing..."));
        QTRY_VERIFY_WITH_TIMEOUT(!w->m_bRefreshing, 10000);
        // The 50 degree disk, not the 65 degree one from the argument: applying the argument a
        // second time would put the old source back. The drive box ends on the same row.
        QCOMPARE(w->m_pCloneDisk->SourceComboBox->currentIndex(), int(RowT50));
        QCOMPARE(w->DriveCombobox->currentIndex(), int(RowT50));
        QVERIFY(w->m_pCloneDiskButton->isDown());
        QVERIFY(w->GifFrame->isHidden());
    }
};

// Builds a QApplication, which the window's widgets need.
QTEST_MAIN(DriveSelectionTest)
#include "tst_DriveSelection.moc"
