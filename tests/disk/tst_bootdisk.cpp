// The boot disk through the real diskpart stand-in (counting its runs), the system disk through
// the partition query, and index texts that must not reach a script.
#include "InventoryFixture.h"
#include "disk/BootDisk.h"
#include "disk/CommandRunner.h"

#include <QtTest>

namespace {

// Copies the demo machine and moves its first volume, the EFI one, to the given disk. Qt's JSON
// containers are values, so the changed volume goes back into the array and the array back into
// the machine; without either step the change would be lost.
QJsonObject MachineWithEfiOn(int disk) {
    QJsonObject m = fixture::DemoLike();
    QJsonArray volumes = m.value("volumes").toArray();
    QJsonObject efi = volumes[0].toObject();
    efi.insert("disk", disk);
    volumes[0] = efi;
    if (disk < 0)  // GPT data partitions only: no type word holds "System"
        volumes = QJsonArray{volumes[1], volumes[5]};
    m.insert("volumes", volumes);
    return m;
}

}  // namespace

// Each case lays out a machine, calls the lookup and compares its answer. The boot disk cases also
// put a counting script in front of diskpart, so they check how many disks were asked and not just
// the result.
class BootDiskTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(machineDir.isValid()); }
    // Runs before every data row. BootDiskFound is global and the run log is appended to, so a
    // value or line left by the row before would spoil the next count.
    void init() {
        BootDiskFound = false;
        QVERIFY(scratch.isValid());
        QFile::remove(scratch.filePath("runs"));
    }

    // Disks are asked in index order up to the first hit, so boot disk N costs N + 1 runs: disk 2
    // takes 0, 1 and 2. Without a boot disk all four are asked.
    void bootDiskAskedDiskByDisk_data() {
        QTest::addColumn<int>("bootDisk");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("runs");
        QTest::newRow("disk 0: one run") << 0 << "0" << 1;
        QTest::newRow("disk 2: three runs") << 2 << "2" << 3;
        QTest::newRow("no boot disk: every disk, nothing found") << -1 << "" << 4;
    }
    void bootDiskAskedDiskByDisk() {
        QFETCH(int, bootDisk);
        QFETCH(QString, expected);
        QFETCH(int, runs);
        fixture::UseMachine(machineDir, fixture::DemoLike(bootDisk));
        fixture::FakeSystemDir tools;
        CountDiskpartRuns(tools);
        QCOMPARE(GetBootDiskNumber(), expected);
        QCOMPARE(BootDiskFound, !expected.isEmpty());
        QCOMPARE(RunLog().size(), runs);
        QCOMPARE(QFile::exists(ReportPath("Out.txt")), !expected.isEmpty());  // left in place when found
    }

    void indexTextsThatAreNotDigitsAreSkipped() {
        fixture::UseMachine(machineDir, fixture::DemoLike(1));
        fixture::FakeSystemDir tools;
        CountDiskpartRuns(tools);
        const QString marker = scratch.filePath("pwned");
        // ${IFS} is a blank to a shell but not to code that splits the row into words, so the
        // whole text arrives as one index. Row 1 behind it must still be asked.
        tools.Prints("wbem/WMIC.exe", fixture::Utf16("Index  \r\n0;touch${IFS}" + marker + "  \r\n1   \r\n\r\n"));
        QCOMPARE(GetBootDiskNumber(), QStringLiteral("1"));
        // One run, for disk 1: the row that is not a number costs none.
        QCOMPARE(RunLog().size(), 1);
        QVERIFY(!QFile::exists(marker));
        QFile script(ReportPath("DiskList.txt"));
        QVERIFY(script.open(QIODevice::ReadOnly));
        QCOMPARE(script.readAll(), QByteArray("list disk  \nselect disk 1\ndetail disk"));
    }

    void bootMarkerLines_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("boot");
        QTest::newRow("detail line") << "Boot Disk  : Yes" << true;
        QTest::newRow("other letter case") << "boot disk : YES" << true;
        QTest::newRow("volume info column") << "  Volume 0     C   System  NTFS   Partition    476 GB  Healthy    Boot    " << true;
        QTest::newRow("not the boot disk") << "Boot Disk  : No" << false;
        // Differs from the row above in having no blanks after "Boot"; those blanks are part of
        // what is matched.
        QTest::newRow("info word without its padding") << "  Volume 1         NTFS   Partition  Healthy    Boot" << false;
    }
    void bootMarkerLines() {
        QFETCH(QString, line);
        QFETCH(bool, boot);
        QCOMPARE(IsBootDiskLine(line), boot);
    }

    void systemDiskFromThePartitionTypes_data() {
        QTest::addColumn<int>("efiDisk");
        QTest::addColumn<QString>("expected");
        QTest::newRow("EFI partition on disk 0") << 0 << "0";
        QTest::newRow("EFI partition on disk 1") << 1 << "1";
        QTest::newRow("no system partition") << -1 << "";
        // An MBR disk's "Installable File System" holds the word too, as on Windows.
        QTest::newRow("EFI partition after an MBR data partition") << 3 << "1";
    }
    void systemDiskFromThePartitionTypes() {
        QFETCH(int, efiDisk);
        QFETCH(QString, expected);
        fixture::UseMachine(machineDir, MachineWithEfiOn(efiDisk));
        gApp.SystemDir = fixture::RealSystemDir();
        QCOMPARE(GetSystemDiskNumber(), expected);
        QVERIFY(!QFile::exists(ReportPath("SMART1.txt")));
    }

private:
    // diskpart behind a script that notes each run.
    void CountDiskpartRuns(const fixture::FakeSystemDir& tools) {
        tools.Script("diskpart.exe", "echo \"$@\" >> '" + QFile::encodeName(scratch.filePath("runs")) + "'\n"
                     "exec '" + QFile::encodeName(fixture::RealSystemDir()) + "/systools' diskpart.exe \"$@\"");
    }
    // No log file means that diskpart did not run, which counts as zero. SkipEmptyParts drops the
    // empty piece after the last line feed, so three runs give three entries.
    QStringList RunLog() {
        QFile f(scratch.filePath("runs"));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir machineDir;
    QTemporaryDir scratch;
};

QTEST_GUILESS_MAIN(BootDiskTest)
#include "tst_bootdisk.moc"
