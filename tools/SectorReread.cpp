/*
 * Narrows a failed read down in two passes, pieces first and single blocks only inside a failed
 * piece, so good areas stay quick.
 */
#include "tools/SectorReread.h"

#include "disk/SectorIo.h"
#include "tools/ScanState.h"

#include <algorithm>

bool RereadRange(platform::DriveHandle& disk, uint8_t driveId, qint64 first, qint64 count, char* buffer,
                 const std::function<bool(qint64, qint64)>& unreadable) {
    // At least 1, or the inner loop would not advance; 4096-byte blocks give 8.
    const qint64 block = std::max<qint64>(1, qint64(disk.BlockSize() / 512));
    const qint64 end = first + count;
    for (qint64 piece = first; piece < end; piece += kRereadPieceSectors) {
        if (OperationAbortRequested) return false;
        const qint64 pieceEnd = std::min(end, piece + kRereadPieceSectors);
        char* at = buffer + (piece - first) * 512;
        if (ReadWriteSectors(driveId, quint64(piece), at, uint32_t((pieceEnd - piece) * 512), &disk, false))
            continue;
        for (qint64 b = piece; b < pieceEnd; b += block) {
            if (OperationAbortRequested) return false;
            // The range may end inside a block; the last read is cut so that it stays within the
            // buffer.
            const qint64 size = std::min(block, pieceEnd - b);
            if (!ReadWriteSectors(driveId, quint64(b), buffer + (b - first) * 512, uint32_t(size * 512), &disk, false) &&
                !unreadable(b, size))
                return false;
        }
    }
    return true;
}
