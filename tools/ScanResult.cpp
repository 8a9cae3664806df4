/*
 * Chooses one of three fixed text sets for the end of a scan. The strings are only marked for
 * translation here, so the caller has to translate them.
 */
#include "tools/ScanResult.h"

#include <QCoreApplication>

namespace {
const ScanResultTexts kStopped = {QT_TRANSLATE_NOOP("ScanDisk", "Disk Scan"), QT_TRANSLATE_NOOP("ScanDisk", "Disk scan aborted."),
                                  QT_TRANSLATE_NOOP("ScanDisk", "Disk scan aborted by user.")};
const ScanResultTexts kPassed = {QT_TRANSLATE_NOOP("ScanDisk", "Scan Completed"),
                                 QT_TRANSLATE_NOOP("ScanDisk", "Scan Completed."), ""};
const ScanResultTexts kFailed = {QT_TRANSLATE_NOOP("ScanDisk", "Scan Failed"), QT_TRANSLATE_NOOP("ScanDisk", "Scan Failed."), ""};
}  // namespace

// The comparison is exact and case-sensitive: "pass" would give kFailed.
ScanResultTexts ScanResultFor(bool stopRequested, const QString& result) {
    if (stopRequested) return kStopped;
    // Only the worker's own word for success counts as one.
    return result == QLatin1String("Pass") ? kPassed : kFailed;
}
