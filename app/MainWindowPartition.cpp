// The Disk Partition page's rebuild for the drive box's disk, in the current language.
#include "app/GlobalApp.h"
#include "app/MainWindow.h"
#include "disk/DiskInfo.h"
#include "disk/DriveList.h"
#include "disk/LogicalDisk.h"
#include "ui/MyButton.h"
#include "views/DiskPartition.h"
#include "views/PartitionRowFrames.h"
#include "views/PartitionRows.h"

void MainWindow::ShowPartitionDetails() {
    if (!m_pDiskPartitionButton->isDown()) return;
    gApp.CurrentDriveNode = FindDiskNode(m_DriveNumbers.value(DriveCombobox->currentIndex(), 0));

    // The rows the drive selection showed, with the mark in the current language too.
    const PartitionRowOptions options = PageRowOptions(BitLockerMark(true), gApp.UiLanguage.Korean);
    const PartitionRows rows =
        BuildPartitionRows(VolumeCaptions(DiskLettersText(gApp.CurrentDriveNode)), LogicalDiskList, DiskInfoList, options);
    ShowPartitionRows(m_pDiskPartition, rows, {m_PartitionRowFrames, m_PartitionRowItems, m_PartitionRowCount});
}
