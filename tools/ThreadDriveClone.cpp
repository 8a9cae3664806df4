/*
 * Runs a clone on its own thread: StartClone stores the request, run brackets the work with the
 * shared flags and the final signal, and CloneDrive does the rest. Data moves through two buffers
 * in turn, one being written while an async read fills the other. Checks come before the diskpart
 * scripts because those change the destination. Each path that has run a script and ends in
 * failure by diskpart, a stop or the end of the copy rescans the destination after its handle is
 * released.
 */
#include "tools/ThreadDriveClone.h"

#include "app/GlobalApp.h"
#include "disk/CommandRunner.h"
#include "disk/SectorIo.h"
#include "tools/CloneProgress.h"
#include "tools/ScanState.h"
#include "tools/SectorReread.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>

namespace {

// The scripts exactly as diskpart is given them: CR LF between lines, nothing after "EXIT".
const char* const kPrepareOnline = "SELECT DISK %1\r\nonline disk\r\nEXIT";
const char* const kPrepareClean = "SELECT DISK %1\r\nclean\r\nEXIT";
const char* const kPrepareLayout = "SELECT DISK %1\r\nconvert MBR\r\ncreate partition primary\r\nEXIT";
const char* const kRescanScripts[] = {"SELECT DISK %1\r\nONLINE disk\r\nRESCAN\r\nEXIT", "SELECT DISK %1\r\nRESCAN\r\nEXIT"};

// Comparing the buffer with itself shifted by one byte proves each byte equal to its neighbour, so
// a zero first byte means all are zero. The test for n == 0 keeps p[0] from being read.
bool AllZero(const char* p, size_t n) { return n == 0 || (p[0] == 0 && std::memcmp(p, p + 1, n - 1) == 0); }

}  // namespace

ThreadDriveClone::ThreadDriveClone(QObject* parent, unsigned long settleMs) : QThread(parent), m_SettleMs(settleMs) {}

ThreadDriveClone::~ThreadDriveClone() {
    // The wait below would otherwise last until the whole disk is copied.
    if (isRunning()) OperationAbortRequested = true;
    m_Wake.wakeAll();
    wait();
}

bool ThreadDriveClone::StartClone(const CloneRequest& request) {
    // m_Ending lets a slot of OnCloningFinish start the next clone although the old thread has not
    // quite returned.
    if (isRunning() && !m_Ending) return false;
    wait();   // a run past its last signal ends at once
    QMutexLocker lock(&m_Mutex);
    m_Request = request;
    m_Ending = false;
    start(QThread::InheritPriority);
    return true;
}

void* ThreadDriveClone::AllocateChunkBuffer(size_t bytes, size_t alignment) {
    void* buffer = nullptr;
    return posix_memalign(&buffer, alignment, bytes) == 0 ? buffer : nullptr;
}

void ThreadDriveClone::run() {
    QMutexLocker lock(&m_Mutex);
    // From the first check to the last signal: the frame then neither rebuilds the drive list nor exits.
    OperationRunning = true;
    CloneFailed = false;
    m_ScriptsRun = false;
    m_Zeroed = 0;
    // The stop flag is not cleared here, so it must be cleared before the start; if it is set,
    // only the finish signal follows.
    if (!OperationAbortRequested) CloneDrive();
    // Set before the signal, since a receiver may call StartClone at once.
    m_Ending = true;
    emit OnCloningFinish();
    OperationRunning = false;
}

void ThreadDriveClone::Fail(CloneProblem problem) {
    CloneFailed = true;
    emit CloningFailed(int(problem));
}

