#pragma once
#include <QTextStream>

// Prints the health %, performance % and temperature of the report parsed last, one line.
// The per-disk loop calls it right after reading the disk's report.
void PrintHealth(QTextStream& out);
