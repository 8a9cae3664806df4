// Real file systems made by mkfs on a partitioned image, each partition attached as a loop
// device and the image shown as a disk "sdz" in a /sys of its own (as the kernel would show it,
// extended container stub included). What the host layer reads is held against blkid and
// sfdisk -d. Needs root, loop devices and the tools; skipped cleanly otherwise.
#include "platform/FileSystemProbe.h"
#include "platform/HostVolumes.h"
#include "tests/support/FixtureFiles.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Returns standard output even when the program fails, so callers that care must pass code, which
// is -1 after a crash. Closing the write channel gives the program its end of input; sfdisk reads
// its script up to that point.
QByteArray Run(const QString& program, const QStringList& args, int* code = nullptr, const QByteArray& input = {}) {
    QProcess p;
    p.start(program, args);
    if (!input.isEmpty()) p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    if (code) *code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return p.readAllStandardOutput();
}

// One partition line of the dump. Start and size are in 512-byte sectors, and the type stays as
// the text sfdisk prints, such as "5" or "83".
struct SfdiskEntry {
    int number;
    quint64 start, size;
    QString type;
};

QVector<SfdiskEntry> SfdiskDump(const QString& image) {
    QVector<SfdiskEntry> out;
    // A line such as "disk.img5 : start= 45056, size= 100000, type=83" yields 5, 45056, 100000 and
    // "83". Header lines do not match and are passed over.
    static const QRegularExpression line(QStringLiteral("p?(\\d+) : start=\\s*(\\d+), size=\\s*(\\d+), type=(\\w+)"));
    for (const QString& l : QString::fromLocal8Bit(Run(QStringLiteral("sfdisk"), {QStringLiteral("-d"), image})).split('\n')) {
        const auto m = line.match(l);
        if (m.hasMatch()) out.append({m.captured(1).toInt(), m.captured(2).toULongLong(), m.captured(3).toULongLong(), m.captured(4)});
    }
    return out;
}

// blkid's TYPE and LABEL, the TYPE as Windows names it.
QStringList Blkid(const QString& device) {
    QHash<QString, QString> v;
    // With -p blkid probes the device itself instead of using its cache, and the export form
    // prints one KEY=value per line.
    for (const QString& l : QString::fromUtf8(Run(QStringLiteral("blkid"), {"-p", "-o", "export", device})).split('\n')) {
        const int eq = l.indexOf('=');
        // Splits at the first equals sign, so a value may contain others. Lines without a key are
        // ignored.
        if (eq > 0) v.insert(l.left(eq), l.mid(eq + 1));
    }
    QString type = v.value("TYPE");
    // blkid calls all FAT sizes vfat and tells them apart in VERSION.
    if (type == "vfat") type = v.value("VERSION") == "FAT32" ? "FAT32" : "FAT";
    else if (type == "ntfs") type = "NTFS";
    else if (type == "exfat") type = "exFAT";
    // blkid's export form escapes blanks and others with a backslash
    QString label = v.value("LABEL");
    label.replace(QLatin1String("\\ "), QLatin1String(" "));
    label.replace(QLatin1String("\\("), QLatin1String("(")).replace(QLatin1String("\\)"), QLatin1String(")"));
    return {type, label};
}

}  // namespace

// initTestCase partitions an image, attaches the whole and each partition as loop devices,
// describes them in a made-up /sys and /dev, and then makes the file systems. One slot compares
// the partitions listed by the host layer with the tools' view, the other mounts partition 5 and
// looks at the volumes. Both find the tree through roots.
class LoopFileSystemsTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString image;
    QStringList loops;  // attached by this test, detached at its end
    QString mountPoint;
    QVector<SfdiskEntry> table;
    // Loop device node by partition number. The keys are 1, 2, 5, 6 and 7, since logical drives
    // count from 5.
    QHash<int, QString> partitionLoop;
    platform::HostRoots roots;

    // Exposes a range of the image as its own block device; sector 2048 becomes byte offset
    // 1048576. The device is recorded before it is returned, so it is detached even if a later
    // step of the setup fails. An empty string means failure.
    QString Attach(quint64 startSector, quint64 sectors) {
        int code = 0;
        const QString dev = QString::fromLocal8Bit(
            Run("losetup", {"-f", "--show", "-o", QString::number(startSector * 512), "--sizelimit",
                            QString::number(sectors * 512), image}, &code)).trimmed();
        if (code != 0 || !dev.startsWith("/dev/loop")) return QString();
        loops << dev;
        return dev;
    }
    static QString MajorMinor(const QString& node) {
        struct stat st;
        if (stat(QFile::encodeName(node).constData(), &st) != 0) return QString();
        // st_rdev is the device that the node stands for; st_dev would be the file system holding
        // the node.
        return QStringLiteral("%1:%2").arg(major(st.st_rdev)).arg(minor(st.st_rdev));
    }

