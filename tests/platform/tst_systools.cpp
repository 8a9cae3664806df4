// The disk and volume stand-ins, run as the programs run them, on a machine file and on this
// computer's own disks.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "platform/HostDisks.h"

#include <QtTest>

namespace {

// VK_PROGRAM_DIR has to expand to a string literal, because it is joined to "/system" at compile
// time; each tool name passed to Tool is relative to this folder.
const QString kSystem = QStringLiteral(VK_PROGRAM_DIR "/system");

struct Run {
    // Stays -1 unless Tool fills it in; Tool uses the same value for a run that ended in a crash.
    int code = -1;
    QByteArray out;
};

// Runs one tool to its end, waiting at most 60 seconds, and hands back its standard output.
// Arguments go over as a list without a shell, so quotes, semicolons and line feeds inside them
// reach the tool unchanged. exitCode() means something only after a normal exit, so a crash is
// turned into -1.
Run Tool(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(kSystem + '/' + tool, args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput()};
}

// WMIC's file: a byte-order mark, UTF-16LE, CRLF lines, the header's columns padded like every row.
QStringList WmicLines(const QByteArray& bytes) {
    // No output at all gives an empty list. Malformed output gives a single marker line instead,
    // which then shows up in the failed comparison with the expected lines.
    if (bytes.isEmpty()) return {};
    if (!bytes.startsWith("\xff\xfe") || bytes.size() % 2) return {QStringLiteral("<not UTF-16LE with BOM>")};
    // Skips the two bytes of the mark and counts code units, not bytes: "Index  " with two CRLFs
    // is 11 characters, 24 bytes with the mark, and (24 - 2) / 2 = 11. The cast reads the units in
    // the host's byte order, so this needs a little-endian host.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    if (!text.endsWith(QLatin1String("\r\n\r\n")) || text.count('\n') != text.count(QLatin1String("\r\n")))
        return {QStringLiteral("<line ends not CRLF>")};
    // The text is known to end in two CRLFs here, so the split leaves two empty strings at the
    // end: the blank closing line and what follows it. Both are dropped; trailing blanks within
    // the rows stay, since the tests compare the padding too.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    lines.removeLast();
    return lines;
}

// Two disks and three volumes that most tests share. A volume's "disk" is the index into "disks",
// and 204800 sectors of 512 bytes make the 104857600 bytes (100 MB) expected below. The first
// volume has no letter, so it counts as a partition but not as a logical disk; G: is the encrypted
// one. Changing a value here means changing the expected tables as well.
QJsonObject Machine() {
    auto disk = [](const char* model, const char* iface, const char* media, const char* scheme, bool boot) {
        return QJsonObject{{"image", "none.img"}, {"sectors", 1000215216.0}, {"model", model}, {"interface", iface},
                           {"mediaType", media}, {"scheme", scheme}, {"boot", boot}};
    };
    auto volume = [](const char* letter, int disk, double start, const char* fs, const char* type, bool encrypted) {
        return QJsonObject{{"letter", letter}, {"disk", disk}, {"startSector", start}, {"sectors", 204800},
                           {"fileSystem", fs}, {"freeBytes", 4096}, {"label", "Work"}, {"type", type},
                           {"encrypted", encrypted}};
    };
    return QJsonObject{
        {"disks", QJsonArray{disk("Halvard SSD S512", "IDE", "SSD", "gpt", true), disk("Pellmark Portable 1TB", "USB", "HDD", "mbr", false)}},
        {"volumes", QJsonArray{volume("", 0, 2048, "FAT32", "efi", false), volume("C", 0, 206848, "NTFS", "basic", false),
                               volume("G", 1, 2048, "exFAT", "0x07", true)}}};
}

}  // namespace

