// The drive-letter rule on a made-up /sys, mount table, udev database and device nodes: the root
// file system is C:, other file systems mounted whole from a partition or disk of the disk list
// follow in mount order, each device once; names and labels come from the volumes themselves.
#include "platform/HostVolumes.h"
#include "platform/PartitionTable.h"
#include "tests/support/FixtureFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <future>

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
    // The uuid's CRYPT prefix marks the mapping as encrypted, and the slaves link below leads from
    // it to sda2. Together they let the root on dm-0 be reported as encrypted and placed on
    // partition sda2.
    Write(dm + "/dm/uuid", "CRYPT-LUKS2-0123-root\n");
    QDir().mkpath(dm + "/slaves");
    QFile::link(sda + "/sda2", dm + "/slaves/sda2");
    QDir().mkpath(sys + "/block");
    QDir().mkpath(sys + "/class/block");
    QDir().mkpath(sys + "/dev/block");
    QFile::link(sda, sys + "/block/sda");
    // The same folder must be reachable by name and by device number, because mount table lines
    // identify devices by number.
    for (const auto& [name, path, majorMinor] : {std::tuple{"sda", sda, "8:0"}, {"sda1", sda + "/sda1", "8:1"},
                                                  {"sda2", sda + "/sda2", "8:2"}, {"dm-0", dm, "254:0"}}) {
        QFile::link(path, sys + "/class/block/" + name);
        QFile::link(path, sys + "/dev/block/" + majorMinor);
    }
}

// Low byte first, as the FAT, exFAT and NTFS structures store numbers: 512 becomes 00 02.
QByteArray Le16(int v) { return QByteArray(1, char(v & 0xff)) + char((v >> 8) & 0xff); }
QByteArray Le32(quint32 v) { return Le16(int(v & 0xffff)) + Le16(int(v >> 16)); }
// Adds no terminator; the formats that use it store the name's length separately.
QByteArray Utf16(const QString& s) {
    QByteArray b;
    for (QChar c : s) b += Le16(c.unicode());
    return b;
}
// Overwrites bytes in place and grows the image first if the range ends beyond it, so fields can
// be written in any order. The result is the same image, not a copy.
QByteArray& Put(QByteArray& image, int at, const QByteArray& bytes) {
    if (image.size() < at + bytes.size()) image.resize(at + bytes.size());
    image.replace(at, bytes.size(), bytes);
    return image;
}

// FAT16: 512-byte sectors, 4 per cluster, 1 reserved, 2 FATs of 20 sectors, the root directory
// at sector 41 holding the volume-label entry; the boot sector says "NO NAME".
QByteArray Fat16(const QByteArray& label) {
    QByteArray b(512, '\0');
    Put(b, 0, "\xeb\x3c\x90MSDOS5.0");
    // The fields from byte 11 on: bytes per sector, sectors per cluster, reserved sectors, FAT
    // count, root entries, total sectors, media byte, sectors per FAT. The root directory thus
    // starts at sector 1 + 2 * 20 = 41 and fills 32 sectors. The remaining 19927 sectors make 4981
    // clusters, enough to count as FAT16 rather than FAT12, which ends below 4085.
    Put(b, 11, Le16(512) + char(4) + Le16(1) + char(2) + Le16(512) + Le16(20000) + char(0xf8) + Le16(20));
    Put(b, 43, "NO NAME    FAT16   ");
    Put(b, 510, "\x55\xaa");
    // Attribute 0x08 in byte 11 marks a directory entry as the volume label; the name before it is
    // padded with spaces to 11 characters.
    QByteArray entry = label.leftJustified(11, ' ') + char(0x08);
    b.resize(41 * 512 + 512 * 32);
    return Put(b, 41 * 512, entry.leftJustified(32, '\0'));
}

