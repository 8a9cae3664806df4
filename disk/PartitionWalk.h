#pragma once
// The walk of a disk's partition tables (the MBR with its chain of extended tables, and the GPT)
// that finds the Linux partitions Windows gives no letter.
#include <cstdint>
#include <set>

struct PartitionNode {
    PartitionNode* Next = nullptr;
    uint64_t StartSector = 0;
    uint64_t SectorCount = 0;
    uint64_t EndSector = 0;      // start + count for a table entry, the last sector for a GPT entry
    uint8_t Type = 0x83;
    uint8_t DiskId = 0;          // 0x80 + n
};

// The partitions of one disk and the walk's variables; reset before each disk.
struct PartitionList {
    PartitionNode* Head = nullptr;
    PartitionNode* Tail = nullptr;
    uint64_t TableBase = 0;      // sector of the table being read
    uint64_t ExtendedBase = 0;   // start of the first extended partition of sector 0, 0 while none
    uint16_t PartitionCount = 0;
    uint8_t WalkDepth = 0;
    std::set<uint64_t> TablesRead;   // extended tables already walked: a chain that loops ends

    PartitionList() = default;
    ~PartitionList();
    PartitionList(const PartitionList&) = delete;
    PartitionList& operator=(const PartitionList&) = delete;

    void Clear();                // frees the nodes and resets the walk variables
    void Append(uint64_t start, uint64_t count, uint64_t end, uint8_t disk);
};

// Deepest chain of extended tables followed.
constexpr int kMaxExtendedDepth = 128;

// Reads the table at `sector` of disk `diskId` (0x80 + n) and appends its Linux partitions, those of
// the extended tables it links to and, for sector 0 with a protective entry, those of the GPT.
void WalkPartitionTable(PartitionList& list, uint8_t diskId, uint64_t sector);
