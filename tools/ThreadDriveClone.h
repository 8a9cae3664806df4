#pragma once
// The clone worker: copies one whole disk onto another, sector for sector. Before the copy it checks
// both disks again, opens them (the source read-only) and prepares the destination with diskpart;
// after it, it makes the system read the destination again. It reports through queued signals only.
#include "platform/DiskUse.h"
#include "tools/CloneCheck.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <cstddef>
#include <cstdint>

// The disks of one clone, as the start chose them: the two drive-box entries' data and the
// destination as CheckCloneDisks found it then.
struct CloneRequest {
    uint16_t sourceItemId = 0;
    uint16_t targetItemId = 0;
    platform::DiskIdentity target;
};

class ThreadDriveClone : public QThread {
    Q_OBJECT
public:
    static constexpr qint64 ChunkSectors = 32768;        // 16 MiB
    static constexpr unsigned long kSettleMs = 4000;     // lets the system settle after diskpart

    explicit ThreadDriveClone(QObject* parent = nullptr, unsigned long settleMs = kSettleMs);
    // Stops a clone still running (a stop request) and waits for it.
    ~ThreadDriveClone() override;

    // GUI thread: clones as `request` says, at QThread::InheritPriority. False, with nothing started,
    // while a clone runs.
    bool StartClone(const CloneRequest& request);

signals:
    // The chunk that starts at `sector` was written; the estimated remaining time (0: none yet).
    void SetProgressValue(qlonglong sector, qlonglong remainingMs);
    // The clone was refused or failed (a CloneProblem); CloneProblemMessage gives its texts.
    void CloningFailed(int problem);
    // The copy ended because a stop was requested.
    void CloningAbort();
    // The copy reached its end, but `count` unreadable source sectors were written as zeros
    // (ZeroedSectorsText gives the ending's text).
    void UnreadableSectorsZeroed(qlonglong count);
    // The run is over: after every run, also after the signals above.
    void OnCloningFinish();

protected:
    void run() override;
    void CloneDrive();
    // The three preparation scripts on disk n; see Preparation.
    enum class Preparation { Ready, Stopped, Failed, TargetChanged };
    Preparation PrepareTargetDisk(int n, const platform::DiskIdentity& chosen);
    void RescanTargetDisk(int n);
    // The two chunk buffers (one read while the other is written); tests replace it to see a failed
    // allocation. Freed with free().
    virtual void* AllocateChunkBuffer(size_t bytes, size_t alignment);

private:
    // Writes a script into "TempFile.txt" of the temporary folder and runs diskpart on it. True when
    // diskpart ended without an error.
    bool RunDiskpartScript(const char* script, int n);
    void Fail(CloneProblem problem);

    QMutex m_Mutex;             // held by run for the whole clone
    QWaitCondition m_Wake;      // woken by the destructor
    const unsigned long m_SettleMs;
    CloneRequest m_Request;     // taken on the GUI thread by StartClone
    bool m_ScriptsRun = false;  // a script of this run reached diskpart
    qint64 m_Zeroed = 0;        // unreadable source sectors written as zeros
    std::atomic<bool> m_Ending{false};
};
