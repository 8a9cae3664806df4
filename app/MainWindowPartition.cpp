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

#include <climits>

void MainWindow::ShowPartitionDetails() {
    if (!m_pDiskPartitionButton->isDown()) return;
    gApp.CurrentDriveNode = FindDiskNode(m_DriveNumbers.value(DriveCombobox->currentIndex(), 0));

    PartitionRowOptions options;
    options.BitLockerMark = BitLockerMark(true);
    options.LargestFreeUnit = AmountUnit::TB;
    options.LargestSizeUnit = AmountUnit::TB;
    options.SliceEveryMatch = false;   // one slice per letter: its first volume
    options.MaxRows = INT_MAX;         // every row is shown; the page's arrays keep the first 40 slots
    options.Korean = gApp.UiLanguage.Korean;
    options.CountPerCaption = true;
    const PartitionRows rows =
        BuildPartitionRows(VolumeCaptions(DiskLettersText(gApp.CurrentDriveNode)), LogicalDiskList, DiskInfoList, options);
    ShowPartitionRows(m_pDiskPartition, rows, {m_PartitionRowFrames, m_PartitionRowItems, m_PartitionRowCount});
}
