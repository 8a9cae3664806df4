// The drive list built from machine files whose images the image writer laid out.
#include "app/GlobalApp.h"
#include "disk/DriveList.h"
#include "disk/RefreshThread.h"
#include "tests/support/MachineFixture.h"

#include <QtTest>

#include <limits>

namespace {

// Taking the array by reference keeps its size N, so the scan never leaves the field. A missing
// terminator gives a marker text, which fails any comparison instead of reading on into the next
// member.
template <size_t N>
QString T(const char16_t (&field)[N]) {
    size_t n = 0;
    while (n < N && field[n]) ++n;
    return n < N ? QString::fromUtf16(field, int(n)) : QStringLiteral("<unterminated>");
}

// Nodes in list order. The pointers are borrowed and go stale as soon as the list is freed.
QVector<DriveListNode*> Nodes(const DriveListSet& set) {
    QVector<DriveListNode*> v;
    for (DriveListNode* n = set.Head; n; n = n->Next) v.append(n);
    return v;
}

// Linux partitions are passed over because they are listed by name, not by letter. 'C' looks for
// index 2; null means that no node has the letter.
const VolumeRecord* ByLetter(const DriveListSet& set, char letter) {
    for (DriveListNode* n = set.Head; n; n = n->Next)
        if (n->Volume && n->Kind != LinuxPartition && n->Volume->LetterIndex == letter - 'A') return n->Volume.get();
    return nullptr;
}

}  // namespace

