#pragma once
// A range whose read failed, read again in smaller pieces so that only the sectors that really cannot
// be read are lost. Shared by the surface scan and the clone.
#include <QtGlobal>

#include <cstdint>
#include <functional>

namespace platform {
class DriveHandle;
}

// Sectors read at once by the second pass: 64 KiB.
constexpr qint64 kRereadPieceSectors = 128;

// Reads [first, first + count) of the disk again into `buffer` (sector `first` at its start), in
// pieces of kRereadPieceSectors and, where a piece fails, block by block (the device's logical block:
// a disk with 4 KiB blocks cannot read less). `unreadable` is called with each block that cannot be
// read, in ascending order; its bytes in the buffer are then undefined. False when a stop request
// (OperationAbortRequested, checked before each read) or `unreadable` returning false ended it.
bool RereadRange(platform::DriveHandle& disk, uint8_t driveId, qint64 first, qint64 count, char* buffer,
                 const std::function<bool(qint64 first, qint64 count)>& unreadable);
