#pragma once
// Builds the parsed-report lists from rows, for tests of what reads them.
#include "disk/SmartReport.h"

#include <cstring>
#include <vector>

// One attribute row (name, raw value) or one health entry (name, value).
struct ReportRow {
    const char* name;
    const char* value;
};

template <typename Record>
void FreeRows(RecordList<Record>& list) {
    for (Record* r = list.First; r;) {
        Record* next = r->Next;
        delete r;
        r = next;
    }
    list.First = list.Last = nullptr;
}

template <typename Record>
void AppendRecord(RecordList<Record>& list, Record* r) {
    if (list.Last)
        list.Last->Next = r;
    else
        list.First = r;
    list.Last = r;
}

inline void SetAtaRows(const std::vector<ReportRow>& rows) {
    FreeRows(AtaAttributeList);
    for (const ReportRow& row : rows) {
        auto* r = new AtaAttributeRecord();
        std::strncpy(r->AttributeName, row.name, sizeof r->AttributeName - 1);
        std::strncpy(r->RawValue, row.value, sizeof r->RawValue - 1);
        AppendRecord(AtaAttributeList, r);
    }
}

inline void SetNvmeRows(const std::vector<ReportRow>& rows) {
    FreeRows(NvmeHealthList);
    for (const ReportRow& row : rows) {
        auto* r = new NvmeHealthRecord();
        std::strncpy(r->Name, row.name, sizeof r->Name - 1);
        std::strncpy(r->Value, row.value, sizeof r->Value - 1);
        AppendRecord(NvmeHealthList, r);
    }
}
