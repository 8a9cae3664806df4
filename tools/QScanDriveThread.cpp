#include "tools/QScanDriveThread.h"

#include "app/GlobalApp.h"
#include "disk/DriveList.h"
#include "disk/SectorIo.h"
#include "tools/ScanRange.h"
#include "tools/ScanState.h"
#include "tools/SectorReread.h"

#include <algorithm>
#include <cstdlib>

QScanDriveThread::QScanDriveThread(QObject* parent) : QThread(parent) {
    OperationAbortRequested = false;
}

QScanDriveThread::~QScanDriveThread() {
    OperationAbortRequested = true;
    m_Wake.wakeAll();
    wait();
}

void QScanDriveThread::SetScanRange(qint64 start, qint64 end) {
    QMutexLocker lock(&m_Mutex);
    ScanStartSector = m_Start = start;
    ScanEndSector = m_End = end;
}

void QScanDriveThread::StartScan() {
    if (isRunning() && !m_Ending) {
        // Still scanning: this start replaces that scan.
        OperationAbortRequested = true;
        m_Wake.wakeAll();
        wait();
        OperationAbortRequested = false;
    }
    // A run past its last signal ends at once.
    wait();
    QMutexLocker lock(&m_Mutex);
    // Emptied here, on the thread that paints the list, while no run appends to it.
    FreeBadSectorList();
    const DriveListNode* node = gApp.CurrentDriveNode;
    const PhysicalDiskRecord* disk = node ? node->Disk.get() : nullptr;
    m_DriveId = disk ? disk->DriveId : 0;
    m_DiskSectors = disk ? qint64(disk->SectorCount) : 0;
    m_Ending = false;
    start(QThread::LowPriority);
}

void* QScanDriveThread::AllocateChunkBuffer(size_t bytes, size_t alignment) {
    void* buffer = nullptr;
    return posix_memalign(&buffer, alignment, bytes) == 0 ? buffer : nullptr;
}

void QScanDriveThread::run() {
    QMutexLocker lock(&m_Mutex);
    OperationRunning = true;
    ScanOpenFailed = false;
    if (!OperationAbortRequested) ScanSurface();
    m_Ending = true;
    emit OnFinish(ScanOpenFailed ? QStringLiteral("Failed") : QStringLiteral("Pass"));
    OperationRunning = false;
}

void QScanDriveThread::ScanSurface() {
    const qint64 start = m_Start, end = m_End, n = end - start;
    // Page-aligned, which every logical block size up to 4 KiB asks of a direct read.
    char* buffer = static_cast<char*>(AllocateChunkBuffer(size_t(ChunkSectors) * 512, 4096));
    if (!buffer) {
        ScanOpenFailed = true;
        return;
    }
    m_BadSectorCount = 0;
    qint64 step = 1;
    emit MaximumBadBlockScanProgress();
    const qint64 perStep = SectorsPerStepFor(n);
    SectorsPerStep = perStep;

    // A disk without sectors has nothing to scan: that is a failure, not a pass.
    DriveHandlePtr disk = m_DriveId && n > 0 ? OpenDriveForScan(m_DriveId) : nullptr;
    if (!disk) {
        ScanOpenFailed = true;
    } else {
        emit ScanProgressValue(1);
        for (qint64 e = 0; e < n;) {
            if (OperationAbortRequested) break;
            emit TotalBlockCount(e, n, perStep);
            const qint64 chunk = std::min(ChunkSectors, n - e);
            if (!ReadWriteSectors(m_DriveId, quint64(start + e), buffer, uint32_t(chunk * 512), disk.get(), false))
                RereadRange(*disk, m_DriveId, start + e, chunk, buffer,
                            [this](qint64 first, qint64 count) { return RecordBadSectors(first, count); });
            if (e == 0) emit setRemainingTime(chunk, end);
            step = std::max<qint64>(1, e / perStep);
            emit ScanProgressValue(step);
            e += chunk;
        }
    }

    if (OperationAbortRequested) {
        emit ScanProgressValue(step);
    } else {
        emit AllBlockProcessed(m_DiskSectors);
        if (!ScanOpenFailed) emit ScanProgressValue(step + 2);
    }
    emit ExactBadSectorCount(m_BadSectorCount);
    disk.reset();
    free(buffer);
}

bool QScanDriveThread::RecordBadSectors(qint64 first, qint64 count) {
    for (qint64 s = first; s < first + count; ++s) {
        // Counted even when no node could be had: the count is what the page shows.
        AppendBadSector(quint64(s));
        emit ExactBadSectorCount(++m_BadSectorCount);
        if (OperationAbortRequested) return false;
    }
    return true;
}
