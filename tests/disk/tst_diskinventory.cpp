// The disk inventory through the real WMIC and PowerShell stand-ins, and through tools that fail.
#include "InventoryFixture.h"
#include "disk/CommandRunner.h"
#include "disk/DiskInventory.h"
#include "disk/SmartReport.h"
#include "disk/ToolReport.h"
#include "disk/WmiQuery.h"

#include <QElapsedTimer>
#include <QtTest>

#include <csignal>

namespace {

// Disks whose query lines are the sample lines "0 SCSI ABC DEF ATA Device OK", "1 USB Stick OK",
// a demo disk and "3 SCSI ABC SSD 860 EVO 500GB OK".
QJsonObject SampleMachine() {
    QJsonObject d0 = fixture::Disk("ABC DEF", "SCSI", "SSD", "gpt");
    // The query shows wmiModel, which may differ from the model given to Disk(): here it carries
    // the extra words "ATA Device".
    d0.insert("wmiModel", "ABC DEF ATA Device");
    QJsonObject d1 = fixture::Disk("Stick", "USB", "Unspecified", "mbr", false, true);
    d1.insert("wmiModel", "Stick");
    QJsonObject d3 = fixture::Disk("ABC SSD 860 EVO 500GB", "SCSI", "SSD", "gpt");
    d3.insert("wmiModel", "ABC SSD 860 EVO 500GB");
    return QJsonObject{{"disks", QJsonArray{d0, d1, fixture::Disk("Halvard SSD S512", "IDE", "SSD", "gpt"), d3}}};
}

// Flattens the linked list to one string per node, in list order, so that a failed comparison
// shows whole disks. Blanks at the end of a model are kept and compared. The three texts go in
// through a single arg() call, so a percent sign inside one of them is not taken for a
// placeholder.
QStringList Describe(const DiskInfoListHead& list) {
    QStringList out;
    for (const DiskInfoNode* n = list.First; n; n = n->Next)
        out << QStringLiteral("%1|%2|%3|%4|%5").arg(n->Index).arg(n->DriveItemId)
                   .arg(FixedText(n->InterfaceType), FixedText(n->Model), FixedText(n->Status));
    return out;
}

}  // namespace