// exFAT: 512-byte sectors, 8 per cluster, the cluster heap at sector 64, the root directory in
// cluster 2 with a volume-label entry.
QByteArray Exfat(const QString& label) {
    QByteArray b(512, '\0');
    // The literal is split because E is a hex digit and would otherwise be read as part of the
    // \x90 escape.
    Put(b, 0, "\xeb\x76\x90" "EXFAT   ");
    // Cluster heap offset, cluster count and the root directory's cluster. Clusters are numbered
    // from 2, so cluster 2 is the first of the heap and begins at sector 64.
    Put(b, 88, Le32(64) + Le32(1000) + Le32(2));
    // Both sizes are stored as powers of two: 2^9 = 512 bytes per sector and 2^3 = 8 sectors per
    // cluster.
    Put(b, 108, QByteArray("\x09\x03"));
    Put(b, 510, "\x55\xaa");
    b.resize(72 * 512);
    // Entry type 0x83 is the volume label, followed by its length in UTF-16 units and not in
    // bytes.
    return Put(b, 64 * 512, (QByteArray(1, char(0x83)) + char(label.size()) + Utf16(label)).leftJustified(32, '\0'));
}

// NTFS: 512-byte sectors, 8 per cluster, the MFT at cluster 4 with 1024-byte records; record 3
// ($Volume) holds the $VOLUME_NAME attribute, with its update sequence in place.
QByteArray Ntfs(const QString& label) {
    QByteArray b(512, '\0');
    Put(b, 0, "\xeb\x52\x90NTFS    ");
    Put(b, 11, Le16(512) + char(8));
    // The MFT's cluster number has 64 bits, written here as a low and a high half.
    Put(b, 48, Le32(4) + Le32(0));
    // As a signed byte 0xf6 is -10, and a negative record size means a power of two: 2^10 = 1024
    // bytes.
    Put(b, 64, QByteArray(1, char(0xf6)));
    Put(b, 510, "\x55\xaa");
    // 16384 bytes to cluster 4 plus three records of 1024 puts record 3 at byte 19456.
    const int rec = 4 * 8 * 512 + 3 * 1024;
    QByteArray r(1024, '\0');
    // The update sequence lies at byte 48 and has three words: the sequence number and one saved
    // word for each of the record's two sectors.
    Put(r, 0, "FILE" + Le16(48) + Le16(3));
    Put(r, 20, Le16(56));
    Put(r, 48, Le16(7) + Le16(0) + Le16(0));  // sequence number 7; the sectors' last words were 0
    const QByteArray name = Utf16(label);
    // Attributes are padded to a multiple of 8. A ten-letter label takes 20 bytes, and 24 + 20 =
    // 44 is rounded up to 48.
    const int length = (24 + name.size() + 7) / 8 * 8;
    // A resident attribute of type 0x60: total length, eight zero bytes, the value's length, then
    // the value's offset of 24, right behind this header.
    Put(r, 56, Le32(0x60) + Le32(length) + QByteArray(8, '\0') + Le32(name.size()) + Le16(24));
    Put(r, 56 + 24, name);
    // This marker ends the attribute list; a reader walking by attribute length stops here.
    Put(r, 56 + length, Le32(0xffffffff));
    // On disk the last word of each sector is replaced by the sequence number. A reader checks
    // that both match the 7 at byte 48 before it puts the saved words back.
    Put(r, 510, Le16(7));
    Put(r, 1022, Le16(7));
    return Put(b, rec, r);
}

