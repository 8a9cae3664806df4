// The partition walk over hand-made MBR chains and GPTs in sparse images.
#include "disk/PartitionWalk.h"
#include "tests/support/MachineFixture.h"

#include <QtTest>

#include <cstring>

using demo::MbrPartition;
using demo::Sector;

namespace {

// The end is stored beside the count because the two kinds of table fill it differently. An MBR
// entry ends one past its last sector, as in 2048+1000000=1002048, while a GPT entry ends on its
// last sector, as in 2048+2048=4095.
struct Found {
    quint64 start, count, end;
};

// Runs the walk from sector 0 with a fresh list and copies the nodes in list order, so the tests
// check order as well as content. A node with the wrong type or disk adds a 0+0=0 marker, and walk
// variables left non-zero add 1+1=1. Either marker makes the text comparison fail, so no test has
// to check these rules itself.
QVector<Found> Walk(uint8_t disk = 0x80) {
    PartitionList list;
    WalkPartitionTable(list, disk, 0);
    QVector<Found> out;
    for (const PartitionNode* n = list.Head; n; n = n->Next) {
        out.append({n->StartSector, n->SectorCount, n->EndSector});
        if (n->Type != 0x83 || n->DiskId != disk) out.append({0, 0, 0});
    }
    // The walk puts its variables back when it returns from sector 0.
    if (list.TableBase != 0 || list.WalkDepth != 0) out.append({1, 1, 1});
    return out;
}

// The start is stored as the table holds it. In a chained table it is therefore relative, and the
// walk has to add the base sector.
MbrPartition Entry(uint8_t type, quint64 start, quint64 count) {
    MbrPartition p;
    p.type = type;
    p.start = start;
    p.sectors = count;
    return p;
}

QString Text(const QVector<Found>& f) {
    QStringList s;
    for (const Found& x : f) s << QStringLiteral("%1+%2=%3").arg(x.start).arg(x.count).arg(x.end);
    return s.join(' ');
}

// A GPT entry sector holding up to four entries.
Sector GptEntries(const QVector<std::pair<std::array<uint8_t, 16>, std::pair<quint64, quint64>>>& entries) {
    // Zero filling matters: unused slots keep an all-zero type GUID, which marks them as empty.
    // Bytes 16 to 31, the unique GUID, also stay zero in used slots, so these tests don't depend
    // on it.
    Sector s{};
    for (int k = 0; k < entries.size(); ++k) {
        // Each slot is 128 bytes, with the type GUID first. More than four entries would write
        // past the 512 bytes of the sector.
        std::memcpy(s.data() + 128 * k, entries[k].first.data(), 16);
        for (int i = 0; i < 8; ++i) {
            // The first and last sector are stored little-endian at offsets 32 and 40, whatever
            // the byte order of the host. The last sector is inclusive.
            s[128 * k + 32 + i] = uint8_t(entries[k].second.first >> (8 * i));
            s[128 * k + 40 + i] = uint8_t(entries[k].second.second >> (8 * i));
        }
    }
    return s;
}

}  // namespace

class PartitionWalkTest : public QObject {
    Q_OBJECT
    MachineFixture* m = nullptr;

    // QVERIFY returns only from this helper. A failed Poke marks the test as failed, but the
    // calling test runs on.
    void Table(quint64 sector, const QVector<MbrPartition>& entries) {
        QVERIFY(m->Poke(0, sector, demo::PartitionTableSector(entries)));
    }
    void GptHeader() {
        // The protective entry covers the disk behind sector 0: 4194304 - 1 = 4194303 sectors.
        Table(0, {Entry(0xEE, 1, 4194303)});
        // Only the eight signature bytes are written. The header's other fields stay zero,
        // including the one that locates the entries, so the tests place their entries from sector
        // 2 on.
        QVERIFY(m->Poke(0, 1, QByteArray("EFI PART")));
    }

private slots:
    // Runs before each test and each data row, so no table survives into the next one. The disk
    // has to be added before Start, and scheme none leaves the partition tables to the tests.
    void init() {
        m = new MachineFixture;
        m->AddDisk(4194304, {{"scheme", "none"}});
        QVERIFY(m->Start());
    }
    void cleanup() { delete m; }

    void primaryLinuxEntry() {
        Table(0, {Entry(0x07, 63, 1000), Entry(0x83, 2048, 1000000)});
        QCOMPARE(Text(Walk()), QStringLiteral("2048+1000000=1002048"));
    }

