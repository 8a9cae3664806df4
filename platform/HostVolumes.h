#pragma once
// This computer's own volumes and partitions, lettered and numbered as Windows would show them.
#include <QChar>
#include <QString>
#include <QVector>

#include "platform/HostDisks.h"

namespace platform {

struct HostVolume {
    QChar letter;            // 'C' for the root file system, then 'D', 'E', ... in mount order
    QString mountPoint;      // "/", "/home", ...
    QString device;          // kernel name of the mounted block device ("sda2", "dm-0"); empty for none
    QString fileSystem;      // from the volume itself, as Windows names it where it has a name ("NTFS",
                             // "FAT32", "FAT", "exFAT"), else the kernel's
    QString label;           // from the file system itself, else udev's
    int disk = -1;           // number of the host disk (ListHostDisks) that holds it, -1 when none
    QString partition;       // kernel name of the partition it lies on ("sda2"), empty when on a whole disk
    quint64 startSector = 0; // of that partition on its disk (512-byte sectors)
    quint64 sectors = 0;
    quint64 sizeBytes = 0;   // statvfs of the mount point
    quint64 freeBytes = 0;
    bool encrypted = false;  // on a dm-crypt (LUKS) mapping
};

struct HostPartition {
    int disk = -1;           // host disk number
    int number = 0;          // kernel partition number (sysfs "partition")
    QString name;            // "sda1", "nvme0n1p2"
    quint64 startSector = 0;
    quint64 sectors = 0;     // the extended container at its table size, not the kernel's stub
    bool extended = false;   // an MBR extended container
    QString fileSystem, label;  // probed from the partition (or udev's), mounted or not
};

// The mounted volumes that get drive letters: the root file system as C:, then every other file
// system mounted whole from a partition or a disk of ListHostDisks, in mount order (each device
// once), up to Z:. A mount on an anonymous device (major 0: btrfs, fuse) is placed by its source.
// Loop devices, optical drives, zram and the like take no letter.
QVector<HostVolume> ListHostVolumes(const HostRoots& roots = HostRoots());

// The partitions of the host disks, disk by disk, each disk's by start sector.
QVector<HostPartition> ListHostPartitions(const HostRoots& roots = HostRoots());

// The disk of a lettered volume as the volume-extent query gives it (its first extent's disk),
// from the machine file or the host; -1 when the letter names no volume on a disk.
int VolumeDiskNumber(QChar letter);

// The Windows-style name of a kernel file-system type ("vfat" -> "FAT32", "ntfs3" -> "NTFS").
QString WindowsFileSystemName(const QString& kernelType);

}  // namespace platform
