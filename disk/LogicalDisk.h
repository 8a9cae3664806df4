#pragma once
// The volume inventory: one node per lettered volume of the logical-disk query.
#include <QString>

#include <cstdint>

struct LogicalDiskNode {
    char Caption[8];            // "C:"
    int64_t FreeBytes;
    int64_t Size;
    int32_t DiskIndex;          // n of the disk that holds the volume, -1 when not known
    char FileSystem[32];
    char BitLockerState[32];    // "YES", "NO" or empty
    LogicalDiskNode* Next;
};

struct LogicalDiskListHead {
    LogicalDiskNode* First = nullptr;
    LogicalDiskNode* Last = nullptr;
};

// Rebuilt by the volume inventory, read by the partition rows.
extern LogicalDiskListHead LogicalDiskList;

// The capacity text of the disk that SelectDriveByRow found last; the drive boxes show it.
extern QString CurrentCapacityText;
