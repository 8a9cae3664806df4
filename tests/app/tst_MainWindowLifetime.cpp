// The main window's lifetime on a described machine: the close requests against the page held
// down and what runs, with the keep-awake request; the fit to a small screen; the start's tray
// launch, tool path and temperature timer; Yes while a S.M.A.R.T. read runs.
#include "MainWindowFixture.h"
#include "tests/support/MachineFixture.h"
#include "tests/ui/UiTestSupport.h"

#include "app/AppState.h"
#include "app/MainWindow.h"
#include "app/ProgramEnd.h"
#include "app/Startup.h"
#include "app/SettingsStore.h"
#include "app/TrayMonitorControl.h"
#include "help/QCheckUpdate.h"
#include "disk/BootDisk.h"
#include "platform/KeepAwake.h"
#include "platform/SettingsFile.h"
#include "resources/Pictures.h"
#include "tools/CloneDisk.h"
#include "tools/ScanState.h"
#include "ui/CloseWgt.h"
#include "ui/InfoDialogClass.h"
#include "ui/MyButton.h"
#include "ui/UiScale.h"
#include "views/ViewState.h"

#include <QEventLoop>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Runs `call` inside the application's event loop; true when it ended the loop with code 0.
bool Quits(const std::function<void()>& call) {
    // Both timers are armed before the loop starts but can only fire inside it, which matters
    // because a quit asked for before exec() has no effect.
    QTimer start, timeout;   // both gone with the call, so none fires into a later loop
    start.setSingleShot(true);
    timeout.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, call);
    // A call that does not end the loop is ended here with 99, so Quits returns false after about
    // 300 ms instead of hanging the test.
    QObject::connect(&timeout, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    start.start(0);
    timeout.start(300);
    return QCoreApplication::exec() == 0;
}

}  // namespace

// closeRequests and yesDuringASmartRead share the one window built in initTestCase, so each
// closeRequests row first resets what the row before may have left. The other two tests build
// windows of their own.
class MainWindowLifetimeTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Declared before the window, so that by reverse destruction the window goes first even if
    // cleanupTestCase never reset it.
    std::unique_ptr<MachineFixture> machine;
    std::unique_ptr<MainWindow> window;

    std::unique_ptr<MainWindow> Build(float scale, const QString& argument = QString()) {
        return BuildMainWindow(scale, layout::EN, argument);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        PrepareMainWindowTests(dir, "1920x1040");
        machine = std::make_unique<MachineFixture>();
        machine->AddDisk(2097152, {{"scheme", "gpt"}, {"model", "Disk Zero"}, {"serial", "Z0"}, {"mediaType", "SSD"},
                                   {"boot", true}, {"system", true}});
        // Disk and volume are described before Start, and the window is built only once Start has
        // succeeded.
        machine->AddVolume(QJsonObject{{"letter", "C"}, {"disk", 0}, {"startSector", 2048}, {"sectors", 1000000}, {"fileSystem", "NTFS"}});
        QString error;
        QVERIFY2(machine->Start(&error), qPrintable(error));
        window = Build(1.0f);
        window->show();
    }
    void cleanupTestCase() {
        // These flags are program-wide, not the window's, so they are cleared before it is
        // destroyed.
        OperationRunning = false;
        SelfTestRunning = false;
        window.reset();
    }

    void closeRequests_data();
    void closeRequests();

    void fitsASmallScreen();
    void startWritesAndTimers_data();
    void startWritesAndTimers();
    void yesDuringASmartRead();
};

