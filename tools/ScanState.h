#pragma once
// Process-wide state with which the surface scan and the clone guard the rest of the program.
#include <QString>
#include <QtGlobal>

#include <atomic>

// True while a surface-scan or clone worker runs; set and cleared only by the worker itself.
extern std::atomic<bool> OperationRunning;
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

// One unreadable sector found by the scan.
struct BadSectorNode {
    BadSectorNode* next = nullptr;
    quint64 sector = 0;
};

// The scan's unreadable sectors in ascending order. The worker fills a node completely before it
// links it, so a reader that follows `next` from `head` never sees a half-written node.
struct BadSectorListHead {
    BadSectorNode* head = nullptr;
    BadSectorNode* tail = nullptr;
};
extern BadSectorListHead BadSectorList;
// Frees every node and empties the list.
void FreeBadSectorList();

// The remaining-time estimate: sectors done when it was taken, timer ticks, estimated total.
extern quint64 ScanEstimateChunk;
extern quint64 ScanTimerTicks;
extern quint64 ScanEstimatedMs;

// The target list's chosen row of the Clone Disk page; 0 ("Select Destination") is none.
extern int DestinationIndex;
