#pragma once
// The pictures compiled into VarnelKestrix (every ":/images/..." path of its pages and dialogs).
#include <QIcon>

// Registers the compiled pictures. A static library drops resource initialisers that nothing
// references, so the program calls this once, right after creating the application object.
void VkInitResources();

// The application icon, at every size the desktop draws it.
QIcon VkApplicationIcon();
