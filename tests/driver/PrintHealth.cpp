/*
 * Adds one line on the last report's health: a failed verdict wins over the not-supported note,
 * and a passed report gets neither.
 */
#include "tests/driver/PrintHealth.h"

#include "disk/Health.h"

void PrintHealth(QTextStream& out) {
    QString verdict;
    if (ReportVerdict == SmartVerdict::Failed)
        verdict = QStringLiteral(" (FAILED)");
    else if (!SmartPassed)
        verdict = QStringLiteral(" (not supported)");
    out << "  health " << CurrentDiskHealth() << "%" << verdict << "  performance " << CurrentDiskPerformance()
        << "%  temperature " << GetCurrentTemperature() << " C\n";
}
