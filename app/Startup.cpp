/*
 * Settles the display scale, reads the launch argument and fills the disk tables.
 * SetUpDisplayEnvironment divides the monitor's dpi by 96, and FitDisplayScale lowers the result
 * through StepDownScale until the window fits.
 */
#include "app/Startup.h"

#include <QSettings>

#include <cmath>

#include "app/DevicesLoadThread.h"
#include "app/GlobalApp.h"
#include "disk/DiskInventory.h"
#include "disk/DriveList.h"
#include "disk/VolumeInventory.h"
#include "platform/Display.h"

float StepDownScale(float x) {
    if (x == 0.0f) return 1.0f;
    // The negated test also catches not-a-number, for which every comparison is false.
    if (!(x > 1.0f && x <= 5.0f)) return 0.0f;
    // Rounding up first keeps the result strictly below x: 1.3 and 1.5 both give 1.25.
    return std::ceil(x * 4.0f) / 4.0f - 0.25f;
}

float FitDisplayScale(float scale, const QRect& workArea) {
    // On a work area 860 high, 1.5 needs 900 and steps to 1.25, which needs 750. A scale of 0 ends
    // the loop.
    while (scale != 1.0f && (int(scale * 600) > workArea.height() || int(scale * 905) > workArea.width())) {
        scale = StepDownScale(scale);
        if (scale == 1.0f) break;
    }
    return scale == 0.0f ? 1.0f : scale;
}

float SetUpDisplayEnvironment(platform::SettingsKey& settings) {
    const QString resize = QStringLiteral("ResizeAppforDPI");
    if (!settings.contains(resize)) settings.setValue(resize, QStringLiteral("true"));
    if (!settings.value(resize).toBool()) {
        qputenv("QT_SCALE_FACTOR", "1");
        qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "0");
        qputenv("QT_FONT_DPI", "102");
        return 1.0f;
    }
    // Per-monitor DPI awareness has no counterpart here: the framework's scaling is switched off.
    const platform::MonitorMetrics monitor = platform::PrimaryMonitor();
    const float scale = FitDisplayScale(float(monitor.dpi) / 96.0f, monitor.workArea);
    // A scale of 1.25 gives 120.
    qputenv("QT_FONT_DPI", QByteArray::number(int(scale * 96)));
    return scale;
}

QString LaunchArgumentOf(int argc, char** argv) {
    return argc > 1 && argv[1] ? QString::fromLocal8Bit(argv[1]) : QString();
}

QString LaunchSourceOf(const QString& taskName) {
    return taskName == QLatin1String("Schedular") ? taskName : QString();
}

void LoadDiskTables() {
    CopySmartctlTool();
    CCreateDiskDriveList builder;
    builder.BuildDriveList();
    LoadDiskDriveInfo();
    LoadLogicalDiskInfo();
}
