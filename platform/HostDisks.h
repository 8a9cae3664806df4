#pragma once
// This computer's own disks, numbered as Windows numbers "\\.\PHYSICALDRIVEn".
#include <QHash>
#include <QString>
#include <QVector>

namespace platform {

// Where the host's descriptions are read; tests point them at a made-up tree.
struct HostRoots {
    QString sys = QStringLiteral("/sys");
    QString dev = QStringLiteral("/dev");                  // device nodes, read for boot sectors
    QString udev = QStringLiteral("/run/udev/data");       // udev's database ("b8:0" files)
    QString mountInfo = QStringLiteral("/proc/self/mountinfo");
    // Ask SATA disks for IDENTIFY (models and firmware in full). Off for the listings that want
    // nodes and numbers only: the drive map resolves every disk number through one.
    bool identify = false;
};

struct HostDisk {
    int number = 0;          // n: place in the sorted list
    QString name;            // kernel name: "sda", "nvme0n1", "vda"
    QString node;            // "/dev/sda"
    QString sysPath;         // "/sys/block/sda"
    QString majorMinor;      // "8:0"
    quint64 sectors = 0;     // size in 512-byte sectors (sysfs "size")
    bool removable = false;
    bool rotational = false;
    bool readOnly = false;   // sysfs "ro"
    // In full: from ATA IDENTIFY where asked for and the disk answers, else udev's database, else sysfs
    // (whose SCSI fields cut ATA models to 16 characters and firmware to 4).
    QString model, serial, firmware;
    QString transport;       // "sata", "usb", "nvme", "virtio", "scsi", ...
};

// The whole disks under /sys/block that have a device behind them (no loop, ram, zram,
// device-mapper or md nodes, no optical drives, no eMMC boot or RPMB areas), with a non-zero
// size, in natural name order.
QVector<HostDisk> ListHostDisks(const HostRoots& roots = HostRoots());

// udev's properties ("E:KEY=value" lines) of the block device major:minor; empty when none.
QHash<QString, QString> UdevProperties(const HostRoots& roots, const QString& majorMinor);

// Whether the host disks can be opened for reading (root, or the "disk" group); true when there
// are none. On the first refusal in a process, one line in the debug stream says so.
bool HostDisksReadable(const QVector<HostDisk>& disks);

// Reads a one-line sysfs attribute, trimmed; empty when absent.
QString ReadSysAttribute(const QString& path);

}  // namespace platform