// Most tests describe a machine, let the fixture lay out its images, poke single sectors where a
// probe should find something, and then build the list. A list that is not installed into gApp is
// released with FreeDriveList.
class DriveListTest : public QObject {
    Q_OBJECT

private slots:
    void sizeTexts_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // Units go in steps of 1024: 500107862016 / 1024^3 = 465.76. KB is the smallest unit, so
        // zero is shown in it too.
        QTest::newRow("GB") << qint64(500107862016) << QStringLiteral("465.76 GB");
        QTest::newRow("MB") << qint64(104857600) << QStringLiteral("100.00 MB");
        QTest::newRow("KB") << qint64(524288) << QStringLiteral("512.00 KB");
        QTest::newRow("zero") << qint64(0) << QStringLiteral("0.00 KB");
    }
    void sizeTexts() {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(DriveSizeText(bytes), text);
    }


    // Extents from a device control: no negative part, no sum past 2^63, nothing beyond a known disk.
    void diskExtentsRangeChecked_data() {
        QTest::addColumn<uint32_t>("disk");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<bool>("fits");
        const qint64 max = std::numeric_limits<qint64>::max();
        // The known disk has 1000 sectors, 512000 bytes. This extent ends at 1024 + 509952 =
        // 510976.
        QTest::newRow("inside disk 0") << 0u << qint64(1024) << qint64(1000 * 512 - 2048) << true;
        QTest::newRow("to the disk's last byte") << 0u << qint64(0) << qint64(1000 * 512) << true;
        // The end is at 512 + 512000 = 512512, a full sector past the disk.
        QTest::newRow("one byte beyond the disk") << 0u << qint64(512) << qint64(1000 * 512) << false;
        QTest::newRow("negative offset") << 0u << qint64(-512) << qint64(1024) << false;
        QTest::newRow("negative length") << 0u << qint64(0) << qint64(-1) << false;
        // Offset plus length does not fit into a signed 64-bit value, so the check must not depend
        // on a wrapped sum.
        QTest::newRow("sum past 2^63") << 5u << max - 100 << qint64(4096) << false;
        // The sum is exactly the largest value allowed. Disk 5 is not in the list, so there is no
        // disk end to compare with.
        QTest::newRow("largest sum, unknown disk") << 5u << max - 4096 << qint64(4096) << true;
        // Adding 0x80 to this number in 32 bits would wrap round to 0x7F; it must be treated as an
        // unknown disk.
        QTest::newRow("disk number past the probed ones") << 0xFFFFFFFFu << qint64(0) << qint64(512) << true;
    }
    void diskExtentsRangeChecked() {
        QFETCH(uint32_t, disk);
        QFETCH(qint64, offset);
        QFETCH(qint64, length);
        QFETCH(bool, fits);
        DriveListSet set;
        // The node lives on the stack and is linked in by hand, so this set is not passed to
        // FreeDriveList.
        DriveListNode node;
        node.Kind = FixedDisk;
        node.Disk = std::make_unique<PhysicalDiskRecord>();
        // Drive 0x80 stands for disk number 0.
        node.Disk->DriveId = 0x80;
        node.Disk->SectorCount = 1000;
        set.Head = set.Tail = &node;
        QCOMPARE(DiskExtentFits(set, platform::DiskExtent{disk, offset, length}), fits);
    }
    // One machine taken through the whole life of a list: built apart, checked node by node,
    // installed, rebuilt and freed. The descriptor count taken at the start shows at the end
    // whether a handle was left open.
    void wholeMachine() {
        MachineFixture m;
        m.AddDisk(4194304, {{"scheme", "gpt"}, {"model", "Disk Zero"}, {"serial", "Z0"}, {"firmware", "1.0"},
                            {"identify", "b/0-id.bin"}, {"smartData", "b/0-data.bin"}});
        m.AddDisk(4194304, {{"scheme", "mbr"}});
        m.AddDisk(2097152, {{"scheme", "mbr"}, {"removable", true}});
        // The EFI partition ends where C: begins, 2048 + 204800 = 206848. It has no letter and is
        // no Linux partition, so no node is expected for it.
        m.AddVolume(MachineVolume("", 0, 2048, 204800, "FAT32", {{"type", "efi"}}));
        m.AddVolume(MachineVolume("C", 0, 206848, 1000000, "NTFS", {{"label", "System"}, {"freeBytes", 1e8}}));
        m.AddVolume(MachineVolume("", 0, 1300000, 200000, "ext4", {{"lastMounted", "/home"}}));
        m.AddVolume(MachineVolume("D", 1, 2048, 500000, "NTFS"));
        m.AddVolume(MachineVolume("E", 1, 600000, 500000, "FAT32", {{"logical", true}, {"label", "Archive"}}));
        m.AddVolume(MachineVolume("", 1, 1200000, 100000, "ext4"));
        m.AddVolume(MachineVolume("G", 2, 2048, 2095104, "exFAT"));
        QString error;
        QVERIFY2(m.Start(&error), qPrintable(error));

        // Taken once the fixture runs and before the first build, as the baseline for the two
        // later comparisons.
        const int descriptors = OpenDescriptorCount();
        DriveListSet set = BuildDriveListSet();
        QVERIFY(!gApp.DriveListHead);   // built apart from the process-wide list
        const QVector<DriveListNode*> n = Nodes(set);
        // Disks are numbered from 0x80 and volumes from 257. Lettered volumes of all disks come
        // first, then the Linux partitions, so the one on disk 0 gets 261 although it lies before
        // D: in the machine file.
        const QVector<uint16_t> ids = {0x80, 0x81, 0x82, 257, 258, 259, 260, 261, 262};
        const QVector<uint8_t> kinds = {FixedDisk, FixedDisk, RemovableDisk, Volume, Volume, Volume, Volume,
                                        LinuxPartition, LinuxPartition};
        // Checked before the loop, which indexes both tables by the node's position.
        QCOMPARE(n.size(), ids.size());
        for (int i = 0; i < n.size(); ++i) {
            QCOMPARE(n[i]->DriveItemId, ids[i]);
            QCOMPARE(n[i]->Kind, kinds[i]);
        }
        QCOMPARE(set.Tail, n.last());
        QCOMPARE(set.FixedDiskCount, uint8_t(2));
        QCOMPARE(set.RemovableDiskCount, uint8_t(1));
        // Six volumes were numbered from 257, so the next free number is 263.
        QCOMPARE(set.NextVolumeId, uint16_t(263));

        const PhysicalDiskRecord& d0 = *n[0]->Disk;
        QCOMPARE(d0.DriveId, uint8_t(0x80));
        QCOMPARE(d0.SectorCount, quint64(4194304));
        QCOMPARE(d0.SectorSizeUnits, 1);
        QCOMPARE(T(d0.SizeText), QStringLiteral("2.00 GB"));
        // Each letter is followed by a blank, including the last one. The partitions without a
        // letter on this disk add nothing.
        QCOMPARE(T(d0.LettersText), QStringLiteral("Drive: C: "));
        QVERIFY(d0.Identify);
        QCOMPARE(QByteArray(d0.Identify->Model), QByteArray("Disk Zero"));
        QCOMPARE(T(n[1]->Disk->LettersText), QStringLiteral("Drive: D: E: "));
        // A fixed disk keeps an identify record even when it gave no identity, so callers must
        // look at the text and not only at the pointer. The removable disk below has no record at
        // all.
        QVERIFY(n[1]->Disk->Identify);
        QCOMPARE(n[1]->Disk->Identify->Model[0], '\0');   // no recorded identity: left empty
        QCOMPARE(T(n[2]->Disk->LettersText), QStringLiteral("Drive: G: "));
        QVERIFY(!n[2]->Disk->Identify);

        const VolumeRecord& c = *ByLetter(set, 'C');
        QCOMPARE(T(c.Name), QStringLiteral("C:\\"));
        QCOMPARE(T(c.Label), QStringLiteral("System"));
        QCOMPARE(T(c.DriveTypeText), QStringLiteral("FIXED"));
        QCOMPARE(T(c.FileSystem), QStringLiteral("NTFS"));
        QCOMPARE(c.FsKind, uint8_t(7));
        QCOMPARE(c.FsFamily, uint8_t(4));
        QCOMPARE(c.FreeBytes, quint64(100000000));
        QCOMPARE(c.SizeBytes, quint64(1000000) * 512);
        QCOMPARE(c.StartSector, quint64(206848));
        // For a lettered volume the end is start plus count, 206848 + 1000000, which is the first
        // sector after it.
        QCOMPARE(c.EndSector, quint64(1206848));
        QCOMPARE(c.SectorCount, quint64(1000000));
        // A volume on a fixed disk carries that disk's drive number.
        QCOMPARE(c.RawDriveId, uint8_t(0x80));
        QCOMPARE(c.Spanned, uint8_t(0));
        // Shown in place of a label when the volume has none.
        QCOMPARE(T(ByLetter(set, 'D')->Label), QStringLiteral("Local Disk"));
        QCOMPARE(ByLetter(set, 'E')->RawDriveId, uint8_t(0x81));
        QCOMPARE(ByLetter(set, 'E')->FsKind, uint8_t(2));
        const VolumeRecord& g = *ByLetter(set, 'G');
        QCOMPARE(T(g.DriveTypeText), QStringLiteral("REMOVABLE"));
        // A removable volume is addressed by its letter index, 6 for G:, and not by its disk. Its
        // start is therefore 0, although the partition begins at sector 2048.
        QCOMPARE(g.RawDriveId, uint8_t('G' - 'A'));
        QCOMPARE(g.StartSector, quint64(0));
        QCOMPARE(g.FsKind, uint8_t(3));
        QCOMPARE(g.FsFamily, uint8_t(3));

        const VolumeRecord& home = *n[7]->Volume;
        QCOMPARE(home.StartSector, quint64(1300000));
        QCOMPARE(home.SectorCount, quint64(200000));
        // On the GPT disk the end of a Linux partition is its last sector, 1300000 + 200000 - 1.
        // The partition on the MBR disk below ends at start plus count, 1300000, one past its last
        // sector.
        QCOMPARE(home.EndSector, quint64(1499999));
        // The name comes from the last mount path in the superblock. Without one the partition is
        // called by its place among the Linux partitions, as "Volume 2" below.
        QCOMPARE(T(home.Name), QStringLiteral("/home"));
        QCOMPARE(T(home.Label), QStringLiteral("Linux Disk"));
        QCOMPARE(T(home.FileSystem), QStringLiteral("EXTx"));
        QCOMPARE(T(home.DriveTypeText), QStringLiteral("FIXED"));
        QCOMPARE(home.FsKind, uint8_t(0x83));
        QCOMPARE(home.RawDriveId, uint8_t(0x80));
        // 200000 sectors are 102400000 bytes, and divided by 1048576 that is 97.66.
        QCOMPARE(T(home.SizeText), QStringLiteral("97.66 MB"));
        const VolumeRecord& plain = *n[8]->Volume;
        QCOMPARE(plain.StartSector, quint64(1200000));
        QCOMPARE(plain.EndSector, quint64(1300000));
        QCOMPARE(T(plain.Name), QStringLiteral("Volume 2"));
        QCOMPARE(plain.RawDriveId, uint8_t(0x81));

        // Installed on the GUI thread; a selection into the old list is dropped with it.
        n[1]->Disk->Handle = OpenDrive(0x81);
        QVERIFY(n[1]->Disk->Handle);
        // The nodes themselves move to gApp and the set is left empty, so the list has one owner
        // at a time.
        InstallDriveList(set);
        QVERIFY(!set.Head);
        QCOMPARE(gApp.DriveListHead, n[0]);
        QCOMPARE(gApp.FixedDiskCount, uint8_t(2));
        // Selects a node that the next constructor frees, to show that the selection is cleared
        // with it. The pointers in `n` must not be followed after that.
        gApp.CurrentDriveNode = n[1];
        {
            // Constructing this object empties the process-wide list, and BuildDriveList fills it
            // again. The list outlives the object, as the check after the block shows.
            CCreateDiskDriveList rebuild;
            QVERIFY(!gApp.DriveListHead && !gApp.CurrentDriveNode);
            rebuild.BuildDriveList();
        }
        // Index 3 is the first volume after three disks. Its number is 257 again, so the numbering
        // restarts with each build.
        QCOMPARE(Nodes({gApp.DriveListHead, gApp.DriveListTail}).at(3)->DriveItemId, uint16_t(257));
        // Constructed only for its effect of freeing the installed list.
        CCreateDiskDriveList freeAll;
        QCOMPARE(OpenDescriptorCount(), descriptors);   // the parked handle went with its record

        // The refresh worker's road: built apart, installed later; one never installed is freed.
        std::unique_ptr<FreshDriveList> fresh = BuildFreshDriveList();
        QVERIFY(!gApp.DriveListHead);
        fresh->Install();
        QVERIFY(gApp.DriveListHead);
        QCOMPARE(gApp.DriveListHead->DriveItemId, uint16_t(0x80));
        // Installs over a list that is already there, so the old one must be released.
        BuildFreshDriveList()->Install();
        // The result is dropped at once, so the temporary has to free a list that was never
        // installed.
        BuildFreshDriveList();
        CCreateDiskDriveList emptyAgain;
        // Its nodes were handed over by Install and have been freed since, so destroying it must
        // not touch them again.
        fresh.reset();
        QCOMPARE(OpenDescriptorCount(), descriptors);
    }

    // Each volume takes a different road through the queries: no name, no size, a raw or FAT file
    // system, the drive types, and extents on two disks. Some share a start sector, since only
    // what the machine file says about them matters.
    void volumeQueriesAndProbes() {
        MachineFixture m;
        m.AddDisk(2097152, {{"scheme", "none"}});
        m.AddDisk(2097152, {{"scheme", "none"}});
        m.AddVolume(MachineVolume("A", 0, 2048, 1000, ""));                          // no name, no exFAT: skipped for A:
        m.AddVolume(MachineVolume("H", 0, 4096, 1000, ""));                          // no name: FAT32
        m.AddVolume(MachineVolume("I", 0, 8192, 0, ""));                             // exFAT boot sector, no size
        m.AddVolume(MachineVolume("J", 0, 16384, 1000, "RAW"));
        m.AddVolume(MachineVolume("K", 0, 20480, 1000, "FAT"));
        m.AddVolume(MachineVolume("L", 0, 24576, 1000, "FAT"));
        // Drive types follow the Windows numbering. Of those set here, network (4), optical (5),
        // unknown (0) and no root (1) are left out of the list, and only the RAM disk (6) is kept.
        m.AddVolume(MachineVolume("M", 0, 28672, 1000, "NTFS", {{"driveType", 4}}));
        m.AddVolume(MachineVolume("N", 0, 28672, 1000, "CDFS", {{"driveType", 5}}));
        m.AddVolume(MachineVolume("O", 0, 28672, 1000, "NTFS", {{"driveType", 0}}));
        m.AddVolume(MachineVolume("P", 0, 28672, 1000, "FAT32", {{"driveType", 6}}));
        m.AddVolume(MachineVolume("Q", 0, 28672, 0, "NTFS", {{"driveType", 1}}));
        // The first extent lies on disk 1 although the volume names disk 0, and the label is
        // longer than its field.
        m.AddVolume(MachineVolume("S", 0, 40960, 100, "NTFS", {{"extents", QJsonArray{QJsonArray{1, 2048, 100}, QJsonArray{0, 40960, 100}}},
                                                      {"label", QString(40, 'x')}}));
        QVERIFY(m.Start());
        QByteArray exfat(512, '\0');
        exfat.replace(3, 8, "EXFAT   ");
        // Byte 72 starts the little-endian sector count: 00 10 reads as 0x1000, 4096. The machine
        // file gives I: no size, so its size must come from here.
        exfat[72] = char(0x00);
        exfat[73] = char(0x10);   // 4096 sectors
        QVERIFY(m.Poke(0, 8192, exfat));
        QByteArray fat(512, '\0');
        // Byte 22 is the low byte of the FAT's length in sectors. Twelve gives kind 0 and thirteen
        // gives kind 1, so K: and L: sit on either side of the boundary.
        fat[22] = 12;
        QVERIFY(m.Poke(0, 20480, fat));
        fat[22] = 13;
        QVERIFY(m.Poke(0, 24576, fat));

        DriveListSet set = BuildDriveListSet();
        QString letters;
        for (DriveListNode* n : Nodes(set))
            if (n->Kind == Volume || n->Kind == RawVolume) letters += QChar('A' + n->Volume->LetterIndex);
        // A:, M:, N:, O: and Q: are missing, and the raw volume J: is listed.
        QCOMPARE(letters, QStringLiteral("HIJKLPS"));
        QCOMPARE(T(ByLetter(set, 'H')->FileSystem), QStringLiteral("FAT32"));
        const VolumeRecord& i = *ByLetter(set, 'I');
        QCOMPARE(T(i.FileSystem), QStringLiteral("exFAT"));
        QCOMPARE(i.SizeBytes, quint64(4096) * 512);
        QCOMPARE(i.StartSector, quint64(8192));
        for (DriveListNode* n : Nodes(set))
            if (n->Volume && n->Volume->LetterIndex == 'J' - 'A') QCOMPARE(n->Kind, uint8_t(RawVolume));
        QCOMPARE(ByLetter(set, 'J')->FsKind, uint8_t(4));
        QCOMPARE(ByLetter(set, 'K')->FsKind, uint8_t(0));
        QCOMPARE(ByLetter(set, 'L')->FsKind, uint8_t(1));
        QCOMPARE(ByLetter(set, 'L')->FsFamily, uint8_t(2));
        QCOMPARE(T(ByLetter(set, 'P')->DriveTypeText), QStringLiteral("RAMDISK"));
        const VolumeRecord& s = *ByLetter(set, 'S');
        QCOMPARE(s.Spanned, uint8_t(1));
        // A volume on more than one disk has no single start or drive, so the start is 0 and the
        // drive number is the letter index, 18 for S:.
        QCOMPARE(s.StartSector, quint64(0));
        QCOMPARE(s.RawDriveId, uint8_t('S' - 'A'));
        QCOMPARE(T(s.Label), QString(32, 'x'));   // cut to the field and terminated
        // The letter goes to the disk of the first extent only.
        QVERIFY(!T(Nodes(set)[0]->Disk->LettersText).contains(QStringLiteral("S:")));
        QCOMPARE(T(Nodes(set)[1]->Disk->LettersText), QStringLiteral("Drive: S: "));
        FreeDriveList(set);
    }

    // Each entry of `sectors` pairs with the entry of `names` at the same index, so the two lists
    // in a row need equal length.
    void removableVolumeWithoutNameOrSize_data() {
        // What lies in the volume's sectors, and the file-system name the probes give it.
        QTest::addColumn<QVector<int>>("sectors");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("fs");
        // With no signature anywhere, FAT32 is the fallback.
        QTest::newRow("nothing") << QVector<int>{} << QStringList{} << QStringLiteral("FAT32");
        QTest::newRow("exFAT boot sector") << QVector<int>{0} << QStringList{"EXFAT   "} << QStringLiteral("exFAT");
        // Sector 65535 is the volume's byte size divided by 512. The NTFS name there wins over the
        // MSDOS name at sector 6.
        QTest::newRow("NTFS at the size's sector") << QVector<int>{65535, 6} << QStringList{"NTFS    ", "MSDOS5.0"}
                                                   << QStringLiteral("NTFS");
        // Both signatures are present, so the answer shows that sector 6 is decided before sector
        // 12.
        QTest::newRow("MSDOS at 6 before EXFAT at 12") << QVector<int>{6, 12} << QStringList{"MSDOS5.0", "EXFAT   "}
                                                       << QStringLiteral("FAT32");
        // Found at sector 12 the name stays in capitals, unlike the "exFAT" given for the boot
        // sector.
        QTest::newRow("EXFAT at 12") << QVector<int>{12} << QStringList{"EXFAT   "} << QStringLiteral("EXFAT");
    }
    void removableVolumeWithoutNameOrSize() {
        QFETCH(QVector<int>, sectors);
        QFETCH(QStringList, names);
        QFETCH(QString, fs);
        MachineFixture m;
        m.AddDisk(65536, {{"scheme", "none"}, {"removable", true}});
        // The volume starts at sector 0, so the volume sectors in the rows are also disk sectors
        // for Poke.
        m.AddVolume(MachineVolume("R", 0, 0, 0, ""));
        QVERIFY(m.Start());
        for (int i = 0; i < sectors.size(); ++i) {
            QByteArray boot(512, '\0');
            boot.replace(3, 8, names[i].toLatin1());
            QVERIFY(m.Poke(0, quint64(sectors[i]), boot));
        }
        DriveListSet set = BuildDriveListSet();
        const VolumeRecord& r = *ByLetter(set, 'R');
        // The one removable disk gives its size, less one byte.
        QCOMPARE(r.SizeBytes, quint64(65536) * 512 - 1);
        QCOMPARE(r.SectorCount, quint64(65535));
        QCOMPARE(T(r.FileSystem), fs);
        FreeDriveList(set);
    }

    // T: and U: are alike except for one byte of the boot signature. With 55 AA the NTFS boot
    // sector overrides the reported name ReFS; without it the reported name stays and the kind is
    // 0.
    void fixedVolumeWithoutSizeTakesItsExtent() {
        MachineFixture m;
        m.AddDisk(65536, {{"scheme", "none"}});
        const QJsonArray extent{QJsonArray{0, 2048, 1000}};
        m.AddVolume(MachineVolume("T", 0, 2048, 0, "ReFS", {{"extents", extent}}));
        m.AddVolume(MachineVolume("U", 0, 8192, 0, "ReFS", {{"extents", QJsonArray{QJsonArray{0, 8192, 1000}}}}));
        QVERIFY(m.Start());
        QByteArray ntfs(512, '\0');
        ntfs.replace(3, 8, "NTFS    ");
        ntfs[510] = char(0x55);
        ntfs[511] = char(0xAA);
        QVERIFY(m.Poke(0, 2048, ntfs));
        // The same buffer is used again, so everything but this byte equals the sector written for
        // T:.
        ntfs[511] = 0;   // no boot signature
        QVERIFY(m.Poke(0, 8192, ntfs));
        DriveListSet set = BuildDriveListSet();
        const VolumeRecord& t = *ByLetter(set, 'T');
        QCOMPARE(t.StartSector, quint64(2048));
        // Start and length come from the single extent, 2048 + 1000. Those 1000 sectors are 512000
        // bytes, shown as 500.00 KB.
        QCOMPARE(t.EndSector, quint64(3048));
        QCOMPARE(t.SectorCount, quint64(1000));
        QCOMPARE(t.SizeBytes, quint64(1000) * 512);
        QCOMPARE(T(t.SizeText), QStringLiteral("500.00 KB"));
        QCOMPARE(T(t.FileSystem), QStringLiteral("NTFS"));
        QCOMPARE(t.FsKind, uint8_t(7));
        QCOMPARE(t.FsFamily, uint8_t(4));
        QCOMPARE(T(ByLetter(set, 'U')->FileSystem), QStringLiteral("ReFS"));
        QCOMPARE(ByLetter(set, 'U')->FsKind, uint8_t(0));
        FreeDriveList(set);
    }

    void disksBeyondTheListedNumbers() {
        // Fixed disks 0 and 30, and a removable disk 24 that is the only one: only disk 0 becomes a node.
        MachineFixture m;
        // The entries between the three real disks have no image and serve only to bring the
        // others to numbers 24 and 30.
        for (int n = 0; n <= 30; ++n) {
            const bool image = n == 0 || n == 24 || n == 30;
            m.AddDisk(image ? 65536 : 0, {{"scheme", "none"}, {"removable", n == 24}}, image);
        }
        m.AddVolume(MachineVolume("R", 24, 2048, 0, "exFAT"));
        QVERIFY(m.Start());
        DriveListSet set = BuildDriveListSet();
        // Disk 30 is counted although it gets no node, so the counts cannot be used as the length
        // of the list.
        QCOMPARE(set.FixedDiskCount, uint8_t(2));
        QCOMPARE(set.RemovableDiskCount, uint8_t(1));
        const QVector<DriveListNode*> n = Nodes(set);
        QCOMPARE(n.size(), 2);
        QCOMPARE(n[0]->DriveItemId, uint16_t(0x80));
        // A sole removable disk normally lends its size to such a volume, but here that disk was
        // counted without becoming a node.
        QCOMPARE(n[1]->Volume->SizeBytes, quint64(0));   // no removable node to take a size from
        FreeDriveList(set);
    }

    // The size borrowed from a removable disk is its byte count less one. For a disk of zero
    // sectors that would wrap round to a huge unsigned value, so the size has to stay 0.
    void emptyRemovableDiskKeepsSizeZero() {
        MachineFixture m;
        m.AddDisk(0, {{"scheme", "none"}, {"removable", true}});
        m.AddVolume(MachineVolume("R", 0, 0, 0, "NTFS"));
        QVERIFY(m.Start());
        DriveListSet set = BuildDriveListSet();
        const QVector<DriveListNode*> n = Nodes(set);
        QCOMPARE(n.size(), 2);
        QCOMPARE(n[0]->Disk->SectorCount, quint64(0));
        QCOMPARE(n[1]->Volume->SizeBytes, quint64(0));
        QCOMPARE(T(n[1]->Volume->SizeText), QStringLiteral("0.00 KB"));
        FreeDriveList(set);
    }

    // The three partitions cover a mount path that is too long, a label that fills its field and
    // looks like a path, and a label that does not start with a slash. The last is not used as the
    // name, and "Volume 3" counts the two named partitions before it.
    void superblockNamesAreTerminated() {
        MachineFixture m;
        m.AddDisk(2097152, {{"scheme", "mbr"}});
        m.AddVolume(MachineVolume("", 0, 2048, 100000, "ext4", {{"lastMounted", "/mnt/a-very-long-mount-path"}}));
        m.AddVolume(MachineVolume("", 0, 200000, 100000, "ext4", {{"label", "/sixteen-chars-x"}}));
        m.AddVolume(MachineVolume("", 0, 400000, 100000, "ext4", {{"label", "data"}}));
        QVERIFY(m.Start());
        DriveListSet set = BuildDriveListSet();
        QStringList names;
        for (DriveListNode* n : Nodes(set))
            if (n->Kind == LinuxPartition) names << T(n->Volume->Name);
        // 16 bytes of the mount path; a volume name filling all 16 bytes has no terminator on disk.
        QCOMPARE(names, QStringList({"/mnt/a-very-long", "/sixteen-chars-x", "Volume 3"}));
        FreeDriveList(set);
    }

    // With no disks and no volumes the build must return with both ends of the list null.
    void nothingToListEndsTheBuild() {
        MachineFixture m;
        QVERIFY(m.Start());
        DriveListSet set = BuildDriveListSet();
        QVERIFY(!set.Head && !set.Tail);
    }
};

QTEST_GUILESS_MAIN(DriveListTest)
#include "tst_DriveList.moc"
