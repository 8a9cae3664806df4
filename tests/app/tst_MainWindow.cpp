// The main window as built on a described machine: sizes at the display scales, faces by image
// tier, the drive boxes and the system disk's row, the start page and the wiring table.
#include "MainWindowFixture.h"
#include "tests/ui/UiTestSupport.h"
#include "app/AppState.h"
#include "app/MainWindow.h"
#include "app/MainWindowLooks.h"
#include "app/MainWindowWiring.h"
#include "app/Startup.h"
#include "app/SettingsStore.h"
#include "app/TrayMonitorControl.h"
#include "platform/SettingsFile.h"
#include "app/WaitClass.h"
#include "disk/BootDisk.h"
#include "disk/DriveList.h"
#include "resources/Pictures.h"
#include "tests/support/MachineFixture.h"
#include "tests/support/MainWindowBuild.h"
#include "tools/CloneDisk.h"
#include "tools/ScanDisk.h"
#include "views/DiskPartition.h"
#include "views/DiskStatus.h"
#include "views/SmartStatus.h"
#include "ui/DialogStyle.h"
#include "ui/Fonts.h"
#include "ui/Languages.h"
#include "ui/MyButton.h"
#include "ui/UiScale.h"

#include <QLayout>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// QObject::receivers is protected; this only reads it.
struct ReceiverCount : QObject {
    using QObject::receivers;
};
// Counts the connections on the signal from whichever objects receive them, so a caller learns
// about one connection only by comparing two counts. The signal is the string form that SIGNAL()
// makes, as receivers() expects.
int Receivers(QObject* sender, const char* signal) { return static_cast<ReceiverCount*>(sender)->receivers(signal); }

// The first item of MainFrame's layout must itself be a layout, the title row; index counts that
// row's items, and a spacer there gives null because widget() is null for it.
QWidget* TitleRowItem(MainWindow& w, int index) {
    return w.MainFrame->layout()->itemAt(0)->layout()->itemAt(index)->widget();
}

}  // namespace

