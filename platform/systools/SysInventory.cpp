#include "platform/systools/SysInventory.h"

#include "platform/HostDisks.h"
#include "platform/HostVolumes.h"
#include "platform/Machine.h"

#include <QFile>
#include <QHash>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

// The model words as the system's disk driver names the device.
QString DriverModel(const QString& model, const QString& interfaceType) {
    if (interfaceType == QLatin1String("USB")) return model + QStringLiteral(" USB Device");
    return model + QStringLiteral(" ATA Device");
}

// On the host the suffix follows the bus: ATA and SATA disks, USB disks, and none for NVMe,
// virtio, MMC or SCSI disks, whose driver reports the model alone.
QString HostDriverModel(const QString& model, const QString& transport) {
    if (transport == QLatin1String("usb")) return model + QStringLiteral(" USB Device");
    if (transport == QLatin1String("sata") || transport == QLatin1String("ata")) return model + QStringLiteral(" ATA Device");
    return model;
}

QString MbrTypeName(unsigned type) {
    switch (type) {
    case 0x01: return QStringLiteral("12-bit FAT");
    case 0x04: return QStringLiteral("16-bit FAT");
    case 0x05: return QStringLiteral("Extended Partition");
    case 0x06: return QStringLiteral("MS-DOS V4 Huge");
    case 0x07: return QStringLiteral("Installable File System");
    case 0x0b: case 0x0c: case 0x0e: return QStringLiteral("Win95 w/Extended Int 13");
    case 0x0f: return QStringLiteral("Extended w/Extended Int 13");
    default: return QStringLiteral("Unknown");
    }
}

// The "type" of a machine-file volume: "efi" | "basic" | "linux" on GPT, "0x07" etc. on MBR.
QString MachineTypeName(const QString& type, bool gpt) {
    if (type == QLatin1String("efi")) return QStringLiteral("GPT: System");
    if (type == QLatin1String("basic")) return QStringLiteral("GPT: Basic Data");
    if (type == QLatin1String("linux")) return QStringLiteral("GPT: Unknown");
    if (type == QLatin1String("msr")) return QStringLiteral("GPT: Reserved");
    if (type.startsWith(QLatin1String("0x"))) {
        bool ok = false;
        const unsigned code = type.mid(2).toUInt(&ok, 16);
        if (ok) return MbrTypeName(code);
    }
    return gpt ? QStringLiteral("GPT: Basic Data") : QStringLiteral("Installable File System");
}

// Entries of a partition table that hold no volume: the extended container, the reserved partition.
bool IsContainerType(const QString& type) {
    return type.startsWith(QLatin1String("Extended")) || type == QLatin1String("GPT: Reserved");
}

quint32 Le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | quint32(p[3]) << 24; }
quint64 Le64(const unsigned char* p) { return Le32(p) | quint64(Le32(p + 4)) << 32; }

bool ReadAt(int fd, quint64 offset, unsigned char* buf, size_t n) {
    return pread(fd, buf, n, off_t(offset)) == ssize_t(n);
}

QString GuidText(const unsigned char* g) {
    return QStringLiteral("%1-%2-%3-%4-%5")
        .arg(Le32(g), 8, 16, QLatin1Char('0'))
        .arg(g[4] | g[5] << 8, 4, 16, QLatin1Char('0'))
        .arg(g[6] | g[7] << 8, 4, 16, QLatin1Char('0'))
        .arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(g + 8), 2).toHex()))
        .arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(g + 10), 6).toHex()))
        .toUpper();
}

