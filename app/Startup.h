#pragma once
// The steps of the main program's start-up that come before and around the application object.
#include <QRect>
#include <QString>

#include "platform/SettingsFile.h"


// The step rule of the display scale: for x in (1, 5] the largest multiple of 0.25 strictly below
// x; 1.0 for exactly 0; 0 for anything else (at most 1, negative, above 5, not a number).
float StepDownScale(float x);

// Steps `scale` down until the 905 by 600 main window fits `workArea`; a result of 0 becomes 1.0.
float FitDisplayScale(float scale, const QRect& workArea);

// "ResizeAppforDPI" (written as true when absent) decides the display scale and the framework's
// DPI environment (QT_FONT_DPI, or the fixed scale variables). Returns the display scale.
// Must run before the application object exists.
float SetUpDisplayEnvironment(platform::SettingsKey& settings);

// The first command-line argument unchanged, empty when there is none.
QString LaunchArgumentOf(int argc, char** argv);

// "Schedular" when the tray's recorded start came from the logon task, else empty.
QString LaunchSourceOf(const QString& taskName);

// The start-up loader's job, on the calling thread: the tool's copy (CopySmartctlTool), then the
// drive list, the disk inventory and the volume inventory built afresh.
void LoadDiskTables();
