// The navigation column on a shown main window: the button looks by scale, presses and releases,
// presses held back while the Scan Disk page is busy, both answers of the page-switch prompt, and
// the stop confirmation against a stand-in worker.
#include "tests/app/MainWindowFixture.h"
#include "app/AppState.h"
#include "app/MainWindow.h"
#include "platform/SettingsFile.h"
#include "tests/support/FontScale.h"
#include "tests/support/LanguageSlots.h"
#include "tests/support/MachineFixture.h"
#include "tests/support/ProgramLanguage.h"
#include "tests/support/TrayStub.h"
#include "tools/CloneDisk.h"
#include "tools/ScanDisk.h"
#include "tools/ScanState.h"
#include "ui/CloseWgt.h"
#include "ui/ConfarmetionClass.h"
#include "ui/Fonts.h"
#include "ui/InfoDialogClass.h"
#include "ui/Languages.h"
#include "ui/MyButton.h"
#include "ui/ScanSwitchClass.h"
#include "views/DiskPartition.h"
#include "views/DiskStatus.h"
#include "views/SmartStatus.h"
#include "views/ViewState.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const char kBlue[] = "QPushButton {color : rgb(42,129,229);}";
const char kBlack[] = "QPushButton {color : rgb(0,0,0);}";

QString Face(const QString& folder, const char* picture, const char* colour) {
    return QStringLiteral("QPushButton{border-image: url(") + folder + QLatin1String(picture) +
           QStringLiteral(")}QPushButton{Text-align:left}") + QLatin1String(colour);
}
QString Face(const char* picture, const char* colour) { return Face(QStringLiteral(":/images/"), picture, colour); }

// Counts the self-test aborts the stop confirmation asks for.
class CountingWindow : public MainWindow {
public:
    int stopConfirms = 0;
    void StopConfirm() override { ++stopConfirms; }
};

// A scan or clone worker as the stop sees it: it runs until asked to stop, and clears
// OperationRunning only a while after it has seen the request.
class StandInWorker : public QThread {
public:
    ~StandInWorker() override {
        OperationAbortRequested = true;
        wait();
    }
    void Begin() {
        OperationAbortRequested = false;
        OperationRunning = true;
        start();
    }

protected:
    void run() override {
        while (!OperationAbortRequested) msleep(5);
        msleep(300);
        OperationRunning = false;
    }
};

void FillBadSectors(int count) {
    for (int i = 0; i < count; ++i) {
        auto* node = new BadSectorNode;
        node->sector = quint64(100 + i);
        (BadSectorList.tail ? BadSectorList.tail->next : BadSectorList.head) = node;
        BadSectorList.tail = node;
    }
}

}  // namespace

class NavigationTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<MachineFixture> machine;
    std::unique_ptr<TrayStub> tray;

    std::unique_ptr<CountingWindow> Build(float scale = 1.0f) {
        auto w = BuildMainWindow<CountingWindow>(scale);
        w->move(0, 0);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get())) return nullptr;
        return w;
    }
    static MyButton* Button(MainWindow& w, int page) {
        MyButton* const buttons[] = {w.m_pDiskStatusButton, w.m_pSmartStatusButton, w.m_pDiskPartitionButton,
                                     w.m_pScanDiskButton, w.m_pCloneDiskButton};
        return buttons[page];
    }
    static int DownCount(MainWindow& w) {
        int n = 0;
        for (int page = 0; page < 5; ++page) n += Button(w, page)->isDown();
        return n;
    }
    static QPoint CentredOn(const QWidget* panel, const QWidget* window) {
        return QPoint(window->x() + (window->width() - panel->width()) / 2, window->y() + (window->height() - panel->height()) / 2);
    }
    // The Scan Disk page shown with a finished scan's results on it.
    static void BusyScanPage(MainWindow& w) {
        emit w.m_pScanDiskButton->OnPressPixmap();
        emit w.m_pScanDiskButton->OnReleasePixmap();
        ScanPageBusy = true;
        FillBadSectors(3);
        w.m_pScanDisk->ElapsedValLbl->setText(QStringLiteral("00:10:00"));
        w.m_pScanDisk->RemTimeValLbl->setText(QStringLiteral("00:00:00"));
        w.m_pScanDisk->TimeReLbl->setText(QStringLiteral("Remaining"));
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        PrepareMainWindowTests(dir, "1920x1040");  // room for the window at every scale
        gApp.ApplicationDir = dir.path();
        tray = std::make_unique<TrayStub>(dir.path(), "nav");
        platform::SettingsKey key(gApp.SettingsKeyPath);
        key.setValue(QStringLiteral("FirstTimeLaunch"), true);
        key.setValue(QStringLiteral("ShowTrayIcon"), false);
        machine = std::make_unique<MachineFixture>();
        machine->AddDisk(4096, {{"model", "Nav Zero"}, {"system", true}, {"boot", true}});
        machine->AddDisk(4096, {{"model", "Nav One"}});
        QVERIFY(machine->Start());
    }
    void init() {
        ScanPageBusy = SelfTestPageBusy = SelfTestPanelShown = SurfaceScanChosen = BackPressed = false;
        OperationRunning = OperationAbortRequested = false;
    }
    void cleanup() { FreeBadSectorList(); }
    void cleanupTestCase() { tray.reset(); }

    // Hover and leave by scale: the selected button keeps its look, another turns blue only.
    void looks_data() {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QString>("folder");
        QTest::newRow("1.0") << 1.0f << ":/images/";
        QTest::newRow("1.25") << 1.25f << ":/images/Resources/144-DPI/";
        QTest::newRow("1.5") << 1.5f << ":/images/Resources/144-DPI/";
    }
    void looks() {
        QFETCH(float, scale);
        QFETCH(QString, folder);
        auto w = Build(scale);
        QVERIFY(w);
        emit w->m_pSmartStatusButton->ChangePixmap();
        QCOMPARE(w->m_pSmartStatusButton->styleSheet(), Face(folder, "img_DiskStatusHo.png", kBlue));
        emit w->m_pDiskStatusButton->ChangePixmap();
        QCOMPARE(w->m_pDiskStatusButton->styleSheet(), Face(folder, "img_DiskStatusSel.png", kBlue));
        emit w->m_pSmartStatusButton->OnUpdatePixmap();
        QCOMPARE(w->m_pSmartStatusButton->styleSheet(), Face(folder, "img_DiskStatusNor.png", kBlack));
        emit w->m_pDiskStatusButton->OnUpdatePixmap();
        QCOMPARE(w->m_pDiskStatusButton->styleSheet(), Face(folder, "img_DiskStatusSel.png", kBlue));
        const QString back = QStringLiteral("QPushButton{border-style:outset;border-width:0px;flat{border:none;}}");
        emit w->m_pBackButton->ChangePixmap1();
        QCOMPARE(w->m_pBackButton->styleSheet(), back + kBlue);
        emit w->m_pBackButton->OnReleasePixmap1();
        QCOMPARE(w->m_pBackButton->styleSheet(), back + kBlack);
    }

    // Each page button's caption stands whole inside its fixed picture, the five in one font, for
    // the layout scales these fonts may meet (run again with the fonts at 144 DPI).
    // Every page caption whole inside its button, all five in one font.
    static void CaptionsWhole(MainWindow& w) {
        for (int page = 0; page < 5; ++page) {
            const MyButton* button = Button(w, page);
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(), qPrintable(button->text()));
            QCOMPARE(button->font().pointSize(), Button(w, 0)->font().pointSize());
        }
    }
    void captionsFit_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<float>("scale");
        const struct { int type; const char* code; } languages[] = {
            {LanguageEnglish, "EN"}, {LanguageGerman, "DE"}, {LanguageFrench, "FR"}, {LanguageJapanese, "JA"}, {LanguageHindi, "HI"}};
        for (const auto& l : languages)
            for (float scale : LayoutScales()) QTest::addRow("%s@%g", l.code, double(scale)) << l.type << scale;
    }
    void captionsFit() {
        QFETCH(int, language);
        QFETCH(float, scale);
        ScopedProgramLanguage texts(kLanguages[language].code);
        QVERIFY(texts.IsLoaded());
        SetUiLanguage(language);
        SubstituteInterfaceFonts(language);
        auto w = Build(scale);
        SetUiLanguage(LanguageEnglish);
        QVERIFY(w);
        CaptionsWhole(*w);

        // The same captions reached by a switch at run time, from a window started in English (whose
        // font substitution stays).
        SubstituteInterfaceFonts(LanguageEnglish);
        auto switched = Build(scale);
        QVERIFY(switched);
        MainWindow* window = switched.get();
        const auto english = qScopeGuard([window] {
            ChooseLanguage(window->m_pSettings, LanguageEnglish);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        });
        QVERIFY(ChooseLanguage(switched->m_pSettings, language));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        CaptionsWhole(*switched);
    }

    // A press selects, restyles and shows its page; its release lets the other buttons go.
    void pressesChangeThePage() {
        auto w = Build();
        QVERIFY(w);
        SectorsPerCell = 7;
        emit w->m_pSmartStatusButton->OnPressPixmap();
        QCOMPARE(SectorsPerCell, quint64(0));
        QCOMPARE(w->m_pSmartStatusButton->styleSheet(), Face("img_DiskStatusSel.png", kBlue));
        QCOMPARE(w->m_pCloneDiskButton->styleSheet(), Face("img_CloneDiskNormal.png", kBlack));
        QVERIFY(w->m_pSmartStatusButton->isDown());
        QCOMPARE(DownCount(*w), 1);
        QVERIFY(w->m_pSmartStatus->isVisible() && !w->m_pDiskStatus->isVisible());
        QVERIFY(w->ReportSaveButton->isVisible() && w->ScreenshotButton->isVisible());
        emit w->m_pSmartStatusButton->OnReleasePixmap();
        QCOMPARE(DownCount(*w), 1);

        w->m_PendingPage[3] = true;
        emit w->m_pDiskStatusButton->OnPressPixmap();  // not busy: still records its page alone
        QCOMPARE(std::vector<bool>(std::begin(w->m_PendingPage), std::end(w->m_PendingPage)),
                 (std::vector<bool>{true, false, false, false, false}));
        QVERIFY(w->m_pDiskStatus->isVisible() && !w->ReportSaveButton->isVisible());

        emit w->m_pCloneDiskButton->OnPressPixmap();
        QVERIFY(w->m_pCloneDisk->isVisible() && w->CloneButton->isVisible() && w->CloneButton->isEnabled());
        w->m_pCloneDiskButton->setStyleSheet(QString());
        emit w->m_pCloneDiskButton->OnPressPixmap();  // its page is shown: nothing at all
        QCOMPARE(w->m_pCloneDiskButton->styleSheet(), QString());

        w->m_pScanDisk->radioButton_2->setChecked(true);
        emit w->m_pScanDiskButton->OnPressPixmap();
        QVERIFY(w->m_pScanDisk->isVisible() && w->ScanButton->isVisible() && !w->CloneButton->isVisible());
        QVERIFY(w->m_pScanDisk->frame_2->isVisible() && !w->m_pBackButton->isVisible());
        QVERIFY(w->m_pScanDisk->radioButton->isChecked());
    }

    // While the page is busy a press asks first: the page and the down states stay, and the
    // release does not reach the window behind the modal prompt. No keeps everything.
    void busyPressAsksAndNoStays() {
        auto w = Build();
        QVERIFY(w);
        BusyScanPage(*w);
        const QString smartLook = w->m_pSmartStatusButton->styleSheet();
        // Through the window, as the system delivers a click, so that modality applies.
        const QPoint at = w->m_pSmartStatusButton->mapTo(w.get(), w->m_pSmartStatusButton->rect().center());
        QTest::mousePress(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(w->m_pScanSwitch->isVisible());
        QCOMPARE(w->m_pScanSwitch->pos(), CentredOn(w->m_pScanSwitch, w.get()));
        QCOMPARE(std::vector<bool>(std::begin(w->m_PendingPage), std::end(w->m_PendingPage)),
                 (std::vector<bool>{false, true, false, false, false}));
        QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(w->m_pSmartStatusButton->styleSheet(), smartLook);
        QVERIFY(w->m_pScanDiskButton->isDown());
        QCOMPARE(DownCount(*w), 1);
        QVERIFY(w->m_pScanDisk->isVisible() && !w->m_pSmartStatus->isVisible());

        emit w->m_pScanSwitch->NoButton->clicked();
        QVERIFY(!w->m_pScanSwitch->isVisible());
        QVERIFY(ScanPageBusy && BadSectorList.head);
        QCOMPARE(w->m_pScanDiskButton->styleSheet(), Face("img_ScanDiskSel.png", kBlue));
        QCOMPARE(w->m_pSmartStatusButton->styleSheet(), Face("img_SmartStatusNor.png", kBlack));
        QCOMPARE(w->m_pScanDisk->ElapsedValLbl->text(), QStringLiteral("00:10:00"));
        QVERIFY(w->m_pScanDiskButton->isDown());
    }

    // Yes gives the results up once and goes where the press asked.
    void yesLeavesThePage_data() {
        QTest::addColumn<QString>("press");  // "disk status", "back", "scan then back"
        QTest::addColumn<int>("down");       // the button held down afterwards
        QTest::newRow("Disk Status") << "disk status" << 0;
        QTest::newRow("back") << "back" << 3;
        QTest::newRow("back after a Scan Disk press") << "scan then back" << 3;
    }
    void yesLeavesThePage() {
        QFETCH(QString, press);
        QFETCH(int, down);
        auto w = Build();
        QVERIFY(w);
        BusyScanPage(*w);
        if (press == QLatin1String("disk status")) {
            emit w->m_pDiskStatusButton->OnPressPixmap();
        } else {
            if (press == QLatin1String("scan then back")) {
                emit w->m_pScanDiskButton->OnPressPixmap();
                emit w->m_pScanSwitch->NoButton->clicked();
            }
            emit w->m_pBackButton->OnPressPixmap1();
            QVERIFY(BackPressed);
            QCOMPARE(w->m_PendingPage[3], press == QLatin1String("scan then back"));
        }
        QVERIFY(w->m_pScanSwitch->isVisible());
        SectorsPerCell = 5;
        emit w->m_pScanSwitch->YesButton->clicked();
        QVERIFY(!BadSectorList.head && !BadSectorList.tail);
        QCOMPARE(w->m_pScanDisk->ElapsedValLbl->text(), QString());
        QCOMPARE(w->m_pScanDisk->RemTimeValLbl->text(), QString());
        QCOMPARE(w->m_pScanDisk->TimeReLbl->text(), QString());
        QCOMPARE(SectorsPerCell, quint64(0));
        QVERIFY(!ScanPageBusy && !SelfTestPageBusy && !w->m_pScanSwitch->isVisible());
        QVERIFY(Button(*w, down)->isDown());
        QCOMPARE(DownCount(*w), 1);
        if (down == 0) {
            QVERIFY(w->m_pDiskStatus->isVisible());
            QCOMPARE(w->m_pDiskStatusButton->styleSheet(), Face("img_DiskStatusSel.png", kBlue));
            QCOMPARE(w->m_pCloneDiskButton->styleSheet(), Face("img_CloneDiskNormal.png", kBlack));
        } else {
            QVERIFY(w->m_pScanDisk->isVisible() && w->m_pScanDisk->frame_2->isVisible());
            QVERIFY(w->m_pScanDisk->radioButton->isChecked());
        }
        emit w->m_pScanSwitch->YesButton->clicked();  // a second answer frees nothing twice
    }

    // Yes of the stop holds every guard until the worker has ended; No withdraws the request.
    void stopWaitsForTheWorker() {
        auto w = Build();
        QVERIFY(w);
        emit w->m_pCloneDiskButton->OnPressPixmap();
        StandInWorker worker;
        worker.Begin();
        w->StopButton->show();
        w->StopButton->setEnabled(true);

        emit w->StopButton->clicked();
        QCOMPARE(w->m_pConfirm->HeaderLabel->text(), QStringLiteral("Stop Clone"));
        QCOMPARE(w->m_pConfirm->label->text(), QStringLiteral("Do you wish to abort the cloning?"));
        QCOMPARE(w->m_pConfirm->pos(), CentredOn(w->m_pConfirm, w.get()));
        OperationAbortRequested = true;
        emit w->m_pConfirm->NoButton->clicked();
        QVERIFY(!OperationAbortRequested && !w->m_pConfirm->isVisible());
        QTest::qWait(50);
        QVERIFY(worker.isRunning());

        emit w->StopButton->clicked();
        emit w->m_pConfirm->YesButton->clicked();
        QVERIFY(OperationAbortRequested);
        QVERIFY(OperationRunning);
        QVERIFY(!w->StopButton->isEnabled());
        QVERIFY(w->m_pCloneDiskButton->isDown());
        QCOMPARE(w->m_pCloneDiskButton->styleSheet(), Face("img_CLoneDiskSel.png", kBlue));
        QCOMPARE(w->stopConfirms, 0);
        w->close();  // refused while the worker still runs
        QVERIFY(!w->m_pCloseWgt->isVisible());
        QVERIFY(w->m_pCloneDisk->m_pInfoDialog->isVisible());
        w->m_pCloneDisk->m_pInfoDialog->hide();
        QVERIFY(worker.wait(5000));
        QVERIFY(!OperationRunning);
    }

    // A self-test's stop sends the abort once; a later scan stop sends none.
    void selfTestAbortOnlyForTheSelfTest() {
        auto w = Build();
        QVERIFY(w);
        emit w->m_pScanDiskButton->OnPressPixmap();
        SelfTestStopRequested = true;  // as the self-test's stop button leaves it
        w->m_pConfirm->show();
        emit w->m_pConfirm->YesButton->clicked();
        QCOMPARE(w->stopConfirms, 1);
        QVERIFY(OperationAbortRequested);
        emit w->StopButton->clicked();
        QCOMPARE(w->m_pConfirm->HeaderLabel->text(), QStringLiteral("Stop Scan"));
        QCOMPARE(w->m_pConfirm->InfoLbl->text(), QStringLiteral("Scan can not be resumed from the current stage."));
        QVERIFY(!SelfTestStopRequested);
        emit w->m_pConfirm->YesButton->clicked();
        QCOMPARE(w->stopConfirms, 1);
        QCOMPARE(w->m_pScanDisk->m_pInfoDialog->pos(), CentredOn(w->m_pScanDisk->m_pInfoDialog, w.get()));
    }
};

QTEST_MAIN(NavigationTest)
#include "tst_Navigation.moc"
