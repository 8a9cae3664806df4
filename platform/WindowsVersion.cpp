/*
 * Holds an optional Windows system in one global and answers version questions from it while it is
 * set. Without it, the build query fails and the named values come from the os-release files, read
 * anew on each call. The global has no lock, so setting or clearing it must not overlap with a
 * query on another thread.
 */
#include "platform/WindowsVersion.h"

#include <QFile>
#include <QTextStream>

#include <optional>

namespace platform {

namespace {
std::optional<WindowsSystem> gSystem;

QString Unquote(QString value) {
    value = value.trimmed();
    if (value.size() >= 2 && (value.startsWith('"') || value.startsWith('\'')) && value.endsWith(value.front())) {
        const QChar quote = value.front();
        value = value.mid(1, value.size() - 2);
        // Backslash escapes are undone only inside double quotes: "a\"b" becomes a"b, while
        // single-quoted text stays as written.
        if (quote == '"') {
            QString plain;
            for (int i = 0; i < value.size(); ++i) {
                if (value[i] == '\\' && i + 1 < value.size()) ++i;
                plain += value[i];
            }
            value = plain;
        }
    }
    return value;
}
}  // namespace

QMap<QString, QString> ReadOsRelease(const QString& path) {
    QMap<QString, QString> fields;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return fields;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const int eq = line.indexOf('=');
        // Drops lines with no '=' or no name before it; later '=' signs stay in the value.
        if (eq <= 0) continue;
        fields.insert(line.left(eq).trimmed(), Unquote(line.mid(eq + 1)));
    }
    return fields;
}

bool QueryWindowsVersion(WindowsBuild* version) {
    if (!gSystem || !gSystem->hasBuild) return false;
    if (version) *version = gSystem->build;
    return true;
}

QString WindowsVersionValue(const QString& keyPath, const QString& name) {
    if (gSystem) {
        // Scans the keys because a map lookup would be case-sensitive.
        for (auto key = gSystem->keys.cbegin(); key != gSystem->keys.cend(); ++key)
            if (key.key().compare(keyPath, Qt::CaseInsensitive) == 0) return key.value().value(name);
        return QString();
    }
    QMap<QString, QString> os = ReadOsRelease(QStringLiteral("/etc/os-release"));
    // The second path is tried only when the first yields no fields.
    if (os.isEmpty()) os = ReadOsRelease(QStringLiteral("/usr/lib/os-release"));
    if (name.compare(QLatin1String("ProductName"), Qt::CaseInsensitive) == 0) return os.value(QStringLiteral("PRETTY_NAME"));
    if (name.compare(QLatin1String("CurrentVersion"), Qt::CaseInsensitive) == 0) return os.value(QStringLiteral("VERSION_ID"));
    return QString();
}

void SetWindowsSystem(const WindowsSystem& system) { gSystem = system; }
void ClearWindowsSystem() { gSystem.reset(); }

}  // namespace platform
