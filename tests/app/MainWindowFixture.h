#pragma once
// What the main window's tests share: their environment and a window built as the program builds it.
#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "app/MainWindow.h"
#include "app/SettingsStore.h"
#include "app/Startup.h"
#include "app/TrayMonitorControl.h"
#include "disk/BootDisk.h"
#include "resources/Pictures.h"
#include "tests/ui/UiTestSupport.h"

#include <QTemporaryDir>

#include <memory>

// The settings file in `dir`, a screen of `workArea` (the offscreen one is only 800 by 600), the
// system tools, and a tray monitor name that no real program has, so none is ever started.
inline void PrepareMainWindowTests(const QTemporaryDir& dir, const char* workArea) {
    VkInitResources();
    qputenv("VARNEL_SETTINGS", QFile::encodeName(dir.filePath(QStringLiteral("settings.ini"))));
    qputenv("VARNEL_WORKAREA", workArea);
    gApp.SettingsKeyPath = QLatin1String(kProductKeyPath);
    gApp.SystemDir = QStringLiteral(VK_PROGRAM_DIR "/system");
    TrayMonitorProgram = {QStringLiteral("VkNoTrayMonitor"), QStringLiteral("VkNoTrayMonitor.exe")};
}

// The disk tables loaded and a window made at `scale` in `lang`, started with `argument`; a test
// may build a window class of its own derived from MainWindow.
template <typename Window = MainWindow>
std::unique_ptr<Window> BuildMainWindow(float scale, layout::Lang lang = layout::EN, const QString& argument = QString()) {
    gApp.UiScale = scale;
    SetLanguage(lang);
    LaunchArgument = argument;
    BootDiskFound = false;
    LoadDiskTables();
    return std::make_unique<Window>();
}