// A made-up computer: a SATA disk, a USB disk, a disk of 25 partitions, an eMMC with its boot
// and RPMB areas, 31 loop devices, an optical drive; with udev's database and device nodes.
class FakeHost {
public:
    // Points each root into the temporary folder, so listings read nothing of the real host. What
    // the volumes offer is varied on purpose: some have a node with file system bytes, some only a
    // udev record, and some neither, so that each source of a name or label gets its turn.
    FakeHost() {
        r.sys = d.path() + "/sys";
        r.dev = d.path() + "/dev";
        r.udev = d.path() + "/udev";
        r.mountInfo = d.path() + "/mountinfo";
        r.identify = false;
        const QString sda = Disk("sda", "8:0", "pci0/ata1/host0/target0:0:0/0:0:0:0", 2000000);
        Write(sda + "/device/model", "Brekka SSD 640 Q\n");  // SCSI fields cut SATA models and firmware
        Write(sda + "/device/rev", "BQ4K\n");
        // The sysfs model stops after 16 characters, while udev holds it whole with spaces written
        // as \x20. The listing is expected to prefer this one, decode it and drop the trailing
        // spaces.
        Udev("8:0", "E:ID_MODEL_ENC=Brekka\\x20SSD\\x20640\\x20QLX\\x201TB\\x20\\x20\\x20\nE:ID_REVISION=BQ4K07LZ\n");
        Part(sda, "sda1", "8:1", 1, 2048, 20480);
        // sda1 has no udev record, so its type and label can only come from the bytes of this
        // node.
        Node("sda1", Fat16("EFI"));
        Part(sda, "sda2", "8:2", 2, 22528, 500000);
        Udev("8:2", "E:ID_FS_TYPE=btrfs\nE:ID_FS_LABEL_ENC=root\n");
        Write(r.sys + "/fs/btrfs/0b1c/devices/sda2", "");
        Part(sda, "sda3", "8:3", 3, 600000, 2);  // the kernel's stub of the extended container
        // The kernel shows 2 sectors for the container, udev its real 40960. It runs to sector
        // 640960, exactly where sda5 ends (602048 + 38912).
        Udev("8:3", "E:ID_PART_ENTRY_TYPE=0x5\nE:ID_PART_ENTRY_SIZE=40960\n");
        Part(sda, "sda5", "8:5", 5, 602048, 38912);
        Node("sda5", Exfat("SHARED"));

        const QString sdb = Disk("sdb", "8:16", "pci0/usb1/1-1/1-1:1.0/host1/target1:0:0/1:0:0:0", 4000000);
        Write(sdb + "/device/model", "Pellmark Porta\n");
        Part(sdb, "sdb1", "8:17", 1, 2048, 100000);
        // The same label as sda5 on another disk, to show that neither volume loses it.
        Node("sdb1", Fat16("SHARED"));
        Part(sdb, "sdb2", "8:18", 2, 102048, 100000);
        Node("sdb2", Ntfs(QStringLiteral("Daten \u00fcber")));
        Part(sdb, "sdb3", "8:19", 3, 202048, 100000);
        Udev("8:19", "E:ID_FS_TYPE=ext4\n");
        QDir().mkpath(r.dev + "/disk/by-label");
        // The udev record of sdb3 gives a type but no label, so the label has to be decoded from
        // this link's name: "My Files (1)". No sdb3 node exists, so the link can be matched by its
        // target's name but not opened.
        QFile::link("../../sdb3", r.dev + "/disk/by-label/My\\x20Files\\x20\\x281\\x29");

        const QString sdc = Disk("sdc", "8:32", "pci0/ata2/host2/target2:0:0/2:0:0:0", 8000000);
        for (int n = 1; n <= 25; ++n)
            Part(sdc, QStringLiteral("sdc%1").arg(n), QStringLiteral("259:%1").arg(n), n, 2048 + n * 100000, 90000);

        const QString mmc = Disk("mmcblk0", "179:0", "platform/mmc0/mmc0:0001", 7000000);
        for (const char* area : {"mmcblk0boot0", "mmcblk0boot1", "mmcblk0rpmb"})
            Disk(area, "179:8", "platform/mmc0/mmc0:0001", 8192);
        Part(mmc, "mmcblk0p1", "179:1", 1, 2048, 6000000);
        Udev("179:1", "E:ID_FS_TYPE=vfat\nE:ID_FS_VERSION=FAT32\n");

        for (int n = 0; n < 31; ++n) Block(QStringLiteral("loop%1").arg(n), QStringLiteral("7:%1").arg(n), 1000);
        Block("sr0", "11:0", 700000);
        // The optical drive has a device folder just as the real disks do, so its absence from the
        // disk list must rest on something else. The loop devices have none.
        QDir().mkpath(r.sys + "/block/sr0/device");
    }

    // Replaces the whole mount table before listing, so a test can call it repeatedly on one host.
    QVector<platform::HostVolume> Volumes(const QByteArray& mountinfo) {
        Write(r.mountInfo, mountinfo);
        return platform::ListHostVolumes(r);
    }

