#include "platform/DriveMap.h"

#include "platform/HostDisks.h"
#include "platform/HostVolumes.h"
#include "platform/Machine.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/falloc.h>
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

namespace {

// What O_DIRECT needs of an image file's offsets, lengths and buffers: the file system says so
// where it can; 4096 satisfies every file system that takes direct reads.
size_t FileDirectAlignment(int fd) {
#ifdef STATX_DIOALIGN
    struct statx sx;
    if (statx(fd, "", AT_EMPTY_PATH, STATX_DIOALIGN, &sx) == 0 && (sx.stx_mask & STATX_DIOALIGN) &&
        sx.stx_dio_offset_align)
        return std::max<size_t>({512, sx.stx_dio_offset_align, sx.stx_dio_mem_align});
#endif
    return 4096;
}

// Some file systems take the O_DIRECT flag and refuse the reads: one aligned read tells. Any
// other failure (an unreadable first block) is the medium's, not the file system's.
bool DirectReadWorks(int fd, size_t align) {
    void* probe = nullptr;
    if (posix_memalign(&probe, align, align) != 0) return false;
    ssize_t n;
    do n = ::pread(fd, probe, align, 0);
    while (n < 0 && errno == EINTR);
    const bool works = n >= 0 || errno != EINVAL;
    free(probe);
    return works;
}

}  // namespace

std::unique_ptr<DriveHandle> DriveHandle::OpenForScan(const DriveTarget& target) {
    std::unique_ptr<DriveHandle> h = Open(target, DriveAccess::Read);
    if (h) h->GoDirect();
    return h;
}

std::unique_ptr<DriveHandle> DriveHandle::OpenForCloneTarget(const DriveTarget& target) {
    std::unique_ptr<DriveHandle> h = Open(target, DriveAccess::ReadWrite);
    if (!h) return nullptr;
    h->GoDirect();
    h->flushEachWrite_ = false;
    return h;
}

void DriveHandle::GoDirect() {
    size_t align = 0;
    if (blockDevice_) {
        int logical = 0;
        align = ioctl(fd_, BLKSSZGET, &logical) == 0 && logical > 512 ? size_t(logical) : 512;
        blockSize_ = align;
    } else {
        align = FileDirectAlignment(fd_);
    }
    const int flags = fcntl(fd_, F_GETFL);
    if (flags >= 0 && fcntl(fd_, F_SETFL, flags | O_DIRECT) == 0 && DirectReadWorks(fd_, align)) {
        direct_ = true;
        align_ = align;
    } else {
        if (flags >= 0) fcntl(fd_, F_SETFL, flags);
        dropBehind_ = true;
    }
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
    if (direct_ && (absolute % align_ || size % align_ || quintptr(buffer) % align_))
        return ReadBounced(absolute, buffer, size);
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
    if (dropBehind_) posix_fadvise(fd_, off_t(absolute), off_t(size), POSIX_FADV_DONTNEED);
    return true;
}

bool DriveHandle::ReadBounced(quint64 absolute, void* buffer, size_t size) {
    const quint64 first = absolute / align_ * align_;
    const quint64 end = (absolute + size + align_ - 1) / align_ * align_;
    void* bounce = nullptr;
    if (posix_memalign(&bounce, align_, size_t(end - first)) != 0) {
        errno = ENOMEM;
        return false;
    }
    ssize_t n;
    do n = ::pread(fd_, bounce, size_t(end - first), off_t(first));
    while (n < 0 && errno == EINTR);
    // The last block of an image may be cut short by the image's end: enough when it covers the range.
    const bool ok = n >= 0 && quint64(n) >= absolute + size - first;
    if (ok) memcpy(buffer, static_cast<char*>(bounce) + (absolute - first), size);
    else if (n >= 0) errno = EIO;
    free(bounce);
    return ok;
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
    const bool aligned = !direct_ || (absolute % align_ == 0 && size % align_ == 0 && quintptr(buffer) % align_ == 0);
    if (!(aligned ? WriteAll(absolute, buffer, size) : WriteBuffered(absolute, buffer, size))) return false;
    // A block device takes writes into the kernel's cache and reports a failure to put them on the
    // disk only when it flushes them: flush here, so that success means the data is on the device.
    if (blockDevice_ && flushEachWrite_ && ::fdatasync(fd_) != 0) return false;
    return true;
}

bool DriveHandle::WriteAll(quint64 absolute, const void* buffer, size_t size) {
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
    return true;
}

bool DriveHandle::WriteBuffered(quint64 absolute, const void* buffer, size_t size) {
    const int flags = fcntl(fd_, F_GETFL);
    if (flags < 0 || fcntl(fd_, F_SETFL, flags & ~O_DIRECT) != 0) return false;
    const bool ok = WriteAll(absolute, buffer, size);
    const int saved = errno;
    fcntl(fd_, F_SETFL, flags);
    errno = saved;
    return ok;
}

bool DriveHandle::WriteZeros(quint64 offset, const void* zeros, size_t size) {
    if (blockDevice_ || access_ != DriveAccess::ReadWrite || !InWindow(offset, size, size_) || !size)
        return Write(offset, zeros, size);
    const off_t absolute = off_t(target_.offset + offset);
    struct stat st;
    if (fstat(fd_, &st) != 0) return false;
    // Within the image a hole; beyond its end the image grows by a hole.
    if (absolute < st.st_size) {
        const off_t length = std::min<off_t>(off_t(size), st.st_size - absolute);
        if (fallocate(fd_, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, absolute, length) != 0)
            return Write(offset, zeros, size);
    }
    if (absolute + off_t(size) > st.st_size && ::ftruncate(fd_, absolute + off_t(size)) != 0) return false;
    return true;
}

namespace {

bool SameStat(const struct stat& a, const struct stat& b) {
    if (S_ISBLK(a.st_mode) || S_ISBLK(b.st_mode)) return S_ISBLK(a.st_mode) && S_ISBLK(b.st_mode) && a.st_rdev == b.st_rdev;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

bool DriveHandle::SameMedium(const DriveHandle& other) const {
    struct stat a, b;
    return fstat(fd_, &a) == 0 && fstat(other.fd_, &b) == 0 && SameStat(a, b);
}

bool SameMedium(const QString& a, const QString& b) {
    struct stat sa, sb;
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0 &&
           SameStat(sa, sb);
}

bool DriveHandle::Flush() {
    return ::fdatasync(fd_) == 0;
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
