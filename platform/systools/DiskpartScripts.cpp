#include "platform/systools/DiskpartScripts.h"

#include "platform/DiskUse.h"
#include "platform/DriveMap.h"
#include "platform/HostDisks.h"
#include "platform/Machine.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

QString VdsError(const QString& text) {
    return QStringLiteral("\r\nVirtual Disk Service error:\r\n") + text + QStringLiteral("\r\n");
}

QString Errno() { return QString::fromLocal8Bit(std::strerror(errno)); }

// The selected disk, open for writing.
struct WritableDisk {
    std::unique_ptr<platform::DriveHandle> handle;
    quint64 sectorSize = 512;
    quint64 sectors = 0;
    int claim = -1;   // host: an exclusive open, which the kernel grants only while nothing uses the disk

    WritableDisk() = default;
    WritableDisk(const WritableDisk&) = delete;
    WritableDisk& operator=(const WritableDisk&) = delete;
    ~WritableDisk() {
        if (claim >= 0) ::close(claim);
    }

    bool Read(quint64 sector, QByteArray* data) {
        data->resize(int(sectorSize));
        return handle->Read(sector * sectorSize, data->data(), sectorSize);
    }
    bool Write(quint64 sector, const QByteArray& data) {
        return handle->Write(sector * sectorSize, data.constData(), size_t(data.size()));
    }
    bool Zero(quint64 first, quint64 count) {
        const QByteArray zeros(int(count * sectorSize), '\0');
        return Write(first, zeros);
    }
};

// Opens disk n for writing over it, unless it is the system disk or in use. Null, with diskpart's
// answer appended to `output`, when it may not or cannot be opened.
std::unique_ptr<WritableDisk> OpenForWriting(int n, QString* output) {
    const QString busy = platform::DiskBusyReason(n);
    if (!busy.isEmpty()) {
        *output += VdsError(QStringLiteral("The disk cannot be changed: %1.").arg(busy));
        return nullptr;
    }
    platform::DriveTarget target;
    if (!platform::ResolveDisk(n, &target)) {
        *output += VdsError(QStringLiteral("The disk cannot be found."));
        return nullptr;
    }
    std::unique_ptr<WritableDisk> disk(new WritableDisk);
    if (target.kind == platform::DriveKindOnHost::HostDisk) {
        disk->claim = ::open(QFile::encodeName(target.path).constData(), O_RDONLY | O_EXCL | O_CLOEXEC);
        if (disk->claim < 0) {
            *output += VdsError(QStringLiteral("The disk is in use: %1.").arg(Errno()));
            return nullptr;
        }
    }
    disk->handle = platform::DriveHandle::Open(target, platform::DriveAccess::ReadWrite);
    if (!disk->handle) {
        *output += VdsError(QStringLiteral("The disk cannot be opened: %1.").arg(Errno()));
        return nullptr;
    }
    int logical = 0;
    if (target.kind == platform::DriveKindOnHost::HostDisk && ioctl(disk->handle->Fd(), BLKSSZGET, &logical) == 0 &&
        logical >= 512 && logical <= 65536)
        disk->sectorSize = quint64(logical);
    disk->sectors = disk->handle->Size() / disk->sectorSize;
    if (disk->sectors < 68) {
        *output += VdsError(QStringLiteral("The disk is too small."));
        return nullptr;
    }
    return disk;
}

bool HasSignature(const QByteArray& s) { return uchar(s[510]) == 0x55 && uchar(s[511]) == 0xAA; }
bool HasEntries(const QByteArray& s) {
    for (int k = 0; k < 4; ++k)
        if (s[446 + 16 * k + 4] != 0) return true;
    return false;
}
bool HasType(const QByteArray& s, uchar type) {
    for (int k = 0; k < 4; ++k)
        if (uchar(s[446 + 16 * k + 4]) == type) return true;
    return false;
}
bool IsGptHeader(const QByteArray& s) { return s.startsWith("EFI PART"); }

void PutBytes(QByteArray& s, int at, std::initializer_list<uchar> bytes) {
    for (const uchar b : bytes) s[at++] = char(b);
}
void PutLe32(QByteArray& s, int at, quint32 v) { PutBytes(s, at, {uchar(v), uchar(v >> 8), uchar(v >> 16), uchar(v >> 24)}); }

const QString kWriteFailed = QStringLiteral("The disk could not be written: %1.");

int Online(int, QString* output) {
    *output += QStringLiteral("\r\nDiskPart successfully onlined the selected disk.\r\n");
    return 1;
}

// Zeroes the MBR and the primary GPT (sectors 0-33) and, on a GPT disk, the backup GPT (the last 33).
int Clean(int n, QString* output) {
    auto disk = OpenForWriting(n, output);
    if (!disk) return 0;
    // A table that cannot be read is taken for a GPT: both ends are wiped.
    QByteArray mbr, primary, backup;
    const bool gpt = !disk->Read(0, &mbr) || !disk->Read(1, &primary) || !disk->Read(disk->sectors - 1, &backup) ||
                     IsGptHeader(primary) || IsGptHeader(backup) || (HasSignature(mbr) && HasType(mbr, 0xEE));
    if (!disk->Zero(0, 34) || (gpt && !disk->Zero(disk->sectors - 33, 33))) {
        *output += VdsError(kWriteFailed.arg(Errno()));
        return 0;
    }
    *output += QStringLiteral("\r\nDiskPart succeeded in cleaning the disk.\r\n");
    return 1;
}

