#include "platform/HostVolumes.h"

#include "platform/HostDisks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace platform {

namespace {

// mountinfo escapes blanks, tabs, newlines and backslashes as octal "\ooo"; udev's link names
// escape as "\xHH".
QString Unescape(const QByteArray& field) {
    QByteArray out;
    for (int i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const bool hex = field[i + 1] == 'x';
            const int v = hex ? field.mid(i + 2, 2).toInt(&ok, 16) : field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(char(v));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return QString::fromUtf8(out);
}

bool PseudoDevice(const QString& name) {
    static const char* const skipped[] = {"loop", "ram", "zram", "sr", "fd", "nbd"};
    for (const char* s : skipped)
        if (name.startsWith(QLatin1String(s))) return true;
    return false;
}

void CollectExtents(const QString& sysRoot, const QString& devName, const QVector<HostDisk>& disks,
                    QVector<HostExtent>* out, int depth) {
    if (depth > 8) return;
    const QString dev = sysRoot + QStringLiteral("/class/block/") + devName;
    for (const HostDisk& d : disks) {
        if (d.name == devName) {
            out->append({d.number, 0, d.sectors * 512});
            return;
        }
    }
    if (QFileInfo::exists(dev + QStringLiteral("/partition"))) {
        const QString parent = QFileInfo(QFileInfo(dev).canonicalFilePath()).dir().dirName();
        for (const HostDisk& d : disks) {
            if (d.name == parent) {
                const quint64 start = ReadSysAttribute(dev + QStringLiteral("/start")).toULongLong();
                const quint64 size = ReadSysAttribute(dev + QStringLiteral("/size")).toULongLong();
                out->append({d.number, start * 512, size * 512});
                return;
            }
        }
        return;
    }
    const QStringList slaves = QDir(dev + QStringLiteral("/slaves")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& s : slaves) CollectExtents(sysRoot, s, disks, out, depth + 1);
}

}  // namespace

QVector<HostVolume> ListHostVolumes(const QString& mountinfo, const QString& sysRoot) {
    QVector<HostVolume> volumes;
    QFile f(mountinfo);
    if (!f.open(QIODevice::ReadOnly)) return volumes;
    struct Mount { QString point, fs, devName; bool block; QString majMin; };
    QVector<Mount> mounts;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        const int dash = fields.indexOf("-");
        if (fields.size() < 7 || dash < 6 || dash + 1 >= fields.size()) continue;
        Mount m;
        m.majMin = QString::fromLatin1(fields[2]);
        m.point = Unescape(fields[4]);
        m.fs = QString::fromUtf8(fields[dash + 1]);
        m.block = !m.majMin.startsWith(QLatin1String("0:"));
        if (m.block) {
            const QString link = QFileInfo(sysRoot + QStringLiteral("/dev/block/") + m.majMin).canonicalFilePath();
            m.devName = link.isEmpty() ? QString() : QFileInfo(link).fileName();
            m.block = !m.devName.isEmpty() && !PseudoDevice(m.devName);
        }
        mounts.append(m);
    }
    QSet<QString> seen;
    auto add = [&](const Mount& m) {
        if (volumes.size() >= 24) return;
        HostVolume v;
        v.letter = QChar('C' + volumes.size());
        v.mountPoint = m.point;
        v.fsType = m.fs;
        if (m.block) {
            v.devName = m.devName;
            v.devNode = QStringLiteral("/dev/") + m.devName;
            seen.insert(m.majMin);
        }
        volumes.append(v);
    };
    // The root file system is C: whatever it lies on; its last mount over "/" is the visible one.
    int root = -1;
    for (int i = 0; i < mounts.size(); ++i)
        if (mounts[i].point == QLatin1String("/")) root = i;
    if (root >= 0) add(mounts[root]);
    for (int i = 0; i < mounts.size(); ++i) {
        const Mount& m = mounts[i];
        if (i == root || !m.block || seen.contains(m.majMin)) continue;
        add(m);
    }
    return volumes;
}

QString WindowsFileSystemName(const QString& fsType) {
    if (fsType == QLatin1String("vfat") || fsType == QLatin1String("msdos")) return QStringLiteral("FAT32");
    if (fsType == QLatin1String("ntfs") || fsType == QLatin1String("ntfs3")) return QStringLiteral("NTFS");
    if (fsType == QLatin1String("exfat")) return QStringLiteral("exFAT");
    return fsType;
}

QVector<HostExtent> HostDeviceExtents(const QString& devName, const QString& sysRoot) {
    QVector<HostExtent> out;
    if (devName.isEmpty() || devName.contains('/')) return out;
    CollectExtents(sysRoot, devName, ListHostDisks(sysRoot), &out, 0);
    return out;
}

QString HostVolumeLabel(const QString& devNode) {
    if (devNode.isEmpty()) return QString();
    const QString target = QFileInfo(devNode).canonicalFilePath();
    QDir dir(QStringLiteral("/dev/disk/by-label"));
    for (const QFileInfo& link : dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (link.canonicalFilePath() == target) return Unescape(QFile::encodeName(link.fileName()));
    }
    return QString();
}

}  // namespace platform
