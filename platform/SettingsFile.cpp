#include "platform/SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace platform {

namespace {
QString ConfigHome() {
    const QByteArray env = qgetenv("XDG_CONFIG_HOME");
    return env.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : QString::fromUtf8(env);
}
}  // namespace

QString SettingsFilePath(const QString& keyPath) {
    const QByteArray env = qgetenv("VARNEL_SETTINGS");
    if (!env.isEmpty()) return QString::fromUtf8(env);
    QStringList parts = keyPath.split(QRegExp(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
    while (parts.size() < 2) parts.prepend(QStringLiteral("Varnel Kestrix"));
    const QString maker = parts.at(parts.size() - 2);
    const QString product = parts.last();
    return ConfigHome() + '/' + maker + '/' + product + QStringLiteral(".ini");
}

QString TraySettingsFilePath() {
    const QFileInfo shared(SettingsFilePath(QString()));
    const QByteArray env = qgetenv("VARNEL_SETTINGS");
    if (!env.isEmpty()) return shared.absolutePath() + '/' + shared.completeBaseName() + QStringLiteral("-tray.ini");
    return ConfigHome() + QStringLiteral("/Varnel Morrow/VarnelSMART.ini");
}

SettingsKey::SettingsKey(const QString& keyPath)
    : QSettings(SettingsFilePath(keyPath), QSettings::IniFormat) {}

bool InstallDefaults(const QString& keyPath, const QString& defaultsFile) {
    if (!QFileInfo(defaultsFile).isReadable()) return false;
    QSettings defaults(defaultsFile, QSettings::IniFormat);
    if (defaults.status() != QSettings::NoError) return false;
    SettingsKey key(keyPath);
    for (const QString& name : defaults.allKeys()) {
        if (!key.contains(name)) key.setValue(name, defaults.value(name));
    }
    key.sync();
    return key.status() == QSettings::NoError;
}

}  // namespace platform
