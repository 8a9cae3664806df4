// The Scan Disk and Clone Disk pages as built: their named widgets and members, the per-language
// rows at the display scale, and a language change that lays them out again.
#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "disk/DriveList.h"
#include "tools/CloneDisk.h"
#include "tools/ScanDisk.h"
#include "ui/InfoDialogClass.h"
#include "tests/support/LanguageChange.h"
#include "tests/support/MarkupText.h"
#include "ui/Languages.h"

#include <QComboBox>
#include <QProgressBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// The search goes through all descendants, so a label nested inside a frame is found too. A
// missing name gives null, which the callers' QVERIFY2 turns into a failure that prints the name.
QWidget* Named(QWidget* page, const char* name) { return page->findChild<QWidget*>(QLatin1String(name)); }

}  // namespace

// The tests share global state (gApp, the interface language, SelectedDiskIndex), so what one
// changes must be set back by init() or by the test itself. In each test the parent frame is
// declared before the page: the page is then destroyed first and detaches itself, and the frame
// never tries to delete an object on the stack.
class ToolPagesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and before each data row. The row tests leave
    // their own scale and language behind, and the tests without rows expect scale 1.0 and
    // English.
    void init() {
        gApp.UiScale = 1.0f;
        SetUiLanguage(LanguageEnglish);
    }

    void scanDiskHasItsWidgetsAndMembers() {
        QWidget frame;
        ScanDisk page(&frame);
        QCOMPARE(page.objectName(), QStringLiteral("m_pScanDiskwgt"));
        // findChild compares names exactly, including case, so spellings such as RedClrLBl and
        // ProcesClrLl must stay the same here and in the page.
        for (const char* name :
             {"ScanDiskLbl", "TestHeadingLabel", "frame", "frame_2", "frame_3", "frame_4", "radioButton", "radioButton_2",
              "radioButton_3", "label", "label_2", "label_3", "DiskSizeLbl", "DiskSizeValLbl", "TotalBlkLbl",
              "TotalBlkValLbl", "BlockSizeLbl", "BlockSizeValLbl", "BlockSizeBlkLbl", "BlockBlank", "DiskBlank",
              "ProcessBlankLbl", "ProcessesLbl", "ProcessedVal", "BadBlkLbl", "BadBlkValLbl", "TimeElapsedLbl",
              "ElapsedValLbl", "RemTimeValLbl", "TimeReLbl", "ProcessNameLbl", "BlueClrLbl", "RedClrLBl", "ProcesClrLl",
              "ModelStr", "ModelVal", "SerialNumStr", "SerialNumVal", "TestNameStr", "TestNameVal", "StatusStr",
              "StatusVal", "Elapsedtime", "ElapsedtimeVal", "RemainingTime", "RemainingtimeVal", "progressBar"})
            QVERIFY2(Named(&page, name), name);
        // The dialog has no parent, so it is a window of its own and the page's child cleanup does
        // not delete it.
        QVERIFY(page.m_pInfoDialog && !page.m_pInfoDialog->parent() && page.m_pInfoDialog->isHidden());
        QVERIFY(!page.m_pScanTimer);
        QVERIFY(!page.m_ScanTime.isValid());
        // isHidden() rather than !isVisible(): the parent is never shown, so no child is visible
        // here, and only isHidden() tells a frame hidden on purpose from one that is merely
        // waiting for its parent.
        QVERIFY(page.frame_3->isHidden() && page.frame_4->isHidden() && page.frame->isHidden());
        QVERIFY(!page.frame_2->isHidden());
        QVERIFY(page.radioButton->isChecked());
        QCOMPARE(page.frame->size(), QSize(501, 321));
        QCOMPARE(page.palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(page.radioButton_2->text(), QStringLiteral("Short Self-test"));
        // The two leading blanks are part of the text; the German text checked further down keeps
        // them as well.
        QCOMPARE(page.ProcessesLbl->text(), QStringLiteral("  Processed"));
        QCOMPARE(page.BadBlkValLbl->text(), QStringLiteral("0"));
        // SIGNAL() is only a string, so a renamed signal would still compile. The spy is valid
        // only if the page really declares a signal with this signature.
        QVERIFY(QSignalSpy(&page, SIGNAL(OnScanFinished())).isValid());
    }

    // A few cells of the per-language table; the constructor lays out English, the language
    // change the language chosen.
    void scanDiskRows_data() {
        // Column names and types must match the QFETCH calls in scanDiskRows(), since they are
        // matched at run time.
        QTest::addColumn<int>("language");
        QTest::addColumn<float>("scale");
        QTest::addColumn<QRect>("radio");
        QTest::addColumn<QSize>("badCaption");
        QTest::addColumn<QRect>("remaining");
        QTest::newRow("EN") << int(LanguageEnglish) << 1.0f << QRect(10, 10, 200, 25) << QSize(90, 22)
                            << QRect(470, 260, 150, 30);
        QTest::newRow("ES") << int(LanguageSpanish) << 1.0f << QRect(10, 10, 250, 25) << QSize(122, 22)
                            << QRect(485, 260, 150, 30);
        // Italian differs from English in one cell here, the caption width of 110 instead of 90,
        // so it shows that cells are chosen per language and not per whole layout.
        QTest::newRow("IT") << int(LanguageItalian) << 1.0f << QRect(10, 10, 200, 25) << QSize(110, 22)
                            << QRect(470, 260, 150, 30);
        // The Spanish cells times 1.25 with the fraction dropped, not rounded: 10 gives 12.5 and
        // so 12, a width of 250 gives 312, a height of 25 gives 31, and x 485 gives 606.
        QTest::newRow("ES 1.25") << int(LanguageSpanish) << 1.25f << QRect(12, 12, 312, 31) << QSize(152, 27)
                                 << QRect(606, 325, 187, 37);
        QTest::newRow("HI 1.5") << int(LanguageHindi) << 1.5f << QRect(15, 15, 300, 37) << QSize(120, 33)
                                << QRect(802, 390, 225, 45);
    }
    void scanDiskRows() {
        QFETCH(int, language);
        QFETCH(float, scale);
        QFETCH(QRect, radio);
        QFETCH(QSize, badCaption);
        QFETCH(QRect, remaining);
        // Set before the page is built, so the constructor's layout and the one after the language
        // change use the same factor.
        gApp.UiScale = scale;
        QWidget frame;
        ScanDisk page(&frame);
        ChangeLanguage(&page, language);
        QCOMPARE(page.radioButton->geometry(), radio);
        // Only the width is shared between the radio buttons; their positions differ.
        QCOMPARE(page.radioButton_3->width(), radio.width());
        QCOMPARE(page.BadBlkLbl->size(), badCaption);
        QCOMPARE(page.RemainingTime->geometry(), remaining);
        // The bar has the same cells in every language tested. At 1.25 it is expected at 37, 375
        // with a size of 775 by 22, each product cut to an integer separately.
        QCOMPARE(page.progressBar->geometry(), QRect(int(30 * scale), int(300 * scale), int(620 * scale), int(18 * scale)));
    }

    // The self-test panel's model and serial number come from the disk: shown as written.
    void selfTestIdentityIsPlainText() {
        QWidget frame;
        ScanDisk page(&frame);
        // A QLabel left to detect its format would render a model name containing tags as rich
        // text instead of showing its characters.
        for (QLabel* value : {page.ModelVal, page.SerialNumVal}) QVERIFY2(ShowsMarkupLiterally(value), value->objectName().toLatin1());
    }

    void cloneDiskHasItsWidgetsAndMembers() {
        QWidget frame;
        CloneDisk page(&frame);
        QCOMPARE(page.objectName(), QStringLiteral("m_pCloneDiskwgt"));
        for (const char* name : {"TargetCpaLbl", "TargetDiskNoLbl", "TargetFrmLbl", "TargetInterfaceLbl", "TargetModelLbl",
                                 "TargetSLbl", "TargetSectorLBl", "SourceComboBox", "DestinationComboBox", "DiskDetailLbl",
                                 "CapacityLbl", "DisknLbl", "FirmWareLbl", "InterfaceLBL", "ModelNLbl", "SectorLbl",
                                 "SerialNuLabel", "SourceDisk", "TargetDiskLbl", "TimeLabel", "TimeLabel2",
                                 "ProgressLabel", "SourceFrame", "DesitanionFrame", "ExtraLbl", "TimeSpaceLbl",
                                 "TimeSpaceLbl_2"})
            QVERIFY2(Named(&page, name), name);
        QVERIFY(page.m_pInfoDialog && !page.m_pInfoDialog->parent() && page.m_pInfoDialog->isHidden());
        // The spacer is a real widget inside the page, not a layout item, so it can be checked as
        // a descendant.
        QVERIFY(page.m_pSpacer && page.isAncestorOf(page.m_pSpacer));
        QVERIFY(page.m_TargetDrives.isEmpty());
        QCOMPARE(page.m_SourceSectors, qint64(0));
        QCOMPARE(page.ProgressLabel->focusPolicy(), Qt::NoFocus);
        QCOMPARE(page.ProgressLabel->size(), QSize(210, 210));
        // The casts give the braced list a single element type; the members have different widget
        // classes, and the loop could not deduce one otherwise.
        for (QWidget* hidden : {static_cast<QWidget*>(page.ProgressLabel), static_cast<QWidget*>(page.TimeLabel),
                                static_cast<QWidget*>(page.TimeLabel2), static_cast<QWidget*>(page.TargetSLbl),
                                static_cast<QWidget*>(page.DisknLbl), static_cast<QWidget*>(page.TargetInterfaceLbl)})
            QVERIFY(hidden->isHidden());
        QVERIFY(page.SourceComboBox->isEnabled() && page.DestinationComboBox->isEnabled());
        QCOMPARE(page.DiskDetailLbl->text(), QStringLiteral("Disk Details"));
        QCOMPARE(page.TimeLabel2->text(), QStringLiteral("Remaining Time"));
        // The argument list is part of a signal's signature: ComboboxIndexChange without its int
        // would be a different signal, and the spy would be invalid.
        for (const char* signal : {SIGNAL(OnCloneFinish()), SIGNAL(DiskCloneFinished()), SIGNAL(ComboboxIndexChange(int)),
                                   SIGNAL(CloningProcesFailed())})
            QVERIFY2(QSignalSpy(&page, signal).isValid(), signal);
    }

    // Languages that share a variant share every cell; the captions gain two unscaled pixels
    // from 1.5 on.
    void cloneDiskRows_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<float>("scale");
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QPoint>("time");
        QTest::newRow("EN") << int(LanguageEnglish) << 1.0f << QSize(110, 22) << QSize(110, 26) << QPoint(440, 260);
        // The same cells as the English row, for two languages that share a variant.
        QTest::newRow("HI") << int(LanguageHindi) << 1.0f << QSize(110, 22) << QSize(110, 26) << QPoint(440, 260);
        QTest::newRow("JA") << int(LanguageJapanese) << 1.0f << QSize(111, 25) << QSize(111, 31) << QPoint(480, 260);
        QTest::newRow("KO") << int(LanguageKorean) << 1.0f << QSize(110, 22) << QSize(110, 28) << QPoint(440, 260);
        // Truncation again: a height of 26 gives 32.5 and so 32, and the time label's x of 480
        // gives 600.
        QTest::newRow("IT 1.25") << int(LanguageItalian) << 1.25f << QSize(212, 31) << QSize(212, 32) << QPoint(600, 325);
        // Heights of 22 and 28 become 33 and 42 at 1.5, and the two extra pixels make them 35 and
        // 44. Adding the two before scaling would give 36 and 45 instead.
        QTest::newRow("CN 1.5") << int(LanguageChinese) << 1.5f << QSize(256, 35) << QSize(256, 44) << QPoint(660, 390);
    }
    void cloneDiskRows() {
        QFETCH(int, language);
        QFETCH(float, scale);
        QFETCH(QSize, source);
        QFETCH(QSize, target);
        QFETCH(QPoint, time);
        gApp.UiScale = scale;
        QWidget frame;
        CloneDisk page(&frame);
        ChangeLanguage(&page, language);
        QCOMPARE(page.SourceDisk->size(), source);
        QCOMPARE(page.TargetDiskLbl->size(), target);
        QCOMPARE(page.TimeLabel2->pos(), time);
        // The combo boxes do not get the captions' extra pixels: at 1.5 they are 300 by 33,
        // whatever the language.
        QCOMPARE(page.SourceComboBox->size(), QSize(int(200 * scale), int(22 * scale)));
        QCOMPARE(page.DestinationComboBox->size(), QSize(int(200 * scale), int(22 * scale)));
        QCOMPARE(page.DiskDetailLbl->height(), int(25 * scale));
    }

    // A language change shows the selected disk's capacity and sectors again, from the drive list.
    void scanDiskLanguageChangeRereadsTheDisk() {
        // A list of two nodes on the stack, with a volume ahead of the disk, so that taking the
        // head of the list would give the wrong node.
        DriveListNode volume;
        volume.DriveItemId = 257;
        volume.Kind = Volume;
        DriveListNode disk;
        disk.DriveItemId = 129;
        disk.Kind = RemovableDisk;
        disk.Disk = std::make_unique<PhysicalDiskRecord>();
        disk.Disk->SectorCount = 1953525168;
        // The page shows this text as it stands; it is not worked out from SectorCount, which
        // feeds the block total separately.
        qstrcpy(disk.CapacityText, "931.51 GB");
        volume.Next = &disk;
        gApp.DriveListHead = &volume;
        QWidget frame;
        ScanDisk page(&frame);
        // Chosen only after the page is built, so the values checked below must come from the
        // language change and not from the constructor.
        SelectedDiskIndex = 1;
        ChangeLanguage(&page, LanguageEnglish);
        QCOMPARE(gApp.CurrentDriveNode, &disk);
        QCOMPARE(page.DiskSizeValLbl->text(), QStringLiteral("931.51 GB"));
        QCOMPARE(page.TotalBlkValLbl->text(), QStringLiteral("1953525168"));
        // No node answers to this index. The current node must become null and the labels fall
        // back to empty and 0, rather than keep the previous disk's values.
        SelectedDiskIndex = 2;
        ChangeLanguage(&page, LanguageEnglish);
        QVERIFY(!gApp.CurrentDriveNode);
        QVERIFY(page.DiskSizeValLbl->text().isEmpty());
        QCOMPARE(page.TotalBlkValLbl->text(), QStringLiteral("0"));
        // The nodes die with this function, so the global list must not go on pointing at them.
        gApp.DriveListHead = nullptr;
        SelectedDiskIndex = 0;
    }

    // The program's German catalogue installed: both pages set their texts again.
    void languageChangeRetextsThePages() {
        QWidget frame;
        ScanDisk scan(&frame);
        CloneDisk clone(&frame);
        QTranslator german;
        QVERIFY(german.load(QStringLiteral("LANG_DE"), QStringLiteral(VK_PROGRAM_DIR "/VKXTranslation/DE")));
        // The language is set before the translator is installed, because installing it is what
        // sends the change event, and the pages pick their layout row by the current language when
        // that event arrives.
        SetUiLanguage(LanguageGerman);
        QCoreApplication::installTranslator(&german);
        // QApplication posts the language change to top-level windows instead of delivering it at
        // once. It reaches the pages through their parent frame only when the queue is processed.
        QCoreApplication::processEvents();
        QCOMPARE(scan.radioButton->text(), QStringLiteral("Datenträger prüfen"));
        QCOMPARE(scan.ProcessesLbl->text(), QStringLiteral("  Verarbeitet"));
        QCOMPARE(clone.SourceDisk->text(), QStringLiteral("Quelldatenträger"));
        // This text is a global outside the widgets, and the language change has to renew it too.
        QCOMPARE(SelectDestinationText, QStringLiteral("Ziel auswählen"));
        // English has 110 by 22 here, so this size shows that the page was laid out again and not
        // only given new texts.
        QCOMPARE(clone.SourceDisk->size(), QSize(111, 20));
        QCoreApplication::removeTranslator(&german);
    }
};

// Creates a QApplication, which must exist before any widget is built.
QTEST_MAIN(ToolPagesTest)
#include "tst_pages.moc"
