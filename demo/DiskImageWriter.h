#pragma once
// Lays partition tables, boot sectors and recorded device-control blocks into sparse disk images.
// Used by the demo generator (mkimages) and by tests that need real images.
#include <QString>
#include <QVector>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace demo {

using Sector = std::array<uint8_t, 512>;

// A regular file of a fixed size, written only within that size. Created sparse.
class ImageFile {
public:
    // Creates (or empties) `path` as a sparse file of `sectors` x 512 bytes. Refuses a path that is a
    // symlink or anything but a regular file (a machine file naming a real disk is never written).
    static std::unique_ptr<ImageFile> Create(const QString& path, uint64_t sectors, QString* error);
    ~ImageFile();
    bool Write(uint64_t sector, const void* data, size_t bytes);
    bool WriteSector(uint64_t sector, const Sector& s) { return Write(sector, s.data(), s.size()); }
    uint64_t Sectors() const { return sectors_; }

private:
    ImageFile() = default;
    int fd_ = -1;
    uint64_t sectors_ = 0;
};

struct MbrPartition {
    uint8_t type = 0;
    uint64_t start = 0;
    uint64_t sectors = 0;
    bool boot = false;
};

// A partition table sector (MBR or extended table) with up to four entries and the boot signature.
Sector PartitionTableSector(const QVector<MbrPartition>& entries);

// Sector 0 with the primaries and, when there are logicals, an extended partition whose chain of
// tables holds one logical each; the table of a logical sits 2048 sectors before it (or as near as
// the previous one allows). False when the layout does not fit the MBR's 32-bit fields.
bool WriteMbr(ImageFile& image, const QVector<MbrPartition>& primaries, const QVector<MbrPartition>& logicals,
              QString* error);

// Type GUIDs by name: "efi", "basic", "linux". Returned in GPT's on-disk byte order.
std::array<uint8_t, 16> GptTypeGuid(const QString& name);
std::array<uint8_t, 16> GuidBytes(const char* text);

struct GptPartition {
    std::array<uint8_t, 16> type{};
    uint64_t first = 0;
    uint64_t last = 0;
    QString name;
};

// Protective MBR, primary header and entries at sectors 1-33, backup entries and header at the end.
bool WriteGpt(ImageFile& image, const QVector<GptPartition>& partitions, QString* error);

uint32_t Crc32(const uint8_t* data, size_t size);

// Minimal boot sectors and superblocks of a volume at `start` of `sectors` sectors.
bool WriteNtfs(ImageFile& image, uint64_t start, uint64_t sectors);
bool WriteFat32(ImageFile& image, uint64_t start, uint64_t sectors, const QString& label, uint64_t freeBytes);
bool WriteExfat(ImageFile& image, uint64_t start, uint64_t sectors, uint64_t freeBytes);
bool WriteExt4(ImageFile& image, uint64_t start, uint64_t sectors, const QString& volumeName,
               const QString& lastMounted, uint64_t freeBytes);

// The NTFS / FAT32 / exFAT / ext4 writer for a machine file's file-system name; false for others.
bool WriteFileSystem(ImageFile& image, const QString& fileSystem, uint64_t start, uint64_t sectors,
                     const QString& label, const QString& lastMounted, uint64_t freeBytes);

struct SmartAttribute {
    uint8_t id = 0;
    uint16_t flags = 0;
    uint8_t current = 0;
    uint8_t worst = 0;
    uint8_t threshold = 0;
    uint64_t raw = 0;
};

// ATA IDENTIFY data of a disk with the given texts and size.
Sector IdentifyBlock(const QString& model, const QString& serial, const QString& firmware, uint64_t sectors);
// S.M.A.R.T. data and threshold tables of up to 30 attributes.
Sector SmartDataBlock(const QVector<SmartAttribute>& attributes);
Sector SmartThresholdBlock(const QVector<SmartAttribute>& attributes);
// The attribute table of a smartctl "-a" report of an ATA disk.
QVector<SmartAttribute> AttributesFromReport(const QString& reportText);

// Writes every image and recorded block that the machine file names. Writes only regular files inside
// the machine file's folder. False, with `error` set, at the first problem.
bool WriteMachineImages(const QString& machinePath, QString* error, QStringList* written = nullptr);

}  // namespace demo
