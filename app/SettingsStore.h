#pragma once
// The settings key of both programs and the installer's values laid down at start-up.
#include <QString>

// The key both programs open (kept as a file by the platform layer).
extern const char kProductKeyPath[];

// The installer's values (version, update and support links per language group, smallest
// installer size), installed beside the programs as "defaults.ini".
QString InstallerDefaultsPath();

// Writes every installer value that `keyPath` lacks; values already present are kept.
// Start-up calls it once, right after fixing the settings key and before the first read.
bool LayDownInstallerDefaults(const QString& keyPath);
