// The frame's entries into help, About and the update check: the top bar's help button and the
// Settings page's help open the same page, the menu's About opens a box centred on the window,
// and the Settings page's check reports its end and may be asked for again.
#include "HelpTestSupport.h"
#include "../support/LocalHttpServer.h"
#include "../support/MachineFixture.h"

#include "app/MainWindow.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "disk/BootDisk.h"
#include "help/AboutDlg.h"
#include "help/UpdateFiles.h"
#include "resources/Pictures.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>

// Drives help, About and the update check through a real main window on a simulated machine with
// one disk. The window is built once, after the machine has started and the disk tables are
// loaded, and the tests share it. Opened addresses and message boxes are recorded, and a local
// server counts the requests of the update check.
class MainWindowEntriesTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Declared before the window, so it is destroyed after it and the window never outlives its
    // machine.
    MachineFixture machine;
    std::unique_ptr<MainWindow> window;

private slots:
    void initTestCase() {
        UseTestSettings(dir);
        VkInitResources();
        gApp.SystemDir = QStringLiteral(VK_PROGRAM_DIR "/system");
        machine.AddDisk(2097152, {{"scheme", "gpt"}, {"model", "Disk Zero"}, {"serial", "Z0"}, {"boot", true}, {"system", true}});
        QString error;
        // A failure here makes Qt Test skip the test functions, so none of them meets a null
        // window.
        QVERIFY2(machine.Start(&error), qPrintable(error));
        SetUiLanguage(LanguageEnglish);
        BootDiskFound = false;
        LoadDiskTables();
        window = std::make_unique<MainWindow>();
    }
    void cleanupTestCase() { window.reset(); }

    void bothHelpButtonsOpenOnePage() {
        UrlRecorder recorder;
        window->m_pHelpButton->click();
        window->m_pSettings->OnOpenSettingsHelp();
        const QUrl page(QStringLiteral("https://www.varnelmorrow.example/help/varnel-kestrix-11-windows-standard-en-about-varnel-kestrix.html"));
        // The extra parentheses keep the preprocessor from splitting the list at its comma into
        // two macro arguments.
        QCOMPARE(recorder.urls, (QList<QUrl>{page, page}));
    }

    void aboutIsCentredOnTheWindow() {
        window->move(40, 30);
        // Returns while the box is still open, although the box is modal; that is why it can be
        // searched for and measured below.
        window->m_pAboutAction->trigger();
        AboutDlg* box = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<AboutDlg*>(w); b && b->isVisible()) box = b;
        QVERIFY(box);
        const QRect w = window->geometry();
        // A window at x 40 that is 200 pixels wider than the box puts the box at 40 + 200 / 2 =
        // 140.
        QCOMPARE(box->pos(), QPoint(w.x() + (w.width() - box->width()) / 2, w.y() + (w.height() - box->height()) / 2));
        QVERIFY(box->isModal());
        box->CloseButton->click();
    }

    void settingsCheckReportsAndMayRunAgain() {
        LocalHttpServer server;
        server.Route("/kx/VarnelKestrix.txt", {{200, "10.2.0.0\n"}});
        SetValue(QStringLiteral("kxVersion"), QStringLiteral("10.2.0.0"));
        SetValue(QStringLiteral("EN/kxUpdateNewLink"), server.Base() + QStringLiteral("kx/"));
        for (int press = 1; press <= 2; ++press) {
            // A new watcher for each press, so the list holds the boxes of that press alone. The
            // server's count runs on and equals the press number.
            ModalWatcher watcher;
            window->m_pSettings->OnCheckUpdate();
            QCOMPARE(watcher.texts, QStringList{QStringLiteral("No update available.")});
            QVERIFY(!gApp.UpdateCheckRequested);
            QCOMPARE(server.Requests("/kx/VarnelKestrix.txt"), press);
        }
        // While a requested check runs, a second press starts nothing.
        gApp.UpdateCheckRequested = true;
        window->m_pSettings->OnCheckUpdate();
        QCOMPARE(server.Requests("/kx/VarnelKestrix.txt"), 2);
        // No check ran that would have cleared the flag, so it is cleared by hand.
        gApp.UpdateCheckRequested = false;
    }
};

QTEST_MAIN(MainWindowEntriesTest)
#include "tst_mainwindowentries.moc"
