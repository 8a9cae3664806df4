#pragma once
// The parser of the tool's "-a" report: fills the values of disk/SmartReport.h.
#include <QString>
#include <QStringList>

// Parses the report at `reportPath` into the identity strings, SmartPassed, ReportVerdict and the
// ATA attribute list or the NVMe health list (chosen by gApp.IsNvmeDisk, set beforehand by
// DetectNvmeReport), then deletes the report. A missing or empty report clears the lists, the flags
// and the identity, so that no disk is ever shown with an earlier disk's data. GUI thread only.
void ParseSmartReport(const QString& reportPath);

// The same for a report's lines, leaving any file alone; no lines clear as a missing report does.
void ParseSmartReportLines(const QStringList& lines);

// Frees every record of both lists.
void ClearAtaAttributeList();
void ClearNvmeHealthList();
