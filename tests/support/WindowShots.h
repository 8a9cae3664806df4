#pragma once
// What the main window's picture programs set up once the application object exists: the
// pictures, the system tools, a tray program name that never matches the real tray monitor (the
// window's start and its results look for it), the language menu as start-up offers it, and the
// disk tables of the current machine.
#include "app/GlobalApp.h"
#include "app/Startup.h"
#include "app/TrayMonitorControl.h"
#include "app/MainWindow.h"
#include "resources/Pictures.h"
#include "ui/Languages.h"

#include <QApplication>
#include <QTest>

inline void PrepareWindowShots() {
    VkInitResources();
    gApp.SystemDir = QStringLiteral(VK_PROGRAM_DIR "/system");
    TrayMonitorProgram = {QStringLiteral("VkNoTrayMonitor"), QStringLiteral("VkNoTrayMonitor.exe")};
    // As start-up sets them: every language offered on the Settings page's language button.
    gApp.LanguageMenuEnabled = true;
    for (const LanguageEntry& e : kLanguages) gApp.LanguageAvailable.*e.available = true;
    LoadDiskTables();
}

// Lets a running S.M.A.R.T. read end (up to 4 s) and the window draw its result.
inline void SettleShots(MainWindow& w) {
    for (int i = 0; i < 200 && w.m_SmartThread.isRunning(); ++i) QTest::qWait(20);
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(30);
    }
}
