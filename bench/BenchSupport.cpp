/*
 * Gives the measuring programs their arguments, test data, cold caches, loop devices and result
 * figures. ReadArguments comes first and rests on ParseSize and TakesDirectIo; WriteImage then
 * fills a file, over which AttachLoop can lay a block device. DropCache belongs before a timed
 * run, so that the data is read from the disk and not from memory. The functions share no changing
 * state and report failure by their return values, ReadArguments with a printed reason as well.
 */
#include "bench/BenchSupport.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/loop.h>
#include <memory>
#include <sys/ioctl.h>
#include <unistd.h>

namespace bench {

qint64 ParseSize(const QString& text) {
    static const QString units = QStringLiteral("KMGT");
    qint64 factor = 1;
    QString digits = text.toUpper();
    // The suffix's place in "KMGT" gives the power of 1024: G is at 2, so "2G" is 2 * 2^30 =
    // 2147483648. A last character that is no unit gives -1 and the text is read as plain bytes.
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
    // Some file systems refuse O_DIRECT at the open, others only at the transfer, so a block is
    // really written and read back.
    const int fd = ::open(probe.constData(), O_RDWR | O_CREAT | O_TRUNC | O_DIRECT | O_CLOEXEC, 0600);
    bool works = false;
    if (fd >= 0) {
        void* block = nullptr;
        // Direct I/O needs an aligned buffer, which plain malloc does not promise at this size.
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

bool WriteImage(const QString& path, qint64 bytes) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::unique_ptr<quint64[]> buffer(new quint64[kWriteChunk / 8]);
    // The start value must not be zero, since these shifts and XORs would then yield zeros for
    // ever. Being fixed, it gives the same data on each run.
    quint64 x = 0x9E3779B97F4A7C15ull;
    bool ok = true;
    for (qint64 done = 0; ok && done < bytes;) {
        for (qint64 i = 0; i < kWriteChunk / 8; ++i) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            buffer[size_t(i)] = x;
        }
        // The last chunk may be shorter: 20 MiB is written as 8, 8 and 4. A short write counts as
        // a failure.
        const size_t size = size_t(std::min(kWriteChunk, bytes - done));
        ok = ::write(fd, buffer.get(), size) == ssize_t(size);
        done += qint64(size);
    }
    // The sync has to precede the advice below, because the kernel drops only pages already
    // written back.
    ok = ok && ::fdatasync(fd) == 0;
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
    return ok;
}

void DropCache(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

QString AttachLoop(const QString& image, bool writable, int* keep) {
    *keep = -1;
    if (geteuid() != 0) return QString();
    const int mode = writable ? O_RDWR : O_RDONLY;
    const int control = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
    const int backing = ::open(QFile::encodeName(image).constData(), mode | O_CLOEXEC);
    QString device;
    // LOOP_CTL_GET_FREE names a free device without reserving it, so another process can take it
    // before LOOP_CONFIGURE; each of the five attempts asks anew.
    for (int attempt = 0; control >= 0 && backing >= 0 && attempt < 5 && device.isEmpty(); ++attempt) {
        const int n = ioctl(control, LOOP_CTL_GET_FREE);
        if (n < 0) break;
        const QString name = QStringLiteral("/dev/loop%1").arg(n);
        const int fd = ::open(QFile::encodeName(name).constData(), mode | O_CLOEXEC);
        if (fd < 0) continue;
        loop_config config{};
        config.fd = uint32_t(backing);
        // With AUTOCLEAR the device goes at its last close, so the descriptor stays open in *keep
        // and the caller must hold it as long as the device is needed.
        config.info.lo_flags = (writable ? 0 : LO_FLAGS_READ_ONLY) | LO_FLAGS_AUTOCLEAR | LO_FLAGS_DIRECT_IO;
        if (ioctl(fd, LOOP_CONFIGURE, &config) == 0) {
            device = name;
            *keep = fd;
        } else {
            ::close(fd);   // taken by another user meanwhile: the next free one
        }
    }
    // The configured loop device holds its own reference to the image file.
    if (backing >= 0) ::close(backing);
    if (control >= 0) ::close(control);
    return device;
}

// Sorts its own copy; one outlier does not count, so 410, 95 and 400 give 400.
double Median(std::array<double, 3> v) {
    std::sort(v.begin(), v.end());
    return v[1];
}

bool ReadArguments(const QStringList& argsIn, const char* name, qint64* bytes, QString* folder) {
    QStringList args = argsIn;
    *bytes = qint64(2) << 30;
    // Sizes are cut to whole sectors: 1000 becomes 512, while 300 becomes 0 and ends in the usage
    // message.
    if (args.size() >= 2 && args[0] == QLatin1String("--size")) {
        *bytes = ParseSize(args[1]) / 512 * 512;
        args = args.mid(2);
    }
    // The order of the tests matters: the second one sets *folder, which the third needs.
    const char* problem = nullptr;
    if (args.size() != 1 || *bytes <= 0) problem = "usage: %s [--size 2G] FOLDER\n";
    else if (!QDir((*folder = QDir(args[0]).absolutePath())).exists()) problem = "%s: the folder does not exist\n";
    else if (!TakesDirectIo(*folder)) problem = "%s: the folder's file system does not take direct I/O\n";
    if (problem) std::fprintf(stderr, problem, name);
    return !problem;
}

double PrintMedians(const char* label, const char* ours, const std::array<double, 3>& rates,
                    const std::array<double, 3>& dds) {
    const double rate = Median(rates), dd = Median(dds);
    // A failed dd run has the rate 0; a median of 0 gives the ratio 0 instead of a division by
    // zero.
    const double ratio = dd > 0 ? rate / dd : 0;
    std::printf("%s: %s %.0f MB/s, dd %.0f MB/s, %s/dd %.3f\n", label, ours, rate, dd, ours, ratio);
    return ratio;
}

}  // namespace bench