void ThreadDriveClone::CloneDrive() {
    // Two chunk buffers: the next chunk is read while the last one is written.
    const size_t chunkBytes = size_t(ChunkSectors) * 512;
    // One block of 2 x 16 MiB, split into halves below; one free releases both.
    std::unique_ptr<char, decltype(&free)> chunks(static_cast<char*>(AllocateChunkBuffer(2 * chunkBytes, 4096)), &free);
    if (!chunks) return Fail(CloneProblem::OutOfMemory);

    // Nothing is touched before both disks are found again, checked, and open.
    CloneDisks disks;
    const CloneProblem problem = CheckCloneDisks(m_Request.sourceItemId, m_Request.targetItemId, &m_Request.target, &disks);
    if (problem != CloneProblem::None) return Fail(problem);
    const qint64 size = qint64(disks.sourceSectors);
    DriveHandlePtr source = OpenDriveForScan(disks.sourceDriveId);
    if (!source || source->Size() < quint64(size) * 512) return Fail(CloneProblem::SourceUnreadable);
    DriveHandlePtr target = OpenDriveForCloneTarget(disks.targetDriveId);
    if (!target) return Fail(CloneProblem::TargetUnwritable);
    if (target->Target().path != disks.target.devicePath || target->Size() < quint64(size) * 512)
        return Fail(CloneProblem::TargetChanged);
    // Has to precede the preparation: "clean" on the same medium would wipe the source.
    if (target->SameMedium(*source)) return Fail(CloneProblem::SameDisk);

    // Drive ids count from 0x80 and diskpart from 0, so 0x82 is disk 2.
    const int n = disks.targetDriveId - 0x80;
    switch (PrepareTargetDisk(n, disks.target)) {
    case Preparation::Ready: break;
    case Preparation::TargetChanged: return Fail(CloneProblem::TargetChanged);
    case Preparation::Failed:
        // The handle is let go before diskpart works on the disk again.
        target.reset();
        RescanTargetDisk(n);
        return Fail(CloneProblem::TargetUnwritable);
    case Preparation::Stopped:
        target.reset();
        if (m_ScriptsRun) RescanTargetDisk(n);
        emit CloningAbort();
        return;
    }

    QElapsedTimer settle;
    settle.start();
    // Sleeps in slices of at most 50 ms so that a stop is noticed quickly. The rest is taken from
    // the clock, so slices that run long do not add up.
    for (qint64 left = qint64(m_SettleMs); !OperationAbortRequested && left > 0; left = qint64(m_SettleMs) - settle.elapsed())
        msleep((unsigned long)std::min<qint64>(50, left));

    // Reads the chunk at `pos` into `buffer`; what cannot be read is written as zeros and counted.
    // Runs beside the writes, one read at a time.
    enum Chunk { Stopped, Data, Zeros };
    // RereadRange can return false only for a stop here, because the callback accepts each
    // unreadable block.
    auto readChunk = [&](char* buffer, qint64 pos) {
        if (OperationAbortRequested) return Stopped;
        const qint64 step = std::min(size - pos, ChunkSectors);
        if (!ReadWriteSectors(disks.sourceDriveId, quint64(pos), buffer, uint32_t(step * 512), source.get(), false) &&
            !RereadRange(*source, disks.sourceDriveId, pos, step, buffer, [&](qint64 first, qint64 count) {
                std::memset(buffer + (first - pos) * 512, 0, size_t(count) * 512);
                // A plain counter is enough: reads never overlap, and the last one is waited for
                // before the count is used.
                m_Zeroed += count;
                return true;
            }))
            return Stopped;
        return AllZero(buffer, size_t(step) * 512) ? Zeros : Data;
    };
    CloneProgress progress(size);
    QElapsedTimer stopwatch;
    stopwatch.start();
    bool writeFailed = false;
    char* buffer = chunks.get();
    char* spare = buffer + chunkBytes;
    std::future<Chunk> read = std::async(std::launch::async, readChunk, buffer, qint64(0));
    for (qint64 pos = 0; pos < size;) {
        // get also empties the future, so read is valid later only if another read was started.
        const Chunk chunk = read.get();
        if (chunk == Stopped || OperationAbortRequested) break;
        const qint64 step = std::min(size - pos, ChunkSectors);
        const uint32_t bytes = uint32_t(step * 512);
        // The last chunk starts no further read. With 70000 sectors the chunks start at 0, 32768
        // and 65536, the last one holding 4464.
        if (pos + step < size) read = std::async(std::launch::async, readChunk, spare, pos + step);
        const bool written = chunk == Zeros
                                 ? target->WriteZeros(quint64(pos) * 512, buffer, bytes)
                                 : ReadWriteSectors(disks.targetDriveId, quint64(pos), buffer, bytes, target.get(), true);
        if (!written) {
            writeFailed = true;
            break;
        }
        qint64 remainingMs = 0;
        if (progress.ChunkWritten(pos, stopwatch.elapsed(), &remainingMs)) emit SetProgressValue(pos, remainingMs);
        // The half being filled by the read ahead becomes the next to write, and the half just
        // written becomes free for the read after it.
        std::swap(buffer, spare);
        pos += step;
    }
    // That read still uses the source handle, the buffers and locals by reference, so it must end
    // before they are released.
    if (read.valid()) read.wait();   // a read ahead of a stop or a failed write
    // A write the device could not keep shows here; it is a failed write like any other.
    const bool flushed = target->Flush();
    source.reset();
    target.reset();
    RescanTargetDisk(n);
    // A failed write is reported even if a stop was requested too; a failed flush after a stop
    // counts as the stop. Zeroed sectors are reported only for a copy that ran to its end.
    if (writeFailed || (!flushed && !OperationAbortRequested)) Fail(CloneProblem::TargetUnwritable);
    else if (OperationAbortRequested) emit CloningAbort();
    else if (m_Zeroed) emit UnreadableSectorsZeroed(m_Zeroed);
}