// Cases replace single tools by small scripts, run the loader and compare the resulting list as
// text. The list, the machine description and the report files are shared between cases, so a case
// that changes one puts it back, and does so before its checks, because a failing QCOMPARE or
// QVERIFY returns at once.
class DiskInventoryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(machineDir.isValid());
        gApp.SystemDir = fixture::RealSystemDir();
        fixture::UseMachine(machineDir, SampleMachine());
    }
    // Runs after every data row, also a failed one, so the global list starts empty for the next.
    void cleanup() { FreeDiskInfoList(&DiskInfoList); }

    void sampleLinesThroughWmicAndPowerShell_data() {
        QTest::addColumn<bool>("wmicSilent");
        QTest::newRow("WMIC, UTF-16") << false;
        QTest::newRow("PowerShell fallback, ASCII") << true;
    }
    // Both tools must lead to the same list. Item numbers are 128 + index, so disk 3 is 131. The
    // model loses its last two words and keeps a blank after each remaining one: "ABC SSD 860 EVO
    // 500GB" becomes "ABC SSD 860 ", and the single word "Stick" leaves nothing.
    void sampleLinesThroughWmicAndPowerShell() {
        QFETCH(bool, wmicSilent);
        fixture::FakeSystemDir tools;
        // A WMIC that prints nothing makes the loader turn to PowerShell.
        if (wmicSilent) tools.Script("wbem/WMIC.exe", "exit 1");
        LoadDiskDriveInfo();
        QCOMPARE(Describe(DiskInfoList), (QStringList{"0|128|SCSI|ABC DEF |OK", "1|129|USB||OK",
                                                      "2|130|IDE|Halvard SSD S512 |OK", "3|131|SCSI|ABC SSD 860 |OK"}));
        QVERIFY(!QFile::exists(ReportPath("DiskInfo.txt")));
    }

    // A model holding a line break stays on its disk's line: one disk, not a phantom second one.
    void modelWithALineBreakGivesOneDisk_data() { sampleLinesThroughWmicAndPowerShell_data(); }
    void modelWithALineBreakGivesOneDisk() {
        QFETCH(bool, wmicSilent);
        QJsonObject d = fixture::Disk("Brekka\r\n7 SSD", "IDE", "SSD", "gpt");
        // The line break and the tab each become one blank, giving "Brekka 7 SSD X ATA Device",
        // from which the last two words are dropped as usual.
        d.insert("wmiModel", "Brekka\r\n7 SSD\tX ATA Device");
        QTemporaryDir dir;
        fixture::UseMachine(dir, QJsonObject{{"disks", QJsonArray{d}}});
        fixture::FakeSystemDir tools;
        if (wmicSilent) tools.Script("wbem/WMIC.exe", "exit 1");
        LoadDiskDriveInfo();
        // Back to the sample machine before the comparison: dir is deleted when this function
        // ends, and later cases must not point into it.
        fixture::UseMachine(machineDir, SampleMachine());
        QCOMPARE(Describe(DiskInfoList), QStringList{"0|128|IDE|Brekka 7 SSD X |OK"});
    }

    void toolIdentityCompletesEachDisk() {
        const QString demo = QStringLiteral(VK_BINARY_DIR "/demo-machine/machine.json");
        if (!QFile::exists(demo)) QSKIP("the demo machine is not laid out");
        qputenv("VARNEL_MACHINE", QFile::encodeName(demo));
        LoadDiskDriveInfo();
        // The list is already in memory, so the sample machine can return before the nodes are
        // read.
        fixture::UseMachine(machineDir, SampleMachine());
        QStringList got;
        for (const DiskInfoNode* n = DiskInfoList.First; n; n = n->Next)
            got << FixedText(n->Model) + "|" + FixedText(n->SmartModel) + "|" + FixedText(n->SmartSerial) + "|" +
                       FixedText(n->SmartFirmware);
        // The first field comes from the query and ends in a blank; the other three come from the
        // identity report and do not.
        QCOMPARE(got, (QStringList{"Halvard SSD S512 |Halvard SSD S512|HVS512A0001234|HV3Q1B6",
                                   "Torvane HD2000 |Torvane HD2000|TV2K9F3C7711|TV01A0",
                                   "Quillon NV1 1TB |Quillon NV1 1TB|QNV1T0000A5521|QN1.2.0",
                                   "Pellmark Portable 1TB |Pellmark Portable 1TB|PMK1T88C0042|PM02"}));
    }

    void utf16WithCarriageReturnsAndHeaderOnly_data() {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("CR CR LF, no padding") << fixture::Utf16("Index  InterfaceType  Model  Status\r\r\n"
                                                                "0  USB  Key One USB Device  OK\r\r\n\r\r\n")
                                              << QStringList{"0|128|USB|Key One |OK"};
        QTest::newRow("header and underline only") << fixture::Utf16("Index  InterfaceType  Model  Status\r\n-----\r\n\r\n")
                                                   << QStringList{};
        // An index that is no number at all counts as 0, while a number too large for the item
        // number drops its row, as the rows below show.
        QTest::newRow("ASCII, index not a number") << QByteArray("x IDE Disk ATA Device OK\r\n")
                                                   << QStringList{"0|128|IDE|Disk |OK"};
        // 128 + index must fit the item number: rows beyond are left out, the rows around them kept.
        QTest::newRow("index 2147483647") << QByteArray("2147483647 IDE Disk ATA Device OK\r\n1 IDE B ATA Device OK\r\n")
                                          << QStringList{"1|129|IDE|B |OK"};
        QTest::newRow("first index that overflows") << QByteArray("2147483520 IDE Disk ATA Device OK\r\n")
                                                    << QStringList{};
        // 2147483647 - 128 = 2147483519, so this index gives the largest item number an int can
        // hold.
        QTest::newRow("last index that fits") << QByteArray("2147483519 IDE Disk ATA Device OK\r\n")
                                              << QStringList{"2147483519|2147483647|IDE|Disk |OK"};
        QTest::newRow("index beyond 64 bits") << QByteArray("99999999999999999999 IDE Disk ATA Device OK\r\n")
                                              << QStringList{};
    }
    void utf16WithCarriageReturnsAndHeaderOnly() {
        QFETCH(QByteArray, report);
        QFETCH(QStringList, expected);
        fixture::FakeSystemDir tools;
        tools.Prints("wbem/WMIC.exe", report);
        LoadDiskDriveInfo();
        QCOMPARE(Describe(DiskInfoList), expected);
    }

    // Disk 1's identity report cannot be opened: its fields stay empty rather than repeat disk 0's,
    // and the strings of the report parsed last are not the build's to change.
    void eachDiskGetsOnlyItsOwnToolIdentity() {
        fixture::FakeSystemDir tools;
        tools.Prints("wbem/WMIC.exe", fixture::Utf16("Index  InterfaceType  Model  Status\r\n"
                                                     "0  IDE  One ATA Device  OK\r\n1  IDE  Two ATA Device  OK\r\n"));
        QTemporaryDir programDir;
        const QByteArray smartTxt = QFile::encodeName(ReportPath("SMART.txt"));
        QFile tool(programDir.filePath("smartctl64Bit"));
        QVERIFY(tool.open(QIODevice::WriteOnly));
        // The device is the second argument. For the first disk the script prints an identity; for
        // any other it puts a directory in place of SMART.txt, which then cannot be opened as a
        // file.
        tool.write("#!/bin/sh\ncase \"$2\" in\n"
                   "/dev/sda) printf 'Device Model:     One\\nSerial Number:    S-ONE\\nFirmware Version: F1\\n' ;;\n"
                   "*) rm -f '" + smartTxt + "'; mkdir '" + smartTxt + "' ;;\nesac\n");
        // Closed before the run, so that the whole script is on disk and the system does not
        // refuse to start a file still open for writing.
        tool.close();
        tool.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QByteArray programDirBefore = qgetenv("VARNEL_PROGRAM_DIR");
        qputenv("VARNEL_PROGRAM_DIR", QFile::encodeName(programDir.path()));
        // A list of its own rather than the global one, so cleanup() does not free it; this
        // function has to.
        DiskInfoListHead built;
        // A marker value: if building the list changed this global, the last comparison would show
        // it.
        ReportSerialNumber = QStringLiteral("parsed last");
        const bool opened = BuildDiskInfoList(&built);
        qputenv("VARNEL_PROGRAM_DIR", programDirBefore);
        // The directory left by the script would block later reports of the same name.
        QDir().rmdir(ReportPath("SMART.txt"));
        QVERIFY(opened);
        QStringList got;
        for (const DiskInfoNode* n = built.First; n; n = n->Next)
            got << FixedText(n->SmartModel) + "|" + FixedText(n->SmartSerial) + "|" + FixedText(n->SmartFirmware);
        FreeDiskInfoList(&built);
        // The second disk has a node, but with three empty fields.
        QCOMPARE(got, (QStringList{"One|S-ONE|F1", "||"}));
        QCOMPARE(ReportSerialNumber, QStringLiteral("parsed last"));
    }

    void unopenableReportKeepsThePreviousList() {
        fixture::FakeSystemDir tools;
        LoadDiskDriveInfo();
        const QStringList before = Describe(DiskInfoList);
        QCOMPARE(before.size(), 4);
        // With both tools silent nothing new can be read, so a list that is still there afterwards
        // can only be the earlier one.
        tools.Script("wbem/WMIC.exe", "exit 1");
        tools.Script("powershell.exe", "exit 1");
        const QString report = ReportPath("DiskInfo.txt");
        QVERIFY(QDir().mkpath(report));  // a report that cannot be opened as a file
        LoadDiskDriveInfo();
        QDir().rmdir(report);
        QCOMPARE(Describe(DiskInfoList), before);
    }

    void powerShellThatHangsIsEndedAtItsLimit() {
        // Pins the real limit, since the run below passes a much shorter one to keep the test
        // quick.
        QCOMPARE(kPowerShellTimeoutMs, 30000);
        fixture::FakeSystemDir tools;
        QTemporaryDir scratch;
        const QByteArray pidFile = QFile::encodeName(scratch.filePath("pid"));
        tools.Script("wbem/WMIC.exe", "exit 0");
        // The shell writes down its own process number, and exec keeps that number for sleep, so
        // the file names the very process that has to be ended.
        tools.Script("powershell.exe", "echo $$ > '" + pidFile + "'\nexec sleep 60");
        QElapsedTimer timer;
        timer.start();
        const QString report = RunWmiQuery(kDiskIndexQuery, 400);
        // Ten seconds lie well above the 400 ms limit and well below the 60 s sleep, so a slow
        // machine passes and a call that waits for sleep does not.
        QVERIFY(timer.elapsed() < 10000);
        QFile f(QString::fromUtf8(pidFile));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const pid_t pid = f.readAll().trimmed().toInt();
        // A failed conversion gives 0, and kill(0, 0) would address the test's own process group
        // instead of the tool.
        QVERIFY(pid > 0);
        // Signal 0 sends nothing and just asks whether the process exists. One that has ended but
        // was not waited for still exists, so failure here proves both steps.
        QVERIFY(::kill(pid, 0) != 0);  // ended and reaped
        QStringList lines;
        QVERIFY(ReadToolReportLines(report, &lines));
        QVERIFY(lines.join(QString()).trimmed().isEmpty());
    }

private:
    QTemporaryDir machineDir;
};

QTEST_GUILESS_MAIN(DiskInventoryTest)
#include "tst_diskinventory.moc"
