// The volume inventory through the real stand-ins and through hostile or failing tool output,
// and the choice of a drive-box row's disk node.
#include "InventoryFixture.h"
#include "disk/CommandRunner.h"
#include "disk/SelectDrive.h"
#include "disk/ToolReport.h"
#include "disk/VolumeInventory.h"

#include <QtTest>

namespace {

// One string per node in list order: caption, file system, free bytes, size, disk index and
// BitLocker state. A disk index of -1 means that no disk was found for the volume, and an empty
// last field that its state is unknown.
QStringList Describe(const LogicalDiskListHead& list) {
    QStringList out;
    for (const LogicalDiskNode* n = list.First; n; n = n->Next)
        out << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(FixedText(n->Caption), FixedText(n->FileSystem))
                   .arg(n->FreeBytes).arg(n->Size).arg(n->DiskIndex).arg(FixedText(n->BitLockerState));
    return out;
}

// The drive list's node as the drive boxes see it.
enum class TestKind : quint8 { FixedDisk = 0, Volume = 1, RemovableDisk = 4 };
// Holds the members that FindDiskNodeByRow works with, so the search can be tried on any node type
// that has them and needs no real drive list. The brace initialisers below depend on the order of
// the members.
struct TestNode {
    TestNode* Next;
    quint16 DriveItemId;
    TestKind Kind;
    char CapacityText[32];
};

}  // namespace

