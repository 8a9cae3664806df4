#include "disk/PartitionWalk.h"

#include "disk/SectorIo.h"

#include <cstring>
#include <vector>

namespace {

const uint8_t kLinuxData[16] = {0xAF, 0x3D, 0xC6, 0x0F, 0x83, 0x84, 0x72, 0x47,
                                0x8E, 0x79, 0x3D, 0x69, 0xD8, 0x47, 0x7D, 0xE4};
const uint8_t kBasicData[16] = {0xA2, 0xA0, 0xD0, 0xEB, 0xE5, 0xB9, 0x33, 0x44,
                                0x87, 0xC0, 0x68, 0xB6, 0xB7, 0x26, 0x99, 0xC7};
constexpr uint64_t kLastEntrySector = 62;

uint32_t U32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint64_t U64(const uint8_t* p) { return uint64_t(U32(p)) | uint64_t(U32(p + 4)) << 32; }

bool AllZero(const uint8_t* p, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (p[i]) return false;
    return true;
}

bool ReadSectors(uint8_t disk, uint64_t sector, uint8_t* buffer, uint32_t bytes) {
    std::memset(buffer, 0, bytes);
    return ReadWriteSectors(disk, sector, buffer, bytes, nullptr, false) != 0;
}

// A basic-data partition holds ext when its boot sector names no Windows file system and the ext
// superblock's magic sits at byte 1080.
bool HoldsExt(uint8_t disk, uint64_t first) {
    std::vector<uint8_t> b(1536);
    // A read that fails part-way may have brought in the magic; only a complete read counts.
    if (!ReadSectors(disk, first, b.data(), 1536)) return false;
    const char* oem = reinterpret_cast<const char*>(b.data() + 3);
    if (!std::strncmp(oem, "NTFS", 4) || !std::strncmp(oem, "MS", 2) || !std::strncmp(oem, "EXFAT", 5)) return false;
    return b[1080] == 0x53 && b[1081] == 0xEF;
}

void ScanGpt(PartitionList& list, uint8_t disk) {
    std::vector<uint8_t> b(512);
    for (uint64_t sector = 2; sector <= kLastEntrySector; ++sector) {
        if (!ReadSectors(disk, sector, b.data(), 512) || AllZero(b.data(), 512)) return;
        for (int k = 0; k < 4; ++k) {
            const uint8_t* e = b.data() + 128 * k;
            const uint64_t first = U64(e + 32), last = U64(e + 40);
            const bool linuxData = !std::memcmp(e, kLinuxData, 16);
            const bool basic = !std::memcmp(e, kBasicData, 16);
            if (!linuxData && !basic) continue;
            if (last < first) continue;   // a damaged entry; its count would wrap
            if (basic && !HoldsExt(disk, first)) continue;
            list.Append(first, last - first + 1, last, disk);
        }
    }
}

}  // namespace

PartitionList::~PartitionList() { Clear(); }

void PartitionList::Clear() {
    while (Head) {
        PartitionNode* next = Head->Next;
        delete Head;
        Head = next;
    }
    Tail = nullptr;
    TableBase = ExtendedBase = 0;
    PartitionCount = 0;
    WalkDepth = 0;
    TablesRead.clear();
}

void PartitionList::Append(uint64_t start, uint64_t count, uint64_t end, uint8_t disk) {
    // A hybrid MBR repeats GPT partitions; one node per start sector.
    for (PartitionNode* n = Head; n; n = n->Next)
        if (n->StartSector == start) return;
    auto* n = new PartitionNode;
    n->StartSector = start;
    n->SectorCount = count;
    n->EndSector = end;
    n->DiskId = disk;
    if (Tail) Tail->Next = n;
    else Head = n;
    Tail = n;
    ++PartitionCount;
}

void WalkPartitionTable(PartitionList& list, uint8_t disk, uint64_t sector) {
    // The table is kept apart from later reads: the GPT scan and the descents read into their own buffers.
    std::vector<uint8_t> table(512);
    if (!ReadSectors(disk, sector, table.data(), 512)) return;
    if (list.WalkDepth == 0) list.TablesRead.insert(sector);
    for (int k = 0; k < 4; ++k) {
        const uint8_t* e = table.data() + 446 + 16 * k;
        const uint8_t type = e[4];
        const uint32_t start = U32(e + 8), count = U32(e + 12);
        if (type == 0x05 || type == 0x0F) {
            uint64_t next;
            if (list.ExtendedBase == 0) {
                list.ExtendedBase = start;
                next = list.TableBase + start;
            } else {
                next = list.ExtendedBase + start;
            }
            // A link back to a table already read, or a chain deeper than any real disk has, ends here.
            if (list.WalkDepth >= kMaxExtendedDepth || list.TablesRead.count(next)) continue;
            list.TablesRead.insert(next);
            const uint64_t saved = list.TableBase;
            ++list.WalkDepth;
            list.TableBase = next;
            WalkPartitionTable(list, disk, next);
            --list.WalkDepth;
            list.TableBase = saved;
        } else if (type == 0x83) {
            const uint64_t first = uint64_t(start) + list.TableBase;
            list.Append(first, count, first + count, disk);
        } else if (type == 0xEE && sector == 0) {
            std::vector<uint8_t> header(512);
            if (ReadSectors(disk, 1, header.data(), 512) && !std::memcmp(header.data(), "EFI PART", 8))
                ScanGpt(list, disk);
        }
    }
}
