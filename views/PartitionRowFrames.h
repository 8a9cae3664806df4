#pragma once
// The Disk Partition page's row widgets and ring chart, built from the texts of PartitionRows.
#include "views/PartitionRows.h"

#include <QList>

class DiskPartition;
class QFrame;
class QWidget;

// One row's frame, a child of the page's row container, with its eight labels and separator;
// slot `slot` of the page's frame and label arrays is written when it lies below their size.
QFrame* BuildPartitionRowFrame(DiskPartition* page, int slot, const PartitionRowTexts& texts);

// The widgets of the last rebuild, which the next rebuild deletes.
struct PartitionRowWidgets {
    QList<QWidget*>& frames;
    QList<QWidget*>& items;  // the "No Partition Found" label
    int& rowCount;
};

// Rebuilds the page: deletes the last rebuild's widgets, sets the slices (a placeholder slice of
// 12 and NoPartitionData for none), the scroll bar (shown from 4 slices on), the ring, one frame
// per row, "No Partition Found" without slices, the container's minimum height (300 per
// counted row, PartitionRows::RowCount, but no less than its rows need) and, the first time,
// the container's layout.
void ShowPartitionRows(DiskPartition* page, const PartitionRows& rows, PartitionRowWidgets widgets);