    platform::HostRoots r;

private:
    // Without a device path the block device goes under devices/virtual, where the kernel keeps
    // loop devices and mappings.
    QString Block(const QString& name, const QString& majorMinor, quint64 size, const QString& devicePath = QString()) {
        const QString path = r.sys + "/devices/" + (devicePath.isEmpty() ? "virtual" : devicePath) + "/block/" + name;
        Write(path + "/size", QByteArray::number(size) + "\n");
        Write(path + "/dev", majorMinor.toLatin1() + "\n");
        QDir().mkpath(r.sys + "/block");
        QDir().mkpath(r.sys + "/class/block");
        QDir().mkpath(r.sys + "/dev/block");
        QFile::link(path, r.sys + "/block/" + name);
        QFile::link(path, r.sys + "/class/block/" + name);
        QFile::link(path, r.sys + "/dev/block/" + majorMinor);
        return path;
    }
    // The device link leads to the folder of the disk's hardware address. Files written through
    // it, such as model and rev, therefore land outside the block folder. The path itself also
    // matters: sdb's runs through usb1, and its transport is expected to be "usb".
    QString Disk(const QString& name, const QString& majorMinor, const QString& devicePath, quint64 size) {
        const QString path = Block(name, majorMinor, size, devicePath);
        QDir().mkpath(r.sys + "/devices/" + devicePath);
        QFile::link(r.sys + "/devices/" + devicePath, path + "/device");
        return path;
    }
    // The partition's folder lies inside its disk's folder, which is what ties it to the disk. It
    // gets no link in /sys/block.
    void Part(const QString& disk, const QString& name, const QString& majorMinor, int number, quint64 start,
              quint64 size) {
        const QString path = disk + "/" + name;
        Write(path + "/partition", QByteArray::number(number) + "\n");
        Write(path + "/start", QByteArray::number(start) + "\n");
        Write(path + "/size", QByteArray::number(size) + "\n");
        Write(path + "/dev", majorMinor.toLatin1() + "\n");
        QFile::link(path, r.sys + "/class/block/" + name);
        QFile::link(path, r.sys + "/dev/block/" + majorMinor);
    }
    // udev names its records for block devices by a b and the device number, for example b8:17 for
    // sdb1.
    void Udev(const QString& majorMinor, const QByteArray& data) { Write(r.udev + "/b" + majorMinor, data); }
    void Node(const QString& name, const QByteArray& data) { Write(r.dev + "/" + name, data); }

    QTemporaryDir d;
};

// Opens of `path` while `run` runs, as inotify sees them.
int OpensDuring(const QString& path, const std::function<void()>& run) {
    // Non-blocking, so that the reading loop ends when the queue is empty instead of waiting for
    // another event.
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // The watch has to be in place before run is called. On failure the result is -1, which can
    // match no expected count, so a system without inotify cannot pass for one that saw no opens.
    if (fd < 0 || inotify_add_watch(fd, QFile::encodeName(path).constData(), IN_OPEN) < 0) return -1;
    run();
    int opens = 0;
    alignas(inotify_event) char buf[4096];
    // Events vary in size: a fixed header plus len bytes of name, so each step adds both. The
    // kernel merges identical unread events that follow one another, so a count of 1 may stand for
    // several opens.
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
        for (char* p = buf; p < buf + n; p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len) ++opens;
    close(fd);
    return opens;
}

// Turns each volume into one line, such as "D /boot/efi FAT [EFI] 1", so a whole listing is
// compared at once, order included.
QStringList Describe(const QVector<platform::HostVolume>& volumes) {
    QStringList out;
    for (const auto& v : volumes)
        out << QStringLiteral("%1 %2 %3 [%4] %5").arg(v.letter).arg(v.mountPoint, v.fileSystem, v.label).arg(v.disk);
    return out;
}

// One mountinfo line in the kernel's field order; root is the part of the file system that is
// mounted, such as a btrfs subvolume. Mount(22, "8:1", "/boot/efi", "vfat", "/dev/sda1") gives "22
// 1 8:1 / /boot/efi rw - vfat /dev/sda1 rw".
QByteArray Mount(int id, const char* majorMinor, const QByteArray& point, const char* fs, const QByteArray& source,
                 const char* root = "/") {
    return QByteArray::number(id) + " 1 " + majorMinor + " " + root + " " + point + " rw - " + fs + " " + source + " rw\n";
}

}  // namespace

