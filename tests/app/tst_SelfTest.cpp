// Drive self-tests from the main window on a described machine: the wrapper plays each test, a
// recording stand-in in front of it keeps every command line, and the poll slot is called
// directly instead of waiting for the timer.
#include "tests/ui/UiTestSupport.h"
#include "app/TrayMonitorControl.h"
#include "app/AppState.h"
#include "app/MainWindow.h"
#include "app/SelfTestState.h"
#include "app/Startup.h"
#include "disk/BootDisk.h"
#include "resources/Pictures.h"
#include "tests/support/MachineFixture.h"
#include "disk/SmartReport.h"
#include "tools/ScanDisk.h"
#include "tools/ScanState.h"
#include "ui/ConfarmetionClass.h"
#include "ui/MyButton.h"
#include "ui/SelfTestNotSupported.h"
#include "views/DiskStatus.h"
#include "views/ViewState.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

QString Fixture(const char* name) { return QStringLiteral(VK_FIXTURES_DIR "/") + name; }
QString DemoReport(int disk) { return QStringLiteral(VK_SOURCE_DIR "/demo/machine/reports/disk%1-a.txt").arg(disk); }

enum Disk { TwoMinutes, ReadFailure, Usb, HostAbort, Nvme, Quick, Busy };

}  // namespace

class SelfTestTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<MachineFixture> machine;
    std::unique_ptr<MainWindow> w;
    QString log;

    // Every command line the stand-in saw since the last call, one per line.
    QStringList TakeLog() {
        QFile f(log);
        QStringList lines;
        if (f.open(QIODevice::ReadOnly)) lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        f.remove();
        return lines;
    }

    // What the scan start does for a self-test choice on disk `n`.
    void Start(int n, bool extended = false) {
        ScanDisk* page = w->m_pScanDisk;
        (extended ? page->radioButton_3 : page->radioButton_2)->setChecked(true);
        w->DriveCombobox->setCurrentIndex(w->DriveCombobox->findData(128 + n));
        SelfTestChosen = true;
        w->DetailsforSelftest();
        w->OnCheckShortTest1();
        w->OnStartShortSelfTest();
    }

    // Polls every 100 ms until the test ends; false when it does not within `ms`.
    bool PollToEnd(int ms, QList<int>* progress = nullptr) {
        for (int waited = 0; SelfTestRunning && waited < ms; waited += 100) {
            QThread::msleep(100);
            w->CheckShortTestStatus1();
            if (progress && SelfTestRunning) progress->append(w->m_pScanDisk->progressBar->value());
        }
        return !SelfTestRunning;
    }

    // The page and the window as after an ending.
    void VerifyEnded(const QString& status, const char* colour) {
        ScanDisk* page = w->m_pScanDisk;
        QVERIFY(!SelfTestRunning);
        QVERIFY(!SelfTestStopRequested);
        QVERIFY(!w->m_pSelfTestTimer || !w->m_pSelfTestTimer->isActive());
        QCOMPARE(page->StatusVal->text(), status);
        QVERIFY(page->StatusVal->styleSheet().contains(QLatin1String(colour)));
        QVERIFY(!page->StatusVal->isHidden());
        QVERIFY(page->progressBar->isHidden());
        QVERIFY(w->StopTestButton->isHidden());
        QVERIFY(!w->ScanButton->isHidden());
        QVERIFY(!w->m_pBackButton->isHidden());
        for (MyButton* b : {w->m_pDiskStatusButton, w->m_pSmartStatusButton, w->m_pDiskPartitionButton,
                            w->m_pScanDiskButton, w->m_pCloneDiskButton})
            QVERIFY(b->isEnabled());
    }

