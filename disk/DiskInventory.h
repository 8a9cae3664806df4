#pragma once
// The disk inventory: DiskInfoList from the disk-drive query, completed per disk with the
// S.M.A.R.T. tool's model, serial number and firmware.
#include "disk/DiskInfo.h"

#include <QString>
#include <QStringList>

// Fills a node's index, DriveItemId, interface type, status and model words from the fields of
// one data line (index, interface type, the model's words, status). False, for a row to leave out,
// when the index is a number whose DriveItemId (128 + index) would not fit its field.
bool FillDiskInfoNode(DiskInfoNode* node, const QStringList& fields);

// Builds a fresh list into `list` (which must be empty) from the disk-drive query, running the
// tool's identity read once per disk; the shared identity strings are left alone. False, with `list` untouched, when the report cannot be
// opened. `trace` writes every line read to the debug stream.
bool BuildDiskInfoList(DiskInfoListHead* list, bool trace = false);

// Frees every node of `list` and leaves it empty.
void FreeDiskInfoList(DiskInfoListHead* list);

// Rebuilds DiskInfoList in place; when the report cannot be opened the list keeps its nodes.
// The identity strings then hold the last disk's identity.
// For the start-up loader, before anything else reads the list; the refresh worker builds into
// a fresh list instead and swaps it in on the GUI thread.
void LoadDiskDriveInfo(bool trace = false);

// The node of disk n (DriveItemId 128 + n) in `list`, or null.
const DiskInfoNode* FindDiskInfo(const DiskInfoListHead& list, int disk);
