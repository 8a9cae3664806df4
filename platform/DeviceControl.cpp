/*
 * Answers disk control requests in the style of the Windows call of the same name, for real Linux
 * devices and for disks described in a machine file. DeviceIoControl lets a handle's override
 * answer first and otherwise routes by request code and target kind. Geometry and extents share
 * one path for both kinds of target; ATA requests are served from recorded blocks or sent to the
 * device through SG_IO. The built-in paths report failure as false with the reason in errno, and
 * success by filling the caller's buffer and the returned size.
 */
#include "platform/DeviceControl.h"

#include "platform/DriveMap.h"
#include "platform/HostVolumes.h"
#include "platform/Machine.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <linux/fs.h>
#include <scsi/sg.h>
#include <sys/ioctl.h>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// Returns false so that a caller can set errno and leave in one statement.
bool Fail(int error) {
    errno = error;
    return false;
}

// ---- geometry and extents, common to both back ends ----

bool Geometry(DriveHandle& h, void* out, uint32_t outSize, uint32_t* returned, bool ex) {
    // Both forms are copied from the start of one DiskGeometryEx, so the short form relies on
    // Geometry being its first member. The long form ends before Data, which is not delivered.
    const uint32_t need = ex ? uint32_t(offsetof(DiskGeometryEx, Data)) : uint32_t(sizeof(DiskGeometry));
    if (!out || outSize < need) return Fail(EINVAL);
    uint32_t bytesPerSector = 512;
    quint64 size = h.Size();
    const DriveTarget& t = h.Target();
    if (t.kind == DriveKindOnHost::HostDisk || t.kind == DriveKindOnHost::HostVolume) {
        int logical = 0;
        // If either ioctl fails, the defaults stand: 512-byte sectors and the size the handle
        // reports.
        if (ioctl(h.Fd(), BLKSSZGET, &logical) == 0 && logical > 0) bytesPerSector = uint32_t(logical);
        uint64_t bytes = 0;
        if (ioctl(h.Fd(), BLKGETSIZE64, &bytes) == 0) size = bytes;
    }
    DiskGeometryEx g{};
    g.Geometry.MediaType = t.removable ? kMediaRemovable : kMediaFixed;
    g.Geometry.TracksPerCylinder = 255;
    g.Geometry.SectorsPerTrack = 63;
    g.Geometry.BytesPerSector = bytesPerSector;
    // The cylinder count is derived from the fixed 255 × 63 layout and rounded down. With 512-byte
    // sectors a cylinder has 8,225,280 bytes, so a disk of 1,000,204,886,016 bytes gets 121,601
    // cylinders; DiskSize keeps the exact size. The ull suffix makes the product 64 bits wide.
    g.Geometry.Cylinders = int64_t(size / (255ull * 63 * bytesPerSector));
    g.DiskSize = int64_t(size);
    std::memcpy(out, &g, need);
    if (returned) *returned = need;
    return true;
}

bool Extents(DriveHandle& h, void* out, uint32_t outSize, uint32_t* returned) {
    const DriveTarget& t = h.Target();
    struct Span { int disk; quint64 start, length; };
    QVector<Span> spans;
    if (t.kind == DriveKindOnHost::HostVolume) {
        // Start and length are counted in units of 512 bytes whatever the device's sector size:
        // start sector 2048 becomes byte offset 1,048,576. A volume with a negative disk number is
        // passed over.
        for (const HostVolume& v : ListHostVolumes())
            if (v.letter == t.letter && v.disk >= 0) spans.append({v.disk, v.startSector * 512, v.sectors * 512});
    } else if (t.kind == DriveKindOnHost::MachineVolume && t.machine) {
        const MachineVolume* v = t.machine->VolumeByLetter(t.letter);
        if (!v) return Fail(ENOENT);
        // A volume may name its extents ("extents": [[disk, startSector, sectors], ...]) to span disks.
        for (const MachineExtent& e : v->extents) spans.append({e.disk, e.startSector * 512, e.sectors * 512});
        // Without an extent list the volume is one span on its own disk.
        if (v->extents.isEmpty()) spans.append({v->disk, v->startSector * 512, v->sectors * 512});
    } else {
        return Fail(ENOTTY);   // a disk handle has no volume extents
    }
    if (spans.isEmpty()) return Fail(ENOTTY);
    // The structure ends in an array, so the size needed grows with the number of spans. A buffer
    // too small for all of them gets EOVERFLOW and no partial list.
    const uint32_t need = uint32_t(offsetof(VolumeDiskExtents, Extents) + spans.size() * sizeof(DiskExtent));
    if (!out || outSize < need) return Fail(EOVERFLOW);
    auto* x = static_cast<VolumeDiskExtents*>(out);
    std::memset(out, 0, need);
    x->NumberOfDiskExtents = uint32_t(spans.size());
    for (int i = 0; i < spans.size(); ++i)
        x->Extents[i] = {uint32_t(spans[i].disk), int64_t(spans[i].start), int64_t(spans[i].length)};
    if (returned) *returned = need;
    return true;
}

// ---- ATA commands ----

struct AtaRequest {
    IdeRegisters regs;
    uint8_t drive;
};

