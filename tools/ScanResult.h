#pragma once
// The texts of the surface scan's result panel: a pure table, translated by the page (context
// "ScanDisk").
#include <QString>

struct ScanResultTexts {
    const char* header;
    const char* firstLine;
    const char* secondLine;  // "" for none
};

// The first case that applies: a stop was requested (whatever the worker reported), the worker
// reported "Pass", or anything else, which is a failure.
ScanResultTexts ScanResultFor(bool stopRequested, const QString& result);
