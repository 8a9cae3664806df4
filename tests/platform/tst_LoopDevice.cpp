// The host back end on a real block device: an image attached as a loop device. Needs root and
// loop support; skipped cleanly otherwise. The device is always detached.
#include "platform/DeviceControl.h"
#include "platform/DriveMap.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <unistd.h>

using namespace platform;

// initTestCase attaches one image that readsWritesAndGeometry uses through DriveHandle and then
// checks through the plain file. The full-disk test sets up and removes a loop device of its own,
// so it does not touch the shared one.
class LoopDeviceTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Empty until losetup has succeeded. cleanupTestCase also runs after a skipped initTestCase
    // and uses this to see whether there is something to detach.
    QString device;

    QString Image() const { return dir.filePath(QStringLiteral("disk.img")); }

private slots:
    void initTestCase() {
        if (geteuid() != 0) QSKIP("needs root to attach a loop device");
        if (!QFile::exists(QStringLiteral("/dev/loop-control"))) QSKIP("no loop device support");
        QFile f(Image());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Resizing makes a sparse file of 64 MiB (67108864 bytes), so little disk space is used.
        QVERIFY(f.resize(64 << 20));
        // Sector 100 starts at byte 51200. The read test looks for the pattern at the same offset.
        QVERIFY(f.seek(100 * 512));
        f.write(QByteArray(512, 'L'));
        // Closing flushes the pattern to the file before the loop device is attached to it.
        f.close();
        QProcess losetup;
        losetup.start(QStringLiteral("losetup"), {QStringLiteral("-f"), QStringLiteral("--show"), Image()});
        if (!losetup.waitForFinished(30000) || losetup.exitCode() != 0)
            QSKIP("losetup could not attach the image");
        device = QString::fromLocal8Bit(losetup.readAllStandardOutput()).trimmed();
        if (!device.startsWith(QLatin1String("/dev/loop"))) QSKIP("losetup gave no device");
    }

    void cleanupTestCase() {
        if (!device.isEmpty()) QProcess::execute(QStringLiteral("losetup"), {QStringLiteral("-d"), device});
    }

    void readsWritesAndGeometry() {
        DriveTarget t;
        t.kind = DriveKindOnHost::HostDisk;
        t.path = device;
        auto h = DriveHandle::Open(t, DriveAccess::Read);
        QVERIFY(h);
        QCOMPARE(h->Size(), quint64(64 << 20));
        char b[512];
        QVERIFY(h->Read(100 * 512, b, 512));
        QCOMPARE(QByteArray(b, 512), QByteArray(512, 'L'));
        QVERIFY(!h->Read((64 << 20) - 512, b, 1024));
        // A handle opened for reading must refuse to write.
        QVERIFY(!h->Write(0, b, 512));

        DiskGeometryEx g{};
        uint32_t returned = 0;
        QVERIFY(DeviceIoControl(h.get(), IOCTL_DISK_GET_DRIVE_GEOMETRY_EX, nullptr, 0, &g, sizeof g, &returned));
        QCOMPARE(g.DiskSize, int64_t(64 << 20));
        QCOMPARE(g.Geometry.BytesPerSector, 512u);
        QCOMPARE(g.Geometry.MediaType, kMediaFixed);
        // A loop device answers no ATA pass-through: the controls report "not supported".
        GetVersionInParams v{};
        // Cleared first so that the value checked below comes from this call and not from an
        // earlier one.
        errno = 0;
        QVERIFY(!DeviceIoControl(h.get(), SMART_GET_VERSION, nullptr, 0, &v, sizeof v, &returned));
        QCOMPARE(errno, ENOTTY);
        QVERIFY(!DeviceIoControl(h.get(), IOCTL_VOLUME_GET_VOLUME_DISK_EXTENTS, nullptr, 0, b, sizeof b, &returned));

        auto w = DriveHandle::Open(t, DriveAccess::ReadWrite);
        QVERIFY(w);
        const QByteArray data(1024, 'W');
        QVERIFY(w->Write(4096 * 512, data.constData(), 1024));
        // Both handles are closed and the caches synced before the image is read as a file,
        // because data written to a loop device reaches its backing file only on write-back.
        w.reset();
        h.reset();
        QProcess::execute(QStringLiteral("sync"), {});
        QFile f(Image());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.seek(4096 * 512));
        QCOMPARE(f.read(1024), data);
    }

    void writeThatNeverReachesTheDeviceFails() {
        // A loop device over a file on a full 1 MiB tmpfs: the kernel takes the writes into its cache
        // and fails them only when it writes them back. A write must not report success before that.
        QTemporaryDir mountPoint;
        if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                        QStringLiteral("size=1m"), QStringLiteral("tmpfs"), mountPoint.path()}) != 0)
            QSKIP("cannot mount a small tmpfs");
        const QString backing = mountPoint.path() + QStringLiteral("/full.img");
        QString loop;
        {
            QFile f(backing);
            // The 8 MiB file fits on the 1 MiB tmpfs because it is sparse: pages are taken only
            // when data is written.
            if (f.open(QIODevice::WriteOnly) && f.resize(8 << 20)) {
                f.close();
                QProcess losetup;
                losetup.start(QStringLiteral("losetup"), {QStringLiteral("-f"), QStringLiteral("--show"), backing});
                if (losetup.waitForFinished(30000) && losetup.exitCode() == 0)
                    loop = QString::fromLocal8Bit(losetup.readAllStandardOutput()).trimmed();
            }
        }
        // Stays true if the device cannot be opened for writing, so a failed open ends in a failed
        // test and is not mistaken for the expected write error.
        bool allWritten = !loop.isEmpty();
        if (!loop.isEmpty()) {
            DriveTarget t;
            t.kind = DriveKindOnHost::HostDisk;
            t.path = loop;
            auto w = DriveHandle::Open(t, DriveAccess::ReadWrite);
            const QByteArray chunk(1 << 20, 'C');
            // Up to four chunks of 1 MiB go to a file system that holds only one in total, so at
            // least one write has to fail. The loop stops at the first failure.
            for (int i = 0; w && i < 4 && allWritten; ++i) allWritten = w->Write(quint64(i) << 20, chunk.constData(), chunk.size());
            // The handle, the loop device and the mount are released in this order because each
            // keeps the next one busy. The skip and the final check return from the function, so
            // they come after the cleanup.
            w.reset();
            QProcess::execute(QStringLiteral("losetup"), {QStringLiteral("-d"), loop});
        }
        QProcess::execute(QStringLiteral("umount"), {mountPoint.path()});
        if (loop.isEmpty()) QSKIP("losetup could not attach the image");
        QVERIFY(!allWritten);
    }
};

QTEST_GUILESS_MAIN(LoopDeviceTest)
#include "tst_LoopDevice.moc"
