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

QString MachineReason(const Machine& m, int n) {
    const MachineDisk* d = m.Disk(n);
    if (!d) return QStringLiteral("there is no disk %1").arg(n);
    if (d->system || d->boot) return QStringLiteral("disk %1 is the system disk").arg(n);
    for (const MachineVolume& v : m.volumes) {
        if (v.disk != n) continue;
        if (v.letter == QLatin1Char('C')) return QStringLiteral("disk %1 holds the system volume C:").arg(n);
        if (v.raw.value(QStringLiteral("mounted")).toBool())
            return QStringLiteral("a volume of disk %1 is mounted%2")
                .arg(n)
                .arg(v.letter.isNull() ? QString() : QStringLiteral(" (%1:)").arg(v.letter));
    }
    return QString();
}

// The lines of a /proc table, split into fields at blanks and tabs.
QVector<QStringList> Table(const QString& path) {
    QVector<QStringList> rows;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return rows;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (!line.trimmed().isEmpty()) rows.append(QString::fromUtf8(line).simplified().split(QLatin1Char(' ')));
    return rows;
}

// A device path as the kernel names the node behind it ("/dev/disk/by-uuid/..." -> "sdb1").
QString KernelName(const QString& path) {
    QString real = QFileInfo(path).canonicalFilePath();
    if (real.isEmpty()) real = path;
    return real.startsWith(QLatin1String("/dev/")) ? real.mid(5) : QString();
}

}  // namespace

QString HostDiskBusyReason(int n, const QString& mountInfo, const QString& swapTable, const QString& sysRoot) {
    HostRoots roots;  // names, numbers and partitions are all the rule needs
    roots.sys = sysRoot;
    roots.mountInfo = mountInfo;
    roots.identify = false;
    const QVector<HostDisk> disks = ListHostDisks(roots);
    if (n < 0 || n >= disks.size()) return QStringLiteral("there is no disk %1").arg(n);
    const HostDisk& disk = disks[n];
    for (const HostVolume& v : ListHostVolumes(roots))
        if (v.letter == QLatin1Char('C') && v.disk == n) return QStringLiteral("disk %1 is the system disk").arg(n);

    // The disk and its partitions: kernel name -> "major:minor".
    QHash<QString, QString> nodes;
    nodes.insert(disk.name, ReadSysAttribute(disk.sysPath + QStringLiteral("/dev")));
    for (const HostPartition& p : ListHostPartitions(roots))
        if (p.disk == n) nodes.insert(p.name, ReadSysAttribute(disk.sysPath + '/' + p.name + QStringLiteral("/dev")));
    QSet<QString> numbers;
    for (const QString& dev : nodes) if (!dev.isEmpty()) numbers.insert(dev);

    for (auto it = nodes.cbegin(); it != nodes.cend(); ++it) {
        const QString dir = it.key() == disk.name ? disk.sysPath : disk.sysPath + '/' + it.key();
        const QStringList holders = QDir(dir + QStringLiteral("/holders")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        if (!holders.isEmpty())
            return QStringLiteral("/dev/%1 is held by /dev/%2").arg(it.key(), holders.first());
    }
    // mountinfo: "id parent major:minor root mountpoint options ... - type source superoptions".
    for (const QStringList& f : Table(mountInfo)) {
        const int dash = f.indexOf(QStringLiteral("-"));
        const QString source = dash > 0 ? f.value(dash + 2) : QString();
        if (f.size() > 4 && (numbers.contains(f[2]) || nodes.contains(KernelName(source))))
            return QStringLiteral("%1 is mounted on %2").arg(source, f[4]);
    }
    const QVector<QStringList> swaps = Table(swapTable);
    for (int i = 1; i < swaps.size(); ++i)
        if (nodes.contains(KernelName(swaps[i].value(0)))) return QStringLiteral("%1 is in use as swap").arg(swaps[i][0]);
    return QString();
}

QString DiskBusyReason(int n) {
    if (auto m = CurrentMachine()) return MachineReason(*m, n);
    return HostDiskBusyReason(n);
}

}  // namespace platform
