// The surface scan's open of the drive map: read-only, and reads that leave nothing in the page
// cache, on an image file and, as root, on loop devices of 512-byte and 4 KiB logical blocks. The
// clone's open of its target: writes past the cache, zero ranges as holes, one flush.
#include "platform/DriveMap.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/mman.h>
#include <sys/vfs.h>
#include <unistd.h>

using namespace platform;

namespace {

// 16,777,216 bytes: exactly the two 8 MiB chunks that CheckReads takes first. A smaller image
// would make its second read run past the end.
constexpr int ImageBytes = 16 << 20;

// The fixed seed gives the same bytes on each run. They are filled in words of four, so a size
// that is no multiple of 4 would leave its last bytes unset.
QByteArray RandomBytes(int size) {
    QByteArray b(size, Qt::Uninitialized);
    QRandomGenerator gen(42);
    gen.fillRange(reinterpret_cast<quint32*>(b.data()), size / 4);
    return b;
}

// Pages of the file now in the page cache; -1 when that cannot be told.
int ResidentPages(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0) return -1;
    const off_t size = lseek(fd, 0, SEEK_END);
    // Mapping loads nothing by itself and the map is never read, so counting does not change the
    // count. An empty file cannot be mapped and gives -1.
    void* map = mmap(nullptr, size_t(size), PROT_READ, MAP_SHARED, fd, 0);
    int resident = -1;
    if (map != MAP_FAILED) {
        const long page = sysconf(_SC_PAGESIZE);
        std::vector<unsigned char> vec(size_t((size + page - 1) / page));
        if (mincore(map, size_t(size), vec.data()) == 0) {
            resident = 0;
            for (unsigned char v : vec) resident += v & 1;
        }
        munmap(map, size_t(size));
    }
    ::close(fd);
    return resident;
}

void DropCache(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    // DONTNEED passes over dirty pages, so what initTestCase has just written must reach the disk
    // first. The length of 0 below means up to the file's end.
    fdatasync(fd);
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

// Reads every range of the table through `h` and compares it with `data`.
void CheckReads(DriveHandle& h, const QByteArray& data) {
    // Aligned to 4096 bytes and as long as the largest row. A failed check returns from this
    // function alone: `own` frees the buffer and the caller goes on.
    void* aligned = nullptr;
    QCOMPARE(posix_memalign(&aligned, 4096, 8 << 20), 0);
    std::unique_ptr<void, decltype(&free)> own(aligned, &free);
    char* buffer = static_cast<char*>(aligned);
    const struct { qint64 offset; int size; int shift; } reads[] = {
        {0, 8 << 20, 0},           // a whole chunk
        {8 << 20, 8 << 20, 0},
        {3 * 512, 512, 0},         // one sector inside a 4 KiB block
        {4096, 65536, 1},          // an unaligned buffer
        {ImageBytes - 512, 512, 0},
    };
    for (const auto& r : reads) {
        QVERIFY2(h.Read(quint64(r.offset), buffer + r.shift, size_t(r.size)), qPrintable(QString::number(r.offset)));
        QCOMPARE(QByteArray(buffer + r.shift, r.size), data.mid(int(r.offset), r.size));
    }
    // This read starts in the last sector and ends 512 bytes beyond the image: it must fail as a
    // whole, not come back short.
    QVERIFY(!h.Read(ImageBytes - 512, buffer, 1024));
    QVERIFY(!h.Write(0, buffer, 512));
    QCOMPARE(errno, EBADF);
}

}  // namespace

// The scan tests share one image, written once by initTestCase and only read afterwards; the clone
// test makes a target of its own, so the order of the tests does not matter.
class ScanOpenTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QByteArray data = RandomBytes(ImageBytes);

    QString Image() const { return dir.filePath(QStringLiteral("disk.img")); }

