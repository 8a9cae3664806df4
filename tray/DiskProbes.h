#pragma once
// The tray monitor's disk probes: the disks and the boot disk, a disk's model, and health and
// performance of a report on disk, over the stand-in tools of the system folder.
#include <QString>
#include <QStringList>

namespace tray {

// Every data line of the last disk-index query, as read; rebuilt by GetBootDiskNumber.
extern QStringList DiskIndexList;

// The boot disk's index text, trimmed; empty when no disk is the boot disk or a report is unreadable.
QString GetBootDiskNumber();

// The model of disk `indexText` as its words each followed by one blank; empty when no line names
// the disk; null when the report cannot be read.
QString GetDiskModel(const QString& indexText);

// Health % (0 to 100) of the report at `reportPath`, by the main program's formula without the
// Seek_Error_Rate row: 100 without a reallocated-sector row, 0 for a FAILED verdict. 0 for a file
// that cannot be read or is empty. The file is left in place.
int HealthPercent(const QString& reportPath);

// Performance % (100 or 50) of the report; 0 for a file that cannot be read or is empty.
int PerformancePercent(const QString& reportPath);

// Both from one reading of the report, for callers that want both.
void ReadPercents(const QString& reportPath, int* health, int* performance);
// Both from a report's lines, for a caller that has just read them (0 and 0 for no lines).
void PercentsOfLines(const QStringList& lines, int* health, int* performance);

// Runs the report tool with "-a" for `device` ("sda", or empty) into `reportPath`, deleting the
// report first: the main program's temporary copy ("SmartctlFolderPath") after a start by the
// logon task, else the wrapper in the program folder, both by full path and quoted.
void RunSmartctlInto(const QString& device, const QString& reportPath);

}  // namespace tray
