#pragma once
// The disk device controls that the program issues, in the layout of the Windows disk interface:
// drive geometry, volume disk extents and the ATA S.M.A.R.T. commands. On the host they are answered
// by block-device ioctls, sysfs and SG_IO ATA pass-through; on a machine file by its entries and
// recorded 512-byte blocks. A control that a device does not support fails with ENOTTY, and the
// caller takes its "not available" path.
#include <QString>

#include <cstdint>
#include <memory>

namespace platform {

class DriveHandle;

constexpr uint32_t IOCTL_DISK_GET_DRIVE_GEOMETRY = 0x70000;
constexpr uint32_t IOCTL_DISK_GET_DRIVE_GEOMETRY_EX = 0x700A0;
constexpr uint32_t IOCTL_VOLUME_GET_VOLUME_DISK_EXTENTS = 0x560000;
constexpr uint32_t SMART_GET_VERSION = 0x74080;
constexpr uint32_t SMART_SEND_DRIVE_COMMAND = 0x7C084;
constexpr uint32_t SMART_RCV_DRIVE_DATA = 0x7C088;

constexpr uint32_t kMediaRemovable = 11;
constexpr uint32_t kMediaFixed = 12;

struct DiskGeometry {
    int64_t Cylinders;
    uint32_t MediaType;          // kMediaRemovable or kMediaFixed
    uint32_t TracksPerCylinder;
    uint32_t SectorsPerTrack;
    uint32_t BytesPerSector;
};
static_assert(sizeof(DiskGeometry) == 24, "Windows layout");

struct DiskGeometryEx {
    DiskGeometry Geometry;
    int64_t DiskSize;            // bytes
    uint8_t Data[8];
};

struct DiskExtent {
    uint32_t DiskNumber;
    int64_t StartingOffset;      // bytes
    int64_t ExtentLength;        // bytes
};
static_assert(sizeof(DiskExtent) == 24, "Windows layout");

struct VolumeDiskExtents {
    uint32_t NumberOfDiskExtents;
    DiskExtent Extents[1];       // as many as the output buffer holds
};

#pragma pack(push, 1)
struct GetVersionInParams {
    uint8_t bVersion;
    uint8_t bRevision;
    uint8_t bReserved;
    uint8_t bIDEDeviceMap;       // bit i: device at position i; bit i + 4: it is a packet device
    uint32_t fCapabilities;
    uint32_t dwReserved[4];
};
static_assert(sizeof(GetVersionInParams) == 24, "Windows layout");

struct IdeRegisters {
    uint8_t bFeaturesReg;
    uint8_t bSectorCountReg;
    uint8_t bSectorNumberReg;
    uint8_t bCylLowReg;
    uint8_t bCylHighReg;
    uint8_t bDriveHeadReg;
    uint8_t bCommandReg;
    uint8_t bReserved;
};

struct SendCmdInParams {
    uint32_t cBufferSize;
    IdeRegisters irDriveRegs;
    uint8_t bDriveNumber;
    uint8_t bReserved[3];
    uint32_t dwReserved[4];
    uint8_t bBuffer[1];
};
constexpr uint32_t kSendCmdInSize = 32;   // what callers pass: the structure without its data byte

struct DriverStatus {
    uint8_t bDriverError;
    uint8_t bIDEError;
    uint8_t bReserved[2];
    uint32_t dwReserved[2];
};

struct SendCmdOutParams {
    uint32_t cBufferSize;
    DriverStatus Status;
    uint8_t bBuffer[512];
};
constexpr uint32_t kSendCmdOutHeader = 16;
static_assert(sizeof(SendCmdOutParams) == 528, "Windows layout");
#pragma pack(pop)

// ATA register values of the commands the program sends.
constexpr uint8_t kAtaSmart = 0xB0, kAtaIdentify = 0xEC, kAtaIdentifyPacket = 0xA1;
constexpr uint8_t kSmartReadData = 0xD0, kSmartReadThresholds = 0xD1, kSmartEnable = 0xD8;
constexpr uint8_t kSmartCylLow = 0x4F, kSmartCylHigh = 0xC2;

// Answers device controls for a handle.
class DeviceControlBackend {
public:
    virtual ~DeviceControlBackend() = default;
    // As DeviceIoControl: true on success with *returned set to the bytes written into `out`;
    // false with errno set on failure.
    virtual bool Control(DriveHandle& handle, uint32_t code, const void* in, uint32_t inSize,
                         void* out, uint32_t outSize, uint32_t* returned) = 0;
};

// ATA IDENTIFY DEVICE of a host disk node through SG_IO; false when the node cannot be opened or
// the disk does not answer.
bool HostAtaIdentify(const QString& node, uint8_t block[512]);

// Issues a device control on an open handle: the handle's override when a test set one, else the
// host's or the machine file's answers. Fails with EBADF for a null handle.
bool DeviceIoControl(DriveHandle* handle, uint32_t code, const void* in, uint32_t inSize,
                     void* out, uint32_t outSize, uint32_t* returned);

}  // namespace platform
