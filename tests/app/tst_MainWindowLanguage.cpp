// The main window's run-time language change, through the Settings page's language slots and the
// program's own translators: its texts, navigation font and geometry in each language, the header
// row's values, the self-test title, the tray monitor's restart by the tray switch (a stand-in
// program), and the header row inside the window in every language at every scale.
#include "MainWindowFixture.h"
#include "app/Settings.h"
#include "disk/SmartReport.h"
#include "tests/support/LanguageSlots.h"
#include "tests/support/MachineFixture.h"
#include "tests/support/TrayStub.h"
#include "tools/CloneDisk.h"
#include "tools/ScanDisk.h"
#include "tools/ScanState.h"
#include "ui/Fonts.h"
#include "ui/Languages.h"
#include "ui/MyButton.h"
#include "ui/UiScale.h"
#include "views/DiskPartition.h"
#include "views/ViewState.h"

#include <QAction>
#include <QFileInfo>
#include <QLayout>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString kFixtures = QStringLiteral(VK_FIXTURES_DIR);

// The report button's width by LanguageType.
const int kReportWidth[LanguageCount] = {117, 128, 152, 117, 122, 117, 117, 117, 117, 130, 122};

QString Tr(const char* context, const char* source) { return QCoreApplication::translate(context, source); }

}  // namespace

class MainWindowLanguageTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QTemporaryDir programDir;
    std::unique_ptr<MachineFixture> machine;
    std::unique_ptr<TrayStub> tray;
    std::unique_ptr<MainWindow> w;

    // The slot of `type` on the window's Settings page, and the posted change delivered.
    static void Switch(MainWindow& window, int type) {
        QVERIFY(ChooseLanguage(window.m_pSettings, type));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    // The tray switch, or none (null), with the first launch over.
    static void SetTraySwitch(const char* value) {
        QFile::remove(platform::SettingsFilePath(gApp.SettingsKeyPath));
        platform::SettingsKey key(gApp.SettingsKeyPath);
        key.setValue(QStringLiteral("FirstTimeLaunch"), true);
        if (value) key.setValue(QStringLiteral("ShowTrayIcon"), QString::fromLatin1(value));
    }

    // The S.M.A.R.T. read under way has ended and its result is shown.
    static bool ReadEnded(MainWindow& window) {
        return QTest::qWaitFor([&] { return !window.m_SmartThread.isRunning() && window.GifFrame->isHidden(); }, 10000);
    }

    // A window at `scale` in English, after its start's read of the one disk.
    static std::unique_ptr<MainWindow> Window(float scale) {
        auto window = BuildMainWindow(scale);
        return ReadEnded(*window) ? std::move(window) : nullptr;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid() && programDir.isValid());
        if (!QFile::exists(kFixtures + QStringLiteral("/report-006.txt"))) QSKIP("no smartctl fixtures");
        PrepareMainWindowTests(dir, "2560x1400");
        gApp.ProductKeyPath = gApp.SettingsKeyPath;
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
        gApp.ApplicationDir = programDir.path();
        tray = std::make_unique<TrayStub>(programDir.path(), "");
        machine = std::make_unique<MachineFixture>();
        machine->AddDisk(2097152, {{"scheme", "gpt"}, {"model", "Disk Zero"}, {"serial", "Z0"}, {"interface", "IDE"},
                                   {"system", true}, {"boot", true},
                                   {"smartctl", QJsonObject{{"a", kFixtures + "/report-006.txt"}}}});
        machine->AddVolume(MachineVolume("C", 0, 2048, 1000000, "NTFS"));
        // A second disk, with a volume of 2 TiB, 1.5 TiB free.
        machine->AddDisk(4400000000ULL, {{"scheme", "gpt"}, {"model", "Big Disk"}, {"serial", "B1"}, {"interface", "SCSI"}});
        machine->AddVolume(MachineVolume("D", 1, 2048, 4294967296.0, "NTFS", {{"freeBytes", 1649267441664.0}}));
        QString error;
        QVERIFY2(machine->Start(&error), qPrintable(error));
        SetLanguage(layout::EN);
        SubstituteInterfaceFonts(LanguageEnglish);
        LoadLanguageTranslators();
        SetTraySwitch("false");
        w = BuildMainWindow(1.0f);
        QVERIFY(ReadEnded(*w));
        QVERIFY2(!w->SerialNumValLabel->text().isEmpty(), "the start's read fills the header");
        QCOMPARE(w->ResultLabel->text(), QStringLiteral("Passed"));
    }

    void cleanup() {
        SetTraySwitch("false");
        if (w) Switch(*w, LanguageEnglish);
        if (tray) tray->Reset();
    }

    void cleanupTestCase() {
        w.reset();
        tray.reset();
        gApp.ApplicationDir.clear();
    }

    // Every text the window sets is in the new language, the navigation font is 12 pt in Japanese
    // and 13 pt after it, the geometry is the language's, and the header keeps its disk's values.
    void textsInTheNewLanguage_data() {
        QTest::addColumn<int>("type");
        for (const LanguageEntry& language : kLanguages) QTest::newRow(language.code) << language.settingsNumber;
    }
    void textsInTheNewLanguage() {
        QFETCH(int, type);
        MyButton* const buttons[5] = {w->m_pDiskStatusButton, w->m_pSmartStatusButton, w->m_pDiskPartitionButton,
                                      w->m_pScanDiskButton, w->m_pCloneDiskButton};
        const int buttonWidth = buttons[0]->minimumWidth();
        const int columnWidth = w->SideButtonLabel->minimumWidth();
        const QString serial = w->SerialNumValLabel->text();
        const QString interfaceType = w->InterfaceTypeLabel->text();
        w->CapacityValLabel->setText(QStringLiteral("1.00 GB"));

        Switch(*w, type);
        QCOMPARE(int(CurrentUiLanguage()), type);
        QCOMPARE(w->windowTitle(), Tr("MainWindow", "Varnel Kestrix"));
        QCOMPARE(w->HeaderLabel->text(), Tr("MainWindow", "Varnel Kestrix"));
        QCOMPARE(w->SerialNumLabel->text(), Tr("MainWindow", "  Serial Number "));
        QCOMPARE(w->SmartStatusLabel->text(), Tr("MainWindow", "SMART Status"));
        const char* const captions[5] = {"   Disk Status", "   SMART Status", "   Disk Partition", "   Scan Disk",
                                         "   Clone Disk"};
        const char* const tooltips[5] = {"View the health status of your hard disk",
                                         "Detailed SMART status of the hard disk",
                                         "View description of partitions in your hard disk",
                                         "Scan your hard disk for bad sectors",
                                         "Clone hard disk to avoid impending disk issues"};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(buttons[i]->text(), Tr("MainWindow", captions[i]));
            QCOMPARE(buttons[i]->toolTip(), Tr("MainWindow", tooltips[i]));
            QCOMPARE(buttons[i]->font().pointSize(), type == LanguageJapanese ? 12 : 13);
            QCOMPARE(buttons[i]->minimumWidth(), buttonWidth);
        }
        if (type != LanguageEnglish) {
            QVERIFY(buttons[0]->text() != QLatin1String(captions[0]));
            QVERIFY(buttons[4]->toolTip() != QLatin1String(tooltips[4]));
        }
        QCOMPARE(w->SideButtonLabel->minimumWidth(), columnWidth);
        QCOMPARE(w->m_pHelpButton->toolTip(), Tr("MainWindow", "View Varnel Kestrix help document"));
        QCOMPARE(w->m_pSettingsAction->text(), Tr("MainWindow", "Settings"));
        QCOMPARE(w->m_pAboutAction->text(), Tr("MainWindow", "About"));
        QCOMPARE(w->ScreenshotButton->text(), Tr("MainWindow", "Save Graph"));
        QCOMPARE(w->StopTestButton->text(), Tr("MainWindow", "Stop"));
        QCOMPARE(w->m_pBackButton->text(), Tr("MainWindow", "Back"));
        QCOMPARE(w->ReportSaveButton->text(), Tr("m_pMainWindow", "Save Report"));
        QCOMPARE(w->ReportSaveButton->minimumWidth(), kReportWidth[type]);
        QCOMPARE(w->size(), QSize(905, 600));

        QCOMPARE(w->SerialNumValLabel->text(), serial);
        QCOMPARE(w->InterfaceTypeLabel->text(), interfaceType);
        QCOMPARE(w->CapacityValLabel->text(), QStringLiteral("1.00 GB"));
        QCOMPARE(w->ResultLabel->text(), Tr("SmartVerdict", "Passed"));
        QCOMPARE(w->ResultLabel->styleSheet(), QStringLiteral("QLabel {color : #32CD32;}"));

        Switch(*w, LanguageEnglish);
        for (MyButton* button : buttons) QCOMPARE(button->font().pointSize(), 13);
        QCOMPARE(buttons[0]->text(), QStringLiteral("   Disk Status"));
        QCOMPARE(w->ResultLabel->text(), QStringLiteral("Passed"));
        QCOMPARE(w->SerialNumValLabel->text(), serial);
    }

    // A header that shows no verdict yet gets none from the change.
    void noVerdictStaysEmpty() {
        const QString verdict = w->ResultLabel->text();
        const QString sheet = w->ResultLabel->styleSheet();
        w->ResultLabel->clear();
        Switch(*w, LanguageGerman);
        QVERIFY(w->ResultLabel->text().isEmpty());
        w->ResultLabel->setText(verdict);
        w->ResultLabel->setStyleSheet(sheet);
    }

    // The self-test panel's title and test name follow the chosen test, in the new language, after
    // the Scan Disk page has retranslated its own form; the panel's other values, the last scan's
    // counters and the legend pictures stay.
    void selfTestTitle_data() {
        QTest::addColumn<bool>("extended");
        QTest::addColumn<QString>("title");
        QTest::newRow("extended") << true << "Extended Self-test";
        QTest::newRow("short") << false << "Short Self-test";
    }
    void selfTestTitle() {
        QFETCH(bool, extended);
        QFETCH(QString, title);
        ScanDisk* page = w->m_pScanDisk;
        ExtendedTestChosen = extended;
        page->TestHeadingLabel->setText(title);
        page->TestNameVal->setText(title);
        const QList<QPair<QLabel*, QString>> kept = {
            {page->ModelVal, "Disk Zero"},  {page->SerialNumVal, "Z0"},     {page->StatusVal, "In progress"},
            {page->ElapsedtimeVal, "3 min"}, {page->BadBlkValLbl, "7"},     {page->ProcessedVal, "2097152"},
            {page->BlockSizeValLbl, "16 MB"}};
        for (const auto& value : kept) value.first->setText(value.second);
        Switch(*w, LanguageGerman);
        const QString german = Tr("MainWindow", qPrintable(title));
        QVERIFY(german != title);
        QCOMPARE(page->TestHeadingLabel->text(), german);
        QCOMPARE(page->TestNameVal->text(), german);
        QCOMPARE(page->windowIconText(), german);
        for (const auto& value : kept) QCOMPARE(value.first->text(), value.second);
        for (const QLabel* legend : {page->BlueClrLbl, page->RedClrLBl, page->ProcesClrLl})
            QVERIFY(legend->pixmap() && !legend->pixmap()->isNull());
        ExtendedTestChosen = false;
    }

    // On the Disk Partition page the rows are built again: the rows the drive selection showed, the
    // words in the new language (a 2 TiB volume keeps its size in GB), and the same rows back in English.
    void partitionRowsInTheNewLanguage() {
        auto rowTexts = [&] {
            QStringList rows;
            for (const QWidget* frame : w->m_PartitionRowFrames) {
                QStringList texts;
                for (const QLabel* label : frame->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
                    texts << label->text();
                rows << texts.join('|');
            }
            return rows;
        };
        auto selectDisk = [&](int disk) {
            for (int row = 0; row < w->DriveCombobox->count(); ++row)
                if (w->DriveCombobox->itemData(row, Qt::UserRole).toInt() == 0x80 + disk) {
                    w->DriveCombobox->setCurrentIndex(row);
                    w->OnActivatedDriveCombo(row);
                    return true;
                }
            return false;
        };
        emit w->m_pDiskPartitionButton->OnPressPixmap();
        emit w->m_pDiskPartitionButton->OnReleasePixmap();
        QVERIFY2(rowTexts().join('|').contains(QStringLiteral("Healthy")), qPrintable(rowTexts().join('|')));
        QVERIFY(selectDisk(1));
        const QStringList before = rowTexts();
        const int count = w->m_PartitionRowCount;
        const int height = w->m_pDiskPartition->m_pRowsWidget->minimumHeight();
        QCOMPARE(before, QStringList{"Partition|Status|D: (NTFS)|Healthy|Space||1.5 TB Free of 2048 GB|75% Free|"});

        Switch(*w, LanguageGerman);
        QCOMPARE(rowTexts(), QStringList{QString::fromUtf8(
                                 "Partition|Status|D: (NTFS)|Fehlerfrei|Speicherplatz||1.5 TB frei von 2048 GB|75% frei|")});
        QCOMPARE(w->m_PartitionRowCount, count);
        QCOMPARE(w->m_pDiskPartition->m_pRowsWidget->minimumHeight(), height);
        Switch(*w, LanguageEnglish);
        QCOMPARE(rowTexts(), before);

        QVERIFY(selectDisk(0));
        emit w->m_pDiskStatusButton->OnPressPixmap();
        emit w->m_pDiskStatusButton->OnReleasePixmap();
        QVERIFY(ReadEnded(*w));
    }

    // On the Clone Disk page a real switch runs the window's handler and the page's: the chosen
    // destination is let go, the page's texts are in the new language, the source and the window's
    // buttons stay as they were.
    void cloneDiskPageLetsTheDestinationGo() {
        CloneDisk* page = w->m_pCloneDisk;
        emit w->m_pCloneDiskButton->OnPressPixmap();
        emit w->m_pCloneDiskButton->OnReleasePixmap();
        QVERIFY(w->m_pCloneDiskButton->isDown() && !page->isHidden());
        const int source = page->SourceComboBox->currentIndex();
        int target = -1;
        for (int row = 1; row < page->DestinationComboBox->count(); ++row)
            if (page->DestinationComboBox->itemData(row, Qt::UserRole).toInt() == 0x81) target = row;
        QVERIFY(target > 0);
        page->DestinationComboBox->setCurrentIndex(target);
        emit page->DestinationComboBox->activated(target);
        QVERIFY(gApp.CloneTargetNode && DestinationIndex == target && !page->TargetSLbl->isHidden());
        const bool headerShown = !w->SerialNumValLabel->isHidden();

        Switch(*w, LanguageGerman);
        QCOMPARE(page->DestinationComboBox->currentIndex(), 0);
        QCOMPARE(page->DestinationComboBox->itemText(0), Tr("CloneDisk", "Select Destination"));
        QVERIFY(page->DestinationComboBox->itemText(0) != QLatin1String("Select Destination"));
        QCOMPARE(DestinationIndex, 0);
        QVERIFY(!gApp.CloneTargetNode);
        for (QLabel* line : {page->TargetSLbl, page->TargetModelLbl, page->TargetFrmLbl, page->TargetCpaLbl,
                             page->TargetSectorLBl})
            QVERIFY(line->isHidden());
        QCOMPARE(page->DiskDetailLbl->text(), Tr("CloneDisk", "Disk Details"));
        QCOMPARE(page->SourceComboBox->currentIndex(), source);
        QCOMPARE(SelectedDiskIndex, 0);
        QVERIFY(w->m_pCloneDiskButton->isDown() && !page->isHidden());
        QVERIFY(!w->CloneButton->isHidden() && w->CloneButton->text() == Tr("m_pMainWindow", "Clone"));
        QCOMPARE(!w->SerialNumValLabel->isHidden(), headerShown);

        emit w->m_pDiskStatusButton->OnPressPixmap();
        emit w->m_pDiskStatusButton->OnReleasePixmap();
        QVERIFY(ReadEnded(*w));
    }

    // The tray switch decides: on (also absent) the tray monitor is ended and started again by its
    // full path, whether or not it ran; off it is left alone.
    void trayRestart_data() {
        QTest::addColumn<QString>("traySwitch");   // "-" for absent
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("restarted");
        QTest::newRow("on, running") << "true" << true << true;
        QTest::newRow("on, not running") << "true" << false << true;
        QTest::newRow("absent, running") << "-" << true << true;
        QTest::newRow("absent, not running") << "-" << false << true;
        QTest::newRow("off, running") << "false" << true << false;
        QTest::newRow("off, not running") << "false" << false << false;
    }
    void trayRestart() {
        QFETCH(QString, traySwitch);
        QFETCH(bool, running);
        QFETCH(bool, restarted);
        const qint64 old = running ? tray->Launch() : 0;
        QVERIFY(!running || old);
        const int before = running ? 1 : 0;
        QTRY_COMPARE(tray->Starts().size(), before);
        SetTraySwitch(traySwitch == "-" ? nullptr : qPrintable(traySwitch));
        Switch(*w, LanguageFrench);
        if (restarted) {
            QTRY_COMPARE(tray->Starts().size(), before + 1);
            QTest::qWait(200);   // one start for the one switch
            QCOMPARE(tray->Starts().size(), before + 1);
            const qint64 started = tray->Starts().last();
            QTRY_COMPARE(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(started)), tray->Path());
            QVERIFY(TrayStub::Alive(started));
        } else {
            QTest::qWait(200);
            QCOMPARE(tray->Starts().size(), before);
        }
        if (running) QCOMPARE(TrayStub::Alive(old), !restarted);
    }

    // The captions and the verdict show whole and the drive box ends inside the window, in every
    // language at every scale; a disk's usual line shows whole beside them, a long one gives way.
    // The fonts are given the sizes that the program's font DPI (96 × scale) gives them.
    void headerRowFitsTheWindow_data() {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("lineWhole");
        for (float scale : {1.0f, 1.25f, 1.5f}) {
            const QByteArray s = QByteArray::number(scale);
            QTest::newRow(s + ", usual line") << scale << "HVS512A0001234 ( IDE  476.94 GB )" << true;
            QTest::newRow(s + ", long line") << scale << "WD-WCC4N7KX4J2L0123456 ( SCSI  14901.16 GB )" << false;
        }
    }
    void headerRowFitsTheWindow() {
        QFETCH(float, scale);
        QFETCH(QString, line);
        QFETCH(bool, lineWhole);
        auto window = Window(scale);
        auto back = qScopeGuard([] { gApp.UiScale = 1.0f; });
        QVERIFY(window);
        window->show();
        QLabel* const row[] = {window->SerialNumLabel, window->SerialNumValLabel, window->SmartStatusLabel,
                               window->ResultLabel};
        for (QLabel* label : row) {
            QFont font = label->font();
            font.setPointSizeF(font.pointSizeF() * 96 * scale / label->logicalDpiY());
            label->setFont(font);
            label->show();
        }
        for (const LanguageEntry& language : kLanguages) {
            Switch(*window, language.settingsNumber);
            // The language's longest verdict beside a long line, its usual one beside the usual line.
            QString verdict = Tr("SmartVerdict", "Passed");
            if (!lineWhole)
                for (const char* word : {"Failed", "Not Supported"})
                    if (Tr("SmartVerdict", word).size() > verdict.size()) verdict = Tr("SmartVerdict", word);
            window->ResultLabel->setText(verdict);
            window->SerialNumValLabel->setText(line);
            window->MainFrame->layout()->activate();
            const QRect inside = window->MainFrame->contentsRect();
            const QRect box = window->DriveCombobox->geometry();
            QVERIFY2(box.right() <= inside.right() && box.width() == ScaleValue(362, scale),
                     qPrintable(QStringLiteral("%1: drive box %2..%3 in %4")
                                    .arg(language.code).arg(box.left()).arg(box.right()).arg(inside.right())));
            int left = 0;
            for (QLabel* label : row) {
                const int needed = label->fontMetrics().horizontalAdvance(label->text());
                const bool whole = label->contentsRect().width() >= needed;
                QVERIFY2((whole || (label == window->SerialNumValLabel && !lineWhole)) && label->x() >= left,
                         qPrintable(QStringLiteral("%1 at %2: \"%3\" needs %4, has %5")
                                        .arg(language.code).arg(scale).arg(label->text()).arg(needed)
                                        .arg(label->contentsRect().width())));
                left = label->geometry().right() + 1;
            }
            QVERIFY(left <= box.left());
        }
    }
};

QTEST_MAIN(MainWindowLanguageTest)
#include "tst_MainWindowLanguage.moc"
