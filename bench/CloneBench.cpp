// vk-bench-clone [--size 2G] FOLDER
// The clone worker's copy rate against `dd bs=16M oflag=direct conv=fdatasync` over the same data: a
// fully allocated source image of pseudo-random data and a target image in FOLDER (whose file system
// must take direct I/O), cloned through a machine file that names them, and, as root where loop
// devices work, between two loop devices over them. Three runs of each, alternating, the source's
// cached pages dropped before each; the median of each counts. The worker's rate counts its copy and
// its final flush; preparation and rescan are shown apart. Every copy is checked with cmp. The last
// line is "clone/dd: <ratio>", the lower of the images' and the loop devices', or "copy differs".
#include "app/GlobalApp.h"
#include "bench/BenchSupport.h"
#include "disk/DriveList.h"
#include "platform/Paths.h"
#include "tools/CloneCheck.h"
#include "tools/ScanState.h"
#include "tools/ThreadDriveClone.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

int Fail(const char* what) {
    std::fprintf(stderr, "vk-bench-clone: %s\n", what);
    return 1;
}

bool WriteMachine(const QString& path, const QString& source, const QString& target, qint64 bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QString disk = QStringLiteral("{\"image\": \"%1\", \"sectors\": %2, \"serial\": \"%3\"}");
    const QString json = QStringLiteral("{\"disks\": [%1, %2]}\n")
                             .arg(disk.arg(source).arg(bytes / 512).arg(QStringLiteral("SOURCE")),
                                  disk.arg(target).arg(bytes / 512).arg(QStringLiteral("TARGET")));
    return f.write(json.toUtf8()) > 0;
}

// A diskpart that times each script it hands on to the stand-in: "start end" per line of "times".
bool WriteTimingDiskpart(const QString& folder) {
    QFile f(folder + QStringLiteral("/diskpart.exe"));
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QString real = platform::SystemDirPath() + QStringLiteral("/diskpart.exe");
    f.write(QStringLiteral("#!/bin/sh\n"
                           "s=$(date +%s.%N)\n"
                           "'%1' \"$@\"\n"
                           "rc=$?\n"
                           "echo \"$s $(date +%s.%N)\" >> \"$(dirname \"$0\")/times\"\n"
                           "exit $rc\n").arg(real).toUtf8());
    f.close();
    return f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QList<QPair<double, double>> ReadTimes(const QString& folder) {
    QList<QPair<double, double>> times;
    QFile f(folder + QStringLiteral("/times"));
    if (!f.open(QIODevice::ReadOnly)) return times;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> t = line.split(' ');
        if (t.size() == 2) times.append({t[0].toDouble(), t[1].toDouble()});
    }
    f.remove();
    return times;
}

bool Same(const QString& a, const QString& b, qint64 bytes) {
    return QProcess::execute(QStringLiteral("cmp"), {QStringLiteral("-s"), QStringLiteral("-n"), QString::number(bytes), a, b}) == 0;
}

// One clone of disk 0 onto disk 1 of the machine file: MB/s of its copy and flush; 0 when it failed.
double CloneRate(const QString& machine, const QString& systemDir, qint64 bytes) {
    qputenv("VARNEL_MACHINE", QFile::encodeName(machine));
    gApp.SystemDir = systemDir;
    DriveListSet set = BuildDriveListSet();
    InstallDriveList(set);
    CloneDisks disks;
    const CloneProblem problem = CheckCloneDisks(0x80, 0x81, nullptr, &disks);
    bool ended = false, failed = problem != CloneProblem::None;
    if (!failed) {
        ThreadDriveClone worker(nullptr, 0);
        QObject::connect(&worker, &ThreadDriveClone::CloningFailed, &worker, [&](int) { failed = true; }, Qt::DirectConnection);
        QObject::connect(&worker, &ThreadDriveClone::CloningAbort, &worker, [&] { failed = true; }, Qt::DirectConnection);
        QObject::connect(&worker, &ThreadDriveClone::OnCloningFinish, &worker, [&] { ended = true; }, Qt::DirectConnection);
        OperationAbortRequested = false;
        QElapsedTimer timer;
        timer.start();
        worker.StartClone(CloneRequest{0x80, 0x81, disks.target});
        worker.wait();
        const double whole = timer.nsecsElapsed() / 1e9;
        const auto times = ReadTimes(systemDir);
        if (times.size() == 5) {
            const double copy = times[3].first - times[2].second;
            std::printf("  worker: preparation %.2f s, copy and flush %.2f s, rescan %.2f s, whole run %.2f s\n",
                        times[2].second - times[0].first, copy, times[4].second - times[3].first, whole);
            DriveListSet empty;
            InstallDriveList(empty);
            return ended && !failed && copy > 0 ? bytes / 1e6 / copy : 0;
        }
        failed = true;
    }
    DriveListSet empty;
    InstallDriveList(empty);
    return 0;
}