class HostVolumesTest : public QObject {
    Q_OBJECT
private slots:
    void lettersFollowTheRootThenMountOrder() {
        QTemporaryDir dir;
        MakeSys(dir.path() + "/sys");
        // Six mounts leave two volumes. The root gets C: although /boot/efi is listed before it.
        // proc and tmpfs have no disk behind them, /srv/shared shows only a subfolder of the
        // root's device, and "/mnt/efi copy" repeats 8:1.
        Write(dir.filePath("mountinfo"),
              "20 1 8:1 / /boot/efi rw - vfat /dev/sda1 rw\n"
              "21 1 0:30 / /proc rw - proc proc rw\n"
              "22 1 254:0 / / rw - ext4 /dev/mapper/root rw\n"
              "23 22 254:0 /home/shared /srv/shared rw - ext4 /dev/mapper/root rw\n"
              "24 22 8:1 / /mnt/efi\\040copy rw - vfat /dev/sda1 rw\n"
              "25 22 0:44 / /tmp rw - tmpfs tmpfs rw\n");
        platform::HostRoots roots;
        roots.sys = dir.path() + "/sys";
        roots.mountInfo = dir.filePath("mountinfo");
        roots.dev = dir.path() + "/dev";
        roots.udev = dir.path() + "/udev";
        const auto volumes = platform::ListHostVolumes(roots);
        QCOMPARE(volumes.size(), 2);
        QCOMPARE(volumes[0].letter, QChar('C'));
        QCOMPARE(volumes[0].mountPoint, QStringLiteral("/"));
        QCOMPARE(volumes[0].device, QStringLiteral("dm-0"));
        QCOMPARE(volumes[0].partition, QStringLiteral("sda2"));
        QCOMPARE(volumes[0].disk, 0);
        QVERIFY(volumes[0].encrypted);
        QCOMPARE(volumes[1].letter, QChar('D'));
        QCOMPARE(volumes[1].mountPoint, QStringLiteral("/boot/efi"));
        // This tree has neither device nodes nor udev records, so FAT32 is derived from the mount
        // table's vfat alone.
        QCOMPARE(volumes[1].fileSystem, QStringLiteral("FAT32"));
        QCOMPARE(volumes[1].startSector, quint64(2048));
        QVERIFY(!volumes[1].encrypted);
        const auto partitions = platform::ListHostPartitions(roots);
        // The mapping dm-0 carries a volume but is not itself a partition.
        QCOMPARE(partitions.size(), 2);
        QCOMPARE(partitions[1].name, QStringLiteral("sda2"));
    }

    void fakeHost_data() {
        QTest::addColumn<QByteArray>("mountinfo");
        QTest::addColumn<QStringList>("expected");  // letter, mount point, file system, [label], disk
        // btrfs mounts show an anonymous number (0:31) that matches no block device, so only the
        // source /dev/sda2 leads to the disk.
        const QByteArray btrfsRoot = Mount(20, "0:31", "/", "btrfs", "/dev/sda2", "/@");
        QTest::newRow("btrfs root on an anonymous device, subvolumes once")
            << btrfsRoot + Mount(21, "0:32", "/home", "btrfs", "/dev/sda2", "/@home") +
                   Mount(22, "8:1", "/boot/efi", "vfat", "/dev/sda1")
            << QStringList{"C / btrfs [root] 1", "D /boot/efi FAT [EFI] 1"};
        // Thirty loop mounts come before the USB disk. If even one of them took a letter, the USB
        // disk would no longer be D:.
        QByteArray crowded = btrfsRoot;
        for (int n = 0; n < 30; ++n)
            crowded += Mount(30 + n, qPrintable(QStringLiteral("7:%1").arg(n)),
                             "/snap/app" + QByteArray::number(n) + "/1", "squashfs", "/dev/loop" + QByteArray::number(n));
        crowded += Mount(70, "11:0", "/media/cdrom", "iso9660", "/dev/sr0") +
                   Mount(71, "7:30", "/mnt/image", "iso9660", "/dev/loop30") +
                   Mount(72, "0:50", "/run/user/0/doc", "fuse.portal", "portal") +
                   Mount(73, "8:17", "/media/usb", "vfat", "/dev/sdb1");
        QTest::newRow("loops, optical drives and fuse take no letter; 31 mounts, the USB disk gets D:")
            << crowded << QStringList{"C / btrfs [root] 1", "D /media/usb FAT [SHARED] 2"};
        // Each volume gets its details from a different place: sda5, sdb1 and sdb2 from their
        // node's bytes, which also tell exFAT from NTFS where the mount table says only fuseblk.
        // sdb3 uses udev and the by-label link, the card udev alone. The card is on disk 0 because
        // mmcblk0 sorts before sda.
        QTest::newRow("names and labels from the volumes; a shared label kept by both; escapes decoded")
            << btrfsRoot + Mount(40, "0:41", "/media/ex", "fuseblk", "/dev/sda5") +
                   Mount(41, "8:17", "/media/usb", "vfat", "/dev/sdb1") +
                   Mount(42, "0:43", "/media/nt", "fuseblk", "/dev/sdb2") +
                   Mount(43, "8:19", "/media/files", "ext4", "/dev/sdb3") +
                   Mount(44, "179:1", "/media/card", "vfat", "/dev/mmcblk0p1")
            << QStringList{"C / btrfs [root] 1", "D /media/ex exFAT [SHARED] 1", "E /media/usb FAT [SHARED] 2",
                           QStringLiteral("F /media/nt NTFS [Daten \u00fcber] 2"), "G /media/files ext4 [My Files (1)] 2",
                           "H /media/card FAT32 [] 0"};
        // Both sources contain "..". Were the second one shortened to /dev/sdb1, the user's mount
        // would take D: and the real USB mount would be dropped as a repeat of the same device.
        QTest::newRow("a user's mount naming a climbing source is placed nowhere")
            << btrfsRoot + Mount(50, "0:60", "/home/u/fake", "fuse.sshfs", "/dev/../../block/sdb/sdb1") +
                   Mount(51, "0:61", "/home/u/fake2", "fuse.sshfs", "/dev/sdb/../sdb1") +
                   Mount(52, "8:17", "/media/usb", "vfat", "/dev/sdb1")
            << QStringList{"C / btrfs [root] 1", "D /media/usb FAT [SHARED] 2"};
        QTest::newRow("a root off every disk stays C:")
            << Mount(1, "0:20", "/", "overlay", "overlay") + Mount(2, "8:17", "/data", "vfat", "/dev/sdb1")
            << QStringList{"C / overlay [] -1", "D /data FAT [SHARED] 2"};
    }
    void fakeHost() {
        QFETCH(QByteArray, mountinfo);
        QFETCH(QStringList, expected);
        FakeHost host;
        QCOMPARE(Describe(host.Volumes(mountinfo)), expected);
    }

