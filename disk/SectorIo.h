#pragma once
// Raw access to a physical disk or a volume by drive identifier:
//   0x80 + n  physical disk n ("\\.\PHYSICALDRIVEn")
//   0 .. 25   the volume with the letter 'A' + identifier ("\\.\X:")
// Positions are sector x 512 whatever the device's own sector size.
#include "platform/DriveMap.h"

#include <cstdint>
#include <memory>

using DriveHandlePtr = std::unique_ptr<platform::DriveHandle>;

// Opens the drive for reading (a probe or a scan). Null when it cannot be opened.
DriveHandlePtr OpenDrive(uint8_t driveId);
// Opens the drive for the surface scan: read-only, reads past the page cache (DriveHandle::OpenForScan).
DriveHandlePtr OpenDriveForScan(uint8_t driveId);
// Opens the drive for reading and writing: only the clone's target is opened this way.
DriveHandlePtr OpenDriveForWrite(uint8_t driveId);
// The clone's target open: read and write past the page cache, one flush at the end
// (DriveHandle::OpenForCloneTarget).
DriveHandlePtr OpenDriveForCloneTarget(uint8_t driveId);

// Reads (write false) or writes `byteCount` bytes at `sector` x 512. With a handle the transfer uses it
// and leaves it open; without one the drive is opened (for writing only when `write` is set), used
// once and closed. Nonzero when every byte moved, 0 otherwise.
int ReadWriteSectors(uint8_t driveId, uint64_t sector, void* buffer, uint32_t byteCount,
                     platform::DriveHandle* handle, bool write);

// The physical-disk half of ReadWriteSectors: SectorIoRetryCount attempts (one).
int ReadWritePhysicalSectors(uint8_t driveId, uint64_t sector, void* buffer, uint32_t byteCount,
                             platform::DriveHandle* handle, bool write);
