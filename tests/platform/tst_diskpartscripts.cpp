// diskpart's clone scripts on machine-file images: what each command leaves on the disk, the
// disks it refuses to touch, and the spellings and line ends it takes.
#include "platform/DiskUse.h"
#include "platform/HostVolumes.h"
#include "tests/support/MachineFixture.h"

#include <QProcess>
#include <QtTest>

namespace {

const QString kDiskpart = QStringLiteral(VK_PROGRAM_DIR "/system/diskpart.exe");
constexpr quint64 kSectors = 1000000;
constexpr quint64 kHuge = 5000000000ull;   // beyond the MBR's 32-bit sector count

// `extra` names a flag to set to true, such as "mounted". Every volume takes sectors 2048 to
// 502,047, which fits the smaller disks too.
QJsonObject Volume(const char* letter, int disk, const QString& extra = QString()) {
    QJsonObject v{{"disk", disk}, {"startSector", 2048}, {"sectors", 500000}, {"fileSystem", "NTFS"}, {"label", "Data"}};
    if (*letter) v["letter"] = letter;
    if (!extra.isEmpty()) v[extra] = true;
    return v;
}

QByteArray Sector(const char* text) {
    QByteArray s(512, '\0');
    return s.replace(0, int(qstrlen(text)), text);
}

}  // namespace

// The tests run in the declared order on one set of images, and changes stay: the first leaves
// disk 1 with an MBR, and the refusals write the images anew before each row.
class DiskpartScriptsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void preparationAndRescanOfAGptDisk();
    void cleanOfAnMbrDiskKeepsItsEnd();
    void refusalsLeaveTheDiskAsItWas_data();
    void refusalsLeaveTheDiskAsItWas();
    void spellingsAndLineEnds_data();
    void spellingsAndLineEnds();
    void hostSystemDiskIsBusy();

private:
    // Writes the script and runs "diskpart /s" on it; the exit code, and the output in `out`.
    int Diskpart(const QByteArray& script, QByteArray* out = nullptr);
    // The two ends of disk n that the scripts may touch: sectors 0-33 and the last 33.
    QByteArray Ends(int n) const;
    quint64 SectorsOf(int n) const { return n == 6 ? kHuge : kSectors; }

    MachineFixture machine;
};

void DiskpartScriptsTest::initTestCase() {
    auto disk = [](const char* scheme, const char* flag = nullptr) {
        QJsonObject d{{"model", "Disk"}, {"scheme", scheme}};
        if (flag) d[flag] = true;
        return d;
    };
    // A disk's number is its place in these calls, and the tests name disks by number, so a new
    // one belongs at the end.
    machine.AddDisk(kSectors, disk("gpt"));             // 0: holds C:
    machine.AddDisk(kSectors, disk("gpt"));             // 1: a GPT disk to wipe
    machine.AddDisk(kSectors, disk("mbr"));             // 2: a volume in use
    machine.AddDisk(kSectors, disk("mbr", "system"));   // 3: marked the system disk
    machine.AddDisk(kSectors, disk("mbr", "boot"));     // 4: the boot disk
    machine.AddDisk(kSectors, disk("mbr"));             // 5: an MBR disk with a volume
    machine.AddDisk(kHuge, disk("mbr"));                // 6: larger than an MBR reaches, empty table
    QJsonObject unreadable = disk("mbr");
    // Sector 1 is where a GPT keeps its header, so a failed read there leaves open which kind of
    // table the disk has.
    unreadable["badSectors"] = QJsonArray{1};
    machine.AddDisk(kSectors, unreadable);              // 7: its table cannot be read whole
    machine.AddVolume(Volume("C", 0));
    machine.AddVolume(Volume("G", 1));
    machine.AddVolume(Volume("H", 2, "mounted"));
    machine.AddVolume(Volume("", 3));
    machine.AddVolume(Volume("", 4));
    machine.AddVolume(Volume("E", 5));
    QString error;
    QVERIFY2(machine.Start(&error), qPrintable(error));
}

