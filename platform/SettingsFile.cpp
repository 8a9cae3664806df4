#include "platform/SettingsFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
QString ConfigHome() {
    const QByteArray env = qgetenv("XDG_CONFIG_HOME");
    return env.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : QString::fromUtf8(env);
}

bool ModifiedMs(const QByteArray& file, qint64* ms) {
    struct stat st;
    if (stat(file.constData(), &st) != 0) return false;
    *ms = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    return true;
}

// QSettings keeps a per-process copy of the file and reloads it only when the file's size or
// millisecond modification time differ from what it loaded. A rewrite of the same size within one
// tick of the file system's clock would go unseen (and be written back over by the next sync), so
// every write leaves a modification time no reader can have loaded yet.
void StampAfterWrite(const QByteArray& file, bool hadBefore, qint64 before) {
    qint64 after = 0;
    if (!ModifiedMs(file, &after)) return;
    qint64 stamp = std::max(QDateTime::currentMSecsSinceEpoch(), after + 1);
    if (hadBefore) stamp = std::max(stamp, before + 1);
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = stamp / 1000;
    times[1].tv_nsec = (stamp % 1000) * 1000000;
    utimensat(AT_FDCWD, file.constData(), times, 0);
}
}  // namespace

SettingsFolderLock::SettingsFolderLock(const QString& file, bool exclusive) {
    const QString folder = QFileInfo(file).absolutePath();
    QDir().mkpath(folder);
    m_fd = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd >= 0) {
        while (flock(m_fd, exclusive ? LOCK_EX : LOCK_SH) != 0 && errno == EINTR) {
        }
    }
}

SettingsFolderLock::~SettingsFolderLock() { Release(); }

void SettingsFolderLock::Release() {
    if (m_fd >= 0) close(m_fd);  // closing drops the lock
    m_fd = -1;
}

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

// The folder lock is held shared while the base class loads the file, so a load never sees a
// write between its file replacement and its time stamp.
SettingsKey::SettingsKey(const QString& keyPath)
    : SettingsFolderLock(SettingsFilePath(keyPath), false),
      QSettings(SettingsFilePath(keyPath), QSettings::IniFormat),
      m_file(SettingsFilePath(keyPath)) {
    Release();
}

void SettingsKey::setValue(const QString& name, const QVariant& value) {
    QSettings::setValue(name, value);
    SettingsFolderLock lock(m_file, true);
    const QByteArray file = QFile::encodeName(m_file);
    qint64 before = 0;
    const bool hadBefore = ModifiedMs(file, &before);
    sync();
    StampAfterWrite(file, hadBefore, before);
}

QString SettingsKey::ReadText(const QString& name) const {
    const QVariant v = value(name);
    // An unquoted INI text with a comma comes back as a list.
    if (v.type() == QVariant::StringList) return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

int SettingsKey::ReadInteger(const QString& name) const {
    const QVariant v = value(name);
    switch (v.type()) {
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
        return v.toInt();
    case QVariant::Bool:
        return v.toBool() ? 1 : 0;
    default: {
        bool ok = false;
        const int n = ReadText(name).trimmed().toInt(&ok, 10);
        return ok ? n : 0;
    }
    }
}

bool SettingsKey::ReadBoolean(const QString& name) const {
    const QVariant v = value(name);
    switch (v.type()) {
    case QVariant::Invalid:
        return false;
    case QVariant::Bool:
        return v.toBool();
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
        return v.toLongLong() != 0;
    default: {
        const QString text = ReadText(name);
        return !(text.isEmpty() || text == QLatin1String("0") ||
                 text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
    }
    }
}

bool InstallDefaults(const QString& keyPath, const QString& defaultsFile) {
    if (!QFileInfo(defaultsFile).isReadable()) return false;
    QSettings defaults(defaultsFile, QSettings::IniFormat);
    defaults.setIniCodec("UTF-8");  // the support names are written in each language
    if (defaults.status() != QSettings::NoError) return false;
    SettingsKey key(keyPath);
    for (const QString& name : defaults.allKeys()) {
        if (!key.contains(name)) key.setValue(name, defaults.value(name));
    }
    return key.status() == QSettings::NoError;
}

}  // namespace platform
