// vk-bench-scan [--size 2G] FOLDER
// The surface scan's read rate against `dd iflag=direct bs=8M` over the same data: a fully
// allocated image of pseudo-random data in FOLDER (whose file system must take direct I/O), scanned
// through a machine file that names it, and, as root where loop devices work, a loop device over it
// with direct I/O. Three runs of each, alternating; the median of each counts. The last line is
// "scan/dd: <ratio>", the lower of the image's and the loop device's.
#include "app/GlobalApp.h"
#include "bench/BenchSupport.h"
#include "disk/DriveList.h"
#include "tools/QScanDriveThread.h"
#include "tools/ScanState.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <memory>
#include <unistd.h>

namespace {

int Fail(const char* what) {
    std::fprintf(stderr, "vk-bench-scan: %s\n", what);
    return 1;
}

bool WriteMachine(const QString& path, const QString& disk, qint64 bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QString json = QStringLiteral("{\"disks\": [{\"image\": \"%1\", \"sectors\": %2}]}\n").arg(disk).arg(bytes / 512);
    return f.write(json.toUtf8()) > 0;
}

// MB/s of one scan of disk 0 of the machine file; 0 when it did not pass without a bad sector.
double ScanRate(const QString& machine, qint64 bytes) {
    qputenv("VARNEL_MACHINE", QFile::encodeName(machine));
    DriveListNode node;
    node.Kind = FixedDisk;
    node.Disk = std::make_unique<PhysicalDiskRecord>();
    node.Disk->DriveId = 0x80;
    node.Disk->SectorCount = quint64(bytes / 512);
    gApp.CurrentDriveNode = &node;
    QString result;
    qint64 bad = -1;
    QScanDriveThread worker;
    QObject::connect(&worker, &QScanDriveThread::OnFinish, &worker, [&](const QString& r) { result = r; }, Qt::DirectConnection);
    QObject::connect(&worker, &QScanDriveThread::ExactBadSectorCount, &worker, [&](qlonglong n) { bad = n; }, Qt::DirectConnection);
    OperationAbortRequested = false;
    worker.SetScanRange(0, bytes / 512);
    QElapsedTimer timer;
    timer.start();
    worker.StartScan();
    worker.wait();
    const double seconds = timer.nsecsElapsed() / 1e9;
    gApp.CurrentDriveNode = nullptr;
    FreeBadSectorList();
    return result == QLatin1String("Pass") && bad == 0 ? bytes / 1e6 / seconds : 0;
}

double DdRate(const QString& input, qint64 bytes) {
    QProcess dd;
    QElapsedTimer timer;
    timer.start();
    dd.start(QStringLiteral("dd"), {QStringLiteral("if=") + input, QStringLiteral("of=/dev/null"),
                                    QStringLiteral("iflag=direct"), QStringLiteral("bs=8M")});
    if (!dd.waitForFinished(-1) || dd.exitCode() != 0) return 0;
    return bytes / 1e6 / (timer.nsecsElapsed() / 1e9);
}

// Three scans and three dd runs, alternating; prints each and returns median scan / median dd.
double Compare(const char* name, const QString& machine, const QString& input, qint64 bytes) {
    std::array<double, 3> scans{}, dds{};
    for (int run = 0; run < 3; ++run) {
        scans[size_t(run)] = ScanRate(machine, bytes);
        dds[size_t(run)] = DdRate(input, bytes);
        std::printf("%s run %d: scan %.0f MB/s, dd %.0f MB/s\n", name, run + 1, scans[size_t(run)], dds[size_t(run)]);
        std::fflush(stdout);
    }
    return bench::PrintMedians(name, "scan", scans, dds);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    qint64 bytes = 0;
    QString folder;
    if (!bench::ReadArguments(app.arguments().mid(1), "vk-bench-scan", &bytes, &folder)) return 1;

    const QString image = folder + QStringLiteral("/vk-bench-scan.img");
    const QString machine = folder + QStringLiteral("/vk-bench-scan.json");
    const QString loopMachine = folder + QStringLiteral("/vk-bench-scan-loop.json");
    std::printf("writing %lld MB of pseudo-random data to %s\n", bytes / 1000000, qPrintable(image));
    std::fflush(stdout);
    if (!bench::WriteImage(image, bytes) || !WriteMachine(machine, image, bytes)) {
        QFile::remove(image);
        return Fail("cannot write the image");
    }
    double ratio = Compare("image", machine, image, bytes);
    int loopFd = -1;
    const QString loop = bench::AttachLoop(image, false, &loopFd);
    if (!loop.isEmpty()) {
        // A machine file of its own: a process loads a machine file once.
        if (WriteMachine(loopMachine, loop, bytes)) ratio = std::min(ratio, Compare("loop device", loopMachine, loop, bytes));
        ::close(loopFd);
    } else {
        std::printf("loop device: not measured (needs root and loop devices)\n");
    }
    QFile::remove(machine);
    QFile::remove(loopMachine);
    QFile::remove(image);
    std::printf("scan/dd: %.3f\n", ratio);
    return 0;
}