int DiskpartScriptsTest::Diskpart(const QByteArray& script, QByteArray* out) {
    // The helper's own results are negative, apart from a program's exit codes: -3 when the
    // environment does not name this fixture's file, -2 when the script cannot be written, -1
    // after a crash.
    if (qgetenv("VARNEL_MACHINE") != QFile::encodeName(machine.Path())) return -3;   // never this computer's disks
    QFile f(machine.File("TempFile.txt"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(script) != script.size()) return -2;
    f.close();
    QProcess p;
    p.start(kDiskpart, {"/s", f.fileName()});
    p.waitForFinished(30000);
    if (out) *out = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QByteArray DiskpartScriptsTest::Ends(int n) const {
    // 34 + 33 = 67 sectors. A GPT has the protective MBR, its header and 32 sectors of entries at
    // the start, and 32 sectors of entries and the backup header at the end; on 1,000,000 sectors
    // that is 0 to 33 and 999,967 to 999,999.
    return machine.Peek(n, 0, 34 * 512) + machine.Peek(n, (SectorsOf(n) - 33) * 512, 33 * 512);
}

void DiskpartScriptsTest::preparationAndRescanOfAGptDisk() {
    const quint64 last = kSectors - 1;
    QCOMPARE(machine.Peek(1, 512, 8), QByteArray("EFI PART"));
    QCOMPARE(machine.Peek(1, last * 512, 8), QByteArray("EFI PART"));
    const QByteArray volume = machine.Peek(1, 2048 * 512, 512);
    // Marks in the sectors next to both tables, 34 and 999,966. They must outlive the clean, as
    // must the volume's first sector, so a clean that went one sector too far would show.
    QVERIFY(machine.Poke(1, 34, Sector("after the primary table")));
    QVERIFY(machine.Poke(1, last - 33, Sector("before the backup table")));

    // The worker's files: CR LF between lines, none after "EXIT".
    QByteArray out;
    QCOMPARE(Diskpart("SELECT DISK 1\r\nonline disk\r\nEXIT", &out), 0);
    QVERIFY(out.contains("DiskPart successfully onlined the selected disk."));
    QCOMPARE(machine.Peek(1, 512, 8), QByteArray("EFI PART"));

    QCOMPARE(Diskpart("SELECT DISK 1\r\nclean\r\nEXIT", &out), 0);
    QVERIFY(out.contains("DiskPart succeeded in cleaning the disk."));
    QCOMPARE(Ends(1), QByteArray(67 * 512, '\0'));
    QCOMPARE(machine.Peek(1, 34 * 512, 512), Sector("after the primary table"));
    QCOMPARE(machine.Peek(1, (last - 33) * 512, 512), Sector("before the backup table"));
    QCOMPARE(machine.Peek(1, 2048 * 512, 512), volume);

    QCOMPARE(Diskpart("SELECT DISK 1\r\nconvert MBR\r\ncreate partition primary\r\nEXIT", &out), 0);
    QVERIFY(out.contains("DiskPart succeeded in creating the specified partition."));
    QByteArray mbr(512, '\0');
    // The entry reads: 00 not active, feffff the CHS start, 07 the type, feffff the CHS end, then
    // two little-endian numbers, 00080000 for sector 2048 and 403a0f00 for 997,952 sectors. The
    // rest of the sector stays zero but for the closing 55aa.
    mbr.replace(446, 16, QByteArray::fromHex("00feffff07feffff00080000") + QByteArray::fromHex("403a0f00"));
    mbr.replace(510, 2, QByteArray::fromHex("55aa"));   // 1,000,000 - 2048 = 0x000F3A40 sectors
    QCOMPARE(machine.Peek(1, 0, 512).toHex(), mbr.toHex());
    QCOMPARE(machine.Peek(1, 2048 * 512, 512), volume);

    // Taken after the MBR is written: online and rescan may change neither end.
    const QByteArray before = Ends(1);
    QCOMPARE(Diskpart("SELECT DISK 1\r\nONLINE disk\r\nRESCAN\r\nEXIT", &out), 0);
    QVERIFY(out.contains("DiskPart has finished scanning your configuration."));
    QCOMPARE(Diskpart("SELECT DISK 1\r\nRESCAN\r\nEXIT"), 0);
    QCOMPARE(Ends(1), before);
}

void DiskpartScriptsTest::cleanOfAnMbrDiskKeepsItsEnd() {
    // Both disks get a mark where a GPT's backup header would lie. Disk 5 has a readable MBR, so
    // its mark stays; the volume on it is not mounted and does not stop the clean.
    for (int n : {5, 7}) {
        QVERIFY(machine.Poke(n, kSectors - 1, Sector("not a partition table")));
        QCOMPARE(Diskpart("select disk " + QByteArray::number(n) + "\nclean\nexit"), 0);
        QCOMPARE(machine.Peek(n, 0, 34 * 512), QByteArray(34 * 512, '\0'));
        // Where the table cannot be read, it may be a GPT: its backup goes too.
        QCOMPARE(machine.Peek(n, (kSectors - 1) * 512, 512), n == 7 ? QByteArray(512, '\0') : Sector("not a partition table"));
    }
}

void DiskpartScriptsTest::refusalsLeaveTheDiskAsItWas_data() {
    QTest::addColumn<int>("disk");
    QTest::addColumn<QByteArray>("command");
    // Each command is tried on each kind of protected disk. The end of a row's name matters: "no
    // disk selected" is what makes the test leave out the SELECT line, and disk 2 is then only the
    // one compared.
    for (const char* command : {"clean", "convert MBR", "create partition primary"}) {
        QTest::addRow("%s: holds C:", command) << 0 << QByteArray(command);
        QTest::addRow("%s: a mounted volume", command) << 2 << QByteArray(command);
        QTest::addRow("%s: system disk", command) << 3 << QByteArray(command);
        QTest::addRow("%s: boot disk", command) << 4 << QByteArray(command);
        QTest::addRow("%s: no disk selected", command) << 2 << QByteArray(command);
    }
    // A partition table is only replaced after a clean.
    QTest::newRow("convert: partitions on the disk") << 1 << QByteArray("convert MBR");
    QTest::newRow("create: partitions on the disk") << 1 << QByteArray("create partition primary");
    QTest::newRow("create: no table") << 6 << QByteArray("create partition primary");
    // Nothing after "exit" may run. This is the one row whose exit code has to be 0.
    QTest::newRow("after exit") << 1 << QByteArray("exit\r\nclean");
    QTest::newRow("unknown disk") << 9 << QByteArray("clean");
}

void DiskpartScriptsTest::refusalsLeaveTheDiskAsItWas() {
    QFETCH(int, disk);
    QFETCH(QByteArray, command);
    // Each disk as it would be found: disk 1 with partitions, disk 6 without a table.
    QString error;
    QVERIFY2(demo::WriteMachineImages(machine.Path(), &error), qPrintable(error));
    // An all-zero sector lacks the closing 55aa as well, so there is no table at all, not an empty
    // one.
    QVERIFY(machine.Poke(6, 0, QByteArray(512, '\0')));
    // There is no disk 9 to look at, so its row compares disk 6 instead; the other rows compare
    // the disk they name.
    const int shown = qMin(disk, 6);
    const QByteArray before = Ends(shown);
    const bool selects = !QByteArray(QTest::currentDataTag()).endsWith("no disk selected");
    const QByteArray script = (selects ? "SELECT DISK " + QByteArray::number(disk) + "\r\n" : QByteArray()) + command;
    QByteArray out;
    const int code = Diskpart(script + "\r\nEXIT", &out);
    QCOMPARE(code != 0, command != "exit\r\nclean");
    QCOMPARE(Ends(shown), before);
    QVERIFY(!out.contains("succeeded"));
}

void DiskpartScriptsTest::spellingsAndLineEnds_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::newRow("as the worker writes") << QByteArray("SELECT DISK 6\r\nonline disk\r\nclean\r\nconvert MBR\r\n"
                                                       "create partition primary\r\nRESCAN\r\nEXIT");
    QTest::newRow("LF, lower case") << QByteArray("select disk 6\nonline disk\nclean\nconvert mbr\n"
                                                 "create partition primary\nrescan\nexit\n");
    QTest::newRow("upper case, CR LF at the end") << QByteArray("SELECT DISK 6\r\nONLINE DISK\r\nCLEAN\r\nCONVERT MBR\r\n"
                                                               "CREATE PARTITION PRIMARY\r\nRESCAN\r\nEXIT\r\n");
    // Blanks around and between words and an empty line are passed over. This row ends without a
    // rescan; the disk must come out the same.
    QTest::newRow("mixed case and ends, extra blanks") << QByteArray("  Select  Disk 6 \r\nOnline Disk\nClean\r\n"
                                                                    "Convert Mbr \n\r\nCreate Partition  Primary\r\nExit");
}

void DiskpartScriptsTest::spellingsAndLineEnds() {
    QFETCH(QByteArray, script);
    // Leftovers of a GPT at both ends, which "clean" must take away.
    QVERIFY(machine.Poke(6, 0, QByteArray(512, '\0')));
    QVERIFY(machine.Poke(6, 1, Sector("EFI PART")));
    QVERIFY(machine.Poke(6, kHuge - 1, Sector("EFI PART")));
    QByteArray out;
    QCOMPARE(Diskpart(script, &out), 0);
    QVERIFY(!out.contains("not supported"));
    // The start is 2048 again, but 4,999,997,952 sectors follow it, more than the field holds, so
    // the count is ffffffff, that is 4,294,967,295.
    QByteArray mbr(512, '\0');
    // The partition ends where a 32-bit count of sectors does.
    mbr.replace(446, 16, QByteArray::fromHex("00feffff07feffff00080000ffffffff"));
    mbr.replace(510, 2, QByteArray::fromHex("55aa"));
    QCOMPARE(machine.Peek(6, 0, 512).toHex(), mbr.toHex());
    QCOMPARE(machine.Peek(6, 512, 33 * 512), QByteArray(33 * 512, '\0'));
    QCOMPARE(machine.Peek(6, (kHuge - 33) * 512, 33 * 512), QByteArray(33 * 512, '\0'));
}

// Read-only: no script is ever run on this computer's disks.
void DiskpartScriptsTest::hostSystemDiskIsBusy() {
    // Put back before the first check, since a failed check or a skip returns at once, and
    // Diskpart refuses to run without it.
    const QByteArray saved = qgetenv("VARNEL_MACHINE");
    qunsetenv("VARNEL_MACHINE");
    const int system = platform::VolumeDiskNumber(QLatin1Char('C'));
    // Disk 1000 is meant as one that is not there, for which a reason is due too. It is checked
    // ahead of the skip, so it counts even where no system disk is found.
    const QString reason = platform::DiskBusyReason(system), missing = platform::DiskBusyReason(1000);
    qputenv("VARNEL_MACHINE", saved);
    QVERIFY(!missing.isEmpty());
    if (system < 0) QSKIP("the root file system lies on no disk of this computer");
    QVERIFY2(!reason.isEmpty(), qPrintable(QString::number(system)));
    qInfo().noquote() << reason;
}

QTEST_GUILESS_MAIN(DiskpartScriptsTest)
#include "tst_diskpartscripts.moc"
