#pragma once
#include <QTextStream>

// Writes each disk's model, interface, status and volumes, and which disk is the boot disk and
// which the system disk, as the disk and volume inventories find them.
void PrintInventory(QTextStream& out);
