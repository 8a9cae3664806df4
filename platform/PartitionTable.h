#pragma once
// A disk's partition table as diskpart and WMI name it: MBR (primaries and the chain of logical
// drives, numbered from 5) or GPT.
#include <QHash>
#include <QString>

namespace platform {

struct PartitionTable {
    bool gpt = false;
    QString diskId;              // the MBR signature ("1234ABCD") or the GPT disk GUID ("{...}")
    QHash<int, QString> types;   // partition number -> "GPT: System", "Installable File System", ...
};

// Reads the table of the disk node (or image file); `sysPath` gives its logical block size
// (512 when empty). Empty when the disk cannot be read or holds no table.
PartitionTable ReadPartitionTable(const QString& node, const QString& sysPath = QString());

// Windows' name of an MBR partition type.
QString MbrTypeName(unsigned type);

}  // namespace platform
