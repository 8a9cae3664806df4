// The main window's health views on a described machine: the Disk Status details and the header's
// verdict after a read and after a language change, the minute's temperature and when it stays
// idle, and the attribute tree with its day's history and graph.
#include "tests/ui/UiTestSupport.h"
#include "app/TrayMonitorControl.h"
#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "disk/BootDisk.h"
#include "disk/DiskInfo.h"
#include "disk/DriveList.h"
#include "disk/Health.h"
#include "disk/RefreshThread.h"
#include "disk/SmartReport.h"
#include "disk/ToolReport.h"
#include "platform/SettingsFile.h"
#include "resources/Pictures.h"
#include "tests/support/LanguageChange.h"
#include "tests/support/MachineFixture.h"
#include "tests/support/ProgramLanguage.h"
#include "tests/support/ReportLists.h"
#include "ui/MyButton.h"
#include "views/DiskDetails.h"
#include "views/DiskStatus.h"
#include "views/HealthGauges.h"
#include "views/SmartHistory.h"
#include "views/SmartStatus.h"
#include "views/ViewState.h"

#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLineSeries>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

const QString kFixtures = QStringLiteral(VK_FIXTURES_DIR);

// The drive-box row of disk n.
int RowOfDisk(const MainWindow& w, int n) {
    for (int row = 0; row < w.DriveCombobox->count(); ++row) {
        if (w.DriveCombobox->itemData(row, Qt::UserRole).toInt() == kDiskItemBase + n) return row;
    }
    return -1;
}

void SetUnit(const QString& unit) { platform::SettingsKey(gApp.SettingsKeyPath).setValue(QStringLiteral("TempValue"), unit); }

// Sets VALUE and THRESH of the attribute rows in list order.
void SetValues(const std::vector<std::pair<uint32_t, uint32_t>>& values) {
    AtaAttributeRecord* r = AtaAttributeList.First;
    for (const auto& [value, threshold] : values) {
        r->Value = r->Worst = value;
        r->Threshold = threshold;
        r = r->Next;
    }
}

QString ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QVector<QPointF> MainSeriesPoints() {
    const auto series = GraphView->chart()->series();
    return series.isEmpty() ? QVector<QPointF>() : static_cast<QtCharts::QLineSeries*>(series.first())->pointsVector();
}

}  // namespace

class MainWindowHealthTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<MachineFixture> machine;
    std::unique_ptr<MainWindow> w;

    // An ATA report as a read leaves it, for the disk of drive-box row `row`.
    void Read(int disk, const std::vector<ReportRow>& rows, SmartVerdict verdict = SmartVerdict::Passed) {
        w->DriveCombobox->setCurrentIndex(RowOfDisk(*w, disk));
        gApp.IsNvmeDisk = false;
        SetAtaRows(rows);
        NvmeHealthList.Clear();
        ReportVerdict = verdict;
        SmartPassed = verdict == SmartVerdict::Passed;
        ReportModelNumber = QStringLiteral(" Model %1 ").arg(disk);
        ReportFirmwareVersion = QStringLiteral("FW%1").arg(disk);
        ReportSerialNumber = QStringLiteral("SER%1").arg(disk);
        DiskHealthPercent = 90;
    }

