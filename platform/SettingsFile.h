#pragma once
// The settings key of the Windows design, kept as one INI file per key.
#include <QSettings>
#include <QString>
#include <QVariant>

namespace platform {

// The file that holds the key `keyPath` ("HKEY_LOCAL_MACHINE\\Software\\...\\Maker\\Product"):
// $VARNEL_SETTINGS when set, else $XDG_CONFIG_HOME (default ~/.config)/<Maker>/<Product>.ini,
// named from the key's last two components.
QString SettingsFilePath(const QString& keyPath);

// The per-user file of the tray monitor's own values, beside the shared one.
QString TraySettingsFilePath();

// Holds a lock on the folder of a settings file for the lifetime of the object: shared while a
// settings object loads the file, exclusive while one writes it.
class SettingsFolderLock {
public:
    SettingsFolderLock(const QString& file, bool exclusive);
    ~SettingsFolderLock();
    void Release();
    SettingsFolderLock(const SettingsFolderLock&) = delete;
    SettingsFolderLock& operator=(const SettingsFolderLock&) = delete;

private:
    int m_fd = -1;
};

// A settings object over the key's file. Every settings use goes through this class: a native
// settings object on a registry path would create a file named after the key in the current folder.
// Values are read fresh: another process's write is seen by the next object constructed, and
// every value set is on disk when setValue returns.
// The framework's class is a private base, so that no caller can reach its plain setValue (which
// would leave the write in memory) through a QSettings reference.
class SettingsKey : private SettingsFolderLock, private QSettings {
public:
    explicit SettingsKey(const QString& keyPath);

    using QSettings::allKeys;
    using QSettings::contains;
    using QSettings::fileName;
    using QSettings::status;
    using QSettings::value;

    // Writes one value to the file at once (as the registry would), under a lock shared by
    // every writer of the file. Text, integer and boolean ("true"/"false") forms as passed.
    void setValue(const QString& name, const QVariant& value);

    // The read conversions of the key: an absent value is empty, 0 or false.
    QString ReadText(const QString& name) const;
    // A decimal integer, stored as text or as integer; 0 when absent or not a number.
    int ReadInteger(const QString& name) const;
    // False only when absent, empty, "0" or "false" in any case of letters.
    bool ReadBoolean(const QString& name) const;

private:
    QString m_file;
};

// Lays down the installer's values (version, links, support names) from `defaultsFile`
// (an INI file) into the key's file, for each value that is absent. Returns false when
// the defaults file cannot be read.
bool InstallDefaults(const QString& keyPath, const QString& defaultsFile);

}  // namespace platform
