// Draws the main window on a machine file into PNG files, for looking at it: one picture per
// page, one with the menu open and two of the Settings page as its menu entry opens it (alone
// and over the window), per language:
//   mainwindow_shots <output folder> <VKXTranslation folder> <scale> [codes]
// Run it under xvfb-run with a screen large enough for the scale (the open menu is a window of
// its own, so that picture is taken of the screen). $VARNEL_MACHINE names the machine.
#include "../support/ShotProgram.h"
#include "../support/WindowShots.h"

#include "app/AppState.h"
#include "app/MainWindow.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "app/TrayMonitorControl.h"
#include "disk/BootDisk.h"
#include "resources/Pictures.h"
#include "tools/CloneDisk.h"
#include "tools/ScanDisk.h"
#include "ui/Fonts.h"
#include "ui/Languages.h"
#include "views/DiskPartition.h"
#include "views/DiskStatus.h"
#include "views/SmartStatus.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace {

void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(30);
    }
}

}  // namespace

int main(int argc, char** argv) {
    ShotArguments shot;
    if (!ReadShotArguments(argc, argv, &shot)) return 2;
    // The program's folder, as the program sees it: the disk tables copy the S.M.A.R.T. tool from there.
    if (qEnvironmentVariableIsEmpty("VARNEL_PROGRAM_DIR")) qputenv("VARNEL_PROGRAM_DIR", VK_PROGRAM_DIR);
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    PrepareWindowShots();
    const QString out = shot.out;
    const float scale = shot.scale;
    ForEachShotLanguage(shot, [&](const LanguageEntry&, const QString& suffix) {
        gApp.UiScale = scale;
        BootDiskFound = false;

        auto* window = new MainWindow();
        window->move(0, 0);
        window->show();
        Settle();
        QWidget* const pages[] = {window->m_pDiskStatus, window->m_pSmartStatus, window->m_pDiskPartition,
                                  window->m_pScanDisk, window->m_pCloneDisk};
        const char* const names[] = {"DiskStatus", "SmartStatus", "DiskPartition", "ScanDisk", "CloneDisk"};
        for (int shown = 0; shown < 5; ++shown) {
            for (QWidget* page : pages) page->setVisible(page == pages[shown]);
            Settle();
            window->grab().save(out + QStringLiteral("/MainWindow_") + names[shown] + suffix);
        }
        for (QWidget* page : pages) page->setVisible(page == pages[0]);

        QTimer::singleShot(400, [&] {
            QApplication::primaryScreen()->grabWindow(0, 0, 0, window->width(), window->height())
                .save(out + QStringLiteral("/MainWindow_Menu") + suffix);
            window->m_pMenuButton->menu()->close();
        });
        window->m_pMenuButton->showMenu();  // returns when the menu closes

        // Opened as the menu's entry opens it: loaded from the settings, centred on the window.
        window->OnShowSettings();
        Settle();
        window->m_pSettings->grab().save(out + QStringLiteral("/Settings") + suffix);
        QApplication::primaryScreen()->grabWindow(0, 0, 0, window->width(), window->height())
            .save(out + QStringLiteral("/MainWindow_Settings") + suffix);
        window->m_pSettings->hide();
        window->hide();
    });
    return 0;
}
