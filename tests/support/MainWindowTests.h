#pragma once
// The surroundings in which tests and picture programs build the main window.
#include "app/GlobalApp.h"
#include "app/SettingsStore.h"
#include "app/TrayMonitorControl.h"
#include "platform/SettingsFile.h"

#include <QFile>

// Settings in `settingsFile` with the tray switch off and the first launch over, a screen on
// which the window fits at every scale tested (the offscreen one is 800 by 600), the program's
// system folder, and a tray monitor that does not exist: the window looks for it at its start
// and never finds or starts the real one.
inline void PrepareMainWindowTests(const QString& settingsFile) {
    qputenv("VARNEL_SETTINGS", QFile::encodeName(settingsFile));
    qputenv("VARNEL_WORKAREA", "2560x1400");
    gApp.SystemDir = QStringLiteral(VK_PROGRAM_DIR "/system");
    TrayMonitorProgram = {QStringLiteral("VkNoTrayMonitor"), QStringLiteral("VkNoTrayMonitor.exe")};
    gApp.SettingsKeyPath = QLatin1String(kProductKeyPath);
    platform::SettingsKey key(gApp.SettingsKeyPath);
    key.setValue(QStringLiteral("ShowTrayIcon"), false);
    key.setValue(QStringLiteral("FirstTimeLaunch"), true);
}
