#pragma once
// The settings key of the Windows design, kept as one INI file per key.
#include <QMap>
#include <QString>
#include <QStringList>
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
// The file is plain INI text read by our own reader (IniText), never deserialised by the framework.
// Values are read fresh: another process's write is seen by the next object constructed, and
// every value set is on disk when setValue returns.
// A settings path that is not a regular file (a FIFO, a folder) is never opened: one line goes to
// the debug stream and the key's values live in this process's memory for the run.
class SettingsKey {
public:
    explicit SettingsKey(const QString& keyPath);

    QStringList allKeys() const { return m_values.keys(); }
    bool contains(const QString& name) const { return m_values.contains(name); }
    QString fileName() const { return m_file; }
    // A text value, or `fallback` when absent.
    QVariant value(const QString& name, const QVariant& fallback = QVariant()) const;

    // Writes one value to the file at once (as the registry would), under a lock shared by
    // every writer of the file. Texts, integers and booleans ("true"/"false") as their text.
    void setValue(const QString& name, const QVariant& value);
    // Writes every value of `values` that the key does not hold yet, in one write.
    void SetAbsentValues(const QMap<QString, QString>& values);
    // False once a write could not be made.
    bool WritesSucceeded() const { return m_writesOk; }

    // The read conversions of the key: an absent value is empty, 0 or false.
    QString ReadText(const QString& name) const;
    // A decimal integer, stored as text or as integer; 0 when absent or not a number.
    int ReadInteger(const QString& name) const;
    // False only when absent, empty, "0" or "false" in any case of letters.
    bool ReadBoolean(const QString& name) const;

private:
    void Write(const QMap<QString, QString>& values, bool onlyAbsent);

    QString m_file;
    QMap<QString, QString> m_values;
    bool m_writesOk = true;
};

// The values of an INI file read as plain text by our own reader (IniText), never deserialised;
// none when the path is no regular file (a FIFO or a folder is never opened).
QMap<QString, QString> ReadIniFile(const QString& path);

// Lays down the installer's values (version, links, support names) from `defaultsFile`
// (an INI file) into the key's file in one write, for each value that is absent. Returns false
// when the defaults file cannot be read or the write fails.
bool InstallDefaults(const QString& keyPath, const QString& defaultsFile);

}  // namespace platform
