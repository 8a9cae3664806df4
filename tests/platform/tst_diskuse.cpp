// When a host disk may not be written over, on a made-up /sys, mount table and swap table: two
// disks, sda holding the root file system, sdb with partitions sdb1 and sdb2.
#include "platform/DiskUse.h"
#include "tests/support/FixtureFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Lays the tree out as the kernel does: real folders under devices, reached through symlinks in
// block, class/block and dev/block. The three link folders come first because QFile::link does not
// create them. Write, in contrast, has to create missing parents, since a disk's size file is
// written before its folder exists.
void MakeSys(const QString& sys) {
    QDir().mkpath(sys + "/block");
    QDir().mkpath(sys + "/class/block");
    QDir().mkpath(sys + "/dev/block");
    auto node = [&](const QString& path, const QString& name, const QByteArray& majorMinor) {
        Write(path + "/dev", majorMinor + "\n");
        QFile::link(path, sys + "/class/block/" + name);
        QFile::link(path, sys + "/dev/block/" + majorMinor);
    };
    int major = 8, minor = 0;
    for (const char* name : {"sda", "sdb"}) {
        const QString disk = sys + "/devices/pci0/ata/block/" + name;
        Write(disk + "/size", "2000000\n");
        QDir().mkpath(disk + "/device");
        QDir().mkpath(disk + "/holders");
        QFile::link(disk, sys + "/block/" + name);
        // Only whole disks are linked in /sys/block; partitions appear in class/block and
        // dev/block alone, which is how a lister can tell the two apart.
        node(disk, name, QByteArray::number(major) + ':' + QByteArray::number(minor));
        for (int k = 1; k <= 2; ++k) {
            const QString part = disk + '/' + name + QString::number(k);
            Write(part + "/partition", QByteArray::number(k) + "\n");
            Write(part + "/start", QByteArray::number(2048 * k) + "\n");
            Write(part + "/size", "1000\n");
            QDir().mkpath(part + "/holders");
            node(part, name + QString::number(k), QByteArray::number(major) + ':' + QByteArray::number(minor + k));
        }
        // Each disk owns 16 minor numbers, so sda is 8:0 with partitions 8:1 and 8:2, and sdb is
        // 8:16 with 8:17 and 8:18. The mount table lines below rely on these numbers.
        minor += 16;
    }
}

}  // namespace

class DiskUseTest : public QObject {
    Q_OBJECT
private slots:
    void hostDisksInUse_data() {
        QTest::addColumn<int>("disk");
        QTest::addColumn<QByteArray>("mounts");    // mount table lines after the root's
        QTest::addColumn<QByteArray>("swaps");     // swap table lines after its header
        QTest::addColumn<QString>("holder");       // a device that holds sdb1
        QTest::addColumn<QString>("reason");       // the start of the reason; empty: free
        // The disk column is an index into the disks by name: 0 is sda, 1 is sdb, and 2 names
        // nothing. The tmpfs line belongs to neither disk, so sdb stays free.
        QTest::newRow("free") << 1 << QByteArray("30 22 0:44 / /tmp rw - tmpfs tmpfs rw\n") << QByteArray() << ""
                              << "";
        QTest::newRow("system disk") << 0 << QByteArray() << QByteArray() << "" << "disk 0 is the system disk";
        QTest::newRow("partition mounted") << 1 << QByteArray("30 22 8:17 / /media/usb rw - vfat /dev/sdb1 rw\n")
                                           << QByteArray() << "" << "/dev/sdb1 is mounted on /media/usb";
        QTest::newRow("whole disk mounted") << 1 << QByteArray("30 22 8:16 / /data rw - ext4 /dev/sdb rw\n")
                                            << QByteArray() << "" << "/dev/sdb is mounted on /data";
        // A file system on an anonymous device number: known by its source.
        QTest::newRow("btrfs") << 1 << QByteArray("30 22 0:45 / /pool rw - btrfs /dev/sdb2 rw\n") << QByteArray()
                               << "" << "/dev/sdb2 is mounted on /pool";
        // The swap table carries no device numbers, so only the path /dev/sdb2 ties the entry to
        // the disk.
        QTest::newRow("swap") << 1 << QByteArray()
                              << QByteArray("/dev/sdb2                               partition\t1000\t0\t-2\n")
                              << "" << "/dev/sdb2 is in use as swap";
        QTest::newRow("held by a mapping") << 1 << QByteArray() << QByteArray() << "dm-3"
                                           << "/dev/sdb1 is held by /dev/dm-3";
        QTest::newRow("no such disk") << 2 << QByteArray() << QByteArray() << "" << "there is no disk 2";
    }
    void hostDisksInUse() {
        QFETCH(int, disk);
        QFETCH(QByteArray, mounts);
        QFETCH(QByteArray, swaps);
        QFETCH(QString, holder);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString sys = dir.filePath("sys");
        MakeSys(sys);
        // A holder is just an entry in the partition's holders folder, so an empty folder named
        // dm-3 is enough.
        if (!holder.isEmpty()) QVERIFY(QDir().mkpath(sys + "/block/sdb/sdb1/holders/" + holder));
        // The root line is present in each row and sits on 8:2, so sda is the system disk
        // throughout.
        Write(dir.filePath("mountinfo"), "22 1 8:2 / / rw - ext4 /dev/sda2 rw\n" + mounts);
        Write(dir.filePath("swaps"), "Filename\tType\tSize\tUsed\tPriority\n" + swaps);
        const QString why = platform::HostDiskBusyReason(disk, dir.filePath("mountinfo"), dir.filePath("swaps"), sys);
        // A busy disk is matched by the start of its reason only, leaving the wording after it
        // open. A free disk must give an empty reason, as startsWith("") would accept anything.
        QVERIFY2(reason.isEmpty() ? why.isEmpty() : why.startsWith(reason), qPrintable(why));
    }
};

QTEST_GUILESS_MAIN(DiskUseTest)
#include "tst_diskuse.moc"