// Each test builds its own window on the one machine the class holds, so a test that swaps the
// machine has to put the three disks back before it ends.
class MainWindowTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<MachineFixture> machine;

    // Three disks, the system partition on disk 1, the boot disk an HDD.
    void ThreeDisks() {
        machine = std::make_unique<MachineFixture>();
        machine->AddDisk(2097152, {{"scheme", "gpt"}, {"model", "Disk Zero"}, {"serial", "Z0"}, {"mediaType", "SSD"}});
        // Disk 1 alone is boot, system and HDD, while disk 0 is an SSD. A start that looked at the
        // first disk instead of the system disk would therefore get both the selected row and
        // BootDiskIsHdd wrong.
        machine->AddDisk(2097152, {{"scheme", "gpt"}, {"model", "Disk One"}, {"serial", "O1"}, {"mediaType", "HDD"},
                                   {"boot", true}, {"system", true}});
        // Being removable keeps the last disk from being the last fixed one, which is why
        // threeDisksSystemOnDiskOne expects the current node to be 129 and not 130.
        machine->AddDisk(2097152, {{"scheme", "mbr"}, {"model", "Disk Two"}, {"serial", "T2"}, {"removable", true}});
        // The EFI partition ends where C begins: 2048 + 204800 = 206848. C then ends at 1206848,
        // inside the disk's 2097152 sectors. Keep the ranges free of overlap when changing them.
        machine->AddVolume(MachineVolume("", 1, 2048, 204800, "FAT32", {{"type", "efi"}}));
        machine->AddVolume(MachineVolume("C", 1, 206848, 1000000, "NTFS"));
        QString error;
        // A failure here returns from this helper only, and the caller runs on, though the running
        // test is already marked as failed.
        QVERIFY2(machine->Start(&error), qPrintable(error));
    }

    // The caller owns the window, which is destroyed when the test's pointer leaves scope. Tests
    // that name only a scale get the English window without a program argument.
    std::unique_ptr<MainWindow> Build(float scale, layout::Lang lang = layout::EN, const QString& argument = QString()) {
        return BuildMainWindow(scale, lang, argument);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        PrepareMainWindowTests(dir, "2560x1400");   // the window fits at every scale tested
        {
            // Both values are written before any test builds a window. The braces destroy the key
            // before the machine is started.
            platform::SettingsKey key(gApp.SettingsKeyPath);   // tray switch off, first launch over
            key.setValue(QStringLiteral("ShowTrayIcon"), false);
            key.setValue(QStringLiteral("FirstTimeLaunch"), true);
        }
        ThreeDisks();
    }

    void sizesAtOnePointFive() {
        auto w = Build(1.5f);
        QCOMPARE(w->size(), QSize(1357, 900));
        // The frame has the window's full size, so no margin is left around it.
        QCOMPARE(w->MainFrame->size(), QSize(1357, 900));
        QCOMPARE(w->DriveCombobox->size(), QSize(543, 39));
        QCOMPARE(TitleRowItem(*w, 0)->minimumSize(), QSize(135, 43));
        // Equal minimum and maximum sizes fix the label, so the layout can neither stretch nor
        // shrink it.
        QCOMPARE(w->PixmapLabel->minimumSize(), QSize(38, 29));
        QCOMPARE(w->PixmapLabel->maximumSize(), QSize(38, 29));
        QCOMPARE(w->minimizeButton->minimumSize(), QSize(67, 43));
        QCOMPARE(w->CloseButton->maximumSize(), QSize(67, 43));
        QCOMPARE(w->ButtonLabel->layout()->spacing(), 21);
        QCOMPARE(w->m_pMenuButton->minimumSize(), QSize(30, 30));
        QCOMPARE(w->m_pHelpButton->minimumSize(), QSize(30, 30));
        QCOMPARE(w->m_pMenuSeparator->minimumSize(), QSize(4, 37));
        QCOMPARE(w->m_pCompanyLogo->minimumSize(), QSize(112, 37));
        QCOMPARE(w->m_pDiskStatusButton->minimumSize(), QSize(258, 75));
        // The English column is 172 wide at scale 1.0, and 172 × 1.5 = 258, the same width as the
        // Disk Status button above.
        QCOMPARE(w->SideButtonLabel->minimumWidth(), 258);
        QCOMPARE(w->HeaderLabel->minimumHeight(), 37);
        QCOMPARE(w->BottamLabel->minimumHeight(), 105);
    }

    // The save buttons' widths are the layout's per-language cells.
    void saveButtonsByLanguage_data() {
        // The language travels as an int because a column's type must be known to Qt's meta-type
        // system, and int already is; the test casts it back to layout::Lang. The two widths are
        // those at scale 1.0.
        QTest::addColumn<int>("lang");
        QTest::addColumn<int>("report");
        QTest::addColumn<int>("screenshot");
        QTest::newRow("EN") << int(layout::EN) << 117 << 128;
        QTest::newRow("FR") << int(layout::FR) << 152 << 180;
        QTest::newRow("IT") << int(layout::IT) << 117 << 160;
        QTest::newRow("JA") << int(layout::JA) << 117 << 128;
        QTest::newRow("KO") << int(layout::KO) << 117 << 128;
        QTest::newRow("HI") << int(layout::HI) << 122 << 128;
        QTest::newRow("BR") << int(layout::BR) << 130 << 128;
    }
    void saveButtonsByLanguage() {
        QFETCH(int, lang);
        QFETCH(int, report);
        QFETCH(int, screenshot);
        auto w = Build(1.5f, layout::Lang(lang));
        // Widths go through ScaleValue because some do not scale to whole pixels: 117 × 1.5 is
        // 175.5, while French gives 152 × 1.5 = 228. The height 48 and the rectangle below are
        // written as they stand at 1.5, so another scale here would need new numbers there.
        QCOMPARE(w->ReportSaveButton->minimumSize(), QSize(ScaleValue(report, 1.5f), 48));
        QCOMPARE(w->ScreenshotButton->maximumSize(), QSize(ScaleValue(screenshot, 1.5f), 48));
        // One rectangle for every row of the table: the caption widths of a language must not move
        // the progress frame.
        QCOMPARE(w->GifFrame->geometry(), QRect(240, 268, 675, 39));
    }

    void japaneseNavigation_data() {
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("column");
        // The other rows are this one multiplied by the scale: 280 × 1.25 = 350 and 180 × 1.25 =
        // 225, then 420 and 270 at 1.5.
        QTest::newRow("1.0") << 1.0f << 280 << 180;
        QTest::newRow("1.25") << 1.25f << 350 << 225;
        QTest::newRow("1.5") << 1.5f << 420 << 270;
    }
    void japaneseNavigation() {
        QFETCH(float, scale);
        QFETCH(int, button);
        QFETCH(int, column);
        auto w = Build(scale, layout::JA);
        QCOMPARE(w->m_pCloneDiskButton->minimumWidth(), button);
        QCOMPARE(w->m_pCloneDiskButton->font().pointSize(), 12);
        QCOMPARE(w->SideButtonLabel->minimumWidth(), column);
        // The Japanese window is checked in full before the English one is built, so nothing the
        // second build does to shared state can reach those checks. Point sizes are expected to be
        // the same at every scale, 12 for Japanese and 13 for English.
        auto english = Build(scale);
        QCOMPARE(english->m_pCloneDiskButton->font().pointSize(), 13);
        // The product is formed before the division, since 172 / 280 alone is 0 in integers. At
        // 1.25 this gives 350 × 172 / 280 = 215, at 1.5 it gives 258.
        QCOMPARE(english->SideButtonLabel->minimumWidth(), scale == 1.0f ? 172 : button * 172 / 280);
    }

    // Each caption shows whole in the navigation column (the Japanese buttons are wider than their
    // column, which clips them), in every language at every scale. The fonts follow the scale as
    // the program's font DPI (96 × scale) makes them.
    void navigationCaptionsFitTheColumn() {
        for (const LanguageEntry& language : kLanguages) {
            QTranslator translator;
            QVERIFY(translator.load(QStringLiteral("LANG_") + language.code,
                                    QStringLiteral(VK_PROGRAM_DIR "/VKXTranslation/") + language.code));
            // The translator, fonts and language are set before the window is constructed, so that
            // its captions are made in this language.
            QCoreApplication::installTranslator(&translator);
            SubstituteInterfaceFonts(language.settingsNumber);
            SetUiLanguage(language.settingsNumber);
            // One window at scale 1.0 serves all three scales: only its captions and point sizes
            // are used, and the loop below works out the pixels for each scale itself.
            gApp.UiScale = 1.0f;
            BootDiskFound = true;
            MainWindow w;
            for (float scale : {1.0f, 1.25f, 1.5f}) {
                const int column = ScaleValue(language.settingsNumber == LanguageJapanese ? 180 : 172, scale);
                for (MyButton* b : {w.m_pDiskStatusButton, w.m_pSmartStatusButton, w.m_pDiskPartitionButton,
                                    w.m_pScanDiskButton, w.m_pCloneDiskButton}) {
                    QFont font = b->font();
                    // Points become pixels without asking the test screen for its DPI: 13 points
                    // at 1.5 are 13 × 96 × 1.5 / 72 = 26 pixels. The font is a copy, so the button
                    // keeps its own for the next scale.
                    font.setPixelSize(qRound(font.pointSizeF() * 96 * scale / 72));
                    // The text needs 6 pixels of room at scale 1.0, which is 9 at 1.5, so an
                    // English caption may be at most 258 - 9 = 249 pixels wide there.
                    const int needed = QFontMetrics(font).horizontalAdvance(b->text()) + ScaleValue(6, scale);
                    QVERIFY2(needed <= column, qPrintable(QStringLiteral("%1 at %2: \"%3\" needs %4 of %5")
                                                              .arg(language.code).arg(scale).arg(b->text()).arg(needed).arg(column)));
                }
            }
            QCoreApplication::removeTranslator(&translator);
        }
        // Language and font substitutions outlive the loop's windows, so English is put back for
        // the tests that follow.
        SetUiLanguage(LanguageEnglish);
        SubstituteInterfaceFonts(LanguageEnglish);
    }

    // At 1.25 the navigation shares the 144-DPI pictures, the push buttons take 120-DPI faces and
    // the self-test's stop button keeps its 96-DPI face.
    void facesAtOnePointTwoFive() {
        auto w = Build(1.25f);
        QVERIFY(w->m_pDiskStatusButton->styleSheet().startsWith(
            "QPushButton{border-image: url(:/images/Resources/144-DPI/img_DiskStatusSel.png)}"));
        // Disk Status is the page at the start, so its button alone of these two carries the
        // selected colour; SMART Status has the plain black.
        QVERIFY(w->m_pDiskStatusButton->styleSheet().endsWith("QPushButton {color : rgb(42,129,229);}"));
        QVERIFY(w->m_pSmartStatusButton->styleSheet().endsWith("QPushButton {color : rgb(0,0,0);}"));
        // The sheet is compared as a whole string, so the order and spacing of its parts count
        // too. Disabled shares the normal picture, and pressed shares the hover one.
        const QString push = "QPushButton{border-image: url(:/images/Resources/120-DPI/img_ButtonNormal.png)}"
                             "QPushButton:hover { border-image: url(:/images/Resources/120-DPI/img_ButtonHover.png)}"
                             "QPushButton:disabled { border-image: url(:/images/Resources/120-DPI/img_ButtonNormal.png)}"
                             "QPushButton:pressed { border-image: url(:/images/Resources/120-DPI/img_ButtonHover.png)}"
                             "QPushButton {color : #ffffff;}";
        QCOMPARE(w->ReportSaveButton->styleSheet(), push);
        QCOMPARE(w->ScanButton->styleSheet(), push);
        QCOMPARE(w->CloneButton->styleSheet(), push);
        // Unlike the push buttons, pressing shows the normal picture again, and the paths have no
        // tier folder.
        QCOMPARE(w->StopTestButton->styleSheet(),
                 "QPushButton{border-image: url(:/images/img_StopNor.png)}"
                 "QPushButton:hover { border-image: url(:/images/img_StopHov.png)}"
                 "QPushButton:disabled { border-image: url(:/images/img_StopNor.png)}"
                 "QPushButton:pressed { border-image: url(:/images/img_StopNor.png)}QPushButton {color : #ffffff;}");
        QCOMPARE(w->minimizeButton->styleSheet(),
                 "QPushButton{border-image: url(:/images/Resources/120-DPI/img_TitleMinimize.png)}"
                 "QPushButton:hover { border-image: url(:/images/Resources/120-DPI/img_TitleMinimizeHover.png)}"
                 "QPushButton:disabled { border-image: url(:/images/Resources/120-DPI/img_TitleMinimize.png)}"
                 "QPushButton:pressed { border-image: url(:/images/Resources/120-DPI/img_TitleMinimizePressed.png)}");
        QVERIFY(w->m_pMenuButton->styleSheet().contains(
            "QPushButton:pressed { border-image: url(:/images/Resources/120-DPI/img_MenuButton.png)}"
            "QPushButton:menu-indicator{ image:none}"));
        QVERIFY(w->DriveCombobox->styleSheet().contains("url(:/images/Resources/120-DPI/img_DownArrow.png)"));
    }

    // Every picture a face or the top bar names is one the program carries.
    void picturesByTierExist_data() {
        QTest::addColumn<QString>("tier");
        for (const char* t : {"96-DPI", "120-DPI", "144-DPI"}) QTest::newRow(t) << QString::fromLatin1(t);
    }
    void picturesByTierExist() {
        QFETCH(QString, tier);
        namespace looks = MainWindowLooks;
        QStringList paths{looks::SmallLogoPicture(tier), looks::MenuSeparatorPicture(tier), looks::CompanyLogoPicture(tier),
                          looks::SettingsIcon(tier), looks::AboutIcon(tier)};
        // Faces are style sheets rather than paths, so their pictures have to be picked out of the
        // text before they can join the list.
        for (const QString& face : {looks::PushButtonFace(tier), looks::StopFace(tier), looks::MinimizeFace(tier),
                                    looks::CloseFace(tier), looks::MenuButtonFace(tier), looks::HelpButtonFace(tier),
                                    looks::DriveBoxSheet(tier),
                                    looks::NavigationImagePart(tier, QStringLiteral("img_CloneDiskNormal.png"))}) {
            // Captures what stands between the brackets: "url(:/images/img_StopNor.png)" yields
            // ":/images/img_StopNor.png", a resource path that QFile can look up.
            QRegularExpressionMatchIterator urls = QRegularExpression(QStringLiteral("url\\(([^)]*)\\)")).globalMatch(face);
            // Without this a face that names no picture would add nothing to the list and pass
            // unnoticed.
            QVERIFY(urls.hasNext());
            while (urls.hasNext()) paths << urls.next().captured(1);
        }
        for (const QString& path : paths) QVERIFY2(QFile::exists(path), qPrintable(path));
        // Comparing two booleans checks both directions: the 120-DPI tier must use the hover
        // picture and the other two must not. The menu button's pressed picture is tested in the
        // same way for 96-DPI.
        QCOMPARE(looks::AboutIcon(tier).endsWith("img_AboutHover.png"), tier == "120-DPI");
        QCOMPARE(looks::MenuButtonFace(tier).contains("pressed { border-image: url(:/images/Resources/" + tier +
                                                      "/img_MenuButtonP.png)"),
                 tier == "96-DPI");
        // An empty tier has to give an empty sheet, not one with a broken path.
        QVERIFY(looks::PushButtonFace(QString()).isEmpty() && looks::DriveBoxSheet(QString()).isEmpty());
    }

    void threeDisksSystemOnDiskOne() {
        auto w = Build(1.0f);
        QCOMPARE(w->DriveCombobox->count(), 3);
        QCOMPARE(w->m_pCloneDisk->SourceComboBox->count(), 3);
        for (int row = 0; row < 3; ++row) {
            // Item data is 128 plus the disk number, so the system disk is row 1, disk index 1 and
            // item 129 in the checks below.
            QCOMPARE(w->DriveCombobox->itemData(row).toInt(), 128 + row);
            QCOMPARE(w->m_pCloneDisk->SourceComboBox->itemData(row).toInt(), 128 + row);
        }
        QCOMPARE(w->m_DriveNumbers, (QHash<int, int>{{0, 128}, {1, 129}, {2, 130}}));
        QCOMPARE(w->m_pCloneDisk->m_TargetDrives, (QHash<int, int>{{0, 128}, {1, 129}, {2, 130}}));
        QCOMPARE(w->DriveCombobox->currentIndex(), 1);
        QCOMPARE(w->m_pCloneDisk->SourceComboBox->currentIndex(), 1);
        QCOMPARE(w->m_pCloneDisk->DestinationComboBox->count(), 1);
        QCOMPARE(w->m_pCloneDisk->DestinationComboBox->itemText(0), QStringLiteral("Select Destination"));
        // The prompt carries no item data, which tells it from a disk's row; toInt() alone would
        // turn the missing value into 0.
        QVERIFY(!w->m_pCloneDisk->DestinationComboBox->itemData(0).isValid());
        QVERIFY(BootDiskIsHdd);
        QCOMPARE(SelectedDiskIndex, 1);  // the start's read is of the system disk
        // After the loop the selection is that of the last listed fixed disk.
        QVERIFY(gApp.CurrentDriveNode && gApp.CurrentDriveNode->DriveItemId == 129);
    }

    void noDisksLeavesTheBoxesEmpty() {
        {
            // The inner block destroys the window before ThreeDisks replaces this empty machine.
            // Qt Test runs the slots in the order they are declared, so the later ones rely on
            // that restoring.
            machine = std::make_unique<MachineFixture>();
            QVERIFY(machine->Start());
            auto w = Build(1.0f);
            QCOMPARE(w->DriveCombobox->count(), 0);
            QCOMPARE(w->DriveCombobox->currentIndex(), -1);
            QCOMPARE(w->m_pCloneDisk->SourceComboBox->count(), 0);
            QVERIFY(w->m_DriveNumbers.isEmpty());
        }
        ThreeDisks();
    }

    void startPage_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("clone");
        QTest::newRow("none") << "" << false;
        QTest::newRow("CloneDisk####X") << "CloneDisk####X" << true;
        // The argument is matched without regard to case. One that is not recognised, as in the
        // next row, opens Disk Status just as no argument does.
        QTest::newRow("clonedisk####x") << "clonedisk####x" << true;
        QTest::newRow("other") << "Schedular" << false;
    }
    void startPage() {
        QFETCH(QString, argument);
        QFETCH(bool, clone);
        auto w = Build(1.0f, layout::EN, argument);
        // A button held down marks the page in view, so exactly one of the five may be down.
        QCOMPARE(w->m_pCloneDiskButton->isDown(), clone);
        QCOMPARE(w->m_pDiskStatusButton->isDown(), !clone);
        for (MyButton* b : {w->m_pSmartStatusButton, w->m_pDiskPartitionButton, w->m_pScanDiskButton}) QVERIFY(!b->isDown());
    }

    void eachWiringRowConnectedOnce() {
        QWaitClass splash;   // the sender of the device-change rows
        splash.m_pFadeInTimer->stop();
        auto w = Build(1.0f);
        // Declared last, so it runs first on leaving, also after a failed check: the global
        // pointer is cleared before the window and then the splash are destroyed.
        auto forget = qScopeGuard([] { WaitClassInstance = nullptr; });
        // A row added to or taken from the wiring table needs this number changed too.
        QCOMPARE(int(kMainWindowWiring.size()), 56);
        for (const WiringRow& row : kMainWindowWiring) {
            QObject* sender = row.sender(*w);
            QVERIFY2(sender, qPrintable(QString::number(row.number)));
            // Other objects may listen to the same signal, so only the drop in the count says
            // something about this row. disconnect() removes every matching connection at once: a
            // row connected twice would drop the count by 2, and one never connected makes
            // disconnect() return false. The loop takes the window's wiring apart as it goes.
            const int before = Receivers(sender, row.signal);
            QVERIFY(QObject::disconnect(sender, row.signal, w.get(), row.slot));
            QCOMPARE(before - Receivers(sender, row.signal), 1);
        }
    }

    void menuHoldsSettingsThenAbout() {
        auto w = Build(1.0f);
        QMenu* menu = w->m_pMenuButton->menu();
        QVERIFY(menu);
        const QList<QAction*> entries = menu->actions();
        // The separator is an action as well, so two commands make three entries.
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries[0], w->m_pSettingsAction);
        QVERIFY(entries[1]->isSeparator());
        QCOMPARE(entries[2], w->m_pAboutAction);
        QCOMPARE(w->m_pSettingsAction->text(), QStringLiteral("Settings"));
        QCOMPARE(w->m_pHelpButton->toolTip(), QStringLiteral("View Varnel Kestrix help document"));
    }

    // What shows after construction: the drive box, the Disk Status page with the start's read
    // under way, an empty bottom bar.
    void startingLook() {
        auto w = Build(1.0f);
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w->windowTitle(), QStringLiteral("Varnel Kestrix"));
        QVERIFY(!w->m_pDiskStatus->isHidden());
        // The list's type is spelled out because the pointers are of different widget classes,
        // from which none could be deduced. isHidden() reports the widget's own state, whereas
        // isVisible() would also be false for a widget whose window is not shown.
        for (QWidget* hidden : std::initializer_list<QWidget*>{
                 w->SerialNumLabel, w->ResultLabel, w->ReportSaveButton, w->ScreenshotButton, w->CloneButton,
                 w->StopButton, w->ScanButton, w->StopTestButton, w->m_pBackButton, w->m_pSmartStatus, w->m_pDiskPartition,
                 w->m_pScanDisk, w->m_pCloneDisk})
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        // The frame and its text stay up because the first SMART read has not finished at this
        // point.
        QVERIFY(!w->GifFrame->isHidden());
        QCOMPARE(w->label->text(), QStringLiteral("Please wait. Getting SMART information..."));
    }
};

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(MainWindowTest)
#include "tst_MainWindow.moc"
