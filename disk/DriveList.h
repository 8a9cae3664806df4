#pragma once
// The drive list: one node per fixed disk, removable disk, lettered volume and Linux partition, in that
// order. The process-wide list lives in gApp (DriveListHead/DriveListTail); a list can also be built
// into a DriveListSet of its own off the GUI thread and installed later on the GUI thread.
#include "disk/AtaIdentify.h"
#include "disk/SectorIo.h"
#include "platform/DeviceControl.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>

enum DriveKind : uint8_t {
    FixedDisk = 0,
    Volume = 1,
    RemovableDisk = 4,
    RawVolume = 15,
    LinuxPartition = 24,
};

// Disk n is known everywhere as 0x80 + n; volume and partition nodes are numbered from 257.
constexpr uint16_t kDiskItemBase = 0x80;
constexpr uint16_t kFirstVolumeItemId = 257;
constexpr int kListedDiskNumbers = 24;     // disks 0..23 become nodes
constexpr int kProbedDiskNumbers = 128;    // disks 0..127 are probed

struct PhysicalDiskRecord {
    uint8_t DriveId = 0;                    // 0x80 + n
    DriveHandlePtr Handle;                  // parked by the scan or the clone; closed with the record
    uint64_t SectorCount = 0;               // disk bytes / 512
    int32_t SectorSizeUnits = 0;            // bytes per sector / 512
    char16_t SizeText[32] = {};
    char16_t LettersText[105] = {};         // "Drive: C: D: "
    std::unique_ptr<AtaIdentifyRecord> Identify;   // fixed disks only
};

struct VolumeRecord {
    uint8_t LetterIndex = 0;                // letter - 'A'; 0 for Linux partitions
    char16_t Name[32] = {};                 // "C:\", a Linux partition's mount path or "Volume n"
    char16_t Label[33] = {};
    char16_t DriveTypeText[32] = {};        // "FIXED", "REMOVABLE", "RAMDISK", "DRIVE_NO_ROOT_DIR"
    uint64_t FreeBytes = 0;
    uint64_t SizeBytes = 0;
    char16_t FileSystem[32] = {};
    uint8_t Spanned = 0;
    uint8_t RawDriveId = 0;                 // drive identifier for sector I/O of this volume
    uint64_t StartSector = 0;
    uint64_t SectorCount = 0;
    uint64_t EndSector = 0;
    uint8_t FsKind = 0;
    uint8_t FsFamily = 0;
    char16_t SizeText[32] = {};
};

struct DriveListNode {
    DriveListNode* Next = nullptr;
    uint16_t DriveItemId = 0;
    uint8_t Kind = 0;                               // DriveKind
    std::unique_ptr<PhysicalDiskRecord> Disk;       // FixedDisk and RemovableDisk nodes
    std::unique_ptr<VolumeRecord> Volume;           // Volume, RawVolume and LinuxPartition nodes
    char16_t DisplayName[64] = {};                  // written by the drive boxes
    char CapacityText[32] = {};                     // written by the drive boxes
    int32_t DisplayNameBytes = 0;
};

// A list with its counters, built apart from gApp.
struct DriveListSet {
    DriveListNode* Head = nullptr;
    DriveListNode* Tail = nullptr;
    uint8_t FixedDiskCount = 0;
    uint8_t RemovableDiskCount = 0;
    uint16_t NextVolumeId = kFirstVolumeItemId;
};

// What the probe of disk numbers 0..127 found.
struct DriveDetection {
    uint8_t FixedDiskCount = 0;
    uint8_t RemovableDiskCount = 0;
    uint8_t MediaFlags[256] = {};           // n: fixed media; 128 + n: removable media
    QHash<int, int> FixedBytesPerSector;
    QHash<int, int> RemovableBytesPerSector;
};

// Probes disk numbers 0..127; true when at least one fixed disk was found.
bool DetectPhysicalDrives(DriveDetection* detection);

// The disk's size in 512-byte sectors, 0 when it cannot be opened or asked.
void GetDiskSectorCount(uint8_t driveId, uint64_t* count);

// "465.76 GB", "100.00 MB", "0.00 KB".
QString DriveSizeText(int64_t bytes);

// Builds a whole list into a fresh set; touches no process-wide state. Any thread.
DriveListSet BuildDriveListSet();

// True when an extent a device control gave is usable: offset and length not negative, their sum
// within range, and inside its disk when `set` lists that disk with a size.
bool DiskExtentFits(const DriveListSet& set, const platform::DiskExtent& extent);

// Takes the disk extents of the fixed volumes of a list (part of the build); a volume with an
// extent that does not fit keeps the extent its list entry has.
void UpdateVolumeExtents(DriveListSet& set);

// Frees a list: its nodes, records, identity records and parked handles.
void FreeDriveList(DriveListNode* head);
void FreeDriveList(DriveListSet& set);

// GUI thread: frees gApp's list and puts `set` in its place (the set is left empty). The selected and
// clone-target nodes pointed into the old list and are cleared; the caller selects again.
void InstallDriveList(DriveListSet& set);

// The first fixed or removable disk node of gApp's list whose DriveItemId is `driveItemId`; null
// when there is none. GUI thread.
DriveListNode* FindDiskNode(int driveItemId);

class FreshDriveList;
// The refresh worker's build: a list built off the GUI thread, installed on the GUI thread.
std::unique_ptr<FreshDriveList> BuildFreshDriveList();

// The loaders' object: constructing it frees gApp's list; BuildDriveList builds the new one into gApp.
class CCreateDiskDriveList {
public:
    CCreateDiskDriveList();
    virtual ~CCreateDiskDriveList();
    void BuildDriveList();
};
