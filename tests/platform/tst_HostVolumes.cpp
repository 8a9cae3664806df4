// Host volumes from a mountinfo file over a made-up sysfs tree: letters, devices and disk extents.
#include "platform/HostDisks.h"
#include "platform/HostVolumes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Creates the parent directories first, so the tree can be written in any order. The file is
// flushed and closed when f goes out of scope.
void Write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

void Link(const QString& target, const QString& link) {
    QDir().mkpath(QFileInfo(link).absolutePath());
    QVERIFY(QFile::link(target, link));
}

}  // namespace

// The tree is built once in initTestCase and only read afterwards. The slots hand its paths to the
// platform functions in place of the real mountinfo and /sys, so the results do not depend on the
// machine running the test.
class HostVolumesTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString sys;

private slots:
    void initTestCase() {
        sys = dir.filePath(QStringLiteral("sys"));
        // sda with partition sda2; dm-0 on top of sda2; loop0.
        Write(sys + "/block/sda/size", "4194304\n");
        Write(sys + "/block/sda/removable", "0\n");
        QDir().mkpath(sys + "/block/sda/device");
        Write(sys + "/block/sda/sda2/partition", "2\n");
        Write(sys + "/block/sda/sda2/start", "2048\n");
        Write(sys + "/block/sda/sda2/size", "1000000\n");
        // Smaller than the 1000000 sectors of sda2, so the extent test can tell the length of the
        // underlying partition from that of the mapped device.
        Write(sys + "/block/dm-0/size", "990000\n");
        // The slaves entry is what leads from a mapped device down to the partition beneath it.
        Link(sys + "/block/sda/sda2", sys + "/block/dm-0/slaves/sda2");
        QDir().mkpath(sys + "/block/loop0");
        // Paths below /block, paired by index with the numbers. The partition lies inside its
        // disk's directory, while class/block lists it under its bare name sda2.
        const QStringList devices = {"sda", "sda/sda2", "dm-0", "loop0"};
        const QStringList numbers = {"8:0", "8:2", "254:0", "7:0"};
        for (int i = 0; i < devices.size(); ++i) {
            Link(sys + "/block/" + devices[i], sys + "/class/block/" + QFileInfo(devices[i]).fileName());
            Link(sys + "/block/" + devices[i], sys + "/dev/block/" + numbers[i]);
        }
        // The third field is the device number and the fourth the root within the file system, so
        // /sub marks a bind mount. mountinfo writes a blank as \040, and the doubled backslash
        // puts that text into the file.
        Write(dir.filePath("mountinfo"),
              "22 1 0:21 / / rw,relatime - overlay overlay rw\n"
              "23 22 0:5 / /proc rw - proc proc rw\n"
              "24 22 8:2 / /home rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
              "25 22 8:2 /sub /srv/bind rw - ext4 /dev/sda2 rw\n"
              "26 22 0:30 / /tmp rw - tmpfs tmpfs rw\n"
              "27 22 7:0 / /snap/x ro - squashfs /dev/loop0 ro\n"
              "28 22 254:0 / /mnt/my\\040data rw - vfat /dev/mapper/x rw\n");
    }

    void lettersInMountOrder() {
        const QVector<platform::HostVolume> v = platform::ListHostVolumes(dir.filePath("mountinfo"), sys);
        // Seven mounts give three volumes: proc, the bind mount, tmpfs and the squashfs loop mount
        // take no letter. The size is checked first because a failure returns before the indexing
        // below.
        QCOMPARE(v.size(), 3);
        QCOMPARE(v[0].letter, QChar('C'));
        QCOMPARE(v[0].mountPoint, QStringLiteral("/"));
        QVERIFY(v[0].devNode.isEmpty());   // an overlay root has no block device
        QCOMPARE(v[1].letter, QChar('D'));
        QCOMPARE(v[1].mountPoint, QStringLiteral("/home"));
        QCOMPARE(v[1].devNode, QStringLiteral("/dev/sda2"));
        QCOMPARE(v[2].letter, QChar('E'));
        QCOMPARE(v[2].mountPoint, QStringLiteral("/mnt/my data"));
        // The name follows from device number 254:0, not from the /dev/mapper/x given as the mount
        // source.
        QCOMPARE(v[2].devName, QStringLiteral("dm-0"));
        QCOMPARE(platform::WindowsFileSystemName(v[2].fsType), QStringLiteral("FAT32"));
        QCOMPARE(platform::WindowsFileSystemName(QStringLiteral("ntfs3")), QStringLiteral("NTFS"));
        QCOMPARE(platform::WindowsFileSystemName(QStringLiteral("ext4")), QStringLiteral("ext4"));
    }

    void extentsOfPartitionsDisksAndMappedDevices_data() {
        QTest::addColumn<QString>("device");
        QTest::addColumn<quint64>("start");
        QTest::addColumn<quint64>("length");
        QTest::newRow("partition") << "sda2" << quint64(2048 * 512) << quint64(1000000) * 512;
        // The mapped device reports the extent of sda2 on the disk: start 2048 * 512 = 1048576.
        QTest::newRow("device mapper") << "dm-0" << quint64(2048 * 512) << quint64(1000000) * 512;
        // The cast comes before the multiplication because 4194304 * 512 is 2147483648, one more
        // than a 32-bit int holds.
        QTest::newRow("whole disk") << "sda" << quint64(0) << quint64(4194304) * 512;
    }
    void extentsOfPartitionsDisksAndMappedDevices() {
        QFETCH(QString, device);
        QFETCH(quint64, start);
        QFETCH(quint64, length);
        const QVector<platform::HostExtent> e = platform::HostDeviceExtents(device, sys);
        QCOMPARE(e.size(), 1);
        QCOMPARE(e[0].diskNumber, 0);
        QCOMPARE(e[0].startByte, start);
        QCOMPARE(e[0].lengthBytes, length);
        // A device with neither a disk nor slaves behind it has no extents, and a name with path
        // parts must not be followed out of the directory.
        QVERIFY(platform::HostDeviceExtents(QStringLiteral("loop0"), sys).isEmpty());
        QVERIFY(platform::HostDeviceExtents(QStringLiteral("../sda"), sys).isEmpty());
    }
};

QTEST_GUILESS_MAIN(HostVolumesTest)
#include "tst_HostVolumes.moc"