// Most cases load the global volume list from tool output and compare it as text; the last two
// groups call a single function directly and need no tools. Reports that cannot be opened are
// produced by putting a directory where the report file belongs.
class VolumeInventoryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(machineDir.isValid());
        gApp.SystemDir = fixture::RealSystemDir();
        fixture::UseMachine(machineDir, fixture::DemoLike());
    }
    void cleanup() { FreeLogicalDiskList(&LogicalDiskList); }

    // The five volumes with a letter get a node each, and the EFI partition gets none.
    void volumesTakeTheirOwnDisk() {
        LoadLogicalDiskInfo();
        // D: is the third partition in the partition list (after the unlettered EFI one): its
        // index there would say disk 0; it lies on disk 1.
        QCOMPARE(Describe(LogicalDiskList), (QStringList{"C:|NTFS|1000|51200000|0|NO", "D:|NTFS|1000|51200000|1|NO",
                                                         "E:|FAT32|1000|51200000|1|NO", "F:|NTFS|1000|51200000|2|YES",
                                                         "G:|exFAT|1000|51200000|3|NO"}));
    }

    void hostileCaptionsNeverReachTheShellAndAFailedReportEndsOnlyItsQuery() {
        fixture::FakeSystemDir tools;
        QTemporaryDir scratch;
        const QByteArray marker = QFile::encodeName(scratch.filePath("pwned"));
        const QByteArray log = QFile::encodeName(scratch.filePath("calls"));
        const QByteArray fileTxt = QFile::encodeName(ReportPath("File.txt"));
        tools.Prints("wbem/WMIC.exe", fixture::Utf16(
            "Caption  FileSystem  FreeSpace  Size  \r\n"
            "C:  NTFS  1000  5000  \r\n"
            "E:  \r\n"
            "X:;touch${IFS}" + QString::fromUtf8(marker) + ";  NTFS  1  2  \r\n"
            "$(touch${IFS}" + QString::fromUtf8(marker) + ")  NTFS  1  2  \r\n"
            "D:  NTFS  7  8  \r\n"
            "F:  NTFS  9  10  \r\n\r\n"));
        // Logs the arguments of each call, then answers by caption: "None" leads to the state NO,
        // a version number to YES. For D: it puts a directory in place of the report file.
        tools.Script("manage-bde.exe", "echo \"$@\" >> '" + log + "'\n"
                     "case \"$2\" in\n"
                     "C:) echo '    BitLocker Version:    None' ;;\n"
                     "E:) echo '    BitLocker Version:    2.0' ;;\n"
                     "D:) rm -f '" + fileTxt + "'; mkdir '" + fileTxt + "' ;;\n"
                     "esac");
        LoadLogicalDiskInfo();
        // Removed ahead of the checks, so that a failed one does not leave the directory in the
        // way of later reports.
        QDir().rmdir(QString::fromUtf8(fileTxt));
        QVERIFY(!QFile::exists(QString::fromUtf8(marker)));
        QFile calls(QString::fromUtf8(log));
        QVERIFY(calls.open(QIODevice::ReadOnly));
        // The two captions that are not a drive letter and a colon caused no call. F: is absent
        // too, because the failed report of D: ended the BitLocker query.
        QCOMPARE(calls.readAll(), QByteArray("-status C:\n-status E:\n-status D:\n"));
        // E: has no file system: an empty node, but its query still ran. D:'s report could not be
        // opened: its state stays empty, and F: behind it still gets its node and disk.
        const QStringList got = Describe(LogicalDiskList);
        // Every row of the volume report gets a node, even those whose caption is refused for the
        // later queries.
        QCOMPARE(got.size(), 6);
        QCOMPARE(got[0], QStringLiteral("C:|NTFS|1000|5000|0|NO"));
        QCOMPARE(got[1], QStringLiteral("||0|0|-1|YES"));
        QVERIFY(got[2].endsWith(QLatin1String("|NTFS|1|2|-1|")));  // cut to the caption's 7 bytes
        QVERIFY(got[3].endsWith(QLatin1String("|NTFS|1|2|-1|")));
        QCOMPARE(got[4], QStringLiteral("D:|NTFS|7|8|1|"));
        // The disk comes from the partition query, which still ran, so it is known although the
        // BitLocker state is not.
        QCOMPARE(got[5], QStringLiteral("F:|NTFS|9|10|2|"));
    }

    void onlyADriveLetterAndColonIsACaption_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("C:") << "C:" << true;
        QTest::newRow("lower case") << "e:" << true;
        // In a regular expression "$" also matches before a final line feed, so this row demands a
        // match to the very end.
        QTest::newRow("line feed behind") << "C:\n" << false;
        QTest::newRow("two letters") << "CD:" << false;
        QTest::newRow("digit") << "1:" << false;
        QTest::newRow("no colon") << "C" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyADriveLetterAndColonIsACaption() {
        QFETCH(QString, caption);
        QFETCH(bool, accepted);
        QCOMPARE(IsDriveCaption(caption), accepted);
    }

    void unopenableVolumeReportKeepsThePreviousList() {
        LoadLogicalDiskInfo();
        // A filled list to compare with; the second load must leave it as it is.
        const QStringList before = Describe(LogicalDiskList);
        fixture::FakeSystemDir tools;
        tools.Script("wbem/WMIC.exe", "exit 1");
        tools.Script("powershell.exe", "exit 1");
        const QString report = ReportPath("DiskInfo.txt");
        DeleteReport(report);  // the partition query leaves its report behind
        QVERIFY(QDir().mkpath(report));
        LoadLogicalDiskInfo();
        QDir().rmdir(report);
        QCOMPARE(Describe(LogicalDiskList), before);
    }

    void rowSelectsOnlyDiskNodes_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("expectedId");  // 0: nothing selected
        QTest::newRow("row of disk 1") << 1 << 129;
        QTest::newRow("removable disk") << 2 << 130;
        // The hash has no row 7, so there is no item number to search for.
        QTest::newRow("row not in the hash") << 7 << 0;
        // Row 3 leads to item 257, which is in the list but is a volume, and its kind rules it
        // out.
        QTest::newRow("row of a volume's id") << 3 << 0;
    }
    void rowSelectsOnlyDiskNodes() {
        QFETCH(int, row);
        QFETCH(int, expectedId);
        // Built from the tail forward, because each node needs the address of the one after it.
        // The list starts at disk0.
        TestNode volume{nullptr, 257, TestKind::Volume, "1.00 GB"};
        TestNode removable{&volume, 130, TestKind::RemovableDisk, "14.32 GB"};
        TestNode disk1{&removable, 129, TestKind::FixedDisk, "931.51 GB"};
        TestNode disk0{&disk1, 128, TestKind::FixedDisk, "465.76 GB"};
        const QHash<int, int> rows{{0, 128}, {1, 129}, {2, 130}, {3, 257}};
        // A marker value that must survive a search without a hit; a hit on row 1 replaces it with
        // "931.51 GB".
        CurrentCapacityText = QStringLiteral("before");
        TestNode* found = FindDiskNodeByRow(&disk0, rows, row, TestKind::FixedDisk, TestKind::RemovableDisk);
        QCOMPARE(found ? int(found->DriveItemId) : 0, expectedId);
        QCOMPARE(CurrentCapacityText, found ? QString::fromLatin1(found->CapacityText) : QStringLiteral("before"));
    }

private:
    QTemporaryDir machineDir;
};

QTEST_GUILESS_MAIN(VolumeInventoryTest)
#include "tst_volumeinventory.moc"
