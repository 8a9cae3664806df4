#pragma once
// What the benchmarks share: their size option, the test images, loop devices and medians.
#include <QString>
#include <QStringList>

#include <array>

namespace bench {

constexpr qint64 kWriteChunk = 8 << 20;

// "2G", "512M", "4096K" or bytes; 0 when it is none of them.
qint64 ParseSize(const QString& text);

// True when files in `folder` take direct I/O.
bool TakesDirectIo(const QString& folder);

// Pseudo-random data, every block allocated and on the disk, none of it left in the page cache.
bool WriteImage(const QString& path, qint64 bytes);

// Drops the cached pages of a file or device.
void DropCache(const QString& path);

// A loop device with direct I/O over the image (read-only unless `writable`), detached by the kernel
// once the returned descriptor and every other user have closed it, so that it goes away even when
// the run is killed. Empty (and -1) without root or loop devices.
QString AttachLoop(const QString& image, bool writable, int* keep);

double Median(std::array<double, 3> v);

// "<name> [--size 2G] FOLDER": the size (default 2 GiB, whole sectors) and the folder, which must
// exist and take direct I/O. False, with the reason printed, otherwise.
bool ReadArguments(const QStringList& args, const char* name, qint64* bytes, QString* folder);

// Prints "<label>: <ours> <a> MB/s, dd <b> MB/s, <ours>/dd <ratio>" for the medians; the ratio.
double PrintMedians(const char* label, const char* ours, const std::array<double, 3>& rates,
                    const std::array<double, 3>& dds);

}  // namespace bench
