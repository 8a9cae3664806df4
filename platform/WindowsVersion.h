#pragma once
// The Windows version query and the two values of the Windows version key. On this platform
// no Windows build runs: the query fails and the key answers from os-release, unless a test
// has set a Windows system through the seam below.
#include <QMap>
#include <QString>

namespace platform {

struct WindowsBuild {
    quint32 major = 0;
    quint32 minor = 0;
    quint32 build = 0;
};

// RtlGetVersion: false on the host (no Windows build), else the seam's build.
bool QueryWindowsVersion(WindowsBuild* version);

// A value ("ProductName", "CurrentVersion") of a Windows version key, as native settings read
// it: empty when absent. On the host every version key answers PRETTY_NAME as "ProductName"
// and VERSION_ID as "CurrentVersion" from os-release.
QString WindowsVersionValue(const QString& keyPath, const QString& name);

// The fields of an os-release file (quotes and escapes removed); empty when it cannot be read.
QMap<QString, QString> ReadOsRelease(const QString& path);

// A Windows system for tests: its build (none: the query fails) and its version keys' values,
// keyed by key path (compared without regard to case, as the registry does) and value name.
struct WindowsSystem {
    bool hasBuild = false;
    WindowsBuild build;
    QMap<QString, QMap<QString, QString>> keys;
};
// Installs `system` in place of the host until ClearWindowsSystem.
void SetWindowsSystem(const WindowsSystem& system);
void ClearWindowsSystem();

}  // namespace platform
