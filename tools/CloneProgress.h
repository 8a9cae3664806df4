#pragma once
// When the clone reports its progress and what remaining time it gives.
#include <QtGlobal>

class CloneProgress {
public:
    static constexpr qint64 ChunkSectors = 32768;   // 16 MiB

    explicit CloneProgress(qint64 totalSectors) : total_(totalSectors) {}

    // The chunk that starts at `sector` was written `elapsedMs` after the copy began. The first
    // chunk's time, times the number of chunks (a fraction for a last short one), is the estimate of
    // the whole copy, to the nearest millisecond. True when a report
    // is due (after the 4th chunk and every 3rd after it); `remainingMs` then holds the estimate's
    // remainder, 0 while there is none.
    bool ChunkWritten(qint64 sector, qint64 elapsedMs, qint64* remainingMs) {
        if (sector == 0) estimateMs_ = (elapsedMs * total_ + ChunkSectors / 2) / ChunkSectors;
        bool due = false;
        if (written_ == 3) {
            *remainingMs = estimateMs_ > 0 ? qMax<qint64>(0, estimateMs_ - elapsedMs) : 0;
            written_ = 0;
            due = true;
        }
        ++written_;
        return due;
    }
    qint64 EstimateMs() const { return estimateMs_; }

private:
    qint64 total_;
    qint64 estimateMs_ = 0;
    int written_ = 0;
};
