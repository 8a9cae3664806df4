#pragma once
// The stand-in tray program (tests/app_tray_stub) installed under a name of the test's own in a
// program folder, with its record of starts; the stubs it saw are ended by Reset.
#include "app/TrayMonitorControl.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QThread>

#include <csignal>
#include <unistd.h>

class TrayStub {
public:
    // Installs the stub as "VkTrayStub<pid><suffix>.exe" in `programDir` and makes it the tray monitor.
    TrayStub(const QString& programDir, const char* suffix)
        : dir_(programDir), name_(QStringLiteral("VkTrayStub%1%2.exe").arg(getpid()).arg(QLatin1String(suffix))) {
        record_ = QDir(dir_).filePath(QStringLiteral("starts.txt"));
        qputenv("VK_STUB_RECORD", QFile::encodeName(record_));
        QFile::copy(QStringLiteral(VK_BINARY_DIR "/tests/app_tray_stub"), Path());
        TrayMonitorProgram = {name_, name_};
    }
    ~TrayStub() { Reset(); }

    QString Path() const { return QDir(dir_).filePath(name_); }

    // Process numbers of the recorded starts.
    QList<qint64> Starts() const {
        QList<qint64> pids;
        QFile f(record_);
        if (!f.open(QIODevice::ReadOnly)) return pids;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (!line.isEmpty()) pids.append(line.split(' ').value(0).toLongLong());
        return pids;
    }

    // Starts the stub directly, as if it ran already.
    qint64 Launch() {
        qint64 pid = 0;
        if (!QProcess::startDetached(Path(), {}, QString(), &pid)) return 0;
        launched_.append(pid);
        for (int i = 0; i < 200 && QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)) != Path(); ++i)
            QThread::msleep(10);
        return pid;
    }

    static bool Alive(qint64 pid) {
        // An ended stub not yet reaped shows as a zombie: not running.
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) return false;
        const QByteArray s = stat.readAll();
        const int close = s.lastIndexOf(')');
        return close > 0 && s.mid(close + 2, 1) != "Z";
    }

    // Ends every stub started or recorded so far and forgets the record.
    void Reset() {
        QList<qint64> pids = launched_ + Starts();
        for (qint64 pid : pids)
            if (Alive(pid)) ::kill(pid_t(pid), SIGKILL);
        for (qint64 pid : pids)
            for (int i = 0; i < 200 && Alive(pid); ++i) QThread::msleep(10);
        launched_.clear();
        QFile::remove(record_);
    }

private:
    QString dir_, name_, record_;
    QList<qint64> launched_;
};