// Three requests by three pages by three states give 27 rows. A self-test holds back closeEvent
// and OnClose but not Onyes, which only a running operation stops. Only closeEvent on an idle
// program ends with the keep-awake request dropped.
void MainWindowLifetimeTest::closeRequests_data() {
    QTest::addColumn<QString>("request");   // closeEvent, OnClose, Onyes
    QTest::addColumn<QString>("page");      // clone, scan, none
    QTest::addColumn<QString>("running");   // operation, selftest, idle
    QTest::addColumn<QString>("shows");     // prompt, quit, nothing, or the notice's first line
    QTest::addColumn<bool>("awake");        // the keep-awake request afterwards
    const char* const rows[][5] = {
        {"closeEvent", "clone", "operation", "Cloning process running.", "1"},
        {"closeEvent", "scan", "operation", "Disk scan running.", "1"},
        {"closeEvent", "none", "operation", "nothing", "1"},
        {"closeEvent", "clone", "selftest", "Cloning process running.", "1"},
        {"closeEvent", "scan", "selftest", "Disk scan running.", "1"},
        {"closeEvent", "none", "selftest", "nothing", "1"},
        {"closeEvent", "clone", "idle", "prompt", "0"},
        {"closeEvent", "scan", "idle", "prompt", "0"},
        {"closeEvent", "none", "idle", "prompt", "0"},
        {"OnClose", "clone", "operation", "Cloning process running.", "1"},
        {"OnClose", "scan", "operation", "Disk scan running.", "1"},
        {"OnClose", "none", "operation", "nothing", "1"},
        {"OnClose", "clone", "selftest", "Cloning process running.", "1"},
        {"OnClose", "scan", "selftest", "Disk scan running.", "1"},
        {"OnClose", "none", "selftest", "nothing", "1"},
        {"OnClose", "clone", "idle", "prompt", "1"},
        {"OnClose", "scan", "idle", "prompt", "1"},
        {"OnClose", "none", "idle", "prompt", "1"},
        {"Onyes", "clone", "operation", "Clone Running.", "1"},
        {"Onyes", "scan", "operation", "Scaning Running.", "1"},
        {"Onyes", "none", "operation", "nothing", "1"},
        {"Onyes", "clone", "selftest", "quit", "1"},
        {"Onyes", "scan", "selftest", "quit", "1"},
        {"Onyes", "none", "selftest", "quit", "1"},
        {"Onyes", "clone", "idle", "quit", "1"},
        {"Onyes", "scan", "idle", "quit", "1"},
        {"Onyes", "none", "idle", "quit", "1"},
    };
    // The text cells go into QString columns as they are; the fifth must become a real bool, since
    // QtTest checks each value against its column's type. The first three name the row, as in
    // "OnClose scan idle".
    for (const auto& r : rows)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(r[0], r[1], r[2])))
            << r[0] << r[1] << r[2] << r[3] << (r[4][0] == '1');
}

void MainWindowLifetimeTest::closeRequests() {
    QFETCH(QString, request);
    QFETCH(QString, page);
    QFETCH(QString, running);
    QFETCH(QString, shows);
    QFETCH(bool, awake);
    MainWindow& w = *window;
    InfoDialogClass* panel = w.m_pCloneDisk->m_pInfoDialog;
    // The panel is hidden and emptied so that a notice seen later comes from this row's request.
    panel->hide();
    panel->label->clear();
    w.m_pCloseWgt->hide();
    // An arbitrary spot that shows afterwards whether the request moved the prompt: OnClose
    // centres it, closeEvent leaves it at (3, 4).
    w.m_pCloseWgt->move(3, 4);
    // Each row starts with the computer kept awake, so a false reading afterwards proves that the
    // request released it.
    platform::KeepSystemAwake();
    // All three are let go first, so exactly one of them is down; page "none" means Disk Status is
    // held.
    for (MyButton* b : {w.m_pDiskStatusButton, w.m_pCloneDiskButton, w.m_pScanDiskButton}) b->setDown(false);
    (page == "clone" ? w.m_pCloneDiskButton : page == "scan" ? w.m_pScanDiskButton : w.m_pDiskStatusButton)->setDown(true);
    OperationRunning = running == "operation";
    SelfTestRunning = running == "selftest";

    const bool quit = Quits([&] {
        if (request == "closeEvent") w.close();
        else if (request == "OnClose") w.OnClose();
        else w.Onyes();
    });
    // Cleared before the first check, because a failing QCOMPARE returns at once and would leave
    // the flags set for the tests that follow.
    OperationRunning = false;
    SelfTestRunning = false;

    // Holds in every row: even an idle close only brings up the prompt, and a quit ends the loop
    // without hiding the window.
    QVERIFY(w.isVisible());
    QCOMPARE(quit, shows == "quit");
    QCOMPARE(platform::SystemKeptAwake(), awake);
    QCOMPARE(w.m_pCloseWgt->isVisible(), shows == "prompt");
    // Any other text in the column is the notice's expected first line, which the panel's label
    // must match exactly.
    const bool notice = shows != "prompt" && shows != "quit" && shows != "nothing";
    QCOMPARE(panel->isVisible(), notice);
    if (notice) {
        QCOMPARE(panel->label->text(), shows);
        QCOMPARE(panel->HeaderLabel->text(), page == "clone" ? QStringLiteral("Clone Disk") : QStringLiteral("Scan Disk"));
        QCOMPARE(panel->pos(), w.pos() + QPoint((w.width() - panel->width()) / 2, (w.height() - panel->height()) / 2));
    }
    if (shows == "prompt") {
        const QPoint centred = w.pos() + QPoint((w.width() - w.m_pCloseWgt->width()) / 2, (w.height() - w.m_pCloseWgt->height()) / 2);
        QCOMPARE(w.m_pCloseWgt->pos(), request == "OnClose" ? centred : QPoint(3, 4));
        // After a closeEvent row the request is off at this point, so the check below shows that
        // OnNo asks for it anew.
        w.OnNo();   // No: the prompt goes, the computer is kept awake again
        QVERIFY(!w.m_pCloseWgt->isVisible());
        QVERIFY(platform::SystemKeptAwake());
    }
}

