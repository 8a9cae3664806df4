#include "platform/HostVolumes.h"

#include "platform/HostDisks.h"
#include "platform/Machine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <sys/statvfs.h>

#include <algorithm>

namespace platform {

namespace {

// mountinfo escapes blanks and backslashes as three octal digits ("\040").
QString Unescape(const QByteArray& field) {
    QByteArray out;
    for (int i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += char(code);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return QString::fromUtf8(out);
}

// The kernel name of the block device major:minor, empty when it is none.
QString BlockName(const QString& sysRoot, const QString& majorMinor) {
    const QString link = QFileInfo(sysRoot + QStringLiteral("/dev/block/") + majorMinor).canonicalFilePath();
    return link.isEmpty() ? QString() : QFileInfo(link).fileName();
}

QString ClassBlock(const QString& sysRoot, const QString& name) {
    return sysRoot + QStringLiteral("/class/block/") + name;
}

// Follows a device-mapper device down to the partition or disk it sits on; notes a crypt layer.
QString UnderlyingDevice(const QString& sysRoot, QString name, bool* encrypted) {
    for (int depth = 0; depth < 8 && name.startsWith(QLatin1String("dm-")); ++depth) {
        const QString uuid = ReadSysAttribute(ClassBlock(sysRoot, name) + QStringLiteral("/dm/uuid"));
        if (uuid.startsWith(QLatin1String("CRYPT-"))) *encrypted = true;
        const QStringList slaves = QDir(ClassBlock(sysRoot, name) + QStringLiteral("/slaves"))
                                       .entryList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        if (slaves.isEmpty()) return name;
        name = slaves.first();
    }
    return name;
}

QHash<QString, QString> LabelsByDevice() {
    QHash<QString, QString> labels;
    QDir dir(QStringLiteral("/dev/disk/by-label"));
    for (const QFileInfo& fi : dir.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        QString label = fi.fileName();
        label.replace(QLatin1String("\\x20"), QLatin1String(" "));
        labels.insert(QFileInfo(fi.canonicalFilePath()).fileName(), label);
    }
    return labels;
}

struct MountLine {
    QString majorMinor, root, mountPoint, fsType;
};

QVector<MountLine> ReadMountInfo(const QString& path) {
    QVector<MountLine> lines;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return lines;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QList<QByteArray> parts = raw.split(' ');
        const int dash = parts.indexOf("-");
        if (parts.size() < 5 || dash < 6 || dash + 1 >= parts.size()) continue;
        lines.append({QString::fromLatin1(parts[2]), Unescape(parts[3]), Unescape(parts[4]),
                      QString::fromUtf8(parts[dash + 1])});
    }
    return lines;
}

}  // namespace

QString WindowsFileSystemName(const QString& kernelType) {
    static const QHash<QString, QString> names = {
        {QStringLiteral("vfat"), QStringLiteral("FAT32")}, {QStringLiteral("msdos"), QStringLiteral("FAT")},
        {QStringLiteral("ntfs"), QStringLiteral("NTFS")},  {QStringLiteral("ntfs3"), QStringLiteral("NTFS")},
        {QStringLiteral("fuseblk"), QStringLiteral("NTFS")}, {QStringLiteral("exfat"), QStringLiteral("exFAT")},
    };
    return names.value(kernelType, kernelType);
}

QVector<HostVolume> ListHostVolumes(const QString& mountInfo, const QString& sysRoot) {
    const QVector<MountLine> mounts = ReadMountInfo(mountInfo);
    const QVector<HostDisk> disks = ListHostDisks(sysRoot);
    QHash<QString, int> diskByName;
    for (const HostDisk& d : disks) diskByName.insert(d.name, d.number);

    // The root is the last file system mounted on "/" (later mounts cover earlier ones).
    int rootIndex = -1;
    for (int i = 0; i < mounts.size(); ++i)
        if (mounts[i].mountPoint == QLatin1String("/")) rootIndex = i;

    QVector<int> order;
    if (rootIndex >= 0) order.append(rootIndex);
    QSet<QString> seen;
    if (rootIndex >= 0) seen.insert(mounts[rootIndex].majorMinor);
    for (int i = 0; i < mounts.size(); ++i) {
        const MountLine& m = mounts[i];
        if (i == rootIndex || m.root != QLatin1String("/") || seen.contains(m.majorMinor)) continue;
        if (BlockName(sysRoot, m.majorMinor).isEmpty()) continue;
        seen.insert(m.majorMinor);
        order.append(i);
    }

    const QHash<QString, QString> labels = LabelsByDevice();
    QVector<HostVolume> volumes;
    for (int i : order) {
        if (volumes.size() == 24) break;  // C: to Z:
        const MountLine& m = mounts[i];
        HostVolume v;
        v.letter = QChar('C' + volumes.size());
        v.mountPoint = m.mountPoint;
        v.fileSystem = WindowsFileSystemName(m.fsType);
        v.device = BlockName(sysRoot, m.majorMinor);
        v.label = labels.value(v.device);
        if (!v.device.isEmpty()) {
            const QString below = UnderlyingDevice(sysRoot, v.device, &v.encrypted);
            const QString cls = ClassBlock(sysRoot, below);
            if (QFileInfo::exists(cls + QStringLiteral("/partition"))) {
                v.partition = below;
                v.startSector = ReadSysAttribute(cls + QStringLiteral("/start")).toULongLong();
                v.sectors = ReadSysAttribute(cls + QStringLiteral("/size")).toULongLong();
                const QString parent = QFileInfo(QFileInfo(cls).canonicalFilePath()).path();
                v.disk = diskByName.value(QFileInfo(parent).fileName(), -1);
            } else {
                v.sectors = ReadSysAttribute(cls + QStringLiteral("/size")).toULongLong();
                v.disk = diskByName.value(below, -1);
            }
        }
        struct statvfs st;
        if (statvfs(QFile::encodeName(v.mountPoint).constData(), &st) == 0) {
            v.sizeBytes = quint64(st.f_blocks) * st.f_frsize;
            v.freeBytes = quint64(st.f_bavail) * st.f_frsize;
        }
        volumes.append(v);
    }
    return volumes;
}

QVector<HostPartition> ListHostPartitions(const QString& sysRoot) {
    QVector<HostPartition> all;
    for (const HostDisk& d : ListHostDisks(sysRoot)) {
        QVector<HostPartition> own;
        QDir dir(d.sysPath);
        for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString path = dir.absoluteFilePath(name);
            if (!QFileInfo::exists(path + QStringLiteral("/partition"))) continue;
            HostPartition p;
            p.disk = d.number;
            p.name = name;
            p.number = ReadSysAttribute(path + QStringLiteral("/partition")).toInt();
            p.startSector = ReadSysAttribute(path + QStringLiteral("/start")).toULongLong();
            p.sectors = ReadSysAttribute(path + QStringLiteral("/size")).toULongLong();
            own.append(p);
        }
        std::sort(own.begin(), own.end(),
                  [](const HostPartition& a, const HostPartition& b) { return a.startSector < b.startSector; });
        all += own;
    }
    return all;
}

int VolumeDiskNumber(QChar letter) {
    if (const auto machine = CurrentMachine()) {
        const MachineVolume* v = machine->VolumeByLetter(letter);
        return v && machine->Disk(v->disk) ? v->disk : -1;
    }
    for (const HostVolume& v : ListHostVolumes())
        if (v.letter == letter.toUpper()) return v.disk;
    return -1;
}

}  // namespace platform
