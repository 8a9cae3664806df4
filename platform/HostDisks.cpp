/*
 * Builds the numbered list of host disks from sysfs and fills in model, serial and firmware from
 * up to three sources. ListHostDisks sorts the kernel names, drops what is no usable disk, and
 * asks Transport, the optional IDENTIFY query, UdevProperties and ReadSysAttribute about the rest.
 * Paths come from HostRoots and no list is kept, so each call reads the system afresh.
 * HostDisksReadable takes a finished list and tries its nodes.
 */
#include "platform/HostDisks.h"

#include "platform/DeviceControl.h"
#include "platform/FileSystemProbe.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QDebug>
#include <QRegularExpression>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace platform {

QString ReadSysAttribute(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll()).trimmed();
}

namespace {

// The name settles nvme, virtio and mmc; other disks are told apart by the resolved path of their
// device link, which runs through the buses above them. A link that does not resolve gives an
// empty path and ends as "scsi".
QString Transport(const QString& sysPath, const QString& name) {
    if (name.startsWith(QLatin1String("nvme"))) return QStringLiteral("nvme");
    if (name.startsWith(QLatin1String("vd"))) return QStringLiteral("virtio");
    if (name.startsWith(QLatin1String("mmcblk"))) return QStringLiteral("mmc");
    const QString device = QFileInfo(sysPath + QStringLiteral("/device")).canonicalFilePath();
    if (device.contains(QLatin1String("/usb"))) return QStringLiteral("usb");
    if (device.contains(QLatin1String("/ata"))) return QStringLiteral("sata");
    return QStringLiteral("scsi");
}

// An IDENTIFY string: words of two bytes, each high byte first, padded with blanks.
QString IdentifyText(const uint8_t* block, int firstWord, int words) {
    QByteArray text;
    // Word w lies at bytes 2w and 2w+1, second byte first: word 10 adds byte 21, then byte 20.
    for (int w = firstWord; w < firstWord + words; ++w) {
        text += char(block[2 * w + 1]);
        text += char(block[2 * w]);
    }
    // trimmed() does not count NUL as a blank, so NUL padding has to become spaces first.
    text.replace('\0', ' ');
    return QString::fromLatin1(text).trimmed();
}

// eMMC boot areas and the replay-protected area are parts of one device, not disks.
bool IsMmcArea(const QString& name) {
    static const QRegularExpression area(QStringLiteral("^mmcblk\\d+(boot\\d+|rpmb)$"));
    return area.match(name).hasMatch();
}

}  // namespace

QHash<QString, QString> UdevProperties(const HostRoots& roots, const QString& majorMinor) {
    QHash<QString, QString> values;
    if (majorMinor.isEmpty()) return values;
    QFile f(roots.udev + QStringLiteral("/b") + majorMinor);
    if (!f.open(QIODevice::ReadOnly)) return values;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (!line.startsWith("E:")) continue;
        const int eq = line.indexOf('=');
        // Position 2 would mean an empty key. For "E:ID_MODEL=x" eq is 10 and the key is the 8
        // characters from 2; a further '=' stays in the value.
        if (eq > 2) values.insert(QString::fromUtf8(line.mid(2, eq - 2)), QString::fromUtf8(line.mid(eq + 1)));
    }
    return values;
}

bool HostDisksReadable(const QVector<HostDisk>& disks) {
    int refusal = 0;
    for (const HostDisk& d : disks) {
        const int fd = ::open(QFile::encodeName(d.node).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
        // Other errors, such as a missing node, are no refusal: if they are all that happened, the
        // answer below is still true.
        if (!refusal && (errno == EACCES || errno == EPERM)) refusal = errno;
    }
    if (!refusal) return true;
    static std::atomic<bool> said{false};
    if (said.exchange(true)) return false;
    if (geteuid() == 0)
        qWarning().noquote() << "The disks cannot be opened even as root (" + QString::fromLocal8Bit(std::strerror(refusal)) +
                                    "): this system keeps them from the program.";
    else
        qWarning().noquote() << "The disks cannot be opened: run as root or as a member of the \"disk\" group "
                                "to read S.M.A.R.T. data and sectors.";
    return false;
}

QVector<HostDisk> ListHostDisks(const HostRoots& roots) {
    QDir block(roots.sys + QStringLiteral("/block"));
    QStringList names = block.entryList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
    QCollator collator;
    // Numeric mode puts nvme2n1 before nvme10n1, which plain text order would reverse; disk
    // numbers follow this order.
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
        if (skip || IsMmcArea(name) || !QFileInfo::exists(sysPath + QStringLiteral("/device"))) continue;
        HostDisk d;
        d.name = name;
        d.node = roots.dev + QLatin1Char('/') + name;
        d.majorMinor = ReadSysAttribute(sysPath + QStringLiteral("/dev"));
        d.sysPath = sysPath;
        d.sectors = ReadSysAttribute(sysPath + QStringLiteral("/size")).toULongLong();
        // Leaving before a number is given keeps the numbering free of gaps: an empty card reader
        // takes no place.
        if (d.sectors == 0) continue;
        d.removable = ReadSysAttribute(sysPath + QStringLiteral("/removable")) == QLatin1String("1");
        d.rotational = ReadSysAttribute(sysPath + QStringLiteral("/queue/rotational")) == QLatin1String("1");
        d.readOnly = ReadSysAttribute(sysPath + QStringLiteral("/ro")) == QLatin1String("1");
        d.transport = Transport(sysPath, name);
        uint8_t identify[512] = {};
        // The tests run left to right, so a disk is queried only when asked for and on SATA.
        // Serial is words 10-19 (20 characters), firmware 23-26 (8), model 27-46 (40).
        if (roots.identify && d.transport == QLatin1String("sata") && HostAtaIdentify(d.node, identify)) {
            d.serial = IdentifyText(identify, 10, 10);
            d.firmware = IdentifyText(identify, 23, 4);
            d.model = IdentifyText(identify, 27, 20);
        }
        const QHash<QString, QString> udev = UdevProperties(roots, d.majorMinor);
        // Writes only to a field that is still empty, so the order of the calls below ranks the
        // sources. A value of blanks trims to nothing and leaves the field to the next one.
        auto fill = [](QString* field, const QString& value) {
            if (field->isEmpty()) *field = value.trimmed();
        };
        fill(&d.model, DecodeEscapes(udev.value(QStringLiteral("ID_MODEL_ENC"))));
        fill(&d.serial, udev.value(QStringLiteral("ID_SERIAL_SHORT")));
        fill(&d.firmware, udev.value(QStringLiteral("ID_REVISION")));
        fill(&d.model, ReadSysAttribute(sysPath + QStringLiteral("/device/model")));
        fill(&d.serial, ReadSysAttribute(sysPath + QStringLiteral("/device/serial")));
        fill(&d.serial, ReadSysAttribute(sysPath + QStringLiteral("/serial")));
        fill(&d.firmware, ReadSysAttribute(sysPath + QStringLiteral("/device/firmware_rev")));
        fill(&d.firmware, ReadSysAttribute(sysPath + QStringLiteral("/device/rev")));
        // Taken before the append, so a disk's number is also its index in the list.
        d.number = disks.size();
        disks.append(d);
    }
    return disks;
}

}  // namespace platform
