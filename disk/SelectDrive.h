#pragma once
// SelectDriveByRow's walk: the disk node of a drive-box row.
#include "disk/LogicalDisk.h"

#include <QDebug>
#include <QHash>
#include <QString>

// The first node from `head` whose DriveItemId is the one `driveNumbers` gives the row (0 for a
// row not in it) and whose kind is a fixed or removable disk; null when none. When found,
// CurrentCapacityText takes the node's capacity text (Latin-1). Written against the drive
// list's node type: Next, DriveItemId, Kind, CapacityText and the kinds FixedDisk, RemovableDisk.
template <typename Node, typename Kind>
Node* FindDiskNodeByRow(Node* head, const QHash<int, int>& driveNumbers, int row, Kind fixedDisk, Kind removableDisk) {
    qDebug() << "drive row" << row;
    const int id = driveNumbers.value(row, 0);
    for (Node* node = head; node; node = node->Next) {
        if (int(node->DriveItemId) != id || (node->Kind != fixedDisk && node->Kind != removableDisk)) continue;
        CurrentCapacityText = QString::fromLatin1(node->CapacityText, int(qstrnlen(node->CapacityText, sizeof node->CapacityText)));
        qDebug() << CurrentCapacityText;
        return node;
    }
    return nullptr;
}
