#pragma once
// This computer's own disks, numbered as Windows numbers "\\.\PHYSICALDRIVEn".
#include <QString>
#include <QVector>

namespace platform {

struct HostDisk {
    int number = 0;          // n: place in the sorted list
    QString name;            // kernel name: "sda", "nvme0n1", "vda"
    QString node;            // "/dev/sda"
    QString sysPath;         // "/sys/block/sda"
    quint64 sectors = 0;     // size in 512-byte sectors (sysfs "size")
    bool removable = false;
    bool rotational = false;
    QString model, serial, firmware;
    QString transport;       // "sata", "usb", "nvme", "virtio", "scsi", ...
};

// The whole disks under /sys/block that have a device behind them (no loop, ram, zram,
// device-mapper or md nodes, no optical drives), with a non-zero size, in natural name order.
// `sysRoot` is for tests; normally "/sys".
QVector<HostDisk> ListHostDisks(const QString& sysRoot = QStringLiteral("/sys"));

// Reads a one-line sysfs attribute, trimmed; empty when absent.
QString ReadSysAttribute(const QString& path);

}  // namespace platform
