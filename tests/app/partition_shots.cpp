// Draws the main window's Disk Partition page on a machine file into PNG files, for looking at
// it: one picture per disk of the drive box, per language:
//   partition_shots <output folder> <VKXTranslation folder> <scale> [codes]
// Run it under xvfb-run with a screen large enough for the scale. $VARNEL_MACHINE names the machine.
#include "../support/ShotProgram.h"
#include "../support/WindowShots.h"

#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "app/MainWindow.h"
#include "disk/BootDisk.h"
#include "ui/MyButton.h"
#include "tools/CloneDisk.h"
#include "tools/ScanDisk.h"
#include "views/DiskPartition.h"
#include "views/DiskStatus.h"
#include "views/SmartStatus.h"

#include <QApplication>
#include <QTest>

int main(int argc, char** argv) {
    ShotArguments shot;
    if (!ReadShotArguments(argc, argv, &shot)) return 2;
    if (qEnvironmentVariableIsEmpty("VARNEL_PROGRAM_DIR")) qputenv("VARNEL_PROGRAM_DIR", VK_PROGRAM_DIR);
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    PrepareWindowShots();
    ForEachShotLanguage(shot, [&](const LanguageEntry&, const QString& suffix) {
        gApp.UiScale = shot.scale;
        BootDiskFound = false;
        MainWindow window;
        window.move(0, 0);
        window.show();
        QWidget* const others[] = {window.m_pDiskStatus, window.m_pSmartStatus, window.m_pScanDisk, window.m_pCloneDisk};
        for (QWidget* page : others) page->hide();
        window.m_pDiskPartition->show();
        for (MyButton* b : {window.m_pDiskStatusButton, window.m_pSmartStatusButton, window.m_pScanDiskButton,
                            window.m_pCloneDiskButton})
            b->setDown(false);
        window.m_pDiskPartitionButton->setDown(true);
        for (int row = 0; row < window.DriveCombobox->count(); ++row) {
            window.DriveCombobox->setCurrentIndex(row);
            SelectedDiskIndex = window.DriveCombobox->itemData(row, Qt::UserRole).toInt() - 128;
            window.m_pDiskPartition->UpdateDiskHeader();
            window.ShowPartitionDetails();
            QTest::qWait(150);
            window.grab().save(shot.out + QStringLiteral("/Partition_disk%1").arg(SelectedDiskIndex) + suffix);
        }
    });
    return 0;
}
