#include "platform/SettingsFile.h"

#include "platform/IniText.h"

#include <QDateTime>
#include <QDebug>
#include <QHash>
#include <QMutex>
#include <QSaveFile>
#include <QSet>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cerrno>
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

// The framework's settings class keeps a per-process copy of the file and reloads it only when the file's size or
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

namespace {

struct MemoryKeys {
    QMutex mutex;
    QHash<QString, IniValues> values;  // per settings path that is not a regular file
    QSet<QString> announced;
};

MemoryKeys& Memory() {
    static MemoryKeys keys;
    return keys;
}

enum class FileKind { Regular, Absent, Other };

// The bytes of a regular file. Anything else (a FIFO, a folder, a device) is never read: opening
// does not wait for a FIFO's writer, and the type is checked again on the open descriptor.
FileKind ReadRegularFile(const QString& path, QByteArray* bytes) {
    bytes->clear();
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (stat(name.constData(), &st) != 0) return FileKind::Absent;
    if (!S_ISREG(st.st_mode)) return FileKind::Other;
    const int fd = open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return FileKind::Absent;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return FileKind::Other;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes->append(buffer, int(n));
    }
    close(fd);
    return FileKind::Regular;
}

// The key's values from its file; false when the path is no regular file, and the values are
// then this process's own.
bool LoadKey(const QString& file, IniValues* values) {
    QByteArray bytes;
    const FileKind kind = ReadRegularFile(file, &bytes);
    if (kind != FileKind::Other) {
        *values = ParseIniText(bytes);
        return true;
    }
    MemoryKeys& memory = Memory();
    QMutexLocker lock(&memory.mutex);
    if (!memory.announced.contains(file)) {
        memory.announced.insert(file);
        qDebug().noquote() << QStringLiteral("settings: %1 is not a regular file; it is left alone and the "
                                             "settings are kept in memory for this run").arg(file);
    }
    *values = memory.values.value(file);
    return false;
}

}  // namespace

// The folder lock is held shared while the file is read, so a read never sees a write between
// its file replacement and its time stamp.
SettingsKey::SettingsKey(const QString& keyPath) : m_file(SettingsFilePath(keyPath)) {
    SettingsFolderLock lock(m_file, false);
    LoadKey(m_file, &m_values);
}

QVariant SettingsKey::value(const QString& name, const QVariant& fallback) const {
    const auto it = m_values.constFind(name);
    return it == m_values.constEnd() ? fallback : QVariant(it.value());
}

void SettingsKey::setValue(const QString& name, const QVariant& value) {
    Write({{name, value.toString()}}, false);
}

void SettingsKey::SetAbsentValues(const QMap<QString, QString>& values) { Write(values, true); }

// Under the exclusive lock: the file read afresh (another process may have written since this
// object read it), the values merged in and the whole text replaced in one step.
void SettingsKey::Write(const QMap<QString, QString>& values, bool onlyAbsent) {
    SettingsFolderLock lock(m_file, true);
    IniValues current;
    const bool onFile = LoadKey(m_file, &current);
    bool changed = false;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QString text = it.value().isNull() ? QString(QLatin1String("")) : it.value();
        if (current.contains(it.key()) && (onlyAbsent || current.value(it.key()) == text)) continue;
        current.insert(it.key(), text);
        changed = true;
    }
    m_values = current;
    if (!changed) return;
    if (!onFile) {
        MemoryKeys& memory = Memory();
        QMutexLocker memoryLock(&memory.mutex);
        memory.values.insert(m_file, current);
        return;
    }
    const QByteArray file = QFile::encodeName(m_file);
    qint64 before = 0;
    const bool hadBefore = ModifiedMs(file, &before);
    QSaveFile out(m_file);
    const QByteArray text = WriteIniText(current);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        m_writesOk = false;
        return;
    }
    StampAfterWrite(file, hadBefore, before);
}

QString SettingsKey::ReadText(const QString& name) const { return m_values.value(name); }

int SettingsKey::ReadInteger(const QString& name) const {
    bool ok = false;
    const int n = ReadText(name).trimmed().toInt(&ok, 10);
    return ok ? n : 0;
}

bool SettingsKey::ReadBoolean(const QString& name) const {
    const QString text = ReadText(name);
    return !(text.isEmpty() || text == QLatin1String("0") ||
             text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

QMap<QString, QString> ReadIniFile(const QString& path) {
    QByteArray bytes;
    return ReadRegularFile(path, &bytes) == FileKind::Regular ? ParseIniText(bytes) : IniValues();
}

bool InstallDefaults(const QString& keyPath, const QString& defaultsFile) {
    QByteArray bytes;
    if (ReadRegularFile(defaultsFile, &bytes) != FileKind::Regular) return false;
    SettingsKey key(keyPath);
    key.SetAbsentValues(ParseIniText(bytes));
    return key.WritesSucceeded();
}

}  // namespace platform
