/*
 * Joins the mount table, sysfs, udev's data and the volumes' own boot sectors into two lists:
 * mounted volumes with drive letters, and the partitions of the host disks. ListHostVolumes
 * resolves mounts to block devices, puts the root first, drops repeats, then follows each device
 * down to its partition and disk before giving out letters. ListHostPartitions walks the disks
 * instead and needs no mount. Both take disk numbers from ListHostDisks, and file system and label
 * from DescribeDevice. VolumeDiskNumber answers from the current machine if there is one, else
 * from a fresh volume list.
 */
#include "platform/HostVolumes.h"

#include "platform/FileSystemProbe.h"
#include "platform/HostDisks.h"
#include "platform/Machine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QDebug>
#include <QSet>

#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>

namespace platform {

namespace {

// mountinfo escapes blanks and backslashes as three octal digits ("\040").
QString Unescape(const QByteArray& field) { return DecodeEscapes(QString::fromUtf8(field)); }

// The kernel name of the block device major:minor, empty when it is none.
QString BlockName(const QString& sysRoot, const QString& majorMinor) {
    // The link "/sys/dev/block/8:2" resolves to a path ending in ".../sda/sda2", whose last part
    // is the kernel name.
    const QString link = QFileInfo(sysRoot + QStringLiteral("/dev/block/") + majorMinor).canonicalFilePath();
    return link.isEmpty() ? QString() : QFileInfo(link).fileName();
}

// class/block holds disks, partitions and mappings side by side, so a name is enough and the
// parent disk need not be known.
QString ClassBlock(const QString& sysRoot, const QString& name) {
    return sysRoot + QStringLiteral("/class/block/") + name;
}

// Follows a device-mapper device down to the partition or disk it sits on; notes a crypt layer.
QString UnderlyingDevice(const QString& sysRoot, QString name, bool* encrypted) {
    // The bound of 8 layers ends the walk whatever sysfs says. A mapping with nothing listed below
    // it, or still a mapping after 8 steps, comes back under its own "dm-" name, which matches no
    // listed disk.
    for (int depth = 0; depth < 8 && name.startsWith(QLatin1String("dm-")); ++depth) {
        const QString uuid = ReadSysAttribute(ClassBlock(sysRoot, name) + QStringLiteral("/dm/uuid"));
        // Checked at each layer and never reset, so a logical volume on top of a LUKS mapping
        // counts as encrypted too. The caller must pass in false.
        if (uuid.startsWith(QLatin1String("CRYPT-"))) *encrypted = true;
        const QStringList slaves = QDir(ClassBlock(sysRoot, name) + QStringLiteral("/slaves"))
                                       .entryList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        if (slaves.isEmpty()) return name;
        // A mapping spread over several devices is placed by the first in name order.
        name = slaves.first();
    }
    return name;
}

// udev's by-label links: device name -> label, every "\xNN" escape decoded.
QHash<QString, QString> LabelsByDevice(const HostRoots& roots) {
    QHash<QString, QString> labels;
    QDir dir(roots.dev + QStringLiteral("/disk/by-label"));
    for (const QFileInfo& fi : dir.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        labels.insert(QFileInfo(fi.symLinkTarget()).fileName(), DecodeEscapes(fi.fileName()));
    return labels;
}

struct MountLine {
    QString majorMinor, root, mountPoint, fsType, source;
};

QVector<MountLine> ReadMountInfo(const QString& path) {
    QVector<MountLine> lines;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return lines;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QList<QByteArray> parts = raw.split(' ');
        // Optional fields before the "-" vary in number, so type and source are counted from it.
        // In "36 35 8:2 / /home rw shared:1 - ext4 /dev/sda2 rw" the dash is field 7, the type 8,
        // the source 9. With no optional field it is 6, the least accepted below; that test also
        // drops the empty piece after the last newline.
        const int dash = parts.indexOf("-");
        if (parts.size() < 5 || dash < 6 || dash + 1 >= parts.size()) continue;
        // Escapes are decoded after the split, so a blank inside a mount point cannot break the
        // field apart.
        lines.append({QString::fromLatin1(parts[2]), Unescape(parts[3]), Unescape(parts[4]),
                      QString::fromUtf8(parts[dash + 1]), dash + 2 < parts.size() ? Unescape(parts[dash + 2]) : QString()});
    }
    return lines;
}

// The block device a mount source names ("/dev/sda2", "/dev/mapper/root"), empty when none.
QString SourceDevice(const HostRoots& roots, const QString& source) {
    if (!source.startsWith(QLatin1String("/dev/"))) return QString();
    QString name = source.mid(5);
    // Device-mapper names are not kernel names: "/dev/mapper/root" is found by looking for the
    // dm-* device whose dm/name reads "root".
    if (name.startsWith(QLatin1String("mapper/"))) {
        const QString mapped = name.mid(7);
        QDir dir(roots.sys + QStringLiteral("/class/block"));
        for (const QString& dm : dir.entryList({QStringLiteral("dm-*")}, QDir::Dirs | QDir::System))
            if (ReadSysAttribute(ClassBlock(roots.sys, dm) + QStringLiteral("/dm/name")) == mapped) return dm;
        return QString();
    }
    const QString canonical = QFileInfo(source).canonicalFilePath();  // "/dev/disk/by-uuid/..." on this host
    // Links are followed only when the roots use the real /dev; with a made-up tree, this
    // computer's own links must not decide the name.
    if (roots.dev == QLatin1String("/dev") && canonical.startsWith(QLatin1String("/dev/"))) name = canonical.mid(5);
    // A kernel name, never a path: a user's own mount may name any source ("/dev/../x").
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.'))) return QString();
    return QFileInfo::exists(ClassBlock(roots.sys, name)) ? name : QString();
}

// A btrfs volume lies on every device of its file system: the first of them places it.
QString BtrfsDevice(const HostRoots& roots, const QString& named) {
    QDir fs(roots.sys + QStringLiteral("/fs/btrfs"));
    for (const QString& uuid : fs.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDir devices(fs.absoluteFilePath(uuid) + QStringLiteral("/devices"));
        const QStringList names = devices.entryList(QDir::Dirs | QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        // Whichever member a mount names, the result is the same first device, so the caller's
        // check for repeats sees one file system.
        if (names.contains(named)) return names.first();
    }
    return named;
}

// The Windows-style name of a udev file-system type and version ("vfat" "FAT16" -> "FAT").
QString UdevFileSystemName(const QHash<QString, QString>& udev) {
    const QString type = udev.value(QStringLiteral("ID_FS_TYPE"));
    // The version decides here because the type "vfat" alone would become FAT32 in
    // WindowsFileSystemName, even for a FAT16 volume.
    if (type == QLatin1String("vfat"))
        return udev.value(QStringLiteral("ID_FS_VERSION")) == QLatin1String("FAT32") ? QStringLiteral("FAT32")
                                                                                     : QStringLiteral("FAT");
    return type.isEmpty() ? QString() : WindowsFileSystemName(type);
}

// File system and label of a block device: from the device itself, else udev's database.
ProbedFileSystem DescribeDevice(const HostRoots& roots, const QString& name, const QHash<QString, QString>& byLabel) {
    ProbedFileSystem fs = ProbeFileSystem(roots.dev + QLatin1Char('/') + name);
    const QHash<QString, QString> udev =
        UdevProperties(roots, ReadSysAttribute(ClassBlock(roots.sys, name) + QStringLiteral("/dev")));
    // A recognised file system keeps its own label even when that is empty; udev and the by-label
    // links are asked only when the probe found no name.
    if (fs.name.isEmpty()) {
        fs.name = UdevFileSystemName(udev);
        fs.label = DecodeEscapes(udev.value(QStringLiteral("ID_FS_LABEL_ENC")));
        if (fs.label.isEmpty()) fs.label = byLabel.value(name);
    }
    return fs;
}

}  // namespace

QString WindowsFileSystemName(const QString& kernelType) {
    static const QHash<QString, QString> names = {
        {QStringLiteral("vfat"), QStringLiteral("FAT32")}, {QStringLiteral("msdos"), QStringLiteral("FAT")},
        {QStringLiteral("ntfs"), QStringLiteral("NTFS")},  {QStringLiteral("ntfs3"), QStringLiteral("NTFS")},
        {QStringLiteral("exfat"), QStringLiteral("exFAT")},
    };
    // A type without an entry passes through unchanged, so "ext4" stays "ext4".
    return names.value(kernelType, kernelType);
}

QVector<HostVolume> ListHostVolumes(const HostRoots& roots) {
    const QVector<MountLine> mounts = ReadMountInfo(roots.mountInfo);
    HostRoots namesOnly = roots;  // the disks' names and numbers are enough here
    namesOnly.identify = false;
    const QVector<HostDisk> disks = ListHostDisks(namesOnly);
    QHash<QString, int> diskByName;
    for (const HostDisk& d : disks) diskByName.insert(d.name, d.number);

    // The root is the last file system mounted on "/" (later mounts cover earlier ones).
    int rootIndex = -1;
    for (int i = 0; i < mounts.size(); ++i)
        if (mounts[i].mountPoint == QLatin1String("/")) rootIndex = i;

    // Major 0 belongs to no block device, so such a mount goes straight to its source: btrfs on
    // "0:35" with source "/dev/sda2" gives sda2. An empty result means no block device was found,
    // as for tmpfs.
    auto deviceOf = [&](const MountLine& m) {
        QString name;
        if (!m.majorMinor.startsWith(QLatin1String("0:"))) name = BlockName(roots.sys, m.majorMinor);
        if (name.isEmpty()) name = SourceDevice(roots, m.source);
        if (!name.isEmpty() && m.fsType == QLatin1String("btrfs")) name = BtrfsDevice(roots, name);
        return name;
    };

    QVector<int> order;
    QVector<QString> devices;
    QSet<QString> seen;
    // The root goes in first, ahead of mount order, and is spared the tests in the loop below: it
    // may be a btrfs subvolume or have no device at all. order and devices grow together, so index
    // k means the same mount in both.
    if (rootIndex >= 0) {
        order.append(rootIndex);
        devices.append(deviceOf(mounts[rootIndex]));
        seen.insert(devices.last().isEmpty() ? mounts[rootIndex].majorMinor : devices.last());
    }
    for (int i = 0; i < mounts.size(); ++i) {
        const MountLine& m = mounts[i];
        // A mount whose root is not "/" shows just part of a file system, such as a bind mount of
        // a directory or a btrfs subvolume.
        if (i == rootIndex || m.root != QLatin1String("/")) continue;
        const QString device = deviceOf(m);
        if (device.isEmpty() || seen.contains(device)) continue;
        seen.insert(device);
        order.append(i);
        devices.append(device);
    }

    const QHash<QString, QString> byLabel = LabelsByDevice(roots);
    QVector<HostVolume> volumes;
    for (int k = 0; k < order.size(); ++k) {
        const MountLine& m = mounts[order[k]];
        HostVolume v;
        v.mountPoint = m.mountPoint;
        v.device = devices[k];
        if (!v.device.isEmpty()) {
            const QString below = UnderlyingDevice(roots.sys, v.device, &v.encrypted);
            const QString cls = ClassBlock(roots.sys, below);
            if (QFileInfo::exists(cls + QStringLiteral("/partition"))) {
                v.partition = below;
                v.startSector = ReadSysAttribute(cls + QStringLiteral("/start")).toULongLong();
                v.sectors = ReadSysAttribute(cls + QStringLiteral("/size")).toULongLong();
                // The class/block link must be resolved first: its target lies inside the disk's
                // directory, so ".../sda/sda2" gives the parent "sda", while the link's own parent
                // would be "block".
                const QString parent = QFileInfo(QFileInfo(cls).canonicalFilePath()).path();
                v.disk = diskByName.value(QFileInfo(parent).fileName(), -1);
            } else {
                v.sectors = ReadSysAttribute(cls + QStringLiteral("/size")).toULongLong();
                v.disk = diskByName.value(below, -1);
            }
        }
        // Only volumes on a listed disk take a letter (loop images, optical drives, zram take
        // none); the root file system is C: wherever it lies.
        const bool root = rootIndex >= 0 && k == 0;
        if (!root && v.disk < 0) continue;
        // 24 volumes use up C to Z. The loop goes on instead of stopping so that each volume left
        // over is named in the debug stream.
        if (volumes.size() == 24) {
            // The list is read many times a run: each such volume is named once.
            static QMutex mutex;
            static QSet<QString> told;
            QMutexLocker lock(&mutex);
            if (!told.contains(v.mountPoint)) {
                told.insert(v.mountPoint);
                qDebug().noquote() << "No drive letter is left for the volume at" << v.mountPoint;
            }
            continue;
        }
        // Counted from the volumes accepted so far, so mounts passed over above leave no gap in
        // the letters.
        v.letter = QChar('C' + volumes.size());
        // Probes the mounted device, not the partition below it: under a LUKS mapping the
        // partition holds encrypted data, and the file system is readable only through the
        // mapping.
        const ProbedFileSystem fs = v.device.isEmpty() ? ProbedFileSystem() : DescribeDevice(roots, v.device, byLabel);
        v.fileSystem = fs.name.isEmpty() ? WindowsFileSystemName(m.fsType) : fs.name;
        v.label = fs.label;
        struct statvfs st;
        // On failure both sizes stay 0. Counts are in units of f_frsize, widened to 64 bits before
        // multiplying; f_bavail leaves out blocks reserved for root.
        if (statvfs(QFile::encodeName(v.mountPoint).constData(), &st) == 0) {
            v.sizeBytes = quint64(st.f_blocks) * st.f_frsize;
            v.freeBytes = quint64(st.f_bavail) * st.f_frsize;
        }
        volumes.append(v);
    }
    return volumes;
}

QVector<HostPartition> ListHostPartitions(const HostRoots& roots) {
    const QHash<QString, QString> byLabel = LabelsByDevice(roots);
    QVector<HostPartition> all;
    HostRoots namesOnly = roots;
    namesOnly.identify = false;
    for (const HostDisk& d : ListHostDisks(namesOnly)) {
        // The primary entries of an MBR: the extended container's true size is there.
        QByteArray mbr(512, '\0');
        const int fd = OpenForProbe(d.node);
        // A failed or short read empties the buffer, which makes hasMbr false and leaves the
        // choice to udev's entry type.
        if (fd < 0 || pread(fd, mbr.data(), 512, 0) != 512) mbr.clear();
        if (fd >= 0) ::close(fd);
        const bool hasMbr = mbr.size() == 512 && quint8(mbr[510]) == 0x55 && quint8(mbr[511]) == 0xaa;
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
            const QHash<QString, QString> udev = UdevProperties(roots, ReadSysAttribute(path + QStringLiteral("/dev")));
            const QString udevType = udev.value(QStringLiteral("ID_PART_ENTRY_TYPE"));
            if (hasMbr && p.number >= 1 && p.number <= 4) {
                // Entries are 16 bytes each from byte 446: partition 2 starts at 462, its type is
                // byte 466 and its size bytes 474 to 477.
                const auto* e = reinterpret_cast<const uchar*>(mbr.constData()) + 446 + 16 * (p.number - 1);
                const uchar type = e[4];
                p.extended = type == 0x05 || type == 0x0f || type == 0x85;
                // The size is little-endian: bytes 00 08 00 00 give 2048 sectors. The top byte is
                // widened before the shift, since a value of 0x80 or more would overflow a signed
                // int.
                if (p.extended) p.sectors = e[12] | e[13] << 8 | e[14] << 16 | quint64(e[15]) << 24;
            } else if (udevType == QLatin1String("0x5") || udevType == QLatin1String("0xf") ||
                       udevType == QLatin1String("0x85")) {
                p.extended = true;
                p.sectors = udev.value(QStringLiteral("ID_PART_ENTRY_SIZE")).toULongLong();
            }
            // An extended container holds logical partitions, not a file system of its own, so its
            // name and label stay empty.
            if (!p.extended) {
                const ProbedFileSystem fs = DescribeDevice(roots, name, byLabel);
                p.fileSystem = fs.name;
                p.label = fs.label;
            }
            own.append(p);
        }
        // The directory lists by name, which puts sda10 before sda2, and partition numbers need
        // not follow the layout on the disk.
        std::sort(own.begin(), own.end(),
                  [](const HostPartition& a, const HostPartition& b) { return a.startSector < b.startSector; });
        all += own;
    }
    return all;
}

int VolumeDiskNumber(QChar letter) {
    // A current machine answers alone: a letter it lacks, or a volume whose disk it does not have,
    // gives -1 without a look at the host.
    if (const auto machine = CurrentMachine()) {
        const MachineVolume* v = machine->VolumeByLetter(letter);
        return v && machine->Disk(v->disk) ? v->disk : -1;
    }
    for (const HostVolume& v : ListHostVolumes())
        if (v.letter == letter.toUpper()) return v.disk;
    return -1;
}

}  // namespace platform
