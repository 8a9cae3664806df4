/*
 * Defines the state shared by the scan and clone workers and the GUI, and keeps the list of bad
 * sectors, which grows at its tail and is freed as a whole.
 */
#include "tools/ScanState.h"

#include <new>

std::atomic<bool> OperationRunning{false};
std::atomic<bool> OperationAbortRequested{false};
std::atomic<bool> ScanOpenFailed{false};
std::atomic<bool> CloneFailed{false};
bool ScanPageBusy = false;
bool SurfaceScanChosen = false;
bool SelfTestChosen = false;
quint64 SectorsPerCell = 0;
qint64 ScanStartSector = 0;
qint64 ScanEndSector = 0;
std::atomic<qint64> SectorsPerStep{0};
qint64 GridTotalSectors = 0;
BadSectorListHead BadSectorList;
quint64 ScanEstimateChunk = 0;
quint64 ScanTimerTicks = 0;
quint64 ScanEstimatedMs = 0;
int DestinationIndex = 0;

bool AppendBadSector(quint64 sector) {
    auto* node = new (std::nothrow) BadSectorNode;
    // Out of memory leaves the list as it was.
    if (!node) return false;
    node->sector = sector;
    if (BadSectorList.tail) BadSectorList.tail->next.store(node, std::memory_order_release);
    else BadSectorList.head.store(node, std::memory_order_release);
    BadSectorList.tail = node;
    return true;
}

void FreeBadSectorList() {
    BadSectorNode* node = BadSectorList.head;
    while (node) {
        // Read before the delete, as the node is gone afterwards.
        BadSectorNode* next = node->next;
        delete node;
        node = next;
    }
    BadSectorList.head = nullptr;
    // A stale tail would make the next append write into a freed node.
    BadSectorList.tail = nullptr;
}