private slots:
    void initTestCase() {
        QFile f(Image());
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(data), qint64(data.size()));
    }

    void imageFileReadsPastThePageCache() {
        DriveTarget t;
        t.kind = DriveKindOnHost::MachineDisk;
        t.path = Image();
        t.length = ImageBytes;
        DropCache(Image());
        // Any other count, or -1, means that the check at the end could prove nothing; tmpfs, for
        // one, keeps its files in these very pages.
        if (ResidentPages(Image()) != 0) QSKIP("the page cache cannot be told here");
        auto h = DriveHandle::OpenForScan(t);
        QVERIFY(h);
        struct statfs fs;
        if (statfs(QFile::encodeName(Image()).constData(), &fs) == 0 && fs.f_type == EXT4_SUPER_MAGIC)
            QVERIFY(h->Direct());
        QCOMPARE(h->BlockSize(), size_t(512));
        CheckReads(*h, data);
        QCOMPARE(ResidentPages(Image()), 0);
    }

    void cloneTargetWritesAndHoles() {
        // A sparse image half as long as its window: writes and holes beyond its end grow it.
        const QString path = dir.filePath(QStringLiteral("target.img"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(QByteArray(ImageBytes / 2, 'x')) == ImageBytes / 2);
        f.close();
        DriveTarget t;
        t.kind = DriveKindOnHost::MachineDisk;
        t.path = path;
        t.length = ImageBytes;
        QVERIFY(!DriveHandle::OpenForScan(t)->WriteZeros(0, data.constData(), 512));
        QCOMPARE(errno, EBADF);
        auto h = DriveHandle::OpenForCloneTarget(t);
        QVERIFY(h && h->Writable());
        const QByteArray zeros(ImageBytes, '\0');
        // Zeros across the image's end, data after it, and a short unaligned write.
        QVERIFY(h->WriteZeros(ImageBytes / 4, zeros.constData(), ImageBytes / 2));
        QVERIFY(h->Write(ImageBytes - 4096, data.constData(), 4096));
        // The source starts at an odd offset and the 1000 bytes end at 1512, inside a sector whose
        // other bytes must stay 'x'.
        QVERIFY(h->Write(512, data.constData() + 7, 1000));
        QVERIFY(!h->WriteZeros(ImageBytes - 512, zeros.constData(), 1024));
        QVERIFY(h->Flush());
        h.reset();
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray now = f.readAll();
        QCOMPARE(now.size(), ImageBytes);
        // By offsets: 'x' up to 4 MiB, zeros from 4 to 12 MiB, a stretch never written that reads
        // as zeros, and the data in the last 4096 bytes.
        QByteArray expected = QByteArray(ImageBytes / 4, 'x') + QByteArray(ImageBytes / 2, '\0') +
                              QByteArray(ImageBytes / 4 - 4096, '\0') + data.left(4096);
        expected.replace(512, 1000, data.mid(7, 1000));
        QVERIFY(now == expected);
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        // Had the zeros been written out, data would be found at 4 MiB itself. The hole must reach
        // to within 8192 bytes of the end: the data block and one more for slack.
        const off_t firstData = lseek(fd, ImageBytes / 4, SEEK_DATA);
        ::close(fd);
        QVERIFY(firstData >= ImageBytes - 4096 - 4096);
    }

    void loopDevicesReadDirectly_data() {
        QTest::addColumn<int>("logicalBlock");
        QTest::newRow("512-byte blocks") << 512;
        QTest::newRow("4 KiB blocks") << 4096;
    }
    void loopDevicesReadDirectly() {
        QFETCH(int, logicalBlock);
        if (geteuid() != 0) QSKIP("needs root to attach a loop device");
        if (!QFile::exists(QStringLiteral("/dev/loop-control"))) QSKIP("no loop device support");
        QProcess losetup;
        losetup.start(QStringLiteral("losetup"), {QStringLiteral("-f"), QStringLiteral("--show"), QStringLiteral("-r"),
                                                  QStringLiteral("--sector-size"), QString::number(logicalBlock), Image()});
        if (!losetup.waitForFinished(30000) || losetup.exitCode() != 0) QSKIP("losetup could not attach the image");
        const QString loop = QString::fromLocal8Bit(losetup.readAllStandardOutput()).trimmed();
        // Detached however the checks end.
        std::unique_ptr<const QString, void (*)(const QString*)> detach(&loop, [](const QString* device) {
            QProcess::execute(QStringLiteral("losetup"), {QStringLiteral("-d"), *device});
        });
        DriveTarget t;
        t.kind = DriveKindOnHost::HostDisk;
        // No length is set here, yet CheckReads still expects the read across the end to fail.
        t.path = loop;
        auto h = DriveHandle::OpenForScan(t);
        QVERIFY(h);
        QVERIFY(h->Direct());
        // With 4096-byte blocks, the 512 bytes at offset 1536 in CheckReads are only a part of the
        // first block.
        QCOMPARE(h->BlockSize(), size_t(logicalBlock));
        CheckReads(*h, data);
    }
};

QTEST_GUILESS_MAIN(ScanOpenTest)
#include "tst_ScanOpen.moc"
