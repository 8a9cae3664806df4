#pragma once
// The Scan Disk page's times: the estimate from the first chunk and the whole hours, minutes or
// seconds it shows. Pure: the page adds the translated unit.
#include <QtGlobal>

enum class ScanTimeUnit { Hours, Minutes, Seconds };

struct ScanTime {
    qint64 value = 0;
    ScanTimeUnit unit = ScanTimeUnit::Seconds;
    bool operator==(const ScanTime& o) const { return value == o.value && unit == o.unit; }
};

// The whole scan's duration from its first chunk: elapsed x total / done; 0 while nothing is done.
qint64 EstimateScanMs(qint64 elapsedMs, qint64 totalSectors, qint64 doneSectors);

// The time left: whole hours from one hour on, else whole minutes; an exceeded estimate leaves
// 1000 ms (0 minutes).
ScanTime RemainingScanTime(qint64 estimatedMs, qint64 elapsedMs);

// The time since the start: whole hours from one hour on, whole minutes from one minute on, else
// whole seconds.
ScanTime ElapsedScanTime(qint64 elapsedMs);

// The clone's time left: whole hours from one hour on, else whole minutes, at least one minute.
ScanTime RemainingCloneTime(qint64 remainingMs);