double DdRate(const QString& input, const QString& output, qint64 bytes) {
    QProcess dd;
    QElapsedTimer timer;
    timer.start();
    dd.start(QStringLiteral("dd"), {QStringLiteral("if=") + input, QStringLiteral("of=") + output, QStringLiteral("bs=16M"),
                                    QStringLiteral("oflag=direct"), QStringLiteral("conv=fdatasync")});
    if (!dd.waitForFinished(-1) || dd.exitCode() != 0) return 0;
    return bytes / 1e6 / (timer.nsecsElapsed() / 1e9);
}

// Three clones and three dd runs, alternating; prints each and returns median clone / median dd, or
// -1 when a copy differs from its source.
double Compare(const char* name, const QString& machine, const QString& systemDir, const QString& source,
               const QString& target, qint64 bytes) {
    std::array<double, 3> clones{}, dds{};
    for (int run = 0; run < 3; ++run) {
        bench::DropCache(source);
        clones[size_t(run)] = CloneRate(machine, systemDir, bytes);
        if (!Same(source, target, bytes)) return -1;
        bench::DropCache(source);
        dds[size_t(run)] = DdRate(source, target, bytes);
        if (!Same(source, target, bytes)) return -1;
        std::printf("%s run %d: clone %.0f MB/s, dd %.0f MB/s\n", name, run + 1, clones[size_t(run)], dds[size_t(run)]);
        std::fflush(stdout);
    }
    return bench::PrintMedians(name, "clone", clones, dds);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    qint64 bytes = 0;
    QString folder;
    if (!bench::ReadArguments(app.arguments().mid(1), "vk-bench-clone", &bytes, &folder)) return 1;
    QTemporaryDir systemDir;
    if (!systemDir.isValid() || !WriteTimingDiskpart(systemDir.path())) return Fail("cannot write the timing diskpart");

    const QString source = folder + QStringLiteral("/vk-bench-clone-source.img");
    const QString target = folder + QStringLiteral("/vk-bench-clone-target.img");
    // One machine file per pair of disks: a process loads a machine file once.
    const QString machine = folder + QStringLiteral("/vk-bench-clone.json");
    const QString loopMachine = folder + QStringLiteral("/vk-bench-clone-loop.json");
    std::printf("writing %lld MB of pseudo-random data to %s\n", bytes / 1000000, qPrintable(source));
    std::fflush(stdout);
    auto removeAll = [&] {
        QFile::remove(machine);
        QFile::remove(loopMachine);
        QFile::remove(source);
        QFile::remove(target);
    };
    QFile t(target);
    if (!bench::WriteImage(source, bytes) || !t.open(QIODevice::WriteOnly) || !t.resize(bytes) ||
        ::fallocate(t.handle(), 0, 0, bytes) != 0 || !WriteMachine(machine, source, target, bytes)) {
        removeAll();
        return Fail("cannot write the images");
    }
    t.close();
    double ratio = Compare("image", machine, systemDir.path(), source, target, bytes);
    if (ratio >= 0) {
        int sourceFd = -1, targetFd = -1;
        const QString sourceLoop = bench::AttachLoop(source, false, &sourceFd);
        const QString targetLoop = sourceLoop.isEmpty() ? QString() : bench::AttachLoop(target, true, &targetFd);
        if (!targetLoop.isEmpty() && WriteMachine(loopMachine, sourceLoop, targetLoop, bytes)) {
            const double loop = Compare("loop device", loopMachine, systemDir.path(), sourceLoop, targetLoop, bytes);
            ratio = loop < 0 ? loop : std::min(ratio, loop);
        } else {
            std::printf("loop device: not measured (needs root and loop devices)\n");
        }
        if (targetFd >= 0) ::close(targetFd);
        if (sourceFd >= 0) ::close(sourceFd);
    }
    qunsetenv("VARNEL_MACHINE");
    removeAll();
    if (ratio < 0) {
        std::printf("copy differs\n");
        return 1;
    }
    std::printf("clone/dd: %.3f\n", ratio);
    return 0;
}
