#pragma once
// The scan range and the block map's reset, as the Scan Disk page prepares a scan: pure steps over
// the process-wide scan state of ScanState.h and the page's map.
#include <QtGlobal>

class QGridView;

// Sectors per progress step of a scan of `sectors`: one 400th, rounded up; 0 for no sectors.
qint64 SectorsPerStepFor(qint64 sectors);

// Megabytes (integer) of one progress step, as the map's tooltip and the page's block size show it.
qint64 BlockSizeMb(qint64 sectorsPerStep);

// The sector count of gApp.CurrentDriveNode's disk; 0 when there is no disk or no size.
qint64 CurrentDiskSectors();

// Empties the map: a square size hint of 1439, progress 0, range 0..0, SectorsPerCell 0; shows it.
void ResetBlockMap(QGridView& map);

// Range and map for a scan of a disk of `sectors`: ScanStartSector 0, ScanEndSector and
// GridTotalSectors the count, the map reset with the range 0..count, and SectorsPerCell one 400th
// of the count when it is above 400 (else 0: the map then shows no progress).
void PrepareScanRange(QGridView& map, qint64 sectors);
