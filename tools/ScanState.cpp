#include "tools/ScanState.h"

std::atomic<bool> OperationRunning{false};
std::atomic<bool> OperationAbortRequested{false};
bool ScanPageBusy = false;
bool SurfaceScanChosen = false;
bool SelfTestChosen = false;
quint64 SectorsPerCell = 0;
BadSectorListHead BadSectorList;
quint64 ScanEstimateChunk = 0;
quint64 ScanTimerTicks = 0;
quint64 ScanEstimatedMs = 0;
int DestinationIndex = 0;

void FreeBadSectorList() {
    BadSectorNode* node = BadSectorList.head;
    while (node) {
        BadSectorNode* next = node->next;
        delete node;
        node = next;
    }
    BadSectorList.head = nullptr;
    BadSectorList.tail = nullptr;
}
