// tasklist, findstr and taskkill as the programs run them: "tasklist.exe | findstr.exe <name>" to
// see whether a program runs, "taskkill.exe /IM <name> /F" to end it. The task list holds this
// user's processes, named from their executable (/proc/<pid>/exe), our own programs with ".exe".
#include "platform/Paths.h"
#include "platform/systools/Tools.h"
#include "platform/systools/ToolOutput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QVector>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Our programs, which Windows names with ".exe".
const char* const kOwnPrograms[] = {"VarnelKestrix", "VarnelSMART", "VarnelMorrow"};

struct Task {
    qint64 pid = 0;
    QString name;
    qint64 memoryKb = 0;
};

// The "Uid:" (real) and "VmRSS:" lines of /proc/<pid>/status.
bool ReadStatus(const QString& pidDir, uint* uid, qint64* rssKb) {
    QFile f(pidDir + QStringLiteral("/status"));
    if (!f.open(QIODevice::ReadOnly)) return false;
    bool haveUid = false;
    *rssKb = 0;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() < 2) continue;
        if (words[0] == "Uid:") haveUid = true, *uid = words[1].toUInt();
        else if (words[0] == "VmRSS:") *rssKb = words[1].toLongLong();
    }
    return haveUid;
}

// The image name of a process: the file name of its executable; empty for a kernel thread or a
// process whose executable cannot be read.
QString ImageName(const QString& pidDir) {
    QString target = QFile::symLinkTarget(pidDir + QStringLiteral("/exe"));
    if (target.isEmpty()) return QString();
    if (target.endsWith(QLatin1String(" (deleted)"))) target.chop(10);   // replaced since it started
    const QString name = QFileInfo(target).fileName();
    for (const char* base : kOwnPrograms)
        if (name == platform::ExecutableName(QLatin1String(base))) return QLatin1String(base) + QStringLiteral(".exe");
    return name;
}

// Whether `pid` is, at this moment, a process of this user with the image name `name` (letter case
// ignored, as Windows compares image names).
bool IsTask(qint64 pid, const QString& name, Task* task = nullptr) {
    const QString dir = QStringLiteral("/proc/%1").arg(pid);
    uint uid = 0;
    qint64 rss = 0;
    if (!ReadStatus(dir, &uid, &rss) || uid != getuid()) return false;
    const QString image = ImageName(dir);
    if (image.isEmpty() || (!name.isNull() && image.compare(name, Qt::CaseInsensitive) != 0)) return false;
    if (task) *task = {pid, image, rss};
    return true;
}

QVector<Task> ListTasks(const QString& name = QString()) {
    QVector<Task> tasks;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        Task t;
        if (numeric && IsTask(pid, name, &t)) tasks.append(t);
    }
    std::sort(tasks.begin(), tasks.end(), [](const Task& a, const Task& b) { return a.pid < b.pid; });
    return tasks;
}

// tasklist's columns: image name, PID, session name, session number, memory use.
QString TaskLine(const QString& name, const QString& pid, const QString& session, const QString& number,
                 const QString& memory) {
    return name.left(25).leftJustified(25) + QLatin1Char(' ') + pid.rightJustified(8) + QLatin1Char(' ') +
           session.leftJustified(16) + QLatin1Char(' ') + number.rightJustified(11) + QLatin1Char(' ') +
           memory.rightJustified(12) + QStringLiteral("\r\n");
}

int SysError(const char* text, int code) {
    std::fprintf(stderr, "%s\r\n", text);
    return code;
}

int PidfdOpen(qint64 pid) { return int(syscall(SYS_pidfd_open, pid_t(pid), 0)); }

}  // namespace

int RunTasklist(const QStringList& args) {
    if (!args.isEmpty()) return SysError("ERROR: Invalid argument/option.", 1);
    QString out = QStringLiteral("\r\n") +
                  TaskLine(QStringLiteral("Image Name"), QStringLiteral("PID"), QStringLiteral("Session Name"),
                           QStringLiteral("Session#"), QStringLiteral("Mem Usage")) +
                  TaskLine(QString(25, '='), QString(8, '='), QString(16, '='), QString(11, '='), QString(12, '='));
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (const Task& t : ListTasks())
        out += TaskLine(t.name, QString::number(t.pid), QStringLiteral("Console"), QStringLiteral("1"),
                        english.toString(t.memoryKb) + QStringLiteral(" K"));
    WriteStdout(out.toUtf8());
    return 0;
}

int RunFindstr(const QStringList& args) {
    if (args.size() != 1 || args[0].isEmpty() || args[0].startsWith(QLatin1Char('/')))
        return SysError("FINDSTR: Bad command line", 2);
    const QByteArray needle = args[0].toUtf8();
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) return SysError("FINDSTR: Cannot read the input", 2);
    QByteArray out;
    for (QByteArray line = in.readLine(); !line.isEmpty(); line = in.readLine()) {
        if (!line.contains(needle)) continue;
        if (!line.endsWith('\n')) line += "\r\n";
        out += line;
    }
    WriteStdout(out);
    return out.isEmpty() ? 1 : 0;
}

int RunTaskkill(const QStringList& args) {
    QString name;
    bool force = false, valid = true;
    for (int i = 0; i < args.size() && valid; ++i) {
        if (args[i].compare(QLatin1String("/F"), Qt::CaseInsensitive) == 0 && !force) force = true;
        else if (args[i].compare(QLatin1String("/IM"), Qt::CaseInsensitive) == 0 && name.isNull() && i + 1 < args.size())
            name = args[++i];
        else valid = false;
    }
    if (!valid || !force || name.isEmpty()) return SysError("ERROR: Invalid syntax. Type \"TASKKILL /?\" for usage.", 1);

    int ended = 0, failed = 0;
    for (const Task& t : ListTasks(name)) {
        if (t.pid == getpid()) continue;
        // Signal through a process descriptor, checked once more after it is taken, so that a number
        // reused by a new process in between is never hit.
        const int fd = PidfdOpen(t.pid);
        if (fd < 0 && errno == ESRCH) continue;   // ended meanwhile
        if (fd >= 0 && !IsTask(t.pid, name)) {
            ::close(fd);
            continue;
        }
        if (fd < 0 || syscall(SYS_pidfd_send_signal, fd, SIGKILL, nullptr, 0) != 0) {
            std::fprintf(stderr, "ERROR: The process \"%s\" with PID %lld could not be terminated.\r\n",
                         qPrintable(t.name), t.pid);
            ++failed;
        } else {
            pollfd p{fd, POLLIN, 0};   // readable once the process has ended
            poll(&p, 1, 2000);
            std::printf("SUCCESS: The process \"%s\" with PID %lld has been terminated.\r\n", qPrintable(t.name),
                        t.pid);
            ++ended;
        }
        if (fd >= 0) ::close(fd);
    }
    if (failed) return 1;
    if (!ended) {
        std::fprintf(stderr, "ERROR: The process \"%s\" not found.\r\n", qPrintable(name));
        return 128;
    }
    return 0;
}
