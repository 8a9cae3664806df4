#pragma once
// The values of the Disk Status page's details block: life estimate, power-on time and start/stop
// count from the ATA attributes, the texts a disk update and a language change write, and the
// temperature text. Texts are translated in the context "DiskStatus".
#include "disk/SmartReport.h"

#include <QString>

#include <cstdint>
#include <optional>

struct DiskInfoNode;
struct DriveListNode;

// Power-on time and remaining life from the power-on attribute.
struct PowerOnLife {
    uint32_t PowerOnDays = 0;
    uint32_t PowerOnHoursOfDay = 0;   // 0..23
    uint32_t LifeEstimateDays = 0;
};

// `raw`: the attribute's raw text, hours optionally followed by "h" and minutes and seconds
// ("5000h+12m+05.123s"); not a number counts as 0 hours. The life is what is left of 1825 days,
// scaled twice by the health fraction.
PowerOnLife PowerOnLifeFromRaw(const QString& raw, int healthPercent);

// What a disk update leaves for the language change. Every update starts from a fresh value, so
// a list without an attribute never shows the previous disk's number.
struct DiskDetailCache {
    int DiskNumber = 0;             // DriveItemId - 128 of the disk shown
    bool HasPowerOn = false;        // "Power On Hours" or "Power On Half Minutes" was found
    PowerOnLife PowerOn;
    bool HasStartStop = false;      // "Start Stop Count" was found
    uint32_t StartStopCount = 0;
};

// Written by the disk update (assigned from ReadDetailCache before anything else), read by the
// page's language change.
extern DiskDetailCache DiskStatusDetails;

// The cache of disk `diskNumber` from its ATA attribute list (names tested with "_" read as blanks).
DiskDetailCache ReadDetailCache(int diskNumber, const AtaAttributeRecord* first, int healthPercent);

// What the details are built from, looked up by the caller for the disk shown.
struct DiskDetailInputs {
    const DiskInfoNode* Info = nullptr;  // the disk's summary node, or null
    bool DriveFound = false;             // a fixed or removable disk node of the drive list
    bool Removable = false;
    uint64_t SectorCount = 0;
    QString CapacityText;                // the drive node's capacity text
    bool Nvme = false;
    bool SmartPassed = false;
    bool HasAtaAttributes = false;       // AtaAttributeList is not empty
};

// The inputs for disk `driveItemId` on its drive node `node` (null when the drive list has none),
// from the current summary list, report kind, pass flag and attribute list.
DiskDetailInputs CurrentDetailInputs(int driveItemId, const DriveListNode* node);

// The labels of the details block; a field without value keeps what its label shows.
struct DiskDetailFields {
    std::optional<QString> DiskNumber, Model, Firmware, InterfaceType, Serial, Sectors;
    std::optional<QString> Life, PowerOnTime, StartStop;
    std::optional<QString> HeaderLine;   // the main window's serial, interface and capacity line
};

// After a S.M.A.R.T. read of disk `driveItemId`, with the report's identity strings.
DiskDetailFields UpdatedDiskDetails(int driveItemId, const DiskDetailInputs& in, const DiskDetailCache& cache,
                                    const QString& reportModel, const QString& reportFirmware,
                                    const QString& reportSerial);

// After a language change, from the cache and the lists, without a new read.
DiskDetailFields RetranslatedDiskDetails(int selectedDiskIndex, const DiskDetailInputs& in,
                                         const DiskDetailCache& cache);

// The tool serial of a disk's summary node, empty without one: what SummarySerial holds for the
// selected disk (set by the language change and before the graph falls back on it).
QString SummarySerialOf(const DiskInfoNode* info);

// The first summary node of `driveItemId`, or null.
const DiskInfoNode* FindDiskInfo(int driveItemId);

// The temperature gauge's text: "36°C"; with "F" 40 gives "104°F" and 0 stays "0°F"; empty for
// any other unit.
QString TemperatureValueText(int celsius, const QString& unit);

// The settings value "TempValue", read afresh.
QString TemperatureUnit();
