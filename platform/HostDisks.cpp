#include "platform/HostDisks.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace platform {

QString ReadSysAttribute(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll()).trimmed();
}

namespace {

QString Transport(const QString& sysPath, const QString& name) {
    if (name.startsWith(QLatin1String("nvme"))) return QStringLiteral("nvme");
    if (name.startsWith(QLatin1String("vd"))) return QStringLiteral("virtio");
    if (name.startsWith(QLatin1String("mmcblk"))) return QStringLiteral("mmc");
    const QString device = QFileInfo(sysPath + QStringLiteral("/device")).canonicalFilePath();
    if (device.contains(QLatin1String("/usb"))) return QStringLiteral("usb");
    if (device.contains(QLatin1String("/ata"))) return QStringLiteral("sata");
    return QStringLiteral("scsi");
}

}  // namespace

QVector<HostDisk> ListHostDisks(const QString& sysRoot) {
    QDir block(sysRoot + QStringLiteral("/block"));
    QStringList names = block.entryList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
    QCollator collator;
    collator.setNumericMode(true);
    std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
    QVector<HostDisk> disks;
    for (const QString& name : names) {
        static const char* const skipped[] = {"loop", "ram", "zram", "dm-", "md", "sr", "fd", "nbd"};
        bool skip = false;
        for (const char* s : skipped) skip = skip || name.startsWith(QLatin1String(s));
        const QString sysPath = block.absoluteFilePath(name);
        if (skip || !QFileInfo::exists(sysPath + QStringLiteral("/device"))) continue;
        HostDisk d;
        d.name = name;
        d.node = QStringLiteral("/dev/") + name;
        d.sysPath = sysPath;
        d.sectors = ReadSysAttribute(sysPath + QStringLiteral("/size")).toULongLong();
        if (d.sectors == 0) continue;
        d.removable = ReadSysAttribute(sysPath + QStringLiteral("/removable")) == QLatin1String("1");
        d.rotational = ReadSysAttribute(sysPath + QStringLiteral("/queue/rotational")) == QLatin1String("1");
        d.model = ReadSysAttribute(sysPath + QStringLiteral("/device/model"));
        d.serial = ReadSysAttribute(sysPath + QStringLiteral("/device/serial"));
        if (d.serial.isEmpty()) d.serial = ReadSysAttribute(sysPath + QStringLiteral("/serial"));
        d.firmware = ReadSysAttribute(sysPath + QStringLiteral("/device/firmware_rev"));
        if (d.firmware.isEmpty()) d.firmware = ReadSysAttribute(sysPath + QStringLiteral("/device/rev"));
        d.transport = Transport(sysPath, name);
        d.number = disks.size();
        disks.append(d);
    }
    return disks;
}

}  // namespace platform
