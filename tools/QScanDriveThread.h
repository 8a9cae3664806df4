#pragma once
// The surface-scan worker: reads every sector of the disk it was started on, in chunks of 8 MiB,
// records each unreadable sector in BadSectorList and reports through queued signals only.
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace platform {
class DriveHandle;
}

class QScanDriveThread : public QThread {
    Q_OBJECT
public:
    static constexpr qint64 ChunkSectors = 16384;   // 8 MiB

    explicit QScanDriveThread(QObject* parent = nullptr);
    ~QScanDriveThread() override;

    // GUI thread, while no scan runs: the range [start, end) of the next scan.
    void SetScanRange(qint64 start, qint64 end);
    // GUI thread: scans gApp.CurrentDriveNode's disk (taken now). A run that is still ending is
    // waited for; a run still scanning is stopped first. Never leaves a start without a run.
    // Empties BadSectorList before the run starts.
    void StartScan();

signals:
    void MaximumBadBlockScanProgress();
    void ScanProgressValue(qlonglong step);
    void TotalBlockCount(qlonglong position, qlonglong total, qlonglong sectorsPerStep);
    void ExactBadSectorCount(qlonglong count);
    void setRemainingTime(qlonglong doneSectors, qlonglong totalSectors);
    void AllBlockProcessed(qlonglong sectors);
    void OnFinish(QString result);

protected:
    void run() override;
    void ScanSurface();
    // The chunk buffer; tests replace it to see a failed allocation. Freed with free().
    virtual void* AllocateChunkBuffer(size_t bytes, size_t alignment);

private:
    // Links a node for each sector of an unreadable block and counts it. False on a stop request.
    bool RecordBadSectors(qint64 first, qint64 count);

    QMutex m_Mutex;                 // held by run for the whole scan
    QWaitCondition m_Wake;          // woken by StartScan and the destructor
    qint64 m_BadSectorCount = 0;
    // Taken on the GUI thread by SetScanRange and StartScan, read by the run they start.
    qint64 m_Start = 0;
    qint64 m_End = 0;
    uint8_t m_DriveId = 0;          // 0: no disk selected
    qint64 m_DiskSectors = 0;
    std::atomic<bool> m_Ending{false};  // past the scan, about to finish
};
