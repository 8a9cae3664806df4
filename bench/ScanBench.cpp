// vk-bench-scan [--size 2G] FOLDER
// The surface scan's read rate against `dd iflag=direct bs=8M` over the same data: a fully
// allocated image of pseudo-random data in FOLDER (whose file system must take direct I/O), scanned
// through a machine file that names it, and, as root where loop devices work, a loop device over it
// with direct I/O. Three runs of each, alternating; the median of each counts. The last line is
// "scan/dd: <ratio>", the lower of the image's and the loop device's.
#include "app/GlobalApp.h"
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

constexpr qint64 Chunk = 8 << 20;

int Fail(const char* what) {
    std::fprintf(stderr, "vk-bench-scan: %s\n", what);
    return 1;
}

// "2G", "512M", "4096K" or bytes; 0 when it is none of them.
qint64 ParseSize(const QString& text) {
    static const QString units = QStringLiteral("KMGT");
    qint64 factor = 1;
    QString digits = text.toUpper();
    const int unit = digits.isEmpty() ? -1 : units.indexOf(digits.back());
    if (unit >= 0) {
        factor = qint64(1) << (10 * (unit + 1));
        digits.chop(1);
    }
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    return ok && value > 0 ? value * factor : 0;
}

bool TakesDirectIo(const QString& folder) {
    const QByteArray probe = QFile::encodeName(folder + QStringLiteral("/.vk-bench-direct"));
    const int fd = ::open(probe.constData(), O_RDWR | O_CREAT | O_TRUNC | O_DIRECT | O_CLOEXEC, 0600);
    bool works = false;
    if (fd >= 0) {
        void* block = nullptr;
        if (posix_memalign(&block, 4096, 4096) == 0) {
            std::memset(block, 0, 4096);
            works = ::pwrite(fd, block, 4096, 0) == 4096 && ::pread(fd, block, 4096, 0) == 4096;
            free(block);
        }
        ::close(fd);
    }
    ::unlink(probe.constData());
    return works;
}

// Pseudo-random data, every block allocated and on the disk, none of it left in the page cache.
bool WriteImage(const QString& path, qint64 bytes) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::unique_ptr<quint64[]> buffer(new quint64[Chunk / 8]);
    quint64 x = 0x9E3779B97F4A7C15ull;
    bool ok = true;
    for (qint64 done = 0; ok && done < bytes;) {
        for (qint64 i = 0; i < Chunk / 8; ++i) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            buffer[size_t(i)] = x;
        }
        const size_t size = size_t(std::min(Chunk, bytes - done));
        ok = ::write(fd, buffer.get(), size) == ssize_t(size);
        done += qint64(size);
    }
    ok = ok && ::fdatasync(fd) == 0;
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
    return ok;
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

double Median(std::array<double, 3> v) {
    std::sort(v.begin(), v.end());
    return v[1];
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
    const double scan = Median(scans), dd = Median(dds);
    const double ratio = dd > 0 ? scan / dd : 0;
    std::printf("%s: scan %.0f MB/s, dd %.0f MB/s, scan/dd %.3f\n", name, scan, dd, ratio);
    return ratio;
}

// A read-only loop device with direct I/O over the image, detached by the kernel once the returned
// descriptor and every other user have closed it, so that it goes away even when the run is killed.
// Empty (and -1) without root or loop devices.
QString AttachLoop(const QString& image, int* keep) {
    *keep = -1;
    if (geteuid() != 0) return QString();
    const int control = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
    const int backing = ::open(QFile::encodeName(image).constData(), O_RDONLY | O_CLOEXEC);
    QString device;
    for (int attempt = 0; control >= 0 && backing >= 0 && attempt < 5 && device.isEmpty(); ++attempt) {
        const int n = ioctl(control, LOOP_CTL_GET_FREE);
        if (n < 0) break;
        const QString name = QStringLiteral("/dev/loop%1").arg(n);
        const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        loop_config config{};
        config.fd = uint32_t(backing);
        config.info.lo_flags = LO_FLAGS_READ_ONLY | LO_FLAGS_AUTOCLEAR | LO_FLAGS_DIRECT_IO;
        if (ioctl(fd, LOOP_CONFIGURE, &config) == 0) {
            device = name;
            *keep = fd;
        } else {
            ::close(fd);   // taken by another user meanwhile: the next free one
        }
    }
    if (backing >= 0) ::close(backing);
    if (control >= 0) ::close(control);
    return device;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    qint64 bytes = qint64(2) << 30;
    if (args.size() >= 2 && args[0] == QLatin1String("--size")) {
        bytes = ParseSize(args[1]) / 512 * 512;
        args = args.mid(2);
    }
    if (args.size() != 1 || bytes <= 0) return Fail("usage: vk-bench-scan [--size 2G] FOLDER");
    const QString folder = QDir(args[0]).absolutePath();
    if (!QDir(folder).exists()) return Fail("the folder does not exist");
    if (!TakesDirectIo(folder)) return Fail("the folder's file system does not take direct I/O");

    const QString image = folder + QStringLiteral("/vk-bench-scan.img");
    const QString machine = folder + QStringLiteral("/vk-bench-scan.json");
    std::printf("writing %lld MB of pseudo-random data to %s\n", bytes / 1000000, qPrintable(image));
    std::fflush(stdout);
    if (!WriteImage(image, bytes) || !WriteMachine(machine, image, bytes)) {
        QFile::remove(image);
        return Fail("cannot write the image");
    }
    double ratio = Compare("image", machine, image, bytes);
    int loopFd = -1;
    const QString loop = AttachLoop(image, &loopFd);
    if (!loop.isEmpty()) {
        if (WriteMachine(machine, loop, bytes)) ratio = std::min(ratio, Compare("loop device", machine, loop, bytes));
        ::close(loopFd);
    } else {
        std::printf("loop device: not measured (needs root and loop devices)\n");
    }
    QFile::remove(machine);
    QFile::remove(image);
    std::printf("scan/dd: %.3f\n", ratio);
    return 0;
}
