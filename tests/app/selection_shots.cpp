// Draws what the drive selection and the navigation show into PNG files, for looking at them: the
// Disk Status and SMART Status pages after a read, the Disk Partition rows of a disk, the
// navigation's hover look and the busy Scan Disk page's prompt, per language:
//   selection_shots <output folder> <VKXTranslation folder> <scale> [codes]
// Run it under xvfb-run with a screen large enough for the scale; $VARNEL_MACHINE names the
// machine (the demo machine has disks that pass, wear and fail).
#include "app/AppState.h"
#include "app/MainWindow.h"
#include "disk/BootDisk.h"
#include "tests/support/ShotProgram.h"
#include "tests/support/WindowShots.h"
#include "tools/ScanState.h"
#include "ui/MyButton.h"
#include "ui/ScanSwitchClass.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

namespace {

void Choose(MainWindow& w, int row) {
    w.DriveCombobox->setCurrentIndex(row);
    emit w.DriveCombobox->activated(row);
    SettleShots(w);
}

}  // namespace

int main(int argc, char** argv) {
    ShotArguments shot;
    if (!ReadShotArguments(argc, argv, &shot)) return 2;
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    PrepareWindowShots();
    ForEachShotLanguage(shot, [&](const LanguageEntry&, const QString& suffix) {
        gApp.UiScale = shot.scale;
        BootDiskFound = false;
        auto save = [&](QWidget* w, const char* name) { w->grab().save(shot.out + '/' + name + suffix); };

        auto* window = new MainWindow();
        window->move(0, 0);
        window->show();
        SettleShots(*window);
        const int last = window->DriveCombobox->count() - 1;
        save(window, "Selection_DiskStatus");
        Choose(*window, last);
        save(window, "Selection_DiskStatusLast");

        emit window->m_pSmartStatusButton->ChangePixmap();  // hover over a button not selected
        save(window->SideButtonLabel, "Selection_NavigationHover");
        emit window->m_pSmartStatusButton->OnUpdatePixmap();

        emit window->m_pSmartStatusButton->OnPressPixmap();
        emit window->m_pSmartStatusButton->OnReleasePixmap();
        SettleShots(*window);
        save(window, "Selection_SmartStatusLast");
        Choose(*window, 0);
        save(window, "Selection_SmartStatus");

        emit window->m_pDiskPartitionButton->OnPressPixmap();
        emit window->m_pDiskPartitionButton->OnReleasePixmap();
        Choose(*window, window->DriveCombobox->count() > 1 ? 1 : 0);
        save(window, "Selection_DiskPartition");

        emit window->m_pScanDiskButton->OnPressPixmap();
        emit window->m_pScanDiskButton->OnReleasePixmap();
        ScanPageBusy = true;
        emit window->m_pCloneDiskButton->OnPressPixmap();  // asks before leaving
        SettleShots(*window);
        QApplication::primaryScreen()->grabWindow(0, 0, 0, window->width(), window->height())
            .save(shot.out + QStringLiteral("/Selection_LeavePrompt") + suffix);
        emit window->m_pScanSwitch->NoButton->clicked();
        ScanPageBusy = false;
        window->hide();
    });
    return 0;
}
