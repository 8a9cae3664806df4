#pragma once
// What the main window's picture programs set up once the application object exists: the
// pictures, the system tools, a tray program name that never matches the real tray monitor (the
// window's start and its results look for it), the language menu as start-up offers it, and the
// disk tables of the current machine.
#include "app/GlobalApp.h"
#include "app/Startup.h"
#include "app/TrayMonitorControl.h"
#include "resources/Pictures.h"
#include "ui/Languages.h"

inline void PrepareWindowShots() {
    VkInitResources();
    gApp.SystemDir = QStringLiteral(VK_PROGRAM_DIR "/system");
    TrayMonitorProgram = {QStringLiteral("VkNoTrayMonitor"), QStringLiteral("VkNoTrayMonitor.exe")};
    // As start-up sets them: every language offered on the Settings page's language button.
    gApp.LanguageMenuEnabled = true;
    for (const LanguageEntry& e : kLanguages) gApp.LanguageAvailable.*e.available = true;
    LoadDiskTables();
}
