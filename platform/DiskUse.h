#pragma once
// Whether a disk may be written over as a whole (wiped, repartitioned, cloned onto).
#include <QString>

namespace platform {

// Why disk n of the current machine must not be written over; empty when nothing holds it.
// Host: it holds the root file system, or it or one of its partitions is mounted, swapped on or
// held by another device (device mapper, RAID). Machine file: the disk is marked "system" or
// "boot", holds C:, or holds a volume marked "mounted". A disk that does not exist has a reason too.
QString DiskBusyReason(int n);

// The host's rule alone, on the given tables; the defaults are this computer's own (for tests).
QString HostDiskBusyReason(int n, const QString& mountInfo = QStringLiteral("/proc/self/mountinfo"),
                           const QString& swaps = QStringLiteral("/proc/swaps"),
                           const QString& sysRoot = QStringLiteral("/sys"));

}  // namespace platform
