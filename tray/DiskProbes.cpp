#include "tray/DiskProbes.h"

#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "disk/BootDisk.h"
#include "disk/CommandRunner.h"
#include "disk/Health.h"
#include "disk/SmartReport.h"
#include "disk/SmartReportParser.h"
#include "disk/SmartReportText.h"
#include "disk/SmartctlRuns.h"
#include "disk/ToolReport.h"
#include "disk/WmiQuery.h"
#include "platform/SettingsFile.h"
#include "tray/TrayReport.h"
#include "tray/TrayStart.h"

#include <QDebug>

namespace tray {

QStringList DiskIndexList;

QString GetBootDiskNumber() {
    const QString disk = ::GetBootDiskNumber(&DiskIndexList);
    qDebug() << "boot disk index" << disk;
    return disk;
}

QString GetDiskModel(const QString& indexText) {
    const QString report = ReportPath(QLatin1String(kDiskModelQuery.reportName));
    ReportLock lock(report);
    RunWmiQuery(kDiskModelQuery);
    QStringList lines;
    if (!ReadToolReportLines(report, &lines)) return QString();
    QString model(QLatin1String(""));  // empty, not null: the report was read
    for (const QString& line : lines) {
        if (!IsDataLine(line, QStringLiteral("Index"))) continue;
        const QString found = ModelOfLine(line, indexText);
        if (found.isEmpty()) continue;
        model = found;
        break;
    }
    DeleteReport(report);
    return model;
}

void ReadPercents(const QString& reportPath, int* health, int* performance) {
    QStringList lines;
    ReadReportLines(reportPath, &lines);  // no lines when it cannot be read
    PercentsOfLines(lines, health, performance);
}

void PercentsOfLines(const QStringList& lines, int* health, int* performance) {
    *health = *performance = 0;
    if (lines.isEmpty()) return;
    gApp.IsNvmeDisk = false;  // a report without either section must not inherit the last disk's kind
    DetectNvmeLines(lines);
    ParseSmartReportLines(lines);
    *health = DiskHealth(gApp.IsNvmeDisk, SmartPassed, ReportVerdict, AtaAttributeList.First, NvmeHealthList.First,
                         HealthRows::WithoutSeekErrorRate);
    // A report with any verdict is judged by its version line, a FAILED one too.
    *performance = DiskPerformance(gApp.IsNvmeDisk, true, ReportAtaVersion);
}

int HealthPercent(const QString& reportPath) {
    int health = 0, performance = 0;
    ReadPercents(reportPath, &health, &performance);
    return health;
}

int PerformancePercent(const QString& reportPath) {
    int health = 0, performance = 0;
    ReadPercents(reportPath, &health, &performance);
    return performance;
}

void RunSmartctlInto(const QString& device, const QString& reportPath) {
    LaunchSource = TaskNameFor(LaunchArgument);
    if (!LaunchSource.isEmpty()) {
        const platform::SettingsKey key(gApp.SettingsKeyPath);
        gApp.SmartctlTempPath = key.ReadText(QStringLiteral("SmartctlFolderPath"));
    }
    DeleteReport(reportPath);
    // The device is our own text ("/dev/sda" ...), never a tool's: DeviceName admits only 0 to 8.
    RunSilent(SmartctlCommandLine(QStringLiteral("/dev/") + device, reportPath).toUtf8().constData(), "");
}

}  // namespace tray