    // The two starts in a chained table have different bases. The logical partition counts from
    // its own table, 150000 + 63 = 150063, and the link from the first extended start, 100000 +
    // 50000 = 150000. The GPT in sectors 1 and 2 is complete, so 3000 would show up if the nested
    // 0xEE entry were followed.
    void extendedChainCountsFromTheFirstExtendedStart() {
        Table(0, {Entry(0x0F, 100000, 200000)});
        Table(100000, {Entry(0x83, 63, 1000), Entry(0x05, 50000, 2000)});
        Table(150000, {Entry(0x83, 63, 500), Entry(0xEE, 1, 100)});   // a protective entry here is ignored
        QVERIFY(m->Poke(0, 1, QByteArray("EFI PART")));
        QVERIFY(m->Poke(0, 2, GptEntries({{demo::GptTypeGuid("linux"), {3000, 3999}}})));
        QCOMPARE(Text(Walk()), QStringLiteral("100063+1000=101063 150063+500=150563"));
    }

    void loopingChainsEnd_data() {
        QTest::addColumn<quint64>("link");
        // Links count from 100000, so 50000 in the table at 150000 leads back to 150000, and 0
        // leads to 100000.
        QTest::newRow("back to its own table") << quint64(50000);
        QTest::newRow("back to the first table") << quint64(0);
    }
    void loopingChainsEnd() {
        QFETCH(quint64, link);
        Table(0, {Entry(0x05, 100000, 200000)});
        Table(100000, {Entry(0x83, 63, 1000), Entry(0x05, 50000, 2000)});
        Table(150000, {Entry(0x83, 63, 500), Entry(0x05, link, 2000)});
        // Each partition appears once, so the walk must end without listing a table's entries a
        // second time.
        QCOMPARE(Text(Walk()), QStringLiteral("100063+1000=101063 150063+500=150563"));
    }

    // An extended start of 0 points back at sector 0 itself. Following it would read the same
    // table again and list 2048 twice.
    void extendedEntryAtSectorZeroEnds() {
        Table(0, {Entry(0x83, 2048, 10), Entry(0x0F, 0, 10)});
        QCOMPARE(Text(Walk()), QStringLiteral("2048+10=2058"));
    }

    void longChainIsBoundedNotRecursedWithoutEnd() {
        // Every table links to the next one: far deeper than any real disk.
        Table(0, {Entry(0x05, 10000, 4000000)});
        // Table i lies at 10000 + 10 * i and links to 10 * (i + 1), counted from 10000. Each one
        // adds a single partition, so the result size equals the number of chained tables read.
        // kMaxExtendedDepth must not exceed 400, or the chain would run out before the limit is
        // reached.
        for (int i = 0; i < 400; ++i)
            Table(10000 + 10 * i, {Entry(0x83, 1, 1), Entry(0x05, 10 * (i + 1), 10)});
        const QVector<Found> f = Walk();
        QCOMPARE(f.size(), kMaxExtendedDepth);
        QCOMPARE(f.first().start, quint64(10001));
    }

    void gptLinuxEntry() {
        GptHeader();
        QVERIFY(m->Poke(0, 2, GptEntries({{demo::GptTypeGuid("efi"), {34, 2047}}, {demo::GptTypeGuid("linux"), {2048, 4095}}})));
        // The EFI entry is passed over. The count includes both ends: 4095 - 2048 + 1 = 2048.
        QCOMPARE(Text(Walk()), QStringLiteral("2048+2048=4095"));
    }

    // The entry in sector 2 is a valid one, so the empty result can only come from the missing
    // signature in sector 1.
    void gptWithoutSignatureIsNotScanned() {
        Table(0, {Entry(0xEE, 1, 4194303)});
        QVERIFY(m->Poke(0, 2, GptEntries({{demo::GptTypeGuid("linux"), {2048, 4095}}})));
        QCOMPARE(Text(Walk()), QString());
    }

    void gptScanStopsAtTheFirstEmptySector() {
        GptHeader();
        QVERIFY(m->Poke(0, 2, GptEntries({{demo::GptTypeGuid("linux"), {2048, 4095}}})));
        QVERIFY(m->Poke(0, 4, GptEntries({{demo::GptTypeGuid("linux"), {8192, 9999}}})));   // behind empty sector 3
        QCOMPARE(Text(Walk()), QStringLiteral("2048+2048=4095"));
    }

    // The range 5000 to 4999 gives a count of 0 and must not be listed. The scan goes on in the
    // same sector, where 2048 to 2048 is the smallest valid range, one sector long.
    void gptEntryEndingBeforeItStartsIsSkipped() {
        GptHeader();
        QVERIFY(m->Poke(0, 2, GptEntries({{demo::GptTypeGuid("linux"), {5000, 4999}}, {demo::GptTypeGuid("linux"), {2048, 2048}}})));
        QCOMPARE(Text(Walk()), QStringLiteral("2048+1=2048"));
    }