bool ParseCommand(const void* in, uint32_t inSize, AtaRequest* r) {
    if (!in || inSize < kSendCmdInSize) return false;
    const auto* p = static_cast<const SendCmdInParams*>(in);
    // The registers are copied out before any answer is written, so `in` and `out` may be the same
    // buffer.
    r->regs = p->irDriveRegs;
    r->drive = p->bDriveNumber;
    return true;
}

bool IsSmart(const IdeRegisters& r, uint8_t feature) {
    // S.M.A.R.T. commands share one command code: the feature register selects the operation, and
    // the two cylinder registers must carry the fixed signature.
    return r.bCommandReg == kAtaSmart && r.bFeaturesReg == feature && r.bCylLowReg == kSmartCylLow &&
           r.bCylHighReg == kSmartCylHigh;
}

bool WriteVersion(void* out, uint32_t outSize, uint32_t* returned, uint8_t deviceMap) {
    if (!out || outSize < sizeof(GetVersionInParams)) return Fail(EINVAL);
    GetVersionInParams v{};
    v.bVersion = 1;
    v.bRevision = 1;
    v.bIDEDeviceMap = deviceMap;
    v.fCapabilities = 7;   // identify, packet identify, S.M.A.R.T. commands
    std::memcpy(out, &v, sizeof v);
    if (returned) *returned = sizeof v;
    return true;
}

bool WriteData(void* out, uint32_t outSize, uint32_t* returned, const uint8_t* data) {
    // The full structure is required here, as `data` is always one block of 512 bytes.
    if (!out || outSize < sizeof(SendCmdOutParams)) return Fail(EINVAL);
    auto* o = static_cast<SendCmdOutParams*>(out);
    std::memset(o, 0, sizeof *o);
    o->cBufferSize = 512;
    std::memcpy(o->bBuffer, data, 512);
    if (returned) *returned = sizeof *o;
    return true;
}

bool WriteStatus(void* out, uint32_t outSize, uint32_t* returned) {
    // A command without data needs just the header, so a buffer shorter than SendCmdOutParams is
    // enough; the cleared header reports zero data bytes.
    if (!out || outSize < kSendCmdOutHeader) return Fail(EINVAL);
    std::memset(out, 0, kSendCmdOutHeader);
    if (returned) *returned = kSendCmdOutHeader;
    return true;
}

// Machine file: the recorded blocks the disk entry names.
bool ReadBlock(const QString& path, uint8_t* data) {
    if (path.isEmpty()) return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray b = f.read(512);
    // A block file shorter than 512 bytes is refused, so `data` is written in full or not at all.
    if (b.size() != 512) return false;
    std::memcpy(data, b.constData(), 512);
    return true;
}

bool MachineAta(DriveHandle& h, uint32_t code, const void* in, uint32_t inSize, void* out, uint32_t outSize,
                uint32_t* returned) {
    const DriveTarget& t = h.Target();
    const MachineDisk* d = t.machine ? t.machine->Disk(t.diskNumber) : nullptr;
    // A disk without a recorded identify block answers like a device that knows no ATA requests,
    // even for the version query.
    if (t.kind != DriveKindOnHost::MachineDisk || !d || d->identifyBlock.isEmpty()) return Fail(ENOTTY);
    if (code == SMART_GET_VERSION) return WriteVersion(out, outSize, returned, 0x01);
    AtaRequest r;
    if (!ParseCommand(in, inSize, &r)) return Fail(EINVAL);
    if (r.drive != 0) return Fail(ENODEV);
    uint8_t block[512];
    if (code == SMART_SEND_DRIVE_COMMAND) {
        // Enabling S.M.A.R.T. is the one non-data command a recorded disk accepts, and only if it
        // has a data block to read afterwards.
        if (IsSmart(r.regs, kSmartEnable) && !d->smartDataBlock.isEmpty()) return WriteStatus(out, outSize, returned);
        return Fail(EIO);
    }
    // Stays empty for a command with no recording; ReadBlock refuses the empty path and the
    // request ends in EIO.
    QString source;
    if (r.regs.bCommandReg == kAtaIdentify) source = d->identifyBlock;
    else if (IsSmart(r.regs, kSmartReadData)) source = d->smartDataBlock;
    else if (IsSmart(r.regs, kSmartReadThresholds)) source = d->smartThresholdBlock;
    if (!ReadBlock(source, block)) return Fail(EIO);
    return WriteData(out, outSize, returned, block);
}