    void pastZGivesNoLetterAndSaysSo() {
        FakeHost host;
        QByteArray mountinfo = Mount(20, "0:31", "/", "btrfs", "/dev/sda2", "/@");
        // C: goes to the root, and D: to Z: are 23 letters, so p1 to p23 get one and p24 and p25
        // do not: 24 volumes in all.
        for (int n = 1; n <= 25; ++n)
            mountinfo += Mount(20 + n, qPrintable(QStringLiteral("259:%1").arg(n)),
                               "/srv/p" + QByteArray::number(n), "ext4", "/dev/sdc" + QByteArray::number(n));
        // An announced message that never arrives fails the test, so both volumes without a letter
        // must be reported.
        QTest::ignoreMessage(QtDebugMsg, "No drive letter is left for the volume at /srv/p24");
        QTest::ignoreMessage(QtDebugMsg, "No drive letter is left for the volume at /srv/p25");
        const auto volumes = host.Volumes(mountinfo);
        host.Volumes(mountinfo);  // read again: said once
        QCOMPARE(volumes.size(), 24);
        QCOMPARE(volumes.last().letter, QChar('Z'));
        QCOMPARE(volumes.last().mountPoint, QStringLiteral("/srv/p23"));
    }

    // The drive map resolves every disk number through a listing: only the inventory's listing
    // sends the disks IDENTIFY, a listing for nodes and numbers opens none of them.
    void onlyTheInventorysListingOpensTheDisks_data() {
        QTest::addColumn<int>("identify");  // -1: the listing's default
        QTest::addColumn<int>("opens");
        QTest::newRow("default listing") << -1 << 0;
        QTest::newRow("names only") << 0 << 0;
        QTest::newRow("with IDENTIFY") << 1 << 1;
    }
    void onlyTheInventorysListingOpensTheDisks() {
        QFETCH(int, identify);
        QFETCH(int, opens);
        FakeHost host;
        // The roots are copied path by path into a fresh object because host.r has identify
        // switched off, which would hide the default that the first row checks.
        platform::HostRoots roots;
        roots.sys = host.r.sys;
        roots.dev = host.r.dev;
        roots.udev = host.r.udev;
        roots.mountInfo = host.r.mountInfo;
        if (identify >= 0) roots.identify = identify == 1;
        // FakeHost makes no node for the disk itself, and inotify can only watch a file that
        // exists.
        Write(roots.dev + "/sda", QByteArray(512, '\0'));  // the SATA disk's node
        QCOMPARE(OpensDuring(roots.dev + "/sda", [&] { QCOMPARE(platform::ListHostDisks(roots).size(), 4); }), opens);
    }