// Partition types of a host disk, read from its partition table: partition number -> type name;
// `diskId` gets the MBR signature or the GPT disk GUID.
QHash<int, QString> ReadPartitionTypes(const platform::HostDisk& disk, bool* gpt, QString* diskId) {
    QHash<int, QString> types;
    *gpt = false;
    const int fd = ::open(QFile::encodeName(disk.node).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return types;
    quint64 lbs = platform::ReadSysAttribute(disk.sysPath + QStringLiteral("/queue/logical_block_size")).toULongLong();
    if (lbs < 512 || lbs > 65536) lbs = 512;
    unsigned char mbr[512];
    if (ReadAt(fd, 0, mbr, 512) && mbr[510] == 0x55 && mbr[511] == 0xaa) {
        bool protective = false;
        for (int i = 0; i < 4; ++i) protective = protective || mbr[446 + 16 * i + 4] == 0xee;
        unsigned char header[92];
        if (protective && ReadAt(fd, lbs, header, sizeof header) && std::memcmp(header, "EFI PART", 8) == 0) {
            *gpt = true;
            *diskId = QLatin1Char('{') + GuidText(header + 56) + QLatin1Char('}');
            static const unsigned char reserved[16] = {0x16, 0xe3, 0xc9, 0xe3, 0x5c, 0x0b, 0xb8, 0x4d,
                                                       0x81, 0x7d, 0xf9, 0x2d, 0xf0, 0x02, 0x15, 0xae};
            static const unsigned char efi[16] = {0x28, 0x73, 0x2a, 0xc1, 0x1f, 0xf8, 0xd2, 0x11,
                                                  0xba, 0x4b, 0x00, 0xa0, 0xc9, 0x3e, 0xc9, 0x3b};
            static const unsigned char basic[16] = {0xa2, 0xa0, 0xd0, 0xeb, 0xe5, 0xb9, 0x33, 0x44,
                                                    0x87, 0xc0, 0x68, 0xb6, 0xb7, 0x26, 0x99, 0xc7};
            const quint64 first = Le64(header + 72);
            const quint32 count = std::min<quint32>(Le32(header + 80), 256);
            const quint32 size = Le32(header + 84);
            if (size >= 128 && size <= 4096) {
                QByteArray entries(int(count * size), '\0');
                if (ReadAt(fd, first * lbs, reinterpret_cast<unsigned char*>(entries.data()), size_t(entries.size()))) {
                    for (quint32 i = 0; i < count; ++i) {
                        const unsigned char* e = reinterpret_cast<const unsigned char*>(entries.constData()) + i * size;
                        if (std::all_of(e, e + 16, [](unsigned char c) { return c == 0; })) continue;
                        types.insert(int(i + 1), std::memcmp(e, efi, 16) == 0        ? QStringLiteral("GPT: System")
                                                 : std::memcmp(e, basic, 16) == 0    ? QStringLiteral("GPT: Basic Data")
                                                 : std::memcmp(e, reserved, 16) == 0 ? QStringLiteral("GPT: Reserved")
                                                                                     : QStringLiteral("GPT: Unknown"));
                    }
                }
            }
        } else {
            *diskId = QString::number(Le32(mbr + 440), 16).toUpper().rightJustified(8, QLatin1Char('0'));
            quint64 extended = 0;
            for (int i = 0; i < 4; ++i) {
                const unsigned type = mbr[446 + 16 * i + 4];
                if (type == 0) continue;
                types.insert(i + 1, MbrTypeName(type));
                if (type == 0x05 || type == 0x0f || type == 0x85) extended = Le32(mbr + 446 + 16 * i + 8);
            }
            // Logical drives: the chain of extended boot records, numbered from 5.
            quint64 ebr = extended;
            for (int number = 5; extended && ebr && number < 64; ++number) {
                unsigned char sector[512];
                if (!ReadAt(fd, ebr * 512, sector, 512) || sector[510] != 0x55 || sector[511] != 0xaa) break;
                types.insert(number, MbrTypeName(sector[446 + 4]));
                const quint64 next = Le32(sector + 446 + 16 + 8);
                ebr = sector[446 + 16 + 4] ? extended + next : 0;
            }
        }
    }
    ::close(fd);
    return types;
}

SysComputer FromMachine(const platform::Machine& m) {
    SysComputer c;
    for (const platform::MachineDisk& d : m.disks) {
        SysDisk s;
        s.index = d.number;
        s.plainModel = d.model;
        const QString wmiModel = d.raw.value(QStringLiteral("wmiModel")).toString();
        s.model = wmiModel.isEmpty() ? DriverModel(d.model, d.interfaceType) : wmiModel;
        s.interfaceType = d.interfaceType;
        s.status = d.status;
        s.mediaType = d.mediaType;
        s.busType = d.interfaceType == QLatin1String("USB") ? QStringLiteral("USB")
                    : d.interfaceType == QLatin1String("SCSI") ? QStringLiteral("NVMe") : QStringLiteral("SATA");
        s.boot = d.boot;
        s.removable = d.removable;
        s.gpt = d.raw.value(QStringLiteral("scheme")).toString() == QLatin1String("gpt");
        s.bytes = d.sectors * 512;
        c.disks.append(s);
    }
    for (const SysDisk& d : c.disks) {
        QVector<const platform::MachineVolume*> own;
        for (const platform::MachineVolume& v : m.volumes)
            if (v.disk == d.index) own.append(&v);
        std::stable_sort(own.begin(), own.end(), [](auto* a, auto* b) { return a->startSector < b->startSector; });
        int k = 0;
        for (const platform::MachineVolume* v : own) {
            SysPartition p;
            p.disk = d.index;
            p.indexOnDisk = k++;
            p.startSector = v->startSector;
            p.bytes = v->sectors * 512;
            p.type = MachineTypeName(v->raw.value(QStringLiteral("type")).toString(), d.gpt);
            p.container = IsContainerType(p.type);
            p.letter = v->letter;
            p.fileSystem = v->fileSystem;
            p.label = v->label;
            c.partitions.append(p);
        }
    }
    QChar bootLetter;
    for (const SysDisk& d : c.disks) {
        if (!d.boot || !bootLetter.isNull()) continue;
        for (const platform::MachineVolume& v : m.volumes)
            if (v.disk == d.index && !v.letter.isNull() && (bootLetter.isNull() || v.letter == QLatin1Char('C')))
                bootLetter = v.letter;
    }
    for (const platform::MachineVolume& v : m.volumes) {
        if (v.letter.isNull()) continue;
        SysVolume s;
        s.letter = v.letter;
        s.disk = m.Disk(v.disk) ? v.disk : -1;
        s.fileSystem = v.fileSystem;
        s.label = v.label;
        s.sizeBytes = v.sectors * 512;
        s.freeBytes = v.freeBytes;
        s.encrypted = v.encrypted;
        s.bootVolume = v.letter == bootLetter;
        c.volumes.append(s);
    }
    std::sort(c.volumes.begin(), c.volumes.end(), [](const SysVolume& a, const SysVolume& b) { return a.letter < b.letter; });
    return c;
}

SysComputer FromHost() {
    SysComputer c;
    const QVector<platform::HostDisk> disks = platform::ListHostDisks();
    const QVector<platform::HostVolume> volumes = platform::ListHostVolumes();
    int bootDisk = -1;
    for (const platform::HostVolume& v : volumes)
        if (v.letter == QLatin1Char('C')) bootDisk = v.disk;

    QHash<int, QHash<int, QString>> types;
    for (const platform::HostDisk& d : disks) {
        SysDisk s;
        s.index = d.number;
        s.plainModel = d.model.isEmpty() ? QStringLiteral("Disk ") + d.name : d.model;
        s.interfaceType = d.transport == QLatin1String("usb")                                     ? QStringLiteral("USB")
                          : d.transport == QLatin1String("sata") || d.transport == QLatin1String("ata") ? QStringLiteral("IDE")
                                                                                                  : QStringLiteral("SCSI");
        s.model = HostDriverModel(s.plainModel, d.transport);
        s.readOnly = d.readOnly;
        const QString state = platform::ReadSysAttribute(d.sysPath + QStringLiteral("/device/state"));
        s.status = state.isEmpty() || state == QLatin1String("running") || state == QLatin1String("live")
                       ? QStringLiteral("OK") : QStringLiteral("Error");
        s.mediaType = d.transport == QLatin1String("usb") ? QStringLiteral("Unspecified")
                      : d.rotational                      ? QStringLiteral("HDD") : QStringLiteral("SSD");
        s.busType = d.transport == QLatin1String("usb")    ? QStringLiteral("USB")
                    : d.transport == QLatin1String("nvme") ? QStringLiteral("NVMe")
                    : d.transport == QLatin1String("sata") ? QStringLiteral("SATA") : QStringLiteral("SCSI");
        s.boot = d.number == bootDisk;
        s.removable = d.removable;
        s.bytes = d.sectors * 512;
        bool gpt = false;
        types.insert(d.number, ReadPartitionTypes(d, &gpt, &s.diskId));
        s.gpt = gpt;
        c.disks.append(s);
    }
    QHash<int, int> perDisk;
    for (const platform::HostPartition& p : platform::ListHostPartitions()) {
        SysPartition s;
        s.disk = p.disk;
        s.indexOnDisk = perDisk[p.disk]++;
        s.startSector = p.startSector;
        s.bytes = p.sectors * 512;
        s.type = types.value(p.disk).value(p.number, p.extended ? QStringLiteral("Extended Partition")
                                                                : QStringLiteral("Unknown"));
        s.container = p.extended || IsContainerType(s.type);
        s.fileSystem = p.fileSystem;
        s.label = p.label;
        for (const platform::HostVolume& v : volumes) {
            if (v.partition != p.name) continue;
            s.letter = v.letter;
            s.fileSystem = v.fileSystem;
            s.label = v.label;
        }
        c.partitions.append(s);
    }
    for (const platform::HostVolume& v : volumes) {
        SysVolume s;
        s.letter = v.letter;
        s.disk = v.disk;
        s.fileSystem = v.fileSystem;
        s.label = v.label;
        s.sizeBytes = v.sizeBytes;
        s.freeBytes = v.freeBytes;
        s.encrypted = v.encrypted;
        s.bootVolume = v.letter == QLatin1Char('C');
        s.wholeDisk = v.disk >= 0 && v.partition.isEmpty();
        c.volumes.append(s);
    }
    return c;
}

}  // namespace

SysComputer CurrentComputer() {
    if (const auto machine = platform::CurrentMachine()) return FromMachine(*machine);
    return FromHost();
}

QString DiskpartSize(quint64 bytes) {
    static const char* const units[] = {"B", "KB", "MB", "GB"};
    int unit = 0;
    quint64 value = bytes;
    while (unit < 3 && value >= 1024 * 10) {
        value /= 1024;
        ++unit;
    }
    return QStringLiteral("%1 %2").arg(value).arg(QLatin1String(units[unit]));
}
