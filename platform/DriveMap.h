#pragma once
// The drive map: what "\\.\PHYSICALDRIVEn" and "\\.\X:" are on this platform.
// On the host, disk n is ListHostDisks()[n] and a volume letter is a block device of
// ListHostVolumes(). On a machine file, disk n is its image file and a volume is a window
// (offset, length) into its disk's image.
#include <QChar>
#include <QPair>
#include <QString>
#include <QVector>

#include <memory>

namespace platform {

struct Machine;
class DeviceControlBackend;

enum class DriveAccess { Read, ReadWrite };

enum class DriveKindOnHost { HostDisk, HostVolume, MachineDisk, MachineVolume };

// What a disk number or a volume letter resolves to.
struct DriveTarget {
    DriveKindOnHost kind = DriveKindOnHost::HostDisk;
    QString path;               // block device or image file
    quint64 offset = 0;         // byte offset of the window into `path`
    quint64 length = 0;         // byte length of the window; 0: up to the end of `path`
    int diskNumber = -1;        // the disk, or the disk a machine volume lies on
    QChar letter;               // the volume letter; null for a disk
    bool removable = false;
    QVector<QPair<quint64, quint64>> badSectors;   // inclusive ranges in sectors of the whole disk
    std::shared_ptr<const Machine> machine;        // the machine the target belongs to
};

// Disk n of the current machine (host or machine file). False when there is none.
bool ResolveDisk(int n, DriveTarget* target);
// The volume with the given letter. False when there is none or it has no device behind it.
bool ResolveVolume(QChar letter, DriveTarget* target);

// An open disk or volume. Transfers are at byte offsets within the window; every transfer is
// complete or fails. Not for use by two threads at once.
class DriveHandle {
public:
    // Opens a target; null when it cannot be opened (errno tells why). Read access never
    // allows a write; ReadWrite is the deliberate call for the one writer, the clone.
    static std::unique_ptr<DriveHandle> Open(const DriveTarget& target, DriveAccess access);
    // The surface scan's open: read-only and past the page cache, so that reads reach the medium.
    // O_DIRECT on a block device, and on an image file whose file system takes it; elsewhere
    // buffered, with the pages of each read dropped after it. Any offset, size and buffer may be
    // read; reads aligned to the device's direct-I/O alignment go straight to it.
    static std::unique_ptr<DriveHandle> OpenForScan(const DriveTarget& target);
    // The clone's open of its target, the one deliberate write access besides diskpart's: read and
    // write, past the page cache like the scan's (O_DIRECT where it works, else buffered). Writes are
    // not flushed one by one: the writer calls Flush() once at its end, which is when a write that
    // did not reach the medium shows.
    static std::unique_ptr<DriveHandle> OpenForCloneTarget(const DriveTarget& target);
    ~DriveHandle();
    DriveHandle(const DriveHandle&) = delete;
    DriveHandle& operator=(const DriveHandle&) = delete;

    // Reads `size` bytes at `offset` of the window. Fails (false, errno set) when the range leaves
    // the window, touches an unreadable sector (EIO), or fewer bytes than asked could be moved.
    bool Read(quint64 offset, void* buffer, size_t size);
    // Writes `size` bytes at `offset`; fails on a read-only handle (EBADF), beyond the window, or
    // when fewer bytes than asked were written. On a block device it returns once the data is on the
    // device, and fails when the device could not take it.
    bool Write(quint64 offset, const void* buffer, size_t size);
    // Writes `size` zero bytes at `offset`; `zeros` holds at least that many. An image file gets a
    // hole there (punched where its file system can; written otherwise); a block device gets the write.
    bool WriteZeros(quint64 offset, const void* zeros, size_t size);
    // Puts every write so far on the medium (fdatasync). False when a write could not be stored.
    bool Flush();

    int Fd() const { return fd_; }
    // True when both handles reach the same medium: one block device, or one image file under any
    // of its names.
    bool SameMedium(const DriveHandle& other) const;
    bool Writable() const { return access_ == DriveAccess::ReadWrite; }
    const DriveTarget& Target() const { return target_; }
    // Bytes of the window (the disk or volume size).
    quint64 Size() const { return size_; }
    // True when reads bypass the page cache through O_DIRECT.
    bool Direct() const { return direct_; }
    // The smallest unit the device can read: its logical block size; 512 for an image file.
    size_t BlockSize() const { return blockSize_; }

    // The device controls of this handle: the host's or the machine file's, unless a test set one.
    DeviceControlBackend* ControlOverride() const { return control_.get(); }
    void SetControlOverride(std::shared_ptr<DeviceControlBackend> control) { control_ = std::move(control); }

private:
    DriveHandle() = default;
    // A direct read of a range that is not aligned: through an aligned buffer of whole blocks.
    bool ReadBounced(quint64 absolute, void* buffer, size_t size);
    // Past the cache where the file system takes it: O_DIRECT, or buffered with drop-behind.
    void GoDirect();
    // A write that O_DIRECT cannot take as it stands (not aligned): buffered, for the final flush.
    bool WriteBuffered(quint64 absolute, const void* buffer, size_t size);
    bool WriteAll(quint64 absolute, const void* buffer, size_t size);
    int fd_ = -1;
    DriveAccess access_ = DriveAccess::Read;
    bool blockDevice_ = false;
    bool direct_ = false;
    bool dropBehind_ = false;   // buffered scan read: drop the pages it brought in
    bool flushEachWrite_ = true; // a block device's writes are flushed one by one, but the clone's
    size_t blockSize_ = 512;
    size_t align_ = 1;  // offset, length and memory alignment of a read needing no bounce buffer (1 when buffered)
    DriveTarget target_;
    quint64 size_ = 0;
    std::shared_ptr<DeviceControlBackend> control_;
};

// ResolveDisk/ResolveVolume and Open in one call; null on failure.
std::unique_ptr<DriveHandle> OpenDisk(int n, DriveAccess access);
std::unique_ptr<DriveHandle> OpenVolume(QChar letter, DriveAccess access);

// True when the two paths name the same block device or the same file (links followed).
bool SameMedium(const QString& a, const QString& b);

}  // namespace platform