// The tests hand the tools their machine through the environment variable VARNEL_MACHINE, which
// child processes inherit. Two tests change or unset it, so init sets it again before each test
// and their order does not matter.
class SystoolsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test. The file object goes out of scope at the end, which
    // flushes and closes machine.json before a tool reads it.
    void initTestCase() {
        QVERIFY(dir.isValid());
        QFile f(dir.filePath("machine.json"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(Machine()).toJson());
    }
    void init() { qputenv("VARNEL_MACHINE", QFile::encodeName(dir.filePath("machine.json"))); }

    // Columns come out in alphabetical order whatever order the query names them in, and under
    // their proper spelling even when asked for in lower case. Each is as wide as its longest
    // entry plus two blanks: "104857600" has 9 characters, so the Size column takes 11.
    void wmicQueriesOnTheMachine_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");  // the lines, trailing blanks included
        QTest::newRow("disks") << "diskdrive get Model,InterfaceType,Status,Index" << QStringList{
            "Index  InterfaceType  Model                             Status  ",
            "0      IDE            Halvard SSD S512 ATA Device       OK      ",
            "1      USB            Pellmark Portable 1TB USB Device  OK      "};
        QTest::newRow("indexes") << "diskdrive get index" << QStringList{"Index  ", "0      ", "1      "};
        QTest::newRow("volumes") << "logicaldisk get size,caption,freespace,filesystem" << QStringList{
            "Caption  FileSystem  FreeSpace  Size       ", "C:       NTFS        4096       104857600  ",
            "G:       exFAT       4096       104857600  "};
        // One line per partition, not per disk: disk 0 appears twice because its volume without a
        // letter counts too.
        QTest::newRow("partition disks") << "partition get diskindex" << QStringList{
            "DiskIndex  ", "0          ", "0          ", "1          "};
        // Partition numbers start again at 0 on each disk. The type text follows the partition
        // scheme: "efi" and "basic" on the GPT disk get names starting with "GPT:", while 0x07 on
        // the MBR disk becomes "Installable File System".
        QTest::newRow("partition types") << "partition get name,size,type" << QStringList{
            "Name                   Size       Type                     ",
            "Disk #0, Partition #0  104857600  GPT: System              ",
            "Disk #0, Partition #1  104857600  GPT: Basic Data          ",
            "Disk #1, Partition #0  104857600  Installable File System  "};
    }
    void wmicQueriesOnTheMachine() {
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        // Splitting at blanks keeps the comma-separated column list together as one argument.
        const Run r = Tool("wbem/WMIC.exe", query.split(' '));
        QCOMPARE(r.code, 0);
        QCOMPARE(WmicLines(r.out), expected);
    }

    // One unknown column, one unknown class and one filter clause. A refusal needs both a failing
    // exit code and empty output, so a partly written table does not pass even when one of the
    // requested columns is known.
    void wmicRefusesOtherQueries() {
        for (const QString& q : {QStringLiteral("diskdrive get Model,Nonsense"), QStringLiteral("process get name"),
                                 QStringLiteral("diskdrive where index=0 get model")}) {
            const Run r = Tool("wbem/WMIC.exe", q.split(' '));
            QVERIFY2(r.code != 0 && r.out.isEmpty(), qPrintable(q));
        }
    }

    void powerShellAnswersTheProgramsScriptsOnly() {
        const QString report = dir.filePath("report.txt");
        // The script up to the report's path; the quoted path and the encoding are appended, so
        // the variants below differ only in their ending.
        const QString before = QStringLiteral(
            "($output = Get-WmiObject -Class Win32_DiskDrive | Select-Object Index, InterfaceType, Model, Status | "
            "Format-Table -AutoSize | Out-String).Trim() | Set-Content -Path ");
        const QStringList head{"-NoProfile", "-ExecutionPolicy", "Bypass", "-Command"};
        Run r = Tool("powershell.exe", head + QStringList{before + '"' + report + "\" -Encoding ASCII"});
        QCOMPARE(r.code, 0);
        QFile f(report);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The layout differs from WMIC's: one blank between columns, numbers aligned to the right,
        // the underline only as long as the column's name, and no padding after the last column.
        QCOMPARE(f.readAll(), QByteArray("Index InterfaceType Model                            Status\r\n"
                                         "----- ------------- -----                            ------\r\n"
                                         "    0 IDE           Halvard SSD S512 ATA Device      OK\r\n"
                                         "    1 USB           Pellmark Portable 1TB USB Device OK\r\n"));
        f.close();
        // The report has to be gone before the refused scripts run, or the check that they wrote
        // no file would find this one.
        QFile::remove(report);
        // The first script differs from the accepted one only in its encoding, so a tool that
        // matched just the beginning would fail here.
        for (const QString& script : {before + '"' + report + "\" -Encoding UTF8", QStringLiteral("Remove-Item -Recurse /")}) {
            r = Tool("powershell.exe", head + QStringList{script});
            QVERIFY(r.code != 0);
            QVERIFY(!QFile::exists(report));
        }
        // DeviceID counts from 0 like the disk index, so 1 is the portable disk with media type
        // HDD. This answer goes to standard output, with blank lines around the table.
        r = Tool("powershell.exe", {"Get-PhysicalDisk | Where-Object {$_.DeviceID -eq 1} | Select-Object MediaType"});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QByteArray("\r\nMediaType\r\n---------\r\nHDD\r\n\r\n\r\n"));
        // The same query with the number left out has to fail rather than fall back to some disk.
        r = Tool("powershell.exe", {"Get-PhysicalDisk | Where-Object {$_.DeviceID -eq } | Select-Object MediaType"});
        QVERIFY(r.code != 0);
    }

    void diskpartMarksOnlyTheBootDisk() {
        QFile script(dir.filePath("DiskList.txt"));
        for (int disk : {0, 1}) {
            QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The two blanks after "list disk" and the missing line end after "detail disk" are
            // part of the test: the tool has to accept both.
            script.write(QByteArray("list disk  \nselect disk ") + QByteArray::number(disk) + "\ndetail disk");
            script.close();
            const Run r = Tool("diskpart.exe", {"/s", script.fileName()});
            QCOMPARE(r.code, 0);
            QVERIFY(r.out.contains("Disk " + QByteArray::number(disk) + " is now the selected disk."));
            QCOMPARE(r.out.contains(disk == 0 ? "Boot Disk  : Yes" : "Boot Disk  : No"), true);
            // Four blanks after "Boot" keep this from matching the "Boot Disk  :" line, which has
            // one blank there and is printed for both disks.
            QCOMPARE(r.out.contains("Boot    "), disk == 0);
            QVERIFY(!r.out.contains("\n") || r.out.count('\n') == r.out.count("\r\n"));
        }
        QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The machine has disks 0 and 1 only. The selection has to fail with a message on standard
        // output as well as an exit code.
        script.write("select disk 7\ndetail disk");
        script.close();
        const Run r = Tool("diskpart.exe", {"/s", script.fileName()});
        QVERIFY(r.code != 0);
        QVERIFY(r.out.contains("The disk you specified is not valid."));
    }

    // diskpart's detail lists volumes: neither the extended container nor the reserved partition.
    void diskpartListsVolumesOnly() {
        auto volume = [](const char* letter, int disk, double start, const char* fs, const char* type) {
            return QJsonObject{{"letter", letter}, {"disk", disk}, {"startSector", start}, {"sectors", 204800},
                               {"fileSystem", fs}, {"label", ""}, {"type", type}};
        };
        // Disk 0 holds D:, an extended container (0x05) starting at sector 300000, and E: 2048
        // sectors further on. Disk 1 holds a reserved partition ("msr") before F:. Container and
        // reserved partition are the two entries that must not be listed.
        const QJsonObject machine{
            {"disks", QJsonArray{QJsonObject{{"image", "none.img"}, {"sectors", 4000000}, {"model", "Torvane HD2000"},
                                             {"interface", "IDE"}, {"scheme", "mbr"}},
                                 QJsonObject{{"image", "none.img"}, {"sectors", 4000000}, {"model", "Halvard SSD S512"},
                                             {"interface", "IDE"}, {"scheme", "gpt"}}}},
            {"volumes", QJsonArray{volume("D", 0, 2048, "NTFS", "0x07"), volume("", 0, 300000, "", "0x05"),
                                   volume("E", 0, 302048, "FAT32", "0x0c"), volume("", 1, 2048, "", "msr"),
                                   volume("F", 1, 264192, "NTFS", "basic")}}};
        QFile f(dir.filePath("layout.json"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(machine).toJson());
        f.close();
        // Points the tools at this layout for the rest of this test; init puts the shared machine
        // back before the next one.
        qputenv("VARNEL_MACHINE", QFile::encodeName(f.fileName()));
        QFile script(dir.filePath("Layout.txt"));
        QStringList rows;
        for (int disk : {0, 1}) {
            QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
            script.write("select disk " + QByteArray::number(disk) + "\ndetail disk");
            script.close();
            const Run r = Tool("diskpart.exe", {"/s", script.fileName()});
            QCOMPARE(r.code, 0);
            QVERIFY(r.out.contains("Read-only  : No\r\n"));
            // Splitting at the line feed leaves a carriage return on each line; simplified()
            // removes it and squeezes the column padding to single blanks, so the empty label
            // disappears from the row. The "###" test skips the table's heading.
            for (const QByteArray& line : r.out.split('\n'))
                if (line.startsWith("  Volume ") && !line.contains("###")) rows << QString::fromLatin1(line.simplified());
        }
        // Volume numbers run on across disks and skipped partitions use none up: D and E take 0
        // and 1 on disk 0, so F is 2 although it is the first volume listed for disk 1.
        QCOMPARE(rows, (QStringList{"Volume 0 D NTFS Partition 100 MB Healthy", "Volume 1 E FAT32 Partition 100 MB Healthy",
                                    "Volume 2 F NTFS Partition 100 MB Healthy"}));
    }

    void manageBdeReportsProtection() {
        Run r = Tool("manage-bde.exe", {"-status", "G:"});
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.contains("    BitLocker Version:    2.0\r\n"));
        r = Tool("manage-bde.exe", {"-status", "C:"});
        QVERIFY(r.out.contains("    BitLocker Version:    None\r\n"));
        // Both captions begin with a valid drive, followed by extra characters. The tool has to
        // match the whole argument, and must not print a version line that a caller could read as
        // an answer.
        for (const char* caption : {"C:;x", "C:\n"}) {
            r = Tool("manage-bde.exe", {"-status", caption});
            QVERIFY(r.code != 0);
            QVERIFY(!r.out.contains("BitLocker Version:"));
        }
    }

    // On this computer's disks (CI: root, no display, perhaps a container without disks).
    void hostAnswersAreWellFormed() {
        // Without the variable the tools describe the computer they run on, so from here the
        // checks concern the shape of the answers and what ListHostDisks reports, not fixed
        // values.
        qunsetenv("VARNEL_MACHINE");
        for (const QString& q : {QStringLiteral("diskdrive get Model,InterfaceType,Status,Index"),
                                 QStringLiteral("diskdrive get index"),
                                 QStringLiteral("logicaldisk get size,caption,freespace,filesystem"),
                                 QStringLiteral("partition get diskindex"), QStringLiteral("partition get name,size,type")}) {
            const Run r = Tool("wbem/WMIC.exe", q.split(' '));
            QCOMPARE(r.code, 0);
            const QStringList lines = WmicLines(r.out);
            // Every row is padded to the width of the header. With no lines the loop body never
            // runs, so first() is not called on an empty list.
            for (const QString& line : lines) QVERIFY2(line.size() == lines.first().size(), qPrintable(q + ": " + line));
            if (q.startsWith(QLatin1String("diskdrive get Model"))) {
                // The driver's suffix follows the bus: ATA and SATA, USB, none for NVMe, virtio, MMC.
                const auto disks = platform::ListHostDisks();
                QCOMPARE(lines.size(), disks.size() + 1);
                for (const auto& d : disks) {
                    const bool ata = d.transport == QLatin1String("sata"), usb = d.transport == QLatin1String("usb");
                    const QString line = lines.value(d.number + 1).simplified();
                    // Comparing the match with the transport checks both directions: a SATA disk
                    // needs the ATA suffix, and a disk of another kind must not have it.
                    QVERIFY2(line.contains(QRegularExpression(" ATA Device \\w+$")) == ata &&
                                 line.contains(QRegularExpression(" USB Device \\w+$")) == usb, qPrintable(line));
                }
            }
            if (q.startsWith(QLatin1String("logicaldisk"))) {  // the root file system is always there, as C:
                QVERIFY(lines.size() >= 2);
                QVERIFY(lines[1].startsWith(QLatin1String("C:  ")));
            }
            qInfo().noquote() << lines.join('\n');
        }
        Run r = Tool("manage-bde.exe", {"-status", "C:"});
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.contains("BitLocker Version:"));
        QFile script(dir.filePath("host.txt"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("list disk  \nselect disk 0\ndetail disk");
        script.close();
        r = Tool("diskpart.exe", {"/s", script.fileName()});
        QVERIFY(r.out.contains("Disk ###"));
        // Disk 0 may not exist on this host, so either its details or the refusal is accepted, and
        // the exit code is left unchecked.
        QVERIFY(r.out.contains("Boot Disk  : ") || r.out.contains("The disk you specified is not valid."));
        qInfo().noquote() << r.out;
        r = Tool("powershell.exe", {"Get-PhysicalDisk | Where-Object {$_.DeviceID -eq 0} | Select-Object MediaType"});
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.isEmpty() || r.out.startsWith("\r\nMediaType\r\n---------\r\n"));
        // The fallback scripts: an ASCII table of header, underline and one line per instance,
        // or a lone line end when there is none.
        const QStringList head{"-NoProfile", "-ExecutionPolicy", "Bypass", "-Command"};
        const QString report = dir.filePath("host-report.txt");
        // Each pair holds the script text before and after the quoted path, because two of the
        // scripts name the encoding after the path and two before it.
        const QList<QPair<QString, QString>> scripts{
            {"($output = Get-WmiObject -Class Win32_DiskDrive | Select-Object Index, InterfaceType, Model, Status | "
             "Format-Table -AutoSize | Out-String).Trim() | Set-Content -Path ", " -Encoding ASCII"},
            {"(Get-CimInstance -Class Win32_LogicalDisk | Select-Object @{Name='Caption';Expression={$_.DeviceID}}, "
             "@{Name='FileSystem';Expression={$_.FileSystem}}, @{Name='FreeSpace';Expression={$_.FreeSpace}}, "
             "@{Name='Size';Expression={$_.Size}} | Format-Table -AutoSize | Out-String).Trim() | "
             "Out-File -Encoding ASCII -FilePath ", ""},
            {"(Get-CimInstance Win32_DiskPartition | Select-Object DiskIndex | Format-Table | Out-String).Trim() | "
             "Set-Content -Encoding ASCII -Path ", ""},
            {"($output = Get-WmiObject -Class Win32_DiskPartition | Select-Object Name, Size, Type | "
             "Format-Table -AutoSize | Out-String).Trim() | Set-Content -Path ", " -Encoding ASCII"}};
        for (const auto& script : scripts) {
            // Removes the previous script's report, so that a run which writes nothing fails at
            // open() instead of being judged by old contents.
            QFile::remove(report);
            r = Tool("powershell.exe", head + QStringList{script.first + '"' + report + '"' + script.second});
            QCOMPARE(r.code, 0);
            QFile f(report);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            qInfo().noquote() << bytes;
            QVERIFY(bytes.endsWith("\r\n"));
            QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
            // The cast matters where char is signed: a byte of 128 or more would be negative there
            // and pass the comparison.
            for (const char c : bytes) QVERIFY(uchar(c) < 128);
            // Only the final CRLF is cut off, so every line but the last still ends in a carriage
            // return. A lone line end leaves empty bytes, which split into one empty entry: the
            // case without instances.
            const QList<QByteArray> lines = bytes.left(bytes.size() - 2).split('\n');
            if (lines == QList<QByteArray>{QByteArray()}) continue;  // no instances
            QVERIFY(lines.size() >= 3);
            // The underline may hold only blanks and hyphens, with at least one hyphen, before its
            // carriage return.
            QVERIFY(QRegularExpression(QStringLiteral("\\A[- ]*-[- ]*\r\\z")).match(QString::fromLatin1(lines[1])).hasMatch());
            for (const QByteArray& line : lines.mid(2)) QVERIFY(!line.trimmed().isEmpty());
        }
    }

private:
    // Lives as long as the test object and is then deleted with its contents. The tests share it,
    // so files that must not collide need different names.
    QTemporaryDir dir;
};

// Starts a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(SystoolsTest)
#include "tst_systools.moc"