    void basicDataTakenOnlyForExt_data() {
        QTest::addColumn<QByteArray>("oem");
        QTest::addColumn<bool>("magic");
        QTest::addColumn<bool>("taken");
        // The explicit length is needed, because QByteArray would otherwise stop at the first zero
        // byte and hold nothing.
        QTest::newRow("ext superblock") << QByteArray("\0\0\0\0", 4) << true << true;
        QTest::newRow("no magic") << QByteArray("\0\0\0\0", 4) << false << false;
        QTest::newRow("NTFS") << QByteArray("NTFS    ") << true << false;
        QTest::newRow("MSDOS5.0") << QByteArray("MSDOS5.0") << true << false;
        QTest::newRow("MSWIN4.1") << QByteArray("MSWIN4.1") << true << false;
        QTest::newRow("EXFAT") << QByteArray("EXFAT   ") << true << false;
        // The ext magic decides here: a name outside the rejected ones does not keep the partition
        // out.
        QTest::newRow("other OEM name") << QByteArray("mkfs.fat") << true << true;
    }
    void basicDataTakenOnlyForExt() {
        QFETCH(QByteArray, oem);
        QFETCH(bool, magic);
        QFETCH(bool, taken);
        GptHeader();
        QVERIFY(m->Poke(0, 2, GptEntries({{demo::GptTypeGuid("basic"), {2048, 6143}}})));
        // Three filler bytes stand where a boot sector has its jump, which puts the OEM name at
        // offset 3.
        QVERIFY(m->Poke(0, 2048, QByteArray(3, '\xEB') + oem));
        // The ext superblock starts at byte 1024 of the partition, two sectors in, and holds its
        // magic 0xEF53 little-endian at offset 56.
        if (magic) QVERIFY(m->Poke(0, 2048 + 2, QByteArray(56, '\0') + QByteArray("\x53\xEF", 2)));
        QCOMPARE(Text(Walk()), taken ? QStringLiteral("2048+4096=6143") : QString());
    }

    void basicDataCutShortByTheImageEndIsNotTaken() {
        // The image ends just behind the magic: the 1536-byte read fails although 0x53 0xEF came in.
        GptHeader();
        QVERIFY(m->Poke(0, 2, GptEntries({{demo::GptTypeGuid("basic"), {2048, 6143}}})));
        QVERIFY(m->Poke(0, 2048 + 2, QByteArray(56, '\0') + QByteArray("\x53\xEF", 2)));
        // The magic ends at 1024 + 56 + 2 = 1082, so the cut keeps both of its bytes. The image is
        // cut last, after all the sectors have been written.
        QVERIFY(QFile::resize(m->Image(0), 2048 * 512 + 1082));
        QCOMPARE(Text(Walk()), QString());
    }

    void entriesAfterTheProtectiveOneAreReadFromSectorZero() {
        // A hybrid table: the protective entry, then a Linux entry that the GPT repeats, then one of its own.
        Table(0, {Entry(0xEE, 1, 2047), Entry(0x83, 2048, 2048), Entry(0x83, 900000, 100)});
        QVERIFY(m->Poke(0, 1, QByteArray("EFI PART")));
        QVERIFY(m->Poke(0, 2, GptEntries({{demo::GptTypeGuid("linux"), {2048, 4095}}})));
        // The Linux entry at 2048 is listed once, with the GPT's end of 4095; the MBR copy would
        // end at 4096. The entry at 900000 shows that the walk still reads the rest of sector 0's
        // table after scanning the GPT sectors.
        QCOMPARE(Text(Walk()), QStringLiteral("2048+2048=4095 900000+100=900100"));
    }

    void unreadableTableEndsOnlyItsOwnWalk() {
        // The fixture from init is already started without bad sectors, so it is replaced. cleanup
        // then deletes the new one.
        delete m;
        m = new MachineFixture;
        m->AddDisk(4194304, {{"scheme", "none"}, {"badSectors", QJsonArray{150000}}});
        QVERIFY(m->Start());
        Table(0, {Entry(0x05, 100000, 200000), Entry(0x83, 300000, 10)});
        Table(100000, {Entry(0x83, 63, 1000), Entry(0x05, 50000, 2000)});
        Table(150000, {Entry(0x83, 63, 500)});
        // The failed read at 150000 loses only 150063. The partition found before it stays, and
        // the walk returns to sector 0 for the entry at 300000.
        QCOMPARE(Text(Walk()), QStringLiteral("100063+1000=101063 300000+10=300010"));
        QCOMPARE(Text(Walk(0x85)), QString());   // a disk that is not there
    }
};

// The moc include below has to stay, since the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(PartitionWalkTest)
#include "tst_PartitionWalk.moc"
