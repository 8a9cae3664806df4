#pragma once
// Which disk the system boots from (diskpart's detail of each disk) and which holds the system
// partition (the partition query).
#include <QString>
#include <QStringList>

// Set by GetBootDiskNumber when it finds the boot disk; never cleared.
extern bool BootDiskFound;

// The diskpart script that details disk d.
QString BootDiskScript(const QString& disk);

// True when a line of diskpart's detail marks the boot disk: "Boot    " (the volume's info
// column), or "Boot Disk" with "Yes" in any letter case.
bool IsBootDiskLine(const QString& line);

// The boot disk's index text, trimmed, or empty when no disk is reported as the boot disk or a
// report cannot be read. Indexes that are not digits are passed over. `indexLines`, when given,
// receives every data line of the disk-index report as read (the tray's list of disks).
QString GetBootDiskNumber(QStringList* indexLines = nullptr);

// Runs diskpart's detail of disk `disk` (an index text of digits) into "Out.txt" and reads it.
// False, with no lines, for another text or when the output cannot be read.
bool RunDiskDetail(const QString& disk, QStringList* lines);

// True for a trimmed all-digits index text: only such a text reaches a script or a device name.
bool IsDiskNumber(const QString& text);

// The index text of the disk that holds the first system-type partition, or empty.
QString GetSystemDiskNumber();
