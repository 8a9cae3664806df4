/*
 * Turns an 8-bit drive identifier and a 512-byte sector number into byte transfers on a disk or
 * volume handle. The open functions share one identifier mapping and differ in the access they ask
 * for. Transfers on physical disks run through a retry loop, those on volumes are tried once, and
 * both end in the same overflow-checked helper.
 */
#include "disk/SectorIo.h"

#include "app/AppState.h"

namespace {

DriveHandlePtr Open(uint8_t driveId, platform::DriveAccess access) {
    if (driveId > 0x7F) return platform::OpenDisk(driveId - 0x80, access);
    // 2 becomes 'C'. Identifiers 26 to 0x7F name no drive; without the bound, 26 would become '['.
    if (driveId < 26) return platform::OpenVolume(QChar('A' + driveId), access);
    return nullptr;
}

// Must keep the same identifier ranges as Open, or a scan could reach another drive than a plain
// read.
bool Resolve(uint8_t driveId, platform::DriveTarget* t) {
    return driveId > 0x7F ? platform::ResolveDisk(driveId - 0x80, t)
                          : driveId < 26 && platform::ResolveVolume(QChar('A' + driveId), t);
}

bool Transfer(platform::DriveHandle& h, uint64_t sector, void* buffer, uint32_t byteCount, bool write) {
    // The largest sector accepted is 2^55 - 1. Sector 2^55 times 512 would wrap to byte 0, and a
    // write would land on the start of the drive.
    if (sector > UINT64_MAX / 512) return false;
    return write ? h.Write(sector * 512, buffer, byteCount) : h.Read(sector * 512, buffer, byteCount);
}

platform::DriveAccess AccessFor(bool write) {
    return write ? platform::DriveAccess::ReadWrite : platform::DriveAccess::Read;
}

}  // namespace

DriveHandlePtr OpenDrive(uint8_t driveId) { return Open(driveId, platform::DriveAccess::Read); }

DriveHandlePtr OpenDriveForScan(uint8_t driveId) {
    platform::DriveTarget t;
    // The target is read only after Resolve succeeded; an identifier that names no drive gives
    // null.
    return Resolve(driveId, &t) ? platform::DriveHandle::OpenForScan(t) : nullptr;
}

DriveHandlePtr OpenDriveForCloneTarget(uint8_t driveId) {
    platform::DriveTarget t;
    return Resolve(driveId, &t) ? platform::DriveHandle::OpenForCloneTarget(t) : nullptr;
}

DriveHandlePtr OpenDriveForWrite(uint8_t driveId) { return Open(driveId, platform::DriveAccess::ReadWrite); }

int ReadWriteSectors(uint8_t driveId, uint64_t sector, void* buffer, uint32_t byteCount,
                     platform::DriveHandle* handle, bool write) {
    if (driveId > 0x7F) return ReadWritePhysicalSectors(driveId, sector, buffer, byteCount, handle, write);
    if (handle) return Transfer(*handle, sector, buffer, byteCount, write) ? 1 : 0;
    DriveHandlePtr own = Open(driveId, AccessFor(write));
    if (!own) return 0;
    return Transfer(*own, sector, buffer, byteCount, write) ? 1 : 0;
}

int ReadWritePhysicalSectors(uint8_t driveId, uint64_t sector, void* buffer, uint32_t byteCount,
                             platform::DriveHandle* handle, bool write) {
    // Each attempt repeats the whole transfer from the same sector, and a failed open uses up an
    // attempt too. A count of 0 returns 0 without touching the drive.
    for (int attempt = 0; attempt < SectorIoRetryCount; ++attempt) {
        if (handle) {
            if (Transfer(*handle, sector, buffer, byteCount, write)) return 1;
            continue;
        }
        // Opened anew for each attempt and closed at the end of it, unlike the caller's handle,
        // which is reused.
        DriveHandlePtr own = Open(driveId, AccessFor(write));
        if (own && Transfer(*own, sector, buffer, byteCount, write)) return 1;
    }
    return 0;
}
