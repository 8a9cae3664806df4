#pragma once
// The drive's own identity and S.M.A.R.T. attribute table, asked through the ATA S.M.A.R.T.
// device controls (IDENTIFY, SMART ENABLE, READ DATA, READ THRESHOLDS).
#include <cstdint>

namespace platform { class DriveHandle; }

struct SmartAttributeNode {
    SmartAttributeNode* Next = nullptr;
    uint8_t Id = 0;
    char16_t KeyText[40] = {};   // decimal text of the attribute's key number
    int32_t Current = 0;
    int32_t Threshold = 0;
    int32_t Worst = 0;
    uint8_t Status = 0;          // 1 threshold below current, 2 equal, 3 above
};

void FreeSmartAttributes(SmartAttributeNode* head);

// One per fixed disk; owns its attribute list.
struct AtaIdentifyRecord {
    SmartAttributeNode* Attributes = nullptr;
    char Model[41] = {};
    char Serial[21] = {};
    char Firmware[9] = {};
    uint32_t Temperature = 0;        // first raw byte of attribute 194 by the table scan
    uint16_t ParsedTemperature = 0;  // the same byte by the attribute parse
    uint8_t SmartEnabled = 0;
    uint8_t OverallStatus = 0;
    uint16_t Cylinders = 0;
    uint16_t Heads = 0;
    uint16_t SectorsPerTrack = 0;
    uint32_t TotalSectors = 0;       // IDENTIFY words 60-61
    uint8_t AttributeCount = 0;

    AtaIdentifyRecord() = default;
    ~AtaIdentifyRecord();
    AtaIdentifyRecord(const AtaIdentifyRecord&) = delete;
    AtaIdentifyRecord& operator=(const AtaIdentifyRecord&) = delete;
    AtaIdentifyRecord(AtaIdentifyRecord&& other) noexcept;
    AtaIdentifyRecord& operator=(AtaIdentifyRecord&& other) noexcept;
};

// Thresholds used when the drive gives none: all zero.
extern const uint8_t SmartThresholdTable[512];

// The key number of an attribute identifier (1-12: +155, 191-209: -23, otherwise 187).
int SmartAttributeKey(uint8_t id);

// Builds the attribute list of a 512-byte data table with the thresholds of the same entry index.
SmartAttributeNode* ParseSmartAttributes(const uint8_t* data, const uint8_t* thresholds, uint8_t* count,
                                         uint8_t* overallStatus, uint8_t* temperature);

// An IDENTIFY text field in reading order without its filling blanks: `words` words from `firstWord`,
// at most `max` characters, terminated. `out` holds max + 1 bytes.
void IdentityString(const uint8_t* identify, int firstWord, int words, char* out, int max);

// Runs the command sequence on an open disk handle; true when an IDENTIFY succeeded.
bool QueryAtaIdentifySmart(platform::DriveHandle* handle, AtaIdentifyRecord* record);

// Opens disk (driveId - 0x80), queries it and moves the answers into `record`. False, and the record
// unchanged, when the disk cannot be opened.
bool ReadAtaSmart(uint8_t driveId, AtaIdentifyRecord* record);
