#pragma once
// Health %, performance % and temperature of a disk, derived from its parsed report.
#include "disk/SmartReport.h"

#include <QString>

// Results of the last derivation, read by the pages and the PDF report.
extern int DiskHealthPercent;       // health of the disk of the last report
extern int DiskPerformancePercent;  // 50 or 100
extern QString DiskPerformanceText; // DiskPerformancePercent followed by "%"

// Which attributes the health formula weighs: the main program's rows, or the tray monitor's
// (the same without Seek_Error_Rate).
enum class HealthRows { Full, WithoutSeekErrorRate };

// Health from the weighted ATA attributes of a passed report, 0 to 100. A table without the
// reallocated-sector attribute starts from full health; an empty table gives 0. A Seek_Error_Rate
// raw above 0xFFFF counts its errors in the bits above the lowest 32.
int AtaHealthFromAttributes(const AtaAttributeRecord* first, HealthRows rows = HealthRows::Full);

// Health from the NVMe "Percentage Used" entry of a passed report, 0 to 100; 0 without it.
int NvmeHealthFromEntries(const NvmeHealthRecord* first);

// The health of a report: 0 when its verdict is FAILED, 100 when it did not pass (nothing to
// judge by), else the attribute formula of its kind.
int DiskHealth(bool nvme, bool passed, SmartVerdict verdict, const AtaAttributeRecord* ata,
               const NvmeHealthRecord* nvmeEntries, HealthRows rows = HealthRows::Full);

// 50 for a passed ATA report whose ATA version names only ATA1 or ATA2, else 100.
int DiskPerformance(bool nvme, bool passed, const QString& ataVersion);

// Degrees Celsius from the first temperature entry of the list of its kind, 0 without one. An ATA
// list without "Temperature_Celsius" or "Airflow_Temperature_Cel" takes ID 194, else ID 190.
int DiskTemperature(bool nvme, const AtaAttributeRecord* ata, const NvmeHealthRecord* nvmeEntries);

// The above applied to the last parsed report (gApp.IsNvmeDisk, SmartPassed, ReportVerdict,
// AtaAttributeList, NvmeHealthList, ReportAtaVersion).
int CurrentDiskHealth();
int CurrentDiskPerformance();
int GetCurrentTemperature();
