#include "platform/DriveMap.h"

#include "platform/HostDisks.h"
#include "platform/HostVolumes.h"
#include "platform/Machine.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool ResolveDisk(int n, DriveTarget* target) {
    if (n < 0) return false;
    DriveTarget t;
    t.diskNumber = n;
    if (auto m = CurrentMachine()) {
        const MachineDisk* d = m->Disk(n);
        if (!d || d->image.isEmpty()) return false;
        t.kind = DriveKindOnHost::MachineDisk;
        t.path = d->image;
        t.length = d->sectors * 512;
        t.removable = d->removable;
        t.badSectors = d->badSectors;
        t.machine = m;
    } else {
        const QVector<HostDisk> disks = ListHostDisks();
        if (n >= disks.size()) return false;
        t.kind = DriveKindOnHost::HostDisk;
        t.path = disks[n].node;
        t.removable = disks[n].removable;
    }
    *target = t;
    return true;
}

bool ResolveVolume(QChar letter, DriveTarget* target) {
    letter = letter.toUpper();
    if (letter < QLatin1Char('A') || letter > QLatin1Char('Z')) return false;
    DriveTarget t;
    t.letter = letter;
    if (auto m = CurrentMachine()) {
        const MachineVolume* v = m->VolumeByLetter(letter);
        const MachineDisk* d = v ? m->Disk(v->disk) : nullptr;
        if (!d || d->image.isEmpty()) return false;
        t.kind = DriveKindOnHost::MachineVolume;
        t.path = d->image;
        t.offset = v->startSector * 512;
        t.length = v->sectors * 512;
        t.diskNumber = v->disk;
        t.removable = d->removable;
        t.badSectors = d->badSectors;
        t.machine = m;
    } else {
        for (const HostVolume& v : ListHostVolumes()) {
            if (v.letter != letter) continue;
            if (v.device.isEmpty()) return false;
            t.kind = DriveKindOnHost::HostVolume;
            t.path = QStringLiteral("/dev/") + v.device;
            t.diskNumber = v.disk;
            const QVector<HostDisk> disks = ListHostDisks();
            if (v.disk >= 0 && v.disk < disks.size()) t.removable = disks[v.disk].removable;
            *target = t;
            return true;
        }
        return false;
    }
    *target = t;
    return true;
}

std::unique_ptr<DriveHandle> DriveHandle::Open(const DriveTarget& target, DriveAccess access) {
    // Non-blocking, so that a FIFO put in an image's place cannot hold the open; the type is checked
    // on the descriptor and blocking transfers are restored for a disk or an image.
    const int flags = (access == DriveAccess::ReadWrite ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NONBLOCK;
    const int fd = ::open(QFile::encodeName(target.path).constData(), flags);
    if (fd < 0) return nullptr;
    struct stat st;
    quint64 whole = 0;
    bool blockDevice = false;
    if (fstat(fd, &st) == 0 && (S_ISBLK(st.st_mode) || S_ISREG(st.st_mode)))
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (fstat(fd, &st) == 0 && S_ISBLK(st.st_mode)) {
        blockDevice = true;
        uint64_t bytes = 0;
        if (ioctl(fd, BLKGETSIZE64, &bytes) == 0) whole = bytes;
    } else if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        whole = quint64(st.st_size);
    } else {
        // Neither a disk nor an image file: nothing the map hands out.
        ::close(fd);
        errno = ENODEV;
        return nullptr;
    }
    std::unique_ptr<DriveHandle> h(new DriveHandle);
    h->fd_ = fd;
    h->access_ = access;
    h->blockDevice_ = blockDevice;
    h->target_ = target;
    // A machine disk is as large as its entry says even when its sparse image is shorter; reads past
    // the image's end then fail as short transfers.
    if (target.length) h->size_ = target.length;
    else h->size_ = whole > target.offset ? whole - target.offset : 0;
    return h;
}

DriveHandle::~DriveHandle() {
    if (fd_ >= 0) ::close(fd_);
}

namespace {

bool InWindow(quint64 offset, size_t size, quint64 windowSize) {
    return offset <= windowSize && size <= windowSize - offset;
}

}  // namespace

bool DriveHandle::Read(quint64 offset, void* buffer, size_t size) {
    if (!InWindow(offset, size, size_)) {
        errno = ENXIO;
        return false;
    }
    const quint64 absolute = target_.offset + offset;
    if (size) {
        const quint64 first = absolute / 512, last = (absolute + size - 1) / 512;
        for (const auto& r : target_.badSectors) {
            if (r.first <= last && r.second >= first) {
                errno = EIO;
                return false;
            }
        }
    }
    auto* p = static_cast<char*>(buffer);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd_, p + done, size - done, off_t(absolute + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;   // the end of the device or image came first
            return false;
        }
        done += size_t(n);
    }
    return true;
}

bool DriveHandle::Write(quint64 offset, const void* buffer, size_t size) {
    if (access_ != DriveAccess::ReadWrite) {
        errno = EBADF;
        return false;
    }
    if (!InWindow(offset, size, size_)) {
        errno = ENOSPC;
        return false;
    }
    const quint64 absolute = target_.offset + offset;
    const auto* p = static_cast<const char*>(buffer);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd_, p + done, size - done, off_t(absolute + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += size_t(n);
    }
    // A block device takes writes into the kernel's cache and reports a failure to put them on the
    // disk only when it flushes them: flush here, so that success means the data is on the device.
    if (blockDevice_ && ::fdatasync(fd_) != 0) return false;
    return true;
}

std::unique_ptr<DriveHandle> OpenDisk(int n, DriveAccess access) {
    DriveTarget t;
    if (!ResolveDisk(n, &t)) {
        errno = ENOENT;
        return nullptr;
    }
    return DriveHandle::Open(t, access);
}

std::unique_ptr<DriveHandle> OpenVolume(QChar letter, DriveAccess access) {
    DriveTarget t;
    if (!ResolveVolume(letter, &t)) {
        errno = ENOENT;
        return nullptr;
    }
    return DriveHandle::Open(t, access);
}

}  // namespace platform