    // A node that is a FIFO (or anything but a block device or file) is never waited on: the
    // volume and its partitions fall back to udev and the mount table.
    void aFifoNodeIsNeverWaitedOn() {
        FakeHost host;
        for (const char* name : {"sda", "sda1"}) {
            const QString node = host.r.dev + "/" + name;
            // mkfifo fails if the name is taken. sda1 has a node from FakeHost; sda has none, so
            // its removal simply does nothing.
            QFile::remove(node);
            QCOMPARE(mkfifo(QFile::encodeName(node).constData(), 0600), 0);
        }
        Write(host.r.mountInfo, Mount(20, "0:31", "/", "btrfs", "/dev/sda2", "/@") + Mount(22, "8:1", "/boot/efi", "vfat", "/dev/sda1"));
        // The reads run on a thread of their own, so that this one can notice after ten seconds
        // that they are stuck.
        auto read = std::async(std::launch::async, [&] {
            QStringList out = Describe(platform::ListHostVolumes(host.r));
            for (const auto& p : platform::ListHostPartitions(host.r))
                if (p.disk == 1) out << QStringLiteral("%1 %2 %3").arg(p.name).arg(p.sectors).arg(p.extended);
            // A partition table that could not be read has no types, which adds the final "0" to
            // the expected list.
            out << QString::number(platform::ReadPartitionTable(host.r.dev + "/sda").types.size());
            return out;
        });
        const bool finished = read.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        // Let a blocked reader go (each of its opens waits for a writer) before failing.
        while (read.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
            for (const char* name : {"sda", "sda1"}) {
                // Opening a FIFO for writing without blocking succeeds only while a reader has it
                // open, and that releases the reader. Closing it again gives the reader an end of
                // file. The loop repeats this because a stuck reader may go on to block on its
                // next open.
                const int w = ::open(QFile::encodeName(host.r.dev + "/" + name).constData(), O_WRONLY | O_NONBLOCK);
                if (w >= 0) ::close(w);
            }
        // The thread is finished and joined before the checks. A failed check returns, and the
        // future's destructor would then wait for a thread that is still blocked.
        const QStringList out = read.get();
        QVERIFY2(finished, "a read of a FIFO node waited for a writer");
        QCOMPARE(out, (QStringList{"C / btrfs [root] 1", "D /boot/efi FAT32 [] 1", "sda1 20480 0", "sda2 500000 0",
                                   "sda3 40960 1", "sda5 38912 0", "0"}));
    }

    void disksAndPartitionsOfTheFakeHost() {
        FakeHost host;
        const auto disks = platform::ListHostDisks(host.r);
        QStringList names;
        for (const auto& d : disks) names << d.name;
        QCOMPARE(names, (QStringList{"mmcblk0", "sda", "sdb", "sdc"}));  // no eMMC boot or RPMB areas
        // The udev model and firmware win for sda, while sdb has no udev record and keeps its
        // sysfs model.
        QCOMPARE(disks[1].model, QStringLiteral("Brekka SSD 640 QLX 1TB"));
        QCOMPARE(disks[1].firmware, QStringLiteral("BQ4K07LZ"));
        QCOMPARE(disks[2].model, QStringLiteral("Pellmark Porta"));
        QCOMPARE(disks[2].transport, QStringLiteral("usb"));
        QStringList sda;
        for (const auto& p : platform::ListHostPartitions(host.r))
            if (p.disk == 1)
                sda << QStringLiteral("%1 %2 %3 %4 [%5]").arg(p.name).arg(p.sectors).arg(p.extended).arg(p.fileSystem, p.label);
        // sda3 reports udev's 40960 sectors and the extended flag instead of the stub's 2 sectors,
        // and it has no file system or label of its own.
        QCOMPARE(sda, (QStringList{"sda1 20480 0 FAT [EFI]", "sda2 500000 0 btrfs [root]", "sda3 40960 1  []",
                                   "sda5 38912 0 exFAT [SHARED]"}));
    }
};

QTEST_GUILESS_MAIN(HostVolumesTest)
#include "tst_hostvolumes.moc"
