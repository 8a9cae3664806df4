/*
 * Builds a SysComputer snapshot from one of two sources and words byte counts for diskpart.
 * CurrentComputer picks the source: a machine file goes through FromMachine, otherwise FromHost
 * queries the host's disk, volume and partition listings. Both fill the disks first, because the
 * partitions need facts gathered per disk (the GPT flag or the type names of its table), and both
 * turn disk and partition sectors into bytes at 512 per sector. The small helpers before them
 * translate models and partition types into Windows wording. Nothing is kept here between calls,
 * so each call builds a new snapshot.
 */
#include "platform/systools/SysInventory.h"

#include "platform/HostDisks.h"
#include "platform/HostVolumes.h"
#include "platform/Machine.h"
#include "platform/PartitionTable.h"

#include <QFile>
#include <QHash>


#include <algorithm>
#include <cstring>

namespace {

// The model words as the system's disk driver names the device.
QString DriverModel(const QString& model, const QString& interfaceType) {
    // Only USB is told apart: any other interface, "SCSI" included, gets the ATA suffix. A machine
    // file that needs different words gives "wmiModel", which FromMachine takes in place of this
    // result.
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

// The "type" of a machine-file volume: "efi" | "basic" | "linux" on GPT, "0x07" etc. on MBR.
QString MachineTypeName(const QString& type, bool gpt) {
    if (type == QLatin1String("efi")) return QStringLiteral("GPT: System");
    if (type == QLatin1String("basic")) return QStringLiteral("GPT: Basic Data");
    if (type == QLatin1String("linux")) return QStringLiteral("GPT: Unknown");
    if (type == QLatin1String("msr")) return QStringLiteral("GPT: Reserved");
    // The digits after "0x" are read in base 16, so "0x07" asks MbrTypeName for 7. A code that
    // does not parse falls through to the default of the disk's scheme, as an empty or unlisted
    // type does.
    if (type.startsWith(QLatin1String("0x"))) {
        bool ok = false;
        const unsigned code = type.mid(2).toUInt(&ok, 16);
        if (ok) return platform::MbrTypeName(code);
    }
    return gpt ? QStringLiteral("GPT: Basic Data") : QStringLiteral("Installable File System");
}

// Entries of a partition table that hold no volume: the extended container, the reserved partition.
bool IsContainerType(const QString& type) {
    return type.startsWith(QLatin1String("Extended")) || type == QLatin1String("GPT: Reserved");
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
        // The interface "SCSI" of a machine file is reported as an NVMe bus, and whatever is
        // neither USB nor SCSI, such as "IDE", as SATA.
        s.busType = d.interfaceType == QLatin1String("USB") ? QStringLiteral("USB")
                    : d.interfaceType == QLatin1String("SCSI") ? QStringLiteral("NVMe") : QStringLiteral("SATA");
        s.boot = d.boot;
        s.removable = d.removable;
        s.gpt = d.raw.value(QStringLiteral("scheme")).toString() == QLatin1String("gpt");
        s.bytes = d.sectors * 512;
        c.disks.append(s);
    }
    // This needs a second pass over the finished disks, as the type name of a partition depends on
    // the gpt flag of its disk. A volume whose disk is not in the list gets no partition here.
    for (const SysDisk& d : c.disks) {
        QVector<const platform::MachineVolume*> own;
        for (const platform::MachineVolume& v : m.volumes)
            if (v.disk == d.index) own.append(&v);
        // indexOnDisk comes from this order, not from the order in the file: volumes listed with
        // start sectors 1050624 and 2048 become partitions 1 and 0. The stable sort keeps file
        // order for equal starts.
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
    // The first boot disk that has a lettered volume decides. Its first letter is taken and gives
    // way only to C, so D, C, E yields C and D, E yields D. With no such disk the letter stays
    // null and no volume is marked, since unlettered ones are skipped below.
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
        // A disk number that m.Disk does not find becomes -1, the header's value for a volume on
        // no listed disk.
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
    platform::HostRoots withIdentify;
    withIdentify.identify = true;
    const QVector<platform::HostDisk> disks = platform::ListHostDisks(withIdentify);
    const QVector<platform::HostVolume> volumes = platform::ListHostVolumes();
    // The disk that holds volume C counts as the boot disk. Without a C the number stays -1.
    int bootDisk = -1;
    for (const platform::HostVolume& v : volumes)
        if (v.letter == QLatin1Char('C')) bootDisk = v.disk;

    // Type names by disk number, then by partition number; filled while the disks are read and
    // looked up in the partition loop.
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
        // An empty state counts as "OK", so a disk for which no state is read is not reported as
        // failed.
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
        const platform::PartitionTable table = platform::ReadPartitionTable(d.node, d.sysPath);
        types.insert(d.number, table.types);
        s.gpt = table.gpt;
        s.diskId = table.diskId;
        c.disks.append(s);
    }
    QHash<int, int> perDisk;
    for (const platform::HostPartition& p : platform::ListHostPartitions()) {
        SysPartition s;
        s.disk = p.disk;
        // A disk seen for the first time starts at 0 in the hash. The index follows the order of
        // ListHostPartitions; nothing is sorted here.
        s.indexOnDisk = perDisk[p.disk]++;
        s.startSector = p.startSector;
        s.bytes = p.sectors * 512;
        // A disk or partition number missing from the table's types ends in the fallback, which
        // still tells an extended partition from an unknown one.
        s.type = types.value(p.disk).value(p.number, p.extended ? QStringLiteral("Extended Partition")
                                                                : QStringLiteral("Unknown"));
        s.container = p.extended || IsContainerType(s.type);
        s.fileSystem = p.fileSystem;
        s.label = p.label;
        for (const platform::HostVolume& v : volumes) {
            // Joined by partition name. A match replaces the file system and label taken from the
            // partition itself; without one those stay and the letter remains null.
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
        // On a known disk but with no partition name, so the file system lies directly on the
        // disk.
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

// Moves to the next unit only from 10240 upwards and drops the remainder at each step. 8589934592
// bytes become 8388608 KB, then 8192 MB, and stay "8192 MB"; 512110190592 bytes end as "476 GB".
// GB is the last unit, so larger disks just show more of them.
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
