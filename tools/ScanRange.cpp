/*
 * Keeps the process-wide scan range and the block map in step, so both describe the same disk
 * before a scan starts.
 */
#include "tools/ScanRange.h"

#include "app/GlobalApp.h"
#include "disk/DriveList.h"
#include "tools/QGridView.h"
#include "tools/ScanState.h"

qint64 SectorsPerStepFor(qint64 sectors) {
    if (sectors <= 0) return 0;
    // Rounding up keeps a scan within 400 steps: 1000 sectors give 2 + 1 = 3 per step, so 334
    // steps.
    return sectors / 400 + (sectors % 400 ? 1 : 0);
}

qint64 BlockSizeMb(qint64 sectorsPerStep) { return sectorsPerStep * 512 / 1048576; }

qint64 CurrentDiskSectors() {
    const DriveListNode* node = gApp.CurrentDriveNode;
    return node && node->Disk ? qint64(node->Disk->SectorCount) : 0;
}

void ResetBlockMap(QGridView& map) {
    map.SetSizeHint(1439);
    map.ResetProgress(0);
    map.SetRange(0, 0);
    map.SetProgress(0);
    SectorsPerCell = 0;
    map.show();
}

void PrepareScanRange(QGridView& map, qint64 sectors) {
    ScanEndSector = sectors;
    ScanStartSector = 0;
    GridTotalSectors = sectors;
    ResetBlockMap(map);
    map.SetProgress(0);
    map.SetRange(0, sectors);
    map.ResetProgress(0);
    // Must follow ResetBlockMap, which sets SectorsPerCell to 0.
    if (GridTotalSectors > 400) SectorsPerCell = quint64(GridTotalSectors / 400);
}
