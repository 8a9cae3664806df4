#pragma once
// The parsed smartctl report of the disk read last: the ATA attribute list or the NVMe health
// list, the pass flag and the identity strings.
#include <QString>

#include <cstdint>

// One row of the ATA attribute table, with the report's header values repeated beside it.
// Text fields hold zero-terminated UTF-8 text, at most capacity - 1 bytes.
struct AtaAttributeRecord {
    char ModelFamily[128];
    char Model[128];
    char SerialNumber[128];
    char LuWwnDeviceId[128];
    char FirmwareVersion[128];
    char UserCapacity[32];
    char SectorSize[32];
    char RotationRate[32];
    char AtaVersion[128];
    char SataVersion[128];
    char LocalTime[128];
    char SmartSupport[32];
    char OfflineCollectionStatus[128];
    char SelfTestExecutionStatus[128];
    char OfflineCollectionTime[128];
    char ShortSelfTestPollingTime[128];
    char ExtendedSelfTestPollingTime[128];
    char ConveyanceSelfTestPollingTime[128];
    uint32_t Id;
    char AttributeName[256];
    char Flag[128];
    uint32_t Value;
    uint32_t Worst;
    uint32_t Threshold;
    char Type[128];
    char Updated[128];
    char WhenFailed[256];
    char RawValue[128];
    AtaAttributeRecord* Next;
};

// One line of the NVMe health section, with the report's header values repeated beside it.
struct NvmeHealthRecord {
    char Model[128];
    char SerialNumber[128];
    char FirmwareVersion[128];
    char Capacity[32];
    char FormattedLbaSize[32];
    char LocalTime[128];
    char MaximumDataTransferSize[32];
    char Name[200];
    char Value[200];
    NvmeHealthRecord* Next;
};

// A singly linked list that keeps its first and last element; it owns its records.
template <typename Record>
struct RecordList {
    Record* First = nullptr;
    Record* Last = nullptr;

    void Append(Record* record) {
        record->Next = nullptr;
        if (Last)
            Last->Next = record;
        else
            First = record;
        Last = record;
    }
    void Clear() {
        for (Record* r = First; r;) {
            Record* next = r->Next;
            delete r;
            r = next;
        }
        First = Last = nullptr;
    }
};

extern RecordList<AtaAttributeRecord> AtaAttributeList;
extern RecordList<NvmeHealthRecord> NvmeHealthList;
extern bool SmartPassed;

// The report's own verdict, from its "SMART overall-health self-assessment test result:" line.
// Unlike SmartPassed (which the pages may replace) it tells a failing disk from one without a verdict.
enum class SmartVerdict { None, Passed, Failed };
extern SmartVerdict ReportVerdict;
extern QString SmartReportPath;
extern QString SmartDeviceArg;
extern QString ReportModelNumber;
extern QString ReportSerialNumber;
extern QString ReportFirmwareVersion;
extern QString ReportAtaVersion;
