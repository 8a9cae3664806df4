// Draws the main window's Scan Disk page during and after a surface scan of the worn disk of the
// machine $VARNEL_MACHINE (the demo machine), for looking at it:
//   scan_shots <output folder> <VKXTranslation folder> <scale> [codes] [disk]
// The scan runs a few seconds, is stopped through the stop confirmation, and the page is drawn
// again with its result panel. Run it under xvfb-run with a screen large enough for the scale.
#include "../support/ShotProgram.h"
#include "../support/WindowShots.h"

#include "app/AppState.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "app/TrayMonitorControl.h"
#include "disk/BootDisk.h"
#include "resources/Pictures.h"
#include "tools/QScanDriveThread.h"
#include "tools/ScanDisk.h"
#include "tools/ScanState.h"
#include "ui/Fonts.h"
#include "ui/InfoDialogClass.h"
#include "ui/Languages.h"

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

int main(int argc, char** argv) {
    ShotArguments shot;
    if (!ReadShotArguments(argc, argv, &shot)) return 2;
    const int disk = argc > 5 ? QString::fromLocal8Bit(argv[5]).toInt() : 1;
    if (qEnvironmentVariableIsEmpty("VARNEL_PROGRAM_DIR")) qputenv("VARNEL_PROGRAM_DIR", VK_PROGRAM_DIR);
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    PrepareWindowShots();
    int failures = 0;
    ForEachShotLanguage(shot, [&](const LanguageEntry&, const QString& suffix) {
        gApp.UiScale = shot.scale;
        BootDiskFound = false;
        auto* window = new MainWindow();
        window->move(0, 0);
        window->show();
        QTest::qWait(100);
        // Each language's window starts afresh: the last one's scan left the page busy.
        ScanPageBusy = false;
        window->OnScanDiskPressImage();
        const int row = window->DriveCombobox->findData(0x80 + disk);
        if (row >= 0) {
            window->DriveCombobox->setCurrentIndex(row);
            window->OnActivatedDriveCombo(row);
        }
        QTest::qWait(100);
        window->grab().save(shot.out + QStringLiteral("/ScanDisk_Choice") + suffix);

        ScanDisk* page = window->m_pScanDisk;
        QSignalSpy finished(page, &ScanDisk::OnScanFinished);
        window->ScanButton->click();
        QTest::qWait(4500);  // two time ticks and the first red cells
        window->grab().save(shot.out + QStringLiteral("/ScanDisk_During") + suffix);

        window->OnStop();
        window->OnStopConfirm();
        if (!finished.wait(60000)) ++failures;
        QTest::qWait(200);
        // The result panel is a window of its own, centred on the main window: drawn onto it.
        QImage after = window->grab().toImage();
        QPainter painter(&after);
        painter.drawPixmap(page->m_pInfoDialog->geometry().topLeft() - window->geometry().topLeft(),
                           page->m_pInfoDialog->grab());
        painter.end();
        after.save(shot.out + QStringLiteral("/ScanDisk_After") + suffix);
        page->m_pInfoDialog->hide();
        window->hide();
        delete window;
    });
    return failures ? 1 : 0;
}
