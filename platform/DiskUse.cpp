/*
 * Decides whether something holds a disk, and records which device or image stands behind a disk
 * number. A loaded machine file takes precedence over the host in both questions. The host's
 * verdict combines the disk and volume lists, sysfs and the mount and swap tables, tested in a
 * fixed order where the first hit supplies both the kind and the reason. A default DiskBusy, free
 * with no reason, is the answer when every test passes.
 */
#include "platform/DiskUse.h"

#include "platform/HostDisks.h"
#include "platform/HostVolumes.h"
#include "platform/Machine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace platform {

namespace {

DiskBusy Busy(DiskUse use, const QString& reason) { return DiskBusy{use, reason}; }

// The disk's own marks are tested before its volumes, which are then taken in list order until one
// matches.
DiskBusy MachineState(const Machine& m, int n) {
    const MachineDisk* d = m.Disk(n);
    if (!d) return Busy(DiskUse::Missing, QStringLiteral("there is no disk %1").arg(n));
    if (d->system || d->boot) return Busy(DiskUse::System, QStringLiteral("disk %1 is the system disk").arg(n));
    for (const MachineVolume& v : m.volumes) {
        if (v.disk != n) continue;
        if (v.letter == QLatin1Char('C'))
            return Busy(DiskUse::System, QStringLiteral("disk %1 holds the system volume C:").arg(n));
        // A volume without this entry counts as not mounted.
        if (v.raw.value(QStringLiteral("mounted")).toBool())
            return Busy(DiskUse::InUse, QStringLiteral("a volume of disk %1 is mounted%2")
                                            .arg(n)
                                            .arg(v.letter.isNull() ? QString() : QStringLiteral(" (%1:)").arg(v.letter)));
    }
    return DiskBusy();
}

// The lines of a /proc table, split into fields at blanks and tabs.
QVector<QStringList> Table(const QString& path) {
    // A table that cannot be opened gives no rows, just like an empty one. Runs of blanks are
    // collapsed before the split, so the padded columns of /proc/swaps keep fixed indexes.
    QVector<QStringList> rows;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return rows;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (!line.trimmed().isEmpty()) rows.append(QString::fromUtf8(line).simplified().split(QLatin1Char(' ')));
    return rows;
}

// A device path as the kernel names the node behind it ("/dev/disk/by-uuid/..." -> "sdb1").
QString KernelName(const QString& path) {
    // Resolving links matters for device mapper, where "/dev/mapper/x" leads to a node such as
    // "dm-0". A path that does not exist is used as given, and anything outside /dev, such as
    // "tmpfs", gives an empty name.
    QString real = QFileInfo(path).canonicalFilePath();
    if (real.isEmpty()) real = path;
    return real.startsWith(QLatin1String("/dev/")) ? real.mid(5) : QString();
}

}  // namespace

QString HostDiskBusyReason(int n, const QString& mountInfo, const QString& swapTable, const QString& sysRoot) {
    return HostDiskBusyState(n, mountInfo, swapTable, sysRoot).reason;
}

// The number n is an index into ListHostDisks, so all lists here are made from the same roots and
// refer to the same numbering.
DiskBusy HostDiskBusyState(int n, const QString& mountInfo, const QString& swapTable, const QString& sysRoot) {
    HostRoots roots;  // names, numbers and partitions are all the rule needs
    roots.sys = sysRoot;
    roots.mountInfo = mountInfo;
    roots.identify = false;
    const QVector<HostDisk> disks = ListHostDisks(roots);
    if (n < 0 || n >= disks.size()) return Busy(DiskUse::Missing, QStringLiteral("there is no disk %1").arg(n));
    const HostDisk& disk = disks[n];
    for (const HostVolume& v : ListHostVolumes(roots))
        if (v.letter == QLatin1Char('C') && v.disk == n)
            return Busy(DiskUse::System, QStringLiteral("disk %1 is the system disk").arg(n));

    // The disk and its partitions: kernel name -> "major:minor".
    QHash<QString, QString> nodes;
    // Both forms are collected because the tables name a device in either way: for example "sdb1"
    // by its path and "8:17" by its number.
    nodes.insert(disk.name, ReadSysAttribute(disk.sysPath + QStringLiteral("/dev")));
    for (const HostPartition& p : ListHostPartitions(roots))
        if (p.disk == n) nodes.insert(p.name, ReadSysAttribute(disk.sysPath + '/' + p.name + QStringLiteral("/dev")));
    // Attributes that came back empty are left out and take no part in the number test.
    QSet<QString> numbers;
    for (const QString& dev : nodes) if (!dev.isEmpty()) numbers.insert(dev);

    for (auto it = nodes.cbegin(); it != nodes.cend(); ++it) {
        // A partition's directory lies inside that of its disk, and each has its own "holders"
        // folder listing the devices built on top of it.
        const QString dir = it.key() == disk.name ? disk.sysPath : disk.sysPath + '/' + it.key();
        const QStringList holders = QDir(dir + QStringLiteral("/holders")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        if (!holders.isEmpty())
            return Busy(DiskUse::InUse, QStringLiteral("/dev/%1 is held by /dev/%2").arg(it.key(), holders.first()));
    }
    // mountinfo: "id parent major:minor root mountpoint options ... - type source superoptions".
    for (const QStringList& f : Table(mountInfo)) {
        // Without a dash the source stays empty and the row can match by number alone.
        const int dash = f.indexOf(QStringLiteral("-"));
        const QString source = dash > 0 ? f.value(dash + 2) : QString();
        // Either match is enough. The number still works when the source is a name like
        // "/dev/root" with no such node; the name is needed for file systems such as btrfs, which
        // show an anonymous number instead of the disk's.
        if (f.size() > 4 && (numbers.contains(f[2]) || nodes.contains(KernelName(source))))
            return Busy(DiskUse::InUse, QStringLiteral("%1 is mounted on %2").arg(source, f[4]));
    }
    const QVector<QStringList> swaps = Table(swapTable);
    // Row 0 is the heading of the table. Blank lines were dropped by Table, so each row has a
    // first field.
    for (int i = 1; i < swaps.size(); ++i)
        if (nodes.contains(KernelName(swaps[i].value(0))))
            return Busy(DiskUse::InUse, QStringLiteral("%1 is in use as swap").arg(swaps[i][0]));
    return DiskBusy();
}

DiskBusy DiskBusyState(int n) {
    if (auto m = CurrentMachine()) return MachineState(*m, n);
    return HostDiskBusyState(n);
}

QString DiskBusyReason(int n) { return DiskBusyState(n).reason; }

// Fills a local copy first, so the caller's identity is left untouched when the answer is false.
bool IdentifyDisk(int n, DiskIdentity* identity) {
    DiskIdentity id;
    id.number = n;
    if (auto m = CurrentMachine()) {
        const MachineDisk* d = m->Disk(n);
        // A machine disk without an image has no path to identify it by and fails like a missing
        // one.
        if (!d || d->image.isEmpty()) return false;
        id.devicePath = d->image;
        id.sectors = d->sectors;
        id.serial = d->serial;
    } else {
        // Uses the default roots, unlike the busy test, which turns identification off and so
        // cannot count on serial numbers.
        const QVector<HostDisk> disks = ListHostDisks();
        if (n < 0 || n >= disks.size()) return false;
        id.devicePath = disks[n].node;
        id.sectors = disks[n].sectors;
        id.serial = disks[n].serial;
    }
    *identity = id;
    return true;
}

}  // namespace platform
