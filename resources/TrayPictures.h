#pragma once
// The pictures compiled into VarnelSMART: its sets ":/images/96/", "120/", "144/" and the
// drive icon of its menus.

// Registers the compiled pictures; call once after creating the application object (a static
// library drops resource initialisers that nothing references).
void VkInitTrayResources();
