#pragma once
// The rows of the drive boxes and the boot disk's media type: what the main window's drive box
// and the Clone Disk page's source box show for the drive list and the disk inventory.
#include <QString>
#include <QStringList>
#include <QVector>

#include "disk/DiskInfo.h"

struct DriveListNode;

// One row of the drive box and of the source box.
struct DriveBoxRow {
    int driveItemId = 0;   // the row's disk (m_DriveNumbers), also when the inventory lacks it
    int itemData = 0;      // DriveItemId, or 0 for a disk that the inventory does not list
    bool listed = false;   // the inventory lists the disk
    bool fixed = false;    // a fixed disk (else removable)
    QString driveText;     // the drive box's text
    QString sourceText;    // the source box's text
};

// Writes `name` into the node's 64-unit display-name field (zero-filled first; cut at 64 units,
// never inside a surrogate pair) and its length in bytes.
void WriteDisplayName(DriveListNode* node, const QString& name);

// Writes `text` into the node's 32-byte capacity field as Latin-1, cut at 32 characters.
void WriteCapacityText(DriveListNode* node, const QString& text);

// The rows for every fixed and removable disk from `head` in list order, other kinds skipped.
// Writes each disk node's display name and capacity text on the way. Model and serial texts are
// taken as plain text.
QVector<DriveBoxRow> DriveBoxRows(DriveListNode* head, const DiskInfoListHead& inventory);

// The one argument of the media-type query for boot disk `number`; empty, so that no query
// runs, unless `number` is all digits.
QString MediaTypeQuery(const QString& number);

// Reads the media-type report: after each line holding "MediaType" the first following line
// holding "HDD" sets `*isHdd` true, one holding "SSD" false; any other report leaves it.
void ReadMediaTypeReport(const QStringList& lines, bool* isHdd);

// Runs the query for `number` through the powershell stand-in (at most 30 seconds) into the
// report "BootDiskType.txt" and reads it into `*isHdd`; the report is deleted before and after.
void QueryBootDiskMediaType(const QString& number, bool* isHdd);