// Stops are noticed only between scripts; a running diskpart is left to finish.
ThreadDriveClone::Preparation ThreadDriveClone::PrepareTargetDisk(int n, const platform::DiskIdentity& chosen) {
    if (OperationAbortRequested) return Preparation::Stopped;
    if (!RunDiskpartScript(kPrepareOnline, n)) return Preparation::Failed;
    // Up to here the destination is as it was; "clean" wipes it, so it must still be the disk chosen.
    if (OperationAbortRequested) return Preparation::Stopped;
    if (!CloneTargetUnchanged(chosen)) return Preparation::TargetChanged;
    if (!RunDiskpartScript(kPrepareClean, n)) return Preparation::Failed;
    if (OperationAbortRequested) return Preparation::Stopped;
    if (!RunDiskpartScript(kPrepareLayout, n)) return Preparation::Failed;
    return Preparation::Ready;
}

void ThreadDriveClone::RescanTargetDisk(int n) {
    // The second script runs whatever the first one returned, and neither result changes how the
    // clone is reported.
    for (const char* script : kRescanScripts) RunDiskpartScript(script, n);
}

bool ThreadDriveClone::RunDiskpartScript(const char* script, int n) {
    const QString path = ReportPath(QStringLiteral("TempFile.txt"));
    if (path.isEmpty()) return false;
    // Held until the script is deleted, because each script uses the same file name.
    ReportLock lock(path);
    // NewOnly refuses an existing file, so a leftover script would make the open fail.
    DeleteReport(path);
    const QByteArray bytes = QString::fromLatin1(script).arg(n).toLatin1();
    QFile file(path);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(bytes) == bytes.size() && file.flush();
    file.close();
    // Stays true once a script is written, even if a later one fails, so that a stop still leads
    // to the rescan.
    m_ScriptsRun = m_ScriptsRun || written;
    const QString line = ShellQuote(gApp.SystemDir + QStringLiteral("/diskpart.exe")) + QStringLiteral(" /s ") + ShellQuote(path);
    // An incomplete script is never run: written must be true before diskpart is started.
    const bool ran = written && RunSilent(line.toUtf8().constData(), "") == 0;
    DeleteReport(path);
    return ran;
}
