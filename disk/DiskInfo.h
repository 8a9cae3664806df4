#pragma once
// The disk inventory: one node per disk line of the disk-drive query.
#include <cstdint>

struct DiskInfoNode {
    int32_t Index;
    char Model[128];            // model words from the query
    char InterfaceType[32];     // "IDE", "SCSI", "USB", ...
    char Status[28];
    char SmartModel[128];       // from the S.M.A.R.T. tool
    char SmartSerial[128];
    char SmartFirmware[128];
    int32_t DriveItemId;        // Index + 128
    DiskInfoNode* Next;
};

struct DiskInfoListHead {
    DiskInfoNode* First = nullptr;
    DiskInfoNode* Last = nullptr;
};

// Rebuilt by the disk inventory, read by every page. Defined with the inventory's builder.
extern DiskInfoListHead DiskInfoList;
