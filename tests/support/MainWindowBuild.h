#pragma once
// A main window built as the program builds it: the disk tables loaded from the current machine,
// at `scale`, in English, with the start argument `argument`.
#include "tests/ui/UiTestSupport.h"
#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "app/SettingsStore.h"
#include "app/Startup.h"
#include "app/TrayMonitorControl.h"
#include "disk/BootDisk.h"
#include "platform/SettingsFile.h"
#include "resources/Pictures.h"

#include <QTemporaryDir>

#include <memory>

// What a main-window test sets before its first window: the pictures, the settings file in `dir`,
// a screen the window fits on at every scale tested (the offscreen one is 800 by 600), the
// stand-in system tools, a tray monitor name no real one has, the tray switch off and the first
// launch over.
inline void PrepareMainWindowTest(const QTemporaryDir& dir) {
    VkInitResources();
    qputenv("VARNEL_SETTINGS", QFile::encodeName(dir.filePath(QStringLiteral("settings.ini"))));
    qputenv("VARNEL_WORKAREA", "2560x1400");
    gApp.SystemDir = QStringLiteral(VK_PROGRAM_DIR "/system");
    TrayMonitorProgram = {QStringLiteral("VkNoTrayMonitor"), QStringLiteral("VkNoTrayMonitor.exe")};
    gApp.SettingsKeyPath = QLatin1String(kProductKeyPath);
    platform::SettingsKey key(gApp.SettingsKeyPath);
    key.setValue(QStringLiteral("ShowTrayIcon"), false);
    key.setValue(QStringLiteral("FirstTimeLaunch"), true);
}

template <typename Window>
std::unique_ptr<Window> BuildMainWindow(float scale = 1.0f, const QString& argument = QString()) {
    gApp.UiScale = scale;
    SetLanguage(layout::EN);
    LaunchArgument = argument;
    BootDiskFound = false;
    LoadDiskTables();
    return std::make_unique<Window>();
}