// Sector 0 and 1 of a disk without a partition table; false, with the answer, otherwise.
bool ReadEmptyLayout(WritableDisk& disk, QByteArray* mbr, QString* output) {
    QByteArray header;
    if (!disk.Read(0, mbr) || !disk.Read(1, &header)) {
        *output += VdsError(QStringLiteral("The disk could not be read: %1.").arg(Errno()));
        return false;
    }
    if ((HasSignature(*mbr) && HasEntries(*mbr)) || IsGptHeader(header)) {
        *output += VdsError(QStringLiteral("The specified disk is not empty. Clean it first."));
        return false;
    }
    return true;
}

// An empty MBR: no entries, the boot signature.
int ConvertMbr(int n, QString* output) {
    auto disk = OpenForWriting(n, output);
    QByteArray mbr;
    if (!disk || !ReadEmptyLayout(*disk, &mbr, output)) return 0;
    QByteArray empty(int(disk->sectorSize), '\0');
    PutBytes(empty, 510, {0x55, 0xAA});
    if (!disk->Write(0, empty)) {
        *output += VdsError(kWriteFailed.arg(Errno()));
        return 0;
    }
    *output += QStringLiteral("\r\nDiskPart successfully converted the selected disk to MBR format.\r\n");
    return 1;
}

// One primary entry of type 0x07 from 1 MiB (sector 2048) to the end of the disk, as far as the
// MBR's 32-bit sector count reaches. Only on an empty MBR.
int CreatePrimary(int n, QString* output) {
    auto disk = OpenForWriting(n, output);
    QByteArray mbr;
    if (!disk || !ReadEmptyLayout(*disk, &mbr, output)) return 0;
    if (!HasSignature(mbr)) {
        *output += VdsError(QStringLiteral("The disk is not initialized. Convert it to MBR first."));
        return 0;
    }
    const quint64 start = (1u << 20) / disk->sectorSize;
    const quint64 count = qMin<quint64>(disk->sectors - start, 0xFFFFFFFFu);
    // Not bootable, type 0x07; both CHS addresses beyond the reach of CHS addressing.
    PutBytes(mbr, 446, {0x00, 0xFE, 0xFF, 0xFF, 0x07, 0xFE, 0xFF, 0xFF});
    PutLe32(mbr, 446 + 8, quint32(start));
    PutLe32(mbr, 446 + 12, quint32(count));
    if (!disk->Write(0, mbr)) {
        *output += VdsError(kWriteFailed.arg(Errno()));
        return 0;
    }
    *output += QStringLiteral("\r\nDiskPart succeeded in creating the specified partition.\r\n");
    return 1;
}

// Makes the system read the partition table again: the selected disk, or every host disk that is
// not in use. A machine file's disks have nothing to re-read.
int Rescan(int n, QString* output) {
    *output += QStringLiteral("\r\nPlease wait while DiskPart scans your configuration...\r\n");
    if (!platform::OnMachineFile()) {
        const QVector<platform::HostDisk> disks = platform::ListHostDisks();
        for (const platform::HostDisk& d : disks) {
            if (n >= 0 ? d.number != n : !platform::DiskBusyReason(d.number).isEmpty()) continue;
            const int fd = ::open(QFile::encodeName(d.node).constData(), O_RDONLY | O_CLOEXEC);
            const bool ok = fd >= 0 && ioctl(fd, BLKRRPART) == 0;
            const QString why = Errno();
            if (fd >= 0) ::close(fd);
            if (!ok) {
                *output += VdsError(QStringLiteral("The partition table of disk %1 could not be read again: %2.")
                                        .arg(d.number)
                                        .arg(why));
                return 0;
            }
        }
    }
    *output += QStringLiteral("\r\nDiskPart has finished scanning your configuration.\r\n");
    return 1;
}

const struct {
    const char* command;
    int (*run)(int disk, QString* output);
    bool needsDisk;
} kCommands[] = {
    {"online disk", Online, true},
    {"clean", Clean, true},
    {"convert mbr", ConvertMbr, true},
    {"create partition primary", CreatePrimary, true},
    {"rescan", Rescan, false},
};

}  // namespace

int RunDiskpartScriptCommand(const QString& command, int selected, QString* output) {
    for (const auto& c : kCommands) {
        if (command != QLatin1String(c.command)) continue;
        if (c.needsDisk && selected < 0) {
            *output += QStringLiteral("\r\nThere is no disk selected.\r\nPlease select a disk and try again.\r\n");
            return 0;
        }
        return c.run(selected, output);
    }
    return -1;
}
