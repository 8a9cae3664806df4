#pragma once
// This computer's mounted volumes, lettered as Windows letters them: the root file system is C:,
// the other mounted block-device volumes follow in mount order (D:, E:, ...).
#include <QChar>
#include <QString>
#include <QVector>

namespace platform {

struct HostVolume {
    QChar letter;            // 'C', 'D', ...
    QString mountPoint;      // "/", "/home"
    QString fsType;          // the kernel's name: "ext4", "vfat", "ntfs3", "overlay"
    QString devName;         // kernel name of the block device ("sda2", "dm-0"); empty without one
    QString devNode;         // "/dev/sda2"; empty without a block device
};

// From `mountinfo` (normally /proc/self/mountinfo); `sysRoot` is for tests, normally "/sys".
// Each block device gets one letter, at its first mount; pseudo file systems get none, except that
// the root file system is always C: (it may have no block device, as in a container).
QVector<HostVolume> ListHostVolumes(const QString& mountinfo = QStringLiteral("/proc/self/mountinfo"),
                                    const QString& sysRoot = QStringLiteral("/sys"));

// The file-system name as Windows would give it: "NTFS", "FAT32", "exFAT"; other names stay as they are.
QString WindowsFileSystemName(const QString& fsType);

// One piece of a volume on a disk of ListHostDisks(): the disk's number and the byte range.
struct HostExtent {
    int diskNumber = -1;
    quint64 startByte = 0;
    quint64 lengthBytes = 0;
};

// The disk pieces under a block device (a partition, a whole disk, or the partitions beneath a
// device-mapper or md device). Empty when none lies on a listed disk.
QVector<HostExtent> HostDeviceExtents(const QString& devName, const QString& sysRoot = QStringLiteral("/sys"));

// The label of a host block device from /dev/disk/by-label; empty when it has none.
QString HostVolumeLabel(const QString& devNode);

}  // namespace platform
