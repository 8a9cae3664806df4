#pragma once
// Whether a disk may be written over as a whole (wiped, repartitioned, cloned onto).
#include <QString>

namespace platform {

// What holds a disk, as far as writing over it goes.
enum class DiskUse {
    Free,
    Missing,    // there is no such disk
    System,     // the system disk: it holds the system volume (or is marked the system or boot disk)
    InUse,      // a volume of it is mounted, swapped on or held by another device
};

struct DiskBusy {
    DiskUse use = DiskUse::Free;
    QString reason;             // why, in words for a log or a tool's answer; empty when free
};

// DiskBusyReason's verdict with its kind.
DiskBusy DiskBusyState(int n);

// What identifies disk n of the current machine beyond its number: the device or image behind it,
// its size and its serial number. False when there is no disk n.
struct DiskIdentity {
    int number = -1;
    QString devicePath;
    quint64 sectors = 0;        // 512-byte sectors
    QString serial;
    bool operator==(const DiskIdentity& o) const {
        return number == o.number && devicePath == o.devicePath && sectors == o.sectors && serial == o.serial;
    }
    bool operator!=(const DiskIdentity& o) const { return !(*this == o); }
};
bool IdentifyDisk(int n, DiskIdentity* identity);

// Why disk n of the current machine must not be written over; empty when nothing holds it.
// Host: it holds the root file system, or it or one of its partitions is mounted, swapped on or
// held by another device (device mapper, RAID). Machine file: the disk is marked "system" or
// "boot", holds C:, or holds a volume marked "mounted". A disk that does not exist has a reason too.
QString DiskBusyReason(int n);

// The host's rule alone, on the given tables; the defaults are this computer's own (for tests).
QString HostDiskBusyReason(int n, const QString& mountInfo = QStringLiteral("/proc/self/mountinfo"),
                           const QString& swaps = QStringLiteral("/proc/swaps"),
                           const QString& sysRoot = QStringLiteral("/sys"));
DiskBusy HostDiskBusyState(int n, const QString& mountInfo = QStringLiteral("/proc/self/mountinfo"),
                           const QString& swaps = QStringLiteral("/proc/swaps"),
                           const QString& sysRoot = QStringLiteral("/sys"));

}  // namespace platform
