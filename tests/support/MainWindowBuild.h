#pragma once
// A main window built as the program builds it: the disk tables loaded from the current machine,
// at `scale`, in English, with the start argument `argument`.
#include "tests/ui/UiTestSupport.h"
#include "app/AppState.h"
#include "app/Startup.h"
#include "disk/BootDisk.h"

#include <memory>

template <typename Window>
std::unique_ptr<Window> BuildMainWindow(float scale = 1.0f, const QString& argument = QString()) {
    gApp.UiScale = scale;
    SetLanguage(layout::EN);
    LaunchArgument = argument;
    BootDiskFound = false;
    LoadDiskTables();
    return std::make_unique<Window>();
}
