#pragma once
// Builds the parsed-report lists from rows, for tests of what reads them.
#include "disk/SmartReport.h"

#include <cstdint>
#include <cstring>
#include <vector>

// One attribute row (name, raw value, ID) or one health entry (name, value).
struct ReportRow {
    const char* name;
    const char* value;
    uint32_t id = 0;
};

// One attribute record on its own (not in a list).
inline AtaAttributeRecord AtaRecord(uint32_t id, const char* name, uint32_t value, uint32_t worst, uint32_t threshold,
                                    const char* raw) {
    AtaAttributeRecord r{};
    r.Id = id;
    std::strncpy(r.AttributeName, name, sizeof r.AttributeName - 1);
    r.Value = value;
    r.Worst = worst;
    r.Threshold = threshold;
    std::strncpy(r.RawValue, raw, sizeof r.RawValue - 1);
    return r;
}

inline void SetAtaRows(const std::vector<ReportRow>& rows) {
    AtaAttributeList.Clear();
    for (const ReportRow& row : rows) {
        auto* r = new AtaAttributeRecord();
        std::strncpy(r->AttributeName, row.name, sizeof r->AttributeName - 1);
        std::strncpy(r->RawValue, row.value, sizeof r->RawValue - 1);
        r->Id = row.id;
        AtaAttributeList.Append(r);
    }
}

inline void SetNvmeRows(const std::vector<ReportRow>& rows) {
    NvmeHealthList.Clear();
    for (const ReportRow& row : rows) {
        auto* r = new NvmeHealthRecord();
        std::strncpy(r->Name, row.name, sizeof r->Name - 1);
        std::strncpy(r->Value, row.value, sizeof r->Value - 1);
        NvmeHealthList.Append(r);
    }
}
