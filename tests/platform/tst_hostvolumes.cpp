// The drive-letter rule on a made-up /sys and mount table: the root file system is C:, other
// file systems mounted whole from a block device follow in mount order, each device once.
#include "platform/HostVolumes.h"
#include "tests/support/FixtureFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A disk "sda" with partitions sda1 and sda2 (major 8), and a LUKS mapping dm-0 on sda2.
void MakeSys(const QString& sys) {
    const QString sda = sys + "/devices/pci0/ata1/host0/block/sda";
    Write(sda + "/size", "2000000\n");
    QDir().mkpath(sda + "/device");
    Write(sda + "/sda1/partition", "1\n");
    Write(sda + "/sda1/start", "2048\n");
    Write(sda + "/sda1/size", "1000\n");
    Write(sda + "/sda2/partition", "2\n");
    Write(sda + "/sda2/start", "4096\n");
    Write(sda + "/sda2/size", "5000\n");
    const QString dm = sys + "/devices/virtual/block/dm-0";
    Write(dm + "/dm/uuid", "CRYPT-LUKS2-0123-root\n");
    QDir().mkpath(dm + "/slaves");
    QFile::link(sda + "/sda2", dm + "/slaves/sda2");
    QDir().mkpath(sys + "/block");
    QDir().mkpath(sys + "/class/block");
    QDir().mkpath(sys + "/dev/block");
    QFile::link(sda, sys + "/block/sda");
    for (const auto& [name, path, majorMinor] : {std::tuple{"sda", sda, "8:0"}, {"sda1", sda + "/sda1", "8:1"},
                                                  {"sda2", sda + "/sda2", "8:2"}, {"dm-0", dm, "254:0"}}) {
        QFile::link(path, sys + "/class/block/" + name);
        QFile::link(path, sys + "/dev/block/" + majorMinor);
    }
}

}  // namespace

class HostVolumesTest : public QObject {
    Q_OBJECT
private slots:
    void lettersFollowTheRootThenMountOrder() {
        QTemporaryDir dir;
        MakeSys(dir.path() + "/sys");
        Write(dir.filePath("mountinfo"),
              "20 1 8:1 / /boot/efi rw - vfat /dev/sda1 rw\n"
              "21 1 0:30 / /proc rw - proc proc rw\n"
              "22 1 254:0 / / rw - ext4 /dev/mapper/root rw\n"
              "23 22 254:0 /home/shared /srv/shared rw - ext4 /dev/mapper/root rw\n"
              "24 22 8:1 / /mnt/efi\\040copy rw - vfat /dev/sda1 rw\n"
              "25 22 0:44 / /tmp rw - tmpfs tmpfs rw\n");
        const auto volumes = platform::ListHostVolumes(dir.filePath("mountinfo"), dir.path() + "/sys");
        QCOMPARE(volumes.size(), 2);
        QCOMPARE(volumes[0].letter, QChar('C'));
        QCOMPARE(volumes[0].mountPoint, QStringLiteral("/"));
        QCOMPARE(volumes[0].device, QStringLiteral("dm-0"));
        QCOMPARE(volumes[0].partition, QStringLiteral("sda2"));
        QCOMPARE(volumes[0].disk, 0);
        QVERIFY(volumes[0].encrypted);
        QCOMPARE(volumes[1].letter, QChar('D'));
        QCOMPARE(volumes[1].mountPoint, QStringLiteral("/boot/efi"));
        QCOMPARE(volumes[1].fileSystem, QStringLiteral("FAT32"));
        QCOMPARE(volumes[1].startSector, quint64(2048));
        QVERIFY(!volumes[1].encrypted);
        const auto partitions = platform::ListHostPartitions(dir.path() + "/sys");
        QCOMPARE(partitions.size(), 2);
        QCOMPARE(partitions[1].name, QStringLiteral("sda2"));
    }
};

QTEST_GUILESS_MAIN(HostVolumesTest)
#include "tst_hostvolumes.moc"
