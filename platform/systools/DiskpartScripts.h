#pragma once
// The diskpart commands of the clone's preparation and rescan scripts, on the selected disk:
// "online disk", "clean", "convert mbr", "create partition primary" and "rescan".
#include <QString>

// Runs `command` (lower case, blanks simplified) on disk `selected` (-1: none selected) and appends
// diskpart's answer to `output`. 1: done; 0: failed (the script ends with an error); -1: not one of
// these commands.
int RunDiskpartScriptCommand(const QString& command, int selected, QString* output);
