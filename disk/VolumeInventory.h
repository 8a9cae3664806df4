#pragma once
// Building LogicalDiskList: the logical-disk query, one protection-state query per volume and
// each volume's disk.
#include "disk/LogicalDisk.h"

#include <QString>
#include <QStringList>

// True for a drive letter and a colon ("C:"), the only caption that reaches a command line.
bool IsDriveCaption(const QString& caption);

// The protection state from a manage-bde report's lines: "NO" when its "BitLocker Version:"
// line says "None", "YES" for any other version, empty without such a line.
QString BitLockerStateFromLines(const QStringList& lines);

// Runs manage-bde for one volume into "File.txt" and reads its state; empty when the caption is
// not a drive letter or the report cannot be opened.
QString QueryBitLockerState(const QString& caption);

// Builds a fresh list into `list` (which must be empty). False, with `list` untouched, when the
// volume report cannot be opened. `trace` writes every volume line to the debug stream.
bool BuildLogicalDiskList(LogicalDiskListHead* list, bool trace = false);

void FreeLogicalDiskList(LogicalDiskListHead* list);

// Rebuilds LogicalDiskList in place (start-up loader); the previous list stays when the volume
// report cannot be opened.
void LoadLogicalDiskInfo(bool trace = false);
