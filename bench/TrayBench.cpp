// vk-bench-tray [seconds]: the tray monitor on the demo machine beside the bare tray program,
// both running at once for a fixed time (150 s unless given). Prints each one's peak resident
// memory and its own CPU share, the tools' CPU share apart (the children the tray monitor waited
// for), and the ratios; the last line reads "tray/bare: rss <ratio> cpu <ratio>".
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include <cstdio>

namespace {

struct Sample {
    qint64 peakKb = 0;
    double ownSeconds = 0;
    double childSeconds = 0;
};

// VmHWM of /proc/<pid>/status and utime, stime, cutime, cstime of /proc/<pid>/stat.
bool Read(qint64 pid, Sample* s) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!status.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) s->peakKb = line.simplified().split(' ').value(1).toLongLong();
    const QByteArray text = stat.readAll();
    const QList<QByteArray> f = text.mid(text.lastIndexOf(')') + 2).split(' ');  // fields from the state on
    const double tick = double(sysconf(_SC_CLK_TCK));
    s->ownSeconds = (f.value(11).toLongLong() + f.value(12).toLongLong()) / tick;
    s->childSeconds = (f.value(13).toLongLong() + f.value(14).toLongLong()) / tick;
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 150;
    const QString bin = QCoreApplication::applicationDirPath();
    const QString machine = QStringLiteral(VK_BINARY_DIR "/demo-machine/machine.json");
    if (seconds <= 0 || !QFile::exists(machine)) {
        std::fprintf(stderr, "usage: vk-bench-tray [seconds > 0]; needs %s\n", qPrintable(machine));
        return 2;
    }
    QTemporaryDir scratch;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VARNEL_MACHINE", machine);
    env.insert("VARNEL_SETTINGS", scratch.filePath("settings.ini"));
    env.insert("VARNEL_PROGRAM_DIR", bin);
    env.insert("TMPDIR", scratch.path());
    env.remove("XDG_RUNTIME_DIR");
    if (!env.contains("DISPLAY")) env.insert("QT_QPA_PLATFORM", "offscreen");

    QProcess tray, bare;
    for (QProcess* p : {&tray, &bare}) {
        p->setProcessEnvironment(env);
        p->setStandardOutputFile(QProcess::nullDevice());
        p->setStandardErrorFile(QProcess::nullDevice());
    }
    tray.start(bin + "/VarnelSMART", QStringList());
    bare.start(bin + "/vk-bench-bare-tray", QStringList());
    if (!tray.waitForStarted() || !bare.waitForStarted()) {
        std::fprintf(stderr, "the programs do not start\n");
        return 1;
    }
    std::printf("running both for %d s\n", seconds);
    std::fflush(stdout);
    Sample t, b;
    for (int s = 0; s < seconds; ++s) {
        QThread::sleep(1);
        if (!Read(tray.processId(), &t) || !Read(bare.processId(), &b)) {
            std::fprintf(stderr, "a program ended early\n");
            return 1;
        }
    }
    for (QProcess* p : {&tray, &bare}) {
        p->terminate();
        p->waitForFinished(5000);
    }
    const double wall = seconds;
    std::printf("tray: peak rss %lld kB, own cpu %.3f %%, tools cpu %.3f %%\n", t.peakKb, 100 * t.ownSeconds / wall,
                100 * t.childSeconds / wall);
    std::printf("bare: peak rss %lld kB, own cpu %.3f %%\n", b.peakKb, 100 * b.ownSeconds / wall);
    // A bare program that used no measurable CPU counts as one clock tick.
    const double bareCpu = qMax(b.ownSeconds, 1.0 / double(sysconf(_SC_CLK_TCK)));
    std::printf("tray/bare: rss %.2f cpu %.2f\n", double(t.peakKb) / double(qMax<qint64>(b.peakKb, 1)),
                t.ownSeconds / bareCpu);
    return 0;
}
