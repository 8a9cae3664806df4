#pragma once
// Process-wide state with which the surface scan and the clone guard the rest of the program.
#include <QString>
#include <QtGlobal>

#include <atomic>

// True while a surface-scan or clone worker runs; set and cleared only by the worker itself.
extern std::atomic<bool> OperationRunning;
// The current scan failed: its disk could not be opened, has no sectors, or its buffer could not be
// had. Cleared by each run of the scan worker.
extern std::atomic<bool> ScanOpenFailed;
// The current clone failed: it was refused, or could not read its source or write its target.
// Cleared by each run of the clone worker.
extern std::atomic<bool> CloneFailed;
// Polled by the workers between transfers; set by the stop confirmation, cleared by each start.
extern std::atomic<bool> OperationAbortRequested;
// A scan's results are on the Scan Disk page: leaving the page asks first.
extern bool ScanPageBusy;
// The scan start's surface-scan choice, read by the Scan Disk page's show operation.
extern bool SurfaceScanChosen;
// The scan start's self-test choice.
extern bool SelfTestChosen;
// Sectors per cell of the block map; 0 after every page change.
extern quint64 SectorsPerCell;

// The scan range, [ScanStartSector, ScanEndSector) in 512-byte sectors; the start is always 0.
// GUI thread; the worker takes its own copy through QScanDriveThread::SetScanRange.
extern qint64 ScanStartSector;
extern qint64 ScanEndSector;
// Sectors per progress step of the running or last scan; written by the worker, read by the map.
extern std::atomic<qint64> SectorsPerStep;
// Sector count of the disk the block map shows. GUI thread.
extern qint64 GridTotalSectors;

// One unreadable sector found by the scan.
struct BadSectorNode {
    std::atomic<BadSectorNode*> next{nullptr};
    quint64 sector = 0;
};

// The scan's unreadable sectors in ascending order. The worker fills a node completely before it
// links it (a release store), so a reader that follows `next` from `head` never sees a half-written
// node. `tail` is the writer's alone.
struct BadSectorListHead {
    std::atomic<BadSectorNode*> head{nullptr};
    BadSectorNode* tail = nullptr;
};
extern BadSectorListHead BadSectorList;
// Worker: appends a node for `sector` behind the tail. False when no node could be had.
bool AppendBadSector(quint64 sector);
// Frees every node and empties the list. Only while no scan worker runs.
void FreeBadSectorList();

// The remaining-time estimate: sectors done when it was taken, timer ticks, estimated total.
extern quint64 ScanEstimateChunk;
extern quint64 ScanTimerTicks;
extern quint64 ScanEstimatedMs;

// The target list's chosen row of the Clone Disk page; 0 ("Select Destination") is none.
extern int DestinationIndex;
