#pragma once
// The settings key of the Windows design, kept as one INI file per key.
#include <QSettings>
#include <QString>

namespace platform {

// The file that holds the key `keyPath` ("HKEY_LOCAL_MACHINE\\Software\\...\\Maker\\Product"):
// $VARNEL_SETTINGS when set, else $XDG_CONFIG_HOME (default ~/.config)/<Maker>/<Product>.ini,
// named from the key's last two components.
QString SettingsFilePath(const QString& keyPath);

// The per-user file of the tray monitor's own values, beside the shared one.
QString TraySettingsFilePath();

// A settings object over the key's file. Every settings use goes through this class: a native
// settings object on a registry path would create a file named after the key in the current folder.
// Values are read fresh: another process's write is seen by the next object constructed.
class SettingsKey : public QSettings {
public:
    explicit SettingsKey(const QString& keyPath);
};

// Lays down the installer's values (version, links, support names) from `defaultsFile`
// (an INI file) into the key's file, for each value that is absent. Returns false when
// the defaults file cannot be read.
bool InstallDefaults(const QString& keyPath, const QString& defaultsFile);

}  // namespace platform