private slots:
    void initTestCase() {
        if (geteuid() != 0) QSKIP("needs root to attach loop devices");
        if (!QFile::exists("/dev/loop-control")) QSKIP("no loop device support");
        // The sbin directories are searched as well because they may be absent from PATH.
        for (const char* tool : {"losetup", "sfdisk", "blkid", "mkfs.vfat", "mkfs.ext4", "mkfs.exfat", "mkfs.ntfs"})
            if (QStandardPaths::findExecutable(tool).isEmpty() &&
                QStandardPaths::findExecutable(tool, {"/usr/sbin", "/sbin"}).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(tool)));
        image = dir.filePath("disk.img");
        QFile f(image);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(qint64(420000) * 512));
        f.close();
        int code = 0;
        // Type 5 is the extended container, covering sectors 43008 to 413007. The three partitions
        // after it start inside that range and so become logical drives 5 to 7. The gap before
        // each leaves room for its own table sector.
        Run("sfdisk", {"-q", image}, &code,
            "label: dos\nlabel-id: 0x1234abcd\n"
            "start=2048, size=40960, type=c\n"
            "start=43008, size=370000, type=5\n"
            "start=45056, size=100000, type=83\n"
            "start=147456, size=100000, type=7\n"
            "start=249856, size=100000, type=7\n");
        QCOMPARE(code, 0);
        table = SfdiskDump(image);
        QCOMPARE(table.size(), 5);

        // The image as the kernel shows a disk: sdz with its partitions, the container as a stub.
        const QString whole = Attach(0, 420000);
        if (whole.isEmpty()) QSKIP("losetup could not attach the image");
        roots.sys = dir.filePath("sys");
        roots.dev = dir.filePath("dev");
        roots.udev = dir.filePath("udev");
        roots.mountInfo = dir.filePath("mountinfo");
        roots.identify = false;
        const QString sdz = roots.sys + "/devices/pci0/ata9/host9/target9:0:0/9:0:0:0/block/sdz";
        Write(sdz + "/size", "420000\n");
        // The numbers are those of the real loop device, so a lookup by device number in the
        // made-up tree and a stat of the node agree.
        Write(sdz + "/dev", MajorMinor(whole).toLatin1() + "\n");
        QDir().mkpath(sdz + "/device");
        QDir().mkpath(roots.sys + "/block");
        QDir().mkpath(roots.sys + "/class/block");
        QDir().mkpath(roots.sys + "/dev/block");
        QFile::link(sdz, roots.sys + "/block/sdz");
        QFile::link(sdz, roots.sys + "/class/block/sdz");
        QFile::link(sdz, roots.sys + "/dev/block/" + MajorMinor(whole));
        QDir().mkpath(roots.dev);
        // Opening sdz under the made-up /dev reaches the image through its loop device.
        QFile::link(whole, roots.dev + "/sdz");
        for (const SfdiskEntry& e : table) {
            const bool container = e.type == "5";
            // The kernel shows an extended container as a stub of two sectors, so the loop device
            // and the size file below are cut to 2 while the table keeps 370000.
            const QString loop = Attach(e.start, container ? 2 : e.size);
            QVERIFY(!loop.isEmpty());
            partitionLoop.insert(e.number, loop);
            const QString name = QStringLiteral("sdz%1").arg(e.number);
            const QString p = sdz + "/" + name;
            Write(p + "/partition", QByteArray::number(e.number) + "\n");
            Write(p + "/start", QByteArray::number(e.start) + "\n");
            Write(p + "/size", QByteArray::number(container ? 2 : e.size) + "\n");
            Write(p + "/dev", MajorMinor(loop).toLatin1() + "\n");
            QFile::link(p, roots.sys + "/class/block/" + name);
            QFile::link(p, roots.sys + "/dev/block/" + MajorMinor(loop));
            QFile::link(loop, roots.dev + "/" + name);
        }
        // Takes the arguments by value because it appends the partition's loop device to them.
        // Only exit code 0 counts as success.
        auto mkfs = [&](const char* tool, QStringList args, int partition) {
            args << partitionLoop.value(partition);
            int rc = 0;
            Run(QStandardPaths::findExecutable(tool, {"/usr/sbin", "/sbin"}), args, &rc);
            return rc == 0;
        };
        QVERIFY(mkfs("mkfs.vfat", {"-F", "32", "-n", "BOOT"}, 1));
        // The blank and the parentheses in this label put the unescaping in Blkid to use.
        QVERIFY(mkfs("mkfs.ext4", {"-q", "-F", "-L", "data (1)"}, 5));
        QVERIFY(mkfs("mkfs.exfat", {"-L", "SHARED"}, 6));
        // Partitions 6 and 7 share a label, so a mix-up has to show in the other columns.
        QVERIFY(mkfs("mkfs.ntfs", {"-q", "-f", "-F", "-L", QStringLiteral("SHARED")}, 7));
        // The loop devices for the whole disk and for the partitions cache separately over one
        // file. Without the sync, a read through sdz could miss what mkfs wrote through a
        // partition.
        Run("sync", {});
    }

    void cleanupTestCase() {
        // The mount goes first because it holds its loop device busy. MNT_DETACH takes it out of
        // the tree even if something still uses it.
        if (!mountPoint.isEmpty()) umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH);
        for (auto it = loops.crbegin(); it != loops.crend(); ++it) Run("losetup", {"-d", *it});
    }

    // Each partition's file system and label as blkid reads them; the container at its table size.
    void partitionsAgainstBlkidAndSfdisk() {
        QStringList ours, theirs;
        for (const platform::HostPartition& p : platform::ListHostPartitions(roots)) {
            // File system and label are filled in by one arg call, so a percent sign in the first
            // cannot be taken for a placeholder.
            ours << QStringLiteral("%1 %2 %3 %4 [%5]").arg(p.name).arg(p.startSector).arg(p.sectors).arg(p.fileSystem, p.label);
            const SfdiskEntry* e = nullptr;
            for (const SfdiskEntry& t : table)
                if (QStringLiteral("sdz%1").arg(t.number) == p.name) e = &t;
            // The name must occur in the sfdisk table before e is used below.
            QVERIFY(e);
            const QStringList b = e->type == "5" ? QStringList{QString(), QString()} : Blkid(partitionLoop.value(e->number));
            // For the container this is 370000, although its size file says 2, so the host layer
            // has to take the length from the partition table.
            theirs << QStringLiteral("%1 %2 %3 %4 [%5]").arg(p.name).arg(e->start).arg(e->size).arg(b[0], b[1]);
            QCOMPARE(p.extended, e->type == "5");
        }
        QCOMPARE(ours, theirs);
        // Fixed values as well, because two lists that were both empty would compare equal above.
        // The double blank after 370000 is the container's empty file system name.
        QCOMPARE(ours, (QStringList{"sdz1 2048 40960 FAT32 [BOOT]", "sdz2 43008 370000  []",
                                    "sdz5 45056 100000 ext4 [data (1)]", "sdz6 147456 100000 exFAT [SHARED]",
                                    "sdz7 249856 100000 NTFS [SHARED]"}));
    }

    // A mounted ext4 partition takes D: on its disk, with its own label and the mount's sizes.
    void mountedVolume() {
        mountPoint = dir.filePath("m5");
        QDir().mkpath(mountPoint);
        if (mount(QFile::encodeName(partitionLoop.value(5)).constData(), QFile::encodeName(mountPoint).constData(),
                  "ext4", MS_RDONLY, nullptr) != 0) {
            // Cleared so that cleanupTestCase does not unmount something that was never mounted.
            mountPoint.clear();
            QSKIP("this machine does not mount ext4 here");
        }
        // The overlay root comes first and takes C:. The second line carries the loop device's
        // number, which the links under dev/block lead back to sdz5.
        Write(roots.mountInfo, "1 0 0:20 / / rw - overlay overlay rw\n"
                               "2 1 " + MajorMinor(partitionLoop.value(5)).toLatin1() + " / " +
                                   QFile::encodeName(mountPoint) + " ro - ext4 /dev/sdz5 ro\n");
        const auto volumes = platform::ListHostVolumes(roots);
        QCOMPARE(volumes.size(), 2);
        QCOMPARE(volumes[1].letter, QChar('D'));
        QCOMPARE(volumes[1].disk, 0);
        QCOMPARE(volumes[1].partition, QStringLiteral("sdz5"));
        QCOMPARE(volumes[1].fileSystem, QStringLiteral("ext4"));
        QCOMPARE(volumes[1].label, QStringLiteral("data (1)"));
        // The file system cannot be larger than its partition of 51200000 bytes; its own
        // structures may make the reported size smaller.
        QVERIFY(volumes[1].sizeBytes > 0 && volumes[1].sizeBytes <= 100000ull * 512);
    }
};

QTEST_GUILESS_MAIN(LoopFileSystemsTest)
#include "tst_LoopFileSystems.moc"