private slots:
    void initTestCase() {
        VkInitResources();
        QVERIFY(dir.isValid());
        qputenv("VARNEL_SETTINGS", QFile::encodeName(dir.filePath(QStringLiteral("settings.ini"))));
        gApp.SystemDir = QStringLiteral(VK_PROGRAM_DIR "/system");
        // A tray monitor name that no real program has, so none is ever started.
        TrayMonitorProgram = {QStringLiteral("VkNoTrayMonitor"), QStringLiteral("VkNoTrayMonitor.exe")};

        machine = std::make_unique<MachineFixture>();
        auto disk = [&](const QString& report, QJsonObject more) {
            more["smartctl"] = QJsonObject{{"a", report}};
            more["model"] = "Test Disk";
            machine->AddDisk(2048, more);
        };
        disk(Fixture("report-006.txt"), {{"selfTestSeconds", 60}, {"boot", true}, {"system", true}});
        disk(DemoReport(1), {{"selfTestSeconds", 1}, {"selfTestResult", "read failure"}});
        disk(Fixture("report-006.txt"), {{"selfTestSeconds", 1}, {"interface", "USB"}});
        disk(Fixture("report-006.txt"), {{"selfTestSeconds", 1}, {"selfTestResult", "aborted"}});
        disk(DemoReport(2), {});
        disk(Fixture("report-006.txt"), {{"selfTestSeconds", 1}});
        disk(Fixture("report-006.txt"), {{"selfTestSeconds", 60}});
        QString error;
        QVERIFY2(machine->Start(&error), qPrintable(error));

        gApp.UiScale = 1.0f;
        SetLanguage(layout::EN);
        LaunchArgument.clear();
        BootDiskFound = false;
        LoadDiskTables();
        w = std::make_unique<MainWindow>();

        // The stand-in: records its arguments, then hands them to the wrapper.
        log = dir.filePath(QStringLiteral("calls.log"));
        const QString program = dir.filePath(QStringLiteral("recording-smartctl"));
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + log.toUtf8() + "'\nexec '" VK_PROGRAM_DIR
                     "/smartctl64Bit' \"$@\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        LaunchSource = QStringLiteral("Schedular");
        gApp.SmartctlTempPath = program;
    }

    void init() { TakeLog(); }

    // A short test played to its end: progress rises, the ending is green, everything comes back.
    void shortTestCompletes() {
        Start(Quick);
        ScanDisk* page = w->m_pScanDisk;
        QVERIFY(SelfTestRunning);
        QVERIFY(SelfTestPageBusy);
        QVERIFY(w->m_pSelfTestTimer->isActive());
        QCOMPARE(w->m_pSelfTestTimer->interval(), 1000);
        QCOMPARE(page->TestNameVal->text(), QStringLiteral("Short Self-test"));
        QCOMPARE(page->ModelVal->text(), QStringLiteral("WDC  WUH721816ALE6L4"));
        QCOMPARE(page->SerialNumVal->text(), QStringLiteral("XXXX1234"));
        QCOMPARE(w->m_pDiskStatus->SerialValLbl->text(), QStringLiteral("XXXX1234"));
        QCOMPARE(page->RemainingtimeVal->text(), QStringLiteral("2 minutes"));
        QCOMPARE(page->StatusVal->text(), QStringLiteral("Running, no problems found"));
        QVERIFY(!w->m_pScanDiskButton->isEnabled());
        QVERIFY(!w->DriveCombobox->isEnabled());
        const int first = page->progressBar->value();
        QList<int> progress{first};
        QVERIFY(PollToEnd(5000, &progress));
        QVERIFY2(progress.last() > first, qPrintable(QString::number(progress.last())));
        for (int i = 1; i < progress.size(); ++i) QVERIFY(progress[i] >= progress[i - 1]);
        VerifyEnded(QStringLiteral("Successfully Completed"), "Green");
        QCOMPARE(page->ElapsedtimeVal->text().size(), 8);
        QVERIFY(!w->DriveCombobox->isEnabled());  // until the page is set up again
        QVERIFY(SelfTestPageBusy);
        const QStringList calls = TakeLog();
        QCOMPARE(calls.first(), QStringLiteral("-c /dev/sdf"));
        QCOMPARE(calls.value(1), QStringLiteral("-t short /dev/sdf"));
        QVERIFY(calls.filter(QStringLiteral("-X")).isEmpty());

        // The log read for the report finds this test.
        SmartDeviceArg = QStringLiteral("/dev/sdf");
        w->OnCheckPreviousTestResult();
        QCOMPARE(LastSelfTestType, QStringLiteral("Short Self-test"));
        QCOMPARE(LastSelfTestResult, QStringLiteral("Successfully Completed"));
    }

    // Each ending of the drive's status reaches the page with its own text.
    void endingsByStatus_data() {
        QTest::addColumn<int>("disk");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("logged");  // the report's result of the newest logged test
        QTest::newRow("read element") << int(ReadFailure) << QStringLiteral("Test failed by Read Element")
                                      << QStringLiteral("Failed by Read Element");
        QTest::newRow("aborted by the host, not by us") << int(HostAbort) << QStringLiteral("Test Aborted by Host")
                                                        << QStringLiteral("Aborted by User");
    }
    void endingsByStatus() {
        QFETCH(int, disk);
        QFETCH(QString, status);
        QFETCH(QString, logged);
        Start(disk);
        QVERIFY(SelfTestRunning);
        QVERIFY(PollToEnd(5000));
        VerifyEnded(status, "Red");
        QVERIFY(TakeLog().filter(QStringLiteral("-X")).isEmpty());
        SmartDeviceArg = QStringLiteral("/dev/sd") + QChar('a' + disk);
        w->OnCheckPreviousTestResult();
        QCOMPARE(LastSelfTestType, QStringLiteral("Short Self-test"));
        QCOMPARE(LastSelfTestResult, logged);
    }

    // Remaining steps once every 60 counted polls: 2, then 1 at poll 61, then 0 from poll 121. Then
    // the stop: "-X" once however often it is confirmed, the abort at the next poll, none after the end.
    void remainingMinutesThenStop() {
        Start(TwoMinutes);
        ScanDisk* page = w->m_pScanDisk;
        QVERIFY(SelfTestRunning);
        int poll = 1;  // the start's direct poll
        auto pollTo = [&](int n) {
            while (poll < n) {
                w->CheckShortTestStatus1();
                ++poll;
            }
        };
        pollTo(60);
        QCOMPARE(page->RemainingtimeVal->text(), QStringLiteral("2 minutes"));
        pollTo(61);
        QCOMPARE(page->RemainingtimeVal->text(), QStringLiteral("1 minutes"));
        pollTo(120);
        QCOMPARE(page->RemainingtimeVal->text(), QStringLiteral("1 minutes"));
        pollTo(121);
        QCOMPARE(page->RemainingtimeVal->text(), QStringLiteral("0 minutes"));
        pollTo(200);
        QCOMPARE(page->RemainingtimeVal->text(), QStringLiteral("0 minutes"));
        QCOMPARE(page->ElapsedtimeVal->text(), QStringLiteral("00:03:20"));
        QVERIFY(SelfTestRunning);

        w->OnClickStopTestButton();
        QVERIFY(SelfTestStopRequested);
        QVERIFY(!w->m_pConfirm->isHidden());
        QCOMPARE(w->m_pConfirm->HeaderLabel->text(), QStringLiteral("Stop Scan"));
        QCOMPARE(w->m_pConfirm->label->text(), QStringLiteral("Do you wish to abort the Self-test?"));
        TakeLog();
        w->StopConfirm();
        w->StopConfirm();
        QCOMPARE(TakeLog(), QStringList{QStringLiteral("-X /dev/sda")});
        w->CheckShortTestStatus1();
        VerifyEnded(QStringLiteral("Test Aborted by User"), "Red");
        QVERIFY(TakeLog().isEmpty());  // the abort's poll runs no tool
        w->StopConfirm();
        QVERIFY(TakeLog().isEmpty());
    }

    // A USB disk's self-test runs carry the device argument of its reads.
    void usbDiskCarriesItsDeviceArgument() {
        Start(Usb);
        QVERIFY(SelfTestRunning);
        w->StopConfirm();
        w->CheckShortTestStatus1();
        const QStringList calls = TakeLog();
        QCOMPARE(calls.value(0), QStringLiteral("-c -d sat,12 /dev/sdc"));
        QCOMPARE(calls.value(1), QStringLiteral("-t short -d sat,12 /dev/sdc"));
        QCOMPARE(calls.value(2), QStringLiteral("-c -d sat,12 /dev/sdc"));
        QCOMPARE(calls.value(3), QStringLiteral("-X -d sat,12 /dev/sdc"));
    }

    // The device argument of a drive-box row, and a disk without self-tests: the notice, not modal.
    void deviceAndNotSupported_data() {
        QTest::addColumn<int>("itemData");
        QTest::addColumn<QString>("device");
        QTest::newRow("138") << 138 << QStringLiteral("/dev/sdk");
        QTest::newRow("out of range") << 150 << QString();
        QTest::newRow("NVMe disk") << 128 + int(Nvme) << QStringLiteral("/dev/sde");
    }
    void deviceAndNotSupported() {
        QFETCH(int, itemData);
        QFETCH(QString, device);
        if (w->DriveCombobox->findData(itemData) < 0) w->DriveCombobox->addItem(QStringLiteral("extra"), itemData);
        w->DriveCombobox->setCurrentIndex(w->DriveCombobox->findData(itemData));
        w->DriveCombobox->setEnabled(true);
        w->m_pScanDisk->radioButton_2->setChecked(true);
        w->DetailsforSelftest();
        QCOMPARE(SelfTestDevice, device);
        w->OnCheckShortTest1();
        w->OnStartShortSelfTest();
        QVERIFY(!SelfTestRunning);
        QVERIFY(w->m_pSelfTestNotSupported);
        QVERIFY(!w->m_pSelfTestNotSupported->isHidden());
        QVERIFY(!w->m_pSelfTestNotSupported->isModal());
        QCOMPARE(w->m_pSelfTestNotSupported->windowModality(), Qt::NonModal);
        QVERIFY(TakeLog().filter(QStringLiteral("-t")).isEmpty());
        w->m_pSelfTestNotSupported->CloseButton->click();
        QVERIFY(w->m_pSelfTestNotSupported->isHidden());
        QVERIFY(w->DriveCombobox->isEnabled());
    }

    // A drive whose status is scripted poll by poll: the direct poll after the start takes no ending
    // (it may be the previous test's), unreadable progress changes nothing, 0 % left is no ending.
    void scriptedStatuses() {
        QFile report(Fixture("report-006.txt"));
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QString original = QString::fromUtf8(report.readAll());
        const QString previous = QStringLiteral("Self-test execution status:      (   0)\tThe previous self-test routine completed\n"
                                                "\t\t\t\t\twithout error or no self-test has ever \n\t\t\t\t\tbeen run.\n");
        QVERIFY(original.contains(previous));
        const QString status = dir.filePath(QStringLiteral("status.txt"));
        auto show = [&](const QString& block) {
            QFile f(status);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QString(original).replace(previous, block).toUtf8());
        };
        auto running = [](const char* left) {
            return QStringLiteral("Self-test execution status:      ( 249)\tSelf-test routine in progress...\n\t\t\t\t\t") +
                   QLatin1String(left) + QStringLiteral(" of test remaining.\n");
        };
        const QString program = dir.filePath(QStringLiteral("scripted-smartctl"));
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\ncase \"$1\" in -c) cat '" + status.toUtf8() + "';; -t) echo 'Testing has begun.';; esac\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const auto restore = qScopeGuard([recording = gApp.SmartctlTempPath] { gApp.SmartctlTempPath = recording; });
        gApp.SmartctlTempPath = program;

        ScanDisk* page = w->m_pScanDisk;
        show(previous);
        Start(Quick);
        QVERIFY(SelfTestRunning);
        QVERIFY(page->StatusVal->text().isEmpty());
        show(running("70%"));
        w->CheckShortTestStatus1();
        QCOMPARE(page->progressBar->value(), 30);
        for (const char* unreadable : {"abc%", "101%", "-5%"}) {
            show(running(unreadable));
            w->CheckShortTestStatus1();
            QVERIFY(SelfTestRunning);
            QCOMPARE(page->progressBar->value(), 30);
        }
        show(running("0%"));
        w->CheckShortTestStatus1();
        QVERIFY(SelfTestRunning);
        QCOMPARE(page->progressBar->value(), 100);
        QCOMPARE(page->StatusVal->text(), QStringLiteral("Running, no problems found"));
        show(previous);
        w->CheckShortTestStatus1();
        VerifyEnded(QStringLiteral("Successfully Completed"), "Green");
    }

    // A start the drive refuses (a test of its own still runs) brings the page back, red.
    void refusedStartRestoresThePage() {
        Start(Busy);
        QVERIFY(SelfTestRunning);
        w->DriveCombobox->setEnabled(true);
        Start(Busy);
        VerifyEnded(QStringLiteral("Self-test could not be started."), "Red");
        const QStringList calls = TakeLog();
        QCOMPARE(calls.filter(QStringLiteral("-t short")).size(), 2);
        QCOMPARE(calls.last(), QStringLiteral("-t short /dev/sdg"));  // no poll after the refusal
    }
};

QTEST_MAIN(SelfTestTest)
#include "tst_SelfTest.moc"
