/*
 * Answers queries for three WMI classes by turning a fresh SysComputer into rows of text.
 * LoadWmiClass fills the property names, the numeric ones and one hash per disk, volume or
 * partition; Canonical then maps a caller's spelling to the one used as hash key. The row keys
 * must match the names in properties exactly, because the hash lookup respects letter case and an
 * absent key reads as an empty cell.
 */
#include "platform/systools/WmiClasses.h"

#include "platform/systools/SysInventory.h"

QString WmiClass::Canonical(const QString& name) const {
    for (const QString& p : properties)
        if (p.compare(name, Qt::CaseInsensitive) == 0) return p;
    return QString();
}

// The result is reset before the name is compared, so an unknown class leaves it empty. Only full
// class names match, in any letter case; RunWmic translates its aliases beforehand.
bool LoadWmiClass(const QString& className, WmiClass* out) {
    const QString name = className.toLower();
    *out = WmiClass();
    if (name == QLatin1String("win32_diskdrive")) {
        out->properties = QStringList{"Caption", "Index", "InterfaceType", "MediaType", "Model", "Size", "Status"};
        out->numeric = QStringList{"Index", "Size"};
        for (const SysDisk& d : CurrentComputer().disks) {
            out->rows.append({{"Caption", d.model},
                              {"Index", QString::number(d.index)},
                              {"InterfaceType", d.interfaceType},
                              {"MediaType", d.removable ? "Removable Media" : "Fixed hard disk media"},
                              {"Model", d.model},
                              {"Size", QString::number(d.bytes)},
                              {"Status", d.status}});
        }
        return true;
    }
    if (name == QLatin1String("win32_logicaldisk")) {
        out->properties = QStringList{"Caption", "DeviceID", "FileSystem", "FreeSpace", "Size", "VolumeName"};
        out->numeric = QStringList{"FreeSpace", "Size"};
        for (const SysVolume& v : CurrentComputer().volumes) {
            const QString caption = QString(v.letter) + QLatin1Char(':');
            out->rows.append({{"Caption", caption},
                              {"DeviceID", caption},
                              {"FileSystem", v.fileSystem},
                              {"FreeSpace", QString::number(v.freeBytes)},
                              {"Size", QString::number(v.sizeBytes)},
                              {"VolumeName", v.label}});
        }
        return true;
    }
    if (name == QLatin1String("win32_diskpartition")) {
        out->properties = QStringList{"DiskIndex", "Index", "Name", "Size", "StartingOffset", "Type"};
        out->numeric = QStringList{"DiskIndex", "Index", "Size", "StartingOffset"};
        // Container entries are listed too, with no filter on p.container. The offset is in bytes:
        // start sector 2048 gives 1048576.
        for (const SysPartition& p : CurrentComputer().partitions) {
            out->rows.append({{"DiskIndex", QString::number(p.disk)},
                              {"Index", QString::number(p.indexOnDisk)},
                              {"Name", QStringLiteral("Disk #%1, Partition #%2").arg(p.disk).arg(p.indexOnDisk)},
                              {"Size", QString::number(p.bytes)},
                              {"StartingOffset", QString::number(p.startSector * 512)},
                              {"Type", p.type}});
        }
        return true;
    }
    return false;
}
