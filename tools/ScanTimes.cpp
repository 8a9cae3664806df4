/*
 * Turns millisecond counts into one whole number and its unit, always rounding down: 5400000 ms
 * shows as 1 hour.
 */
#include "tools/ScanTimes.h"

namespace {
constexpr qint64 HourMs = 3600000;
constexpr qint64 MinuteMs = 60000;
}  // namespace

qint64 EstimateScanMs(qint64 elapsedMs, qint64 totalSectors, qint64 doneSectors) {
    // Multiplying first keeps the precision: 2000 ms for 1000 of 100000 sectors gives 200000 ms.
    return doneSectors > 0 ? elapsedMs * totalSectors / doneSectors : 0;
}

ScanTime RemainingScanTime(qint64 estimatedMs, qint64 elapsedMs) {
    qint64 remaining = estimatedMs - elapsedMs;
    if (remaining < 0) remaining = 1000;
    if (remaining >= HourMs) return {remaining / HourMs, ScanTimeUnit::Hours};
    return {remaining / MinuteMs, ScanTimeUnit::Minutes};
}

ScanTime ElapsedScanTime(qint64 elapsedMs) {
    if (elapsedMs >= HourMs) return {elapsedMs / HourMs, ScanTimeUnit::Hours};
    if (elapsedMs >= MinuteMs) return {elapsedMs / MinuteMs, ScanTimeUnit::Minutes};
    return {elapsedMs / 1000, ScanTimeUnit::Seconds};
}

ScanTime RemainingCloneTime(qint64 remainingMs) {
    // Raised before the division, so 20000 ms or a negative rest shows as 1 minute, not 0.
    const qint64 r = remainingMs < MinuteMs ? MinuteMs : remainingMs;
    if (r >= HourMs) return {r / HourMs, ScanTimeUnit::Hours};
    return {r / MinuteMs, ScanTimeUnit::Minutes};
}
