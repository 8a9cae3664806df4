/*
 * Works out where programs, temporary files, data and the log live, letting environment variables
 * override several of the defaults. Temporary folders pass through EnsurePrivateDir, which creates
 * a directory and then checks what is really there, so UserTempRoot can move on to another name
 * after a refusal. TempDir puts a folder per program under that root, which is cached for the
 * process behind a mutex.
 */
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {

namespace {

// A variable set to nothing counts as unset.
QString EnvPath(const char* name) {
    const QByteArray v = qgetenv(name);
    return v.isEmpty() ? QString() : QString::fromUtf8(v);
}

QString WithSlash(QString p) {
    if (!p.endsWith('/')) p += '/';
    return p;
}

// lstat looks at the link itself, so a symlink to a good directory still fails. Any group or other
// permission bit fails too: 0700 passes, 0750 does not.
bool IsPrivateDir(const QByteArray& p) {
    struct stat st;
    if (lstat(p.constData(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

}  // namespace

QString ProgramDir() {
    const QString env = EnvPath("VARNEL_PROGRAM_DIR");
    if (!env.isEmpty()) return QDir::cleanPath(env);
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    // Before the application object exists the path comes from the kernel's link; dropping the
    // last component turns /opt/a/prog into /opt/a.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section('/', 0, -2);
}

QString SystemDirPath() {
    const QString env = EnvPath("VARNEL_SYSTEM_DIR");
    if (!env.isEmpty()) return QDir::cleanPath(env);
    return ProgramDir() + QStringLiteral("/system");
}

QString ExecutableName(const QString& baseName) { return baseName; }

bool EnsurePrivateDir(const QString& path) {
    const QByteArray p = QFile::encodeName(path);
    // An existing name is no error yet, as the check below decides. mkdir makes one level only, so
    // the parent must exist.
    if (mkdir(p.constData(), 0700) != 0 && errno != EEXIST) return false;
    return IsPrivateDir(p);
}

QString UserTempRoot() {
    static QMutex mutex;
    static QString cached;
    QMutexLocker lock(&mutex);
    // The cached folder may have been deleted or opened up since the last call, so it is checked
    // again and the search restarts if it fails.
    if (!cached.isEmpty() && IsPrivateDir(QFile::encodeName(cached))) return cached;

    const QString runtime = EnvPath("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && IsPrivateDir(QFile::encodeName(runtime))) {
        const QString dir = runtime + QStringLiteral("/varnel-kestrix");
        if (EnsurePrivateDir(dir)) return cached = WithSlash(dir);
    }
    QString base = EnvPath("TMPDIR");
    if (base.isEmpty()) base = QStringLiteral("/tmp");
    const QString name = QStringLiteral("%1/varnel-kestrix-%2").arg(base).arg(geteuid());
    // Someone else may have planted the name first: take the first free private variant.
    for (int i = 0; i < 100; ++i) {
        // For user 1000 under /tmp this tries varnel-kestrix-1000, then the same name with .1 up
        // to .99.
        const QString dir = i == 0 ? name : QStringLiteral("%1.%2").arg(name).arg(i);
        if (EnsurePrivateDir(dir)) return cached = WithSlash(dir);
    }
    // Every name is taken: a fresh folder of a random name is ours alone.
    QByteArray pattern = QFile::encodeName(name + QStringLiteral(".XXXXXX"));
    // mkdtemp writes the chosen name back into the pattern, so the pattern needs its own writable
    // buffer.
    if (mkdtemp(pattern.data()) && IsPrivateDir(pattern)) return cached = WithSlash(QFile::decodeName(pattern));
    return cached = QString();
}

QString TempDir() {
    const QString root = UserTempRoot();
    if (root.isEmpty()) return QString();
    QString program = QCoreApplication::instance()
                          ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                          : QStringLiteral("VarnelKestrix");
    if (program.isEmpty()) program = QStringLiteral("VarnelKestrix");
    const QString dir = root + program;
    if (!EnsurePrivateDir(dir)) return root;
    return WithSlash(dir);
}

QString DataDir() {
    QString base = EnvPath("XDG_DATA_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    const QString dir = base + QStringLiteral("/Varnel Kestrix");
    QDir().mkpath(dir);
    return dir;
}

QString DefaultLogPath() { return QDir::homePath() + QStringLiteral("/LogFile.txt"); }

}  // namespace platform
