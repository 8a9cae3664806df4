/*
 * Names the settings key and has the platform layer add the values of defaults.ini in the program
 * folder to a given key.
 */
#include "app/SettingsStore.h"

#include "platform/Paths.h"
#include "platform/SettingsFile.h"

const char kProductKeyPath[] = "HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Varnel Morrow\\Varnel Kestrix for Windows";

QString InstallerDefaultsPath() { return platform::ProgramDir() + QStringLiteral("/defaults.ini"); }

bool LayDownInstallerDefaults(const QString& keyPath) {
    return platform::InstallDefaults(keyPath, InstallerDefaultsPath());
}