// Host: ATA PASS-THROUGH(16) through SG_IO; one device per handle, at position 0.
bool HostPassThrough(int fd, const IdeRegisters& r, uint8_t* data) {
    // `data` selects the kind of command: null sends one without data, otherwise it must have room
    // for 512 bytes.
    uint8_t cdb[16] = {};
    cdb[0] = 0x85;
    if (data) {
        // The protocol number starts at bit 1. Bit 0 stays clear, which marks a 28-bit command, so
        // the bytes for the high register halves can remain zero.
        cdb[1] = 4 << 1;   // PIO data-in
        cdb[2] = 0x0E;     // from the device, length in blocks, given by the sector count
    } else {
        cdb[1] = 3 << 1;   // non-data
    }
    cdb[4] = r.bFeaturesReg;
    cdb[6] = r.bSectorCountReg;
    cdb[8] = r.bSectorNumberReg;
    cdb[10] = r.bCylLowReg;
    cdb[12] = r.bCylHighReg;
    // Clears the bit that selects the second device, so 0xB0 is sent as 0xA0.
    cdb[13] = r.bDriveHeadReg & ~0x10;
    cdb[14] = r.bCommandReg;
    uint8_t sense[32] = {};
    sg_io_hdr_t io{};
    io.interface_id = 'S';
    io.cmd_len = sizeof cdb;
    io.cmdp = cdb;
    io.mx_sb_len = sizeof sense;
    io.sbp = sense;
    io.dxfer_direction = data ? SG_DXFER_FROM_DEV : SG_DXFER_NONE;
    io.dxfer_len = data ? 512 : 0;
    io.dxferp = data;
    // In milliseconds, so a drive has 15 seconds to answer.
    io.timeout = 15000;
    // A successful ioctl means only that the request was carried out; the command's own outcome is
    // in the status fields. If the ioctl fails, its errno is kept.
    if (ioctl(fd, SG_IO, &io) != 0) return false;
    // The mask leaves out driver bit 0x08, which merely says that sense data is present.
    if (io.status != 0 || io.host_status != 0 || (io.driver_status & 0x07) != 0 || io.masked_status != 0)
        return Fail(EIO);
    return true;
}

bool HostAta(DriveHandle& h, uint32_t code, const void* in, uint32_t inSize, void* out, uint32_t outSize,
             uint32_t* returned) {
    if (h.Target().kind != DriveKindOnHost::HostDisk) return Fail(ENOTTY);
    int version = 0;
    // Probes whether the node speaks the SG interface before any command is sent; a node that does
    // not gets ENOTTY.
    if (ioctl(h.Fd(), SG_GET_VERSION_NUM, &version) != 0) return Fail(ENOTTY);
    if (code == SMART_GET_VERSION) return WriteVersion(out, outSize, returned, 0x01);
    AtaRequest r;
    if (!ParseCommand(in, inSize, &r)) return Fail(EINVAL);
    if (r.drive != 0) return Fail(ENODEV);
    // Unlike the recorded disk, the host path does not filter commands: the caller's registers go
    // to the device, apart from the device-select bit.
    if (code == SMART_SEND_DRIVE_COMMAND) {
        if (!HostPassThrough(h.Fd(), r.regs, nullptr)) return false;
        return WriteStatus(out, outSize, returned);
    }
    uint8_t block[512] = {};
    if (!HostPassThrough(h.Fd(), r.regs, block)) return false;
    return WriteData(out, outSize, returned, block);
}

}  // namespace

// Works on a device node directly, without a DriveHandle. O_NONBLOCK keeps the open from waiting
// for a medium.
bool HostAtaIdentify(const QString& node, uint8_t block[512]) {
    const int fd = ::open(QFile::encodeName(node).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int version = 0;
    IdeRegisters r{};
    // The transfer length is taken from this register, so it has to ask for the one block that
    // `block` can hold.
    r.bSectorCountReg = 1;
    r.bCommandReg = kAtaIdentify;
    // The result is kept in a variable so that the descriptor is closed on success and failure
    // alike.
    const bool ok = ioctl(fd, SG_GET_VERSION_NUM, &version) == 0 && HostPassThrough(fd, r, block);
    ::close(fd);
    return ok;
}

bool DeviceIoControl(DriveHandle* handle, uint32_t code, const void* in, uint32_t inSize, void* out,
                     uint32_t outSize, uint32_t* returned) {
    // Cleared before anything can fail, so a request refused here leaves a count of 0.
    if (returned) *returned = 0;
    if (!handle) return Fail(EBADF);
    // An override receives every code, including those the switch below would refuse.
    if (DeviceControlBackend* b = handle->ControlOverride())
        return b->Control(*handle, code, in, inSize, out, outSize, returned);
    const bool onMachine = handle->Target().kind == DriveKindOnHost::MachineDisk ||
                           handle->Target().kind == DriveKindOnHost::MachineVolume;
    switch (code) {
    case IOCTL_DISK_GET_DRIVE_GEOMETRY: return Geometry(*handle, out, outSize, returned, false);
    case IOCTL_DISK_GET_DRIVE_GEOMETRY_EX: return Geometry(*handle, out, outSize, returned, true);
    case IOCTL_VOLUME_GET_VOLUME_DISK_EXTENTS: return Extents(*handle, out, outSize, returned);
    case SMART_GET_VERSION:
    case SMART_SEND_DRIVE_COMMAND:
    case SMART_RCV_DRIVE_DATA:
        // A machine volume goes to MachineAta as well, which refuses it with ENOTTY because only
        // whole disks take ATA requests.
        return onMachine ? MachineAta(*handle, code, in, inSize, out, outSize, returned)
                         : HostAta(*handle, code, in, inSize, out, outSize, returned);
    default: return Fail(ENOTTY);
    }
}

}  // namespace platform