private slots:
    void initTestCase() {
        VkInitResources();
        QVERIFY(dir.isValid());
        if (!QFile::exists(kFixtures + QStringLiteral("/report-006.txt"))) QSKIP("no smartctl fixtures");
        qputenv("VARNEL_SETTINGS", QFile::encodeName(dir.filePath(QStringLiteral("settings.ini"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
        gApp.SystemDir = QStringLiteral(VK_PROGRAM_DIR "/system");
        // A tray monitor name that no real program has, so none is ever started.
        TrayMonitorProgram = {QStringLiteral("VkNoTrayMonitor"), QStringLiteral("VkNoTrayMonitor.exe")};
        machine = std::make_unique<MachineFixture>();
        // Disk 0 reports 26 °C; disk 1 is a removable stick; disk 2 is fixed, without report.
        machine->AddDisk(2097152, {{"model", "Disk Zero"}, {"serial", "Z0"}, {"interface", "IDE"}, {"system", true},
                                   {"smartctl", QJsonObject{{"a", kFixtures + "/report-006.txt"}}}});
        machine->AddDisk(2097152, {{"model", "Stick One"}, {"serial", "S1"}, {"interface", "USB"}, {"removable", true}});
        machine->AddDisk(2097152, {{"model", "Disk Two"}, {"serial", "T2"}, {"interface", "SCSI"}});
        QString error;
        QVERIFY2(machine->Start(&error), qPrintable(error));
        gApp.UiScale = 1.0f;
        SetLanguage(layout::EN);
        BootDiskFound = false;
        LoadDiskTables();
        w = std::make_unique<MainWindow>();
        QVERIFY(RowOfDisk(*w, 0) >= 0 && RowOfDisk(*w, 2) >= 0);
    }

    void init() {
        SetUiLanguage(LanguageEnglish);
        SetUnit(QStringLiteral("C"));
    }

    void cleanupTestCase() {
        w.reset();
        AtaAttributeList.Clear();
    }

    // A fresh detail cache per update: the second disk has neither a power-on nor a start/stop
    // attribute ("Power On Minutes" is not one) and shows Not Available, also after a language
    // change, which joins days and hours with " , " until the next update.
    void detailsOfADiskWithoutPowerOnAfterOneWithIt() {
        Read(0, {{"Power_On_Hours", "20000", 9}, {"Start_Stop_Count", "12", 4}});
        w->UpdateDiskStatus();
        DiskStatus* page = w->m_pDiskStatus;
        QCOMPARE(page->DiskLifeValue->text(), QStringLiteral("803 days"));
        QCOMPARE(page->PowerOnTimeValue->text(), QStringLiteral("833 days, 8 hours"));
        QCOMPARE(page->StartStopValue->text(), QStringLiteral("12"));
        QCOMPARE(page->ModelNumValLbl->text(), QStringLiteral("Model 0"));
        QCOMPARE(page->SerialValLbl->text(), QStringLiteral("SER0"));
        QCOMPARE(page->SectorValLbl->text(), QStringLiteral("2097152"));

        Read(2, {{"Power_On_Minutes", "5000", 9}, {"Raw_Read_Error_Rate", "0", 1}});
        w->UpdateDiskStatus();
        for (QLabel* value : {page->DiskLifeValue, page->PowerOnTimeValue, page->StartStopValue})
            QCOMPARE(value->text(), QStringLiteral("Not Available"));
        QCOMPARE(gApp.CurrentDriveNode, FindDiskNode(kDiskItemBase + 2));

        // Meanwhile another page made disk 0 the current disk: a language change keeps it.
        gApp.CurrentDriveNode = FindDiskNode(kDiskItemBase);
        SelectedDiskIndex = 0;
        ChangeLanguage(page, LanguageEnglish);
        for (QLabel* value : {page->DiskLifeValue, page->PowerOnTimeValue, page->StartStopValue})
            QCOMPARE(value->text(), QStringLiteral("Not Available"));
        QCOMPARE(page->SectorValLbl->text(), QStringLiteral("2097152"));
        QCOMPARE(gApp.CurrentDriveNode, FindDiskNode(kDiskItemBase));
        QCOMPARE(SummarySerial, SummarySerialOf(FindDiskInfo(kDiskItemBase + 2)));

        {
            ScopedProgramLanguage german("DE");
            QVERIFY(german.IsLoaded());
            ChangeLanguage(page, LanguageGerman);
            QCOMPARE(page->DiskLifeValue->text(), QStringLiteral("Nicht verfügbar"));
            QCOMPARE(page->PowerOnTimeValue->text(), QStringLiteral("Nicht verfügbar"));
        }

        Read(0, {{"Power_On_Hours", "20000", 9}, {"Start_Stop_Count", "12", 4}});
        w->UpdateDiskStatus();
        ChangeLanguage(page, LanguageEnglish);
        QCOMPARE(page->PowerOnTimeValue->text(), QStringLiteral("833 days , 8 hours"));
        w->UpdateDiskStatus();
        QCOMPARE(page->PowerOnTimeValue->text(), QStringLiteral("833 days, 8 hours"));
    }

    // The header's verdict is the report's own, whether or not the disk reports a temperature.
    void headerVerdict_data() {
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        QTest::newRow("passed, 40 °C") << int(SmartVerdict::Passed) << "40" << "Passed" << "#32CD32";
        QTest::newRow("passed, no temperature") << int(SmartVerdict::Passed) << "" << "Passed" << "#32CD32";
        QTest::newRow("FAILED, 40 °C") << int(SmartVerdict::Failed) << "40" << "Failed" << "#FF0000";
        QTest::newRow("FAILED, no temperature") << int(SmartVerdict::Failed) << "" << "Failed" << "#FF0000";
        QTest::newRow("no verdict, 40 °C") << int(SmartVerdict::None) << "40" << "Not Supported" << "#FF0000";
    }
    void headerVerdict() {
        QFETCH(int, verdict);
        QFETCH(QString, temperature);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        std::vector<ReportRow> rows = {{"Power_On_Hours", "100", 9}};
        const QByteArray raw = temperature.toLatin1();
        if (!temperature.isEmpty()) rows.push_back({"Temperature_Celsius", raw.constData(), 194});
        Read(0, rows, SmartVerdict(verdict));
        w->ResultLabel->hide();
        w->UpdateDiskStatus();
        QCOMPARE(w->ResultLabel->text(), text);
        QVERIFY(w->ResultLabel->styleSheet().contains(colour));
        QVERIFY(w->ResultLabel->isVisibleTo(w.get()));

        const DiskInfoNode* info = FindDiskInfo(kDiskItemBase);
        QVERIFY(info);
        const DriveListNode* node = FindDiskNode(kDiskItemBase);
        QCOMPARE(w->SerialNumValLabel->text(), FixedText(info->SmartSerial) + " ( " + FixedText(info->InterfaceType) +
                                                   "  " + QString::fromLatin1(node->CapacityText) + " )");
        QVERIFY(w->SerialNumValLabel->isVisibleTo(w.get()));
        QCOMPARE(InterfaceText, QStringLiteral("IDE"));
    }

    // The minute's refresh reads the disk only on the Disk Status page, with no worker read and
    // no reload of the lists running.
    void temperatureTimer_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("text");
        QTest::newRow("reads, C") << "" << "C" << "26°C";
        QTest::newRow("reads, F") << "" << "F" << "78°F";
        QTest::newRow("reads, no unit") << "" << "" << "";
        QTest::newRow("another page") << "page" << "C" << "unchanged";
        QTest::newRow("worker reads") << "worker" << "C" << "unchanged";
        QTest::newRow("lists reload") << "refresh" << "C" << "unchanged";
    }
    void temperatureTimer() {
        QFETCH(QString, state);
        QFETCH(QString, unit);
        QFETCH(QString, text);
        SetUnit(unit);
        w->DriveCombobox->setCurrentIndex(RowOfDisk(*w, 0));
        QLabel* value = w->m_pDiskStatus->m_pTemperatureValue;
        value->setText(QStringLiteral("unchanged"));
        w->m_pDiskStatus->tempratureLbl->setProperty("picturePath", QVariant());
        AtaAttributeList.Clear();
        w->m_pDiskStatusButton->setDown(state != QLatin1String("page"));
        w->m_pSmartStatusButton->setDown(state == QLatin1String("page"));
        w->m_bRefreshing = state == QLatin1String("refresh");
        const bool worker = state == QLatin1String("worker");
        if (worker) {
            // The worker waits for the lists while the test holds them: it is reading.
            InventoryListsLock.lockForWrite();
            w->m_SmartThread.StartSmartRead(0);
            QTRY_VERIFY(w->m_SmartThread.isRunning());
        }
        w->GetSmartTemprature();
        if (worker) {
            InventoryListsLock.unlock();
            QVERIFY(w->m_SmartThread.wait(20000));
        }
        w->m_bRefreshing = false;
        w->m_pDiskStatusButton->setDown(true);
        w->m_pSmartStatusButton->setDown(false);

        QCOMPARE(value->text(), text);
        const bool read = text != QLatin1String("unchanged");
        QCOMPARE(AtaAttributeList.First != nullptr, read && !worker);
        QCOMPARE(w->m_pDiskStatus->tempratureLbl->property("picturePath").toString(),
                 read ? TemperaturePicturePath(26, QStringLiteral("96-DPI")) : QString());
    }

    // The window opened on the Disk Status page runs the refresh every minute.
    void temperatureTimerRunsFromTheStart() {
        QTimer* timer = w->m_pTemperatureTimer;
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 60000);
        w->DriveCombobox->setCurrentIndex(RowOfDisk(*w, 0));
        w->m_pDiskStatusButton->setDown(true);
        QLabel* value = w->m_pDiskStatus->m_pTemperatureValue;
        value->setText(QStringLiteral("unchanged"));
        timer->setInterval(1);
        QTRY_COMPARE(value->text(), QStringLiteral("26°C"));
        timer->setInterval(60000);
    }

    // The fill after a read: rows, the day's history written before the first row's graph, which
    // so shows today's point; a click graphs another row; a language change refills the rows and
    // writes nothing.
    void attributeTreeHistoryAndGraph() {
        Read(0, {{"Raw_Read_Error_Rate", "0", 1}, {"Temperature_Celsius", "36", 194}, {"Reallocated_Sector_Ct", "8", 5}});
        SetValues({{100, 16}, {36, 0}, {100, 100}});
        ReportSerialNumber = QStringLiteral("../HIST");
        SetUnit(QStringLiteral("F"));
        QTreeWidget* tree = w->m_pSmartStatus->m_pAttributeTree;
        tree->clear();
        w->ResultLabel->setText(QStringLiteral("the disk shown before"));
        w->ShowSmartAttributes();

        QCOMPARE(w->ResultLabel->text(), QStringLiteral("Passed"));
        QCOMPARE(tree->topLevelItemCount(), 3);
        QCOMPARE(tree->currentItem(), tree->topLevelItem(0));
        const QStringList temperatureRow = {"194", "Temperature", "OK", "96", "96", "32", "96", "Temperature Celsius"};
        for (int c = 0; c < temperatureRow.size(); ++c) QCOMPARE(tree->topLevelItem(1)->text(c), temperatureRow[c]);
        QCOMPARE(tree->topLevelItem(2)->text(2), QStringLiteral("FAILED"));
        QCOMPARE(tree->topLevelItem(2)->foreground(6).color(), QColor(255, 0, 0));
        QCOMPARE(tree->topLevelItem(0)->toolTip(1), QStringLiteral("Raw Read Error Rate"));
        for (int c = 3; c <= 6; ++c) QVERIFY(!tree->isColumnHidden(c));
        QVERIFY(tree->isColumnHidden(7));

        // The hostile serial names a file inside the history folder, holding the Celsius value.
        const HistoryFiles files = HistoryFilesFor(SmartHistoryFolder(), ReportSerialNumber);
        QVERIFY(files.Index.startsWith(SmartHistoryFolder() + "/"));
        const QString today = HistoryDateText(QDate::currentDate());
        QCOMPARE(ReadAll(files.Index), today + "\n");
        QVERIFY(ReadAll(files.DayFile).contains(QStringLiteral("Temperature%20Celsius=36")));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("HISTDate.txt"))));

        QCOMPARE(w->m_pSmartStatus->GraphLabel->text(), QStringLiteral("Graph : Raw Read Error Rate"));
        QCOMPARE(GraphAttributeName, QStringLiteral("Raw Read Error Rate"));
        QCOMPARE(MainSeriesPoints().value(0), QPointF(40, 0));

        QPointer<QtCharts::QChart> previous = GraphView->chart();
        w->GraphWithAttributes(tree->topLevelItem(1), 0);
        QCOMPARE(MainSeriesPoints().value(0), QPointF(40, 96));
        QVERIFY(!previous);

        const QString index = ReadAll(files.Index), days = ReadAll(files.DayFile);
        ChangeLanguage(w->m_pSmartStatus, LanguageEnglish);
        QCOMPARE(tree->topLevelItemCount(), 3);
        QCOMPARE(tree->topLevelItem(1)->text(4), QStringLiteral("96"));
        QCOMPARE(tree->currentItem(), tree->topLevelItem(0));
        QCOMPARE(ReadAll(files.Index), index);
        QCOMPARE(ReadAll(files.DayFile), days);
    }

    // An NVMe fill: cleaned values, the entry name as key and history key, the kind's header and
    // plain widths; the language change's refill gives the three visible headers.
    void nvmeTreeAndHistory() {
        Read(2, {});
        gApp.IsNvmeDisk = true;
        SetNvmeRows({{"Critical Warning", "0x00"}, {"Temperature Sensor 1", "36 Celsius"}, {"Data Units Read", "1,234 [632 GB]"}});
        ReportSerialNumber = QStringLiteral("NV1");
        SetUnit(QStringLiteral("F"));
        QTreeWidget* tree = w->m_pSmartStatus->m_pAttributeTree;
        tree->clear();
        w->ShowSmartAttributes();

        QCOMPARE(tree->topLevelItemCount(), 3);
        const QStringList values = {"0", "96", "1234"};
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(tree->topLevelItem(r)->text(0), QString::number(r));
            QCOMPARE(tree->topLevelItem(r)->text(2), values[r]);
        }
        QCOMPARE(tree->topLevelItem(1)->text(1), QStringLiteral("Temperature"));
        QCOMPARE(tree->topLevelItem(1)->text(3), QStringLiteral("Temperature Sensor 1"));
        QCOMPARE(tree->headerItem()->text(3), QStringLiteral("AttName"));
        QCOMPARE(tree->header()->sectionSize(1), 300);
        for (int c = 3; c <= 6; ++c) QVERIFY(tree->isColumnHidden(c));
        const QString days = ReadAll(HistoryFilesFor(SmartHistoryFolder(), QStringLiteral("NV1")).DayFile);
        QVERIFY2(days.contains(QStringLiteral("Data%20Units%20Read=1234")), qPrintable(days));
        QVERIFY(days.contains(QStringLiteral("Temperature%20Sensor%201=36")));
        QCOMPARE(w->m_pSmartStatus->GraphLabel->text(), QStringLiteral("Graph : Critical Warning"));

        ChangeLanguage(w->m_pSmartStatus, LanguageEnglish);
        QCOMPARE(tree->topLevelItemCount(), 3);
        QCOMPARE(tree->topLevelItem(2)->text(2), QStringLiteral("1234"));
        QCOMPARE(tree->headerItem()->text(2), QStringLiteral("Values"));
        gApp.IsNvmeDisk = false;
        NvmeHealthList.Clear();
    }

    // The timer read an NVMe disk after an ATA fill: the language change's refill shows its rows
    // with the ATA columns 3 to 6 hidden, so no history key stands under an ATA header.
    void nvmeRefillAfterAnAtaFill() {
        Read(0, {{"Raw_Read_Error_Rate", "0", 1}, {"Power_On_Hours", "100", 9}});
        QTreeWidget* tree = w->m_pSmartStatus->m_pAttributeTree;
        tree->clear();
        w->ShowSmartAttributes();
        for (int c = 3; c <= 6; ++c) QVERIFY(!tree->isColumnHidden(c));

        gApp.IsNvmeDisk = true;
        AtaAttributeList.Clear();
        SetNvmeRows({{"Critical Warning", "0x00"}, {"Power Cycles", "12"}});
        ChangeLanguage(w->m_pSmartStatus, LanguageEnglish);
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(tree->topLevelItem(1)->text(2), QStringLiteral("12"));
        QCOMPARE(tree->headerItem()->text(2), QStringLiteral("Values"));
        for (int c = 3; c <= 6; ++c) QVERIFY2(tree->isColumnHidden(c), qPrintable(QString::number(c)));
        gApp.IsNvmeDisk = false;
        NvmeHealthList.Clear();
    }

    // Without a report serial nothing is recorded and the graph reads the selected disk's own
    // summary serial, never one another disk left; an empty list adds no row and draws no graph.
    void emptySerialAndEmptyList() {
        Read(0, {{"Power_On_Hours", "100", 9}});
        ReportSerialNumber.clear();
        SummarySerial = QStringLiteral("another disk");
        const QStringList before = QDir(SmartHistoryFolder()).entryList(QDir::Files);
        QTreeWidget* tree = w->m_pSmartStatus->m_pAttributeTree;
        tree->clear();
        w->ShowSmartAttributes();
        QCOMPARE(QDir(SmartHistoryFolder()).entryList(QDir::Files), before);
        const QString own = SummarySerialOf(FindDiskInfo(kDiskItemBase));
        QVERIFY(!own.isEmpty());
        QCOMPARE(SummarySerial, own);
        QCOMPARE(ReportSerialNumber, own);
        QCOMPARE(w->m_pSmartStatus->GraphLabel->text(), QStringLiteral("Graph : Power On Hours"));
        QVERIFY(MainSeriesPoints().isEmpty());

        AtaAttributeList.Clear();
        tree->clear();
        w->m_pSmartStatus->GraphLabel->setText(QStringLiteral("kept"));
        w->ShowSmartAttributes();
        QCOMPARE(tree->topLevelItemCount(), 0);
        QCOMPARE(w->m_pSmartStatus->GraphLabel->text(), QStringLiteral("kept"));
    }
};

QTEST_MAIN(MainWindowHealthTest)
#include "tst_MainWindowHealth.moc"
