#include "disk/CommandRunner.h"

#include "platform/Paths.h"

#include <QDebug>
#include <QFile>

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace {

QByteArray Interpreter() {
    const QByteArray comspec = qgetenv("COMSPEC");
    return comspec.isEmpty() ? QByteArrayLiteral("/bin/sh") : comspec;
}

}  // namespace

QString ComposeCommandLine(const char* command, const char* arguments) {
    return QString::fromUtf8(Interpreter()) + QStringLiteral(" -c ") +
           QString::fromUtf8(command ? command : "") + QLatin1Char(' ') +
           QString::fromUtf8(arguments ? arguments : "");
}

int RunSilent(const char* command, const char* arguments) {
    const QString line = ComposeCommandLine(command, arguments);
    if (line.size() > kMaxCommandLine) {
        qDebug() << "RunSilent: command line of" << line.size() << "characters refused";
        return -1;
    }
    const QByteArray interpreter = Interpreter();
    const QByteArray script = QByteArray(command ? command : "") + ' ' + QByteArray(arguments ? arguments : "");
    char* argv[] = {const_cast<char*>(interpreter.constData()), const_cast<char*>("-c"),
                    const_cast<char*>(script.constData()), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd = 0; fd <= 2; ++fd)
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    // No handle inheritance: a descriptor we hold (a disk, a report lock) must not live on in the tool.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);

    pid_t pid = -1;
    // A bare interpreter name is looked up on the search path, as process creation does on Windows.
    const int rc = posix_spawnp(&pid, interpreter.constData(), &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) return -1;

    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

QString ShellQuote(const QString& word) {
    QString quoted = word;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString ReportPath(const QString& fixedName) {
    // Without a private folder there is no report path: never a name in the current folder.
    const QString dir = platform::TempDir();
    return dir.isEmpty() ? QString() : dir + fixedName;
}

void DeleteReport(const QString& path) {
    if (QFile::exists(path)) QFile::remove(path);
}

ReportLock::ReportLock(const QString& reportPath) {
    if (reportPath.isEmpty()) return;
    const QByteArray lockPath = QFile::encodeName(reportPath + QStringLiteral(".lock"));
    fd_ = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) return;
    while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
}

ReportLock::~ReportLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the description releases the lock
}
