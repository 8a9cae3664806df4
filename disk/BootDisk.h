#pragma once
// Which disk the system boots from (diskpart's detail of each disk) and which holds the system
// partition (the partition query).
#include <QString>

// Set by GetBootDiskNumber when it finds the boot disk; never cleared.
extern bool BootDiskFound;

// The diskpart script that details disk d.
QString BootDiskScript(const QString& disk);

// True when a line of diskpart's detail marks the boot disk: "Boot    " (the volume's info
// column), or "Boot Disk" with "Yes" in any letter case.
bool IsBootDiskLine(const QString& line);

// The boot disk's index text, trimmed, or empty when no disk is reported as the boot disk or a
// report cannot be read. Indexes that are not digits are passed over.
QString GetBootDiskNumber();

// The index text of the disk that holds the first system-type partition, or empty.
QString GetSystemDiskNumber();