// 106 DPI: the splash raises 1.1 to 1.25, at which 1131 by 750 does not fit 1366 by 728; the
// window steps down to 1.0 and takes its size there.
void MainWindowLifetimeTest::fitsASmallScreen() {
    qputenv("VARNEL_WORKAREA", "1366x728");
    // A guard rather than a last line, so the large work area returns even when a check below
    // fails and leaves early.
    auto restore = qScopeGuard([] { qputenv("VARNEL_WORKAREA", "1920x1040"); });
    // 106 / 96 is about 1.104. At 1.25 the width of 1131 would fit into 1366; it is the height,
    // 750 against 728, that forces the step down.
    auto w = Build(SnapUiScale(106.0f / 96.0f));
    QCOMPARE(gApp.UiScale, 1.0f);
    QCOMPARE(w->size(), QSize(905, 600));
    // At 1.25 a width of 172 would have become 215, so this size shows the button never saw the
    // larger scale.
    QCOMPARE(w->m_pDiskStatusButton->minimumSize(), QSize(172, 50));   // built after the fit
}

void MainWindowLifetimeTest::startWritesAndTimers_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("polled");
    QTest::newRow("plain start") << QString() << true;
    QTest::newRow("tray's Clone Disk start") << QStringLiteral("CloneDisk####DiskZero") << false;
}

void MainWindowLifetimeTest::startWritesAndTimers() {
    QFETCH(QString, argument);
    QFETCH(bool, polled);
    // With the old file gone, the values read below can only come from this start.
    QFile::remove(dir.filePath("settings.ini"));
    // Set before Build, since the update window's place is compared with it at the end; the centre
    // of this rectangle is (524, 334).
    SplashGeometry = QRect(300, 200, 450, 270);
    auto w = Build(1.0f, argument);
    const platform::SettingsKey key(gApp.SettingsKeyPath);
    QCOMPARE(key.ReadText("SmartctlFolderPath"), gApp.SmartctlTempPath);
    // Without this, two empty texts would pass the comparison above.
    QVERIFY(!gApp.SmartctlTempPath.isEmpty());
    QVERIFY(key.ReadBoolean("ResizeAppforDPI"));
    QVERIFY(key.ReadBoolean("FirstTimeLaunch"));
    QCOMPARE(w->m_pTemperatureTimer->isActive(), polled);
    if (polled) QCOMPARE(w->m_pTemperatureTimer->interval(), 60000);
    // One minute's poll at most: a second running timer would read the temperature twice.
    int polls = 0;
    // Looks through all the window's descendants, each matching running timer adding one.
    for (const QTimer* t : w->findChildren<QTimer*>()) polls += t->isActive() && t->interval() == kTemperaturePollMs;
    QCOMPARE(polls, polled ? 1 : 0);
    QVERIFY(w->m_pCheckUpdate && w->m_pCheckUpdate->parent() == w.get() && !w->m_pCheckUpdate->isVisible());
    QCOMPARE(w->m_pCheckUpdate->geometry().center(), SplashGeometry.center());
}

// Yes while the S.M.A.R.T. worker reads: the loop ends, and the worker is waited for.
void MainWindowLifetimeTest::yesDuringASmartRead() {
    MainWindow& w = *window;
    w.m_SmartThread.StartSmartRead(0);
    QVERIFY(Quits([&] { w.Onyes(); }));
    // The threads belong to the window, and destroying a QThread that still runs aborts the
    // program, so both must have ended before cleanupTestCase resets it.
    QVERIFY(WaitForWorkers({&w.m_SmartThread, &w.m_RefreshThread}, kWorkerEndWaitMs));
}

QTEST_MAIN(MainWindowLifetimeTest)
#include "tst_MainWindowLifetime.moc"
