// The S.M.A.R.T. tool runs: device argument, command line, the identity reader, NVMe detection,
// and the wrapper run end to end on a small machine file.
#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "disk/CommandRunner.h"
#include "disk/DiskInfo.h"
#include "disk/SmartReport.h"
#include "disk/SmartReportParser.h"
#include "disk/SmartctlRuns.h"
#include "platform/Paths.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A failed QVERIFY leaves only this helper, not the slot that called it. The data is flushed when
// f is destroyed, before another process can be started to read it.
void WriteFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// Served as the report of disk 0. The temperature row is deliberately last in the table: the
// end-to-end slot reads its raw value through the list's Last pointer.
const char kAtaReport[] =
    "smartctl 7.3 2022-02-28 r5338 [x86_64-linux] (local build)\n\n"
    "=== START OF INFORMATION SECTION ===\n"
    "Device Model:     Test Disk A1\n"
    "Serial Number:    SER-A1\n"
    "Firmware Version: FW1\n"
    "ATA Version is:   ACS-3 T13/2161-D revision 5\n\n"
    "=== START OF READ SMART DATA SECTION ===\n"
    "SMART overall-health self-assessment test result: PASSED\n\n"
    "ID# ATTRIBUTE_NAME          FLAG     VALUE WORST THRESH TYPE      UPDATED  WHEN_FAILED RAW_VALUE\n"
    "  5 Reallocated_Sector_Ct   0x0033   100   100   010    Pre-fail  Always       -       0\n"
    "194 Temperature_Celsius     0x0022   067   055   000    Old_age   Always       -       33 (Min/Max 18/45)\n\n";

// Served as the report of disk 1. Its serial differs from the ATA report's, which lets the
// end-to-end slot tell whose report was parsed last. Temperature is the first entry and is read
// through the list's First pointer.
const char kNvmeReport[] =
    "smartctl 7.3 2022-02-28 r5338 [x86_64-linux] (local build)\n\n"
    "=== START OF INFORMATION SECTION ===\n"
    "Model Number:                       Test NVMe N1\n"
    "Serial Number:                      SER-N1\n"
    "Firmware Version:                   NF1\n\n"
    "=== START OF SMART DATA SECTION ===\n"
    "SMART overall-health self-assessment test result: PASSED\n\n"
    "SMART/Health Information (NVMe Log 0x02)\n"
    "Temperature:                        40 Celsius\n"
    "Percentage Used:                    2%\n\n";

}  // namespace

// The slots move from single functions to the whole chain: building the command, reading identity,
// detecting the kind, then running the wrapper and parsing its output. They work on process-wide
// state, so a slot that changes the launch source, the tool path or the disk list puts it back
// before it compares results.
class TestSmartctlRuns : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // A program folder already given in the environment is respected; the built-in path is
        // only the default. It has to be set before the first slot that looks up the program
        // folder.
        if (qEnvironmentVariableIsEmpty("VARNEL_PROGRAM_DIR")) qputenv("VARNEL_PROGRAM_DIR", VK_PROGRAM_DIR);
        QLoggingCategory::setFilterRules(QStringLiteral("vk.smart.debug=false"));
    }

    void deviceArgument_data() {
        QTest::addColumn<int>("disk");
        QTest::addColumn<QString>("interfaceType");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << 0 << QString() << QStringLiteral("/dev/sda");
        // The letter is counted on from "a", so disk 13 gives "n". This is the last number with a
        // device name: 14 and -1 both give an empty text.
        QTest::newRow("13") << 13 << QStringLiteral("IDE") << QStringLiteral("/dev/sdn");
        QTest::newRow("14") << 14 << QString() << QString();
        QTest::newRow("-1") << -1 << QString() << QString();
        // Only the exact text "USB" adds the option, with a leading blank; "usb" and "USB3" get
        // the plain device name.
        QTest::newRow("USB") << 2 << QStringLiteral("USB") << QStringLiteral(" -d sat,12 /dev/sdc");
        QTest::newRow("usb") << 2 << QStringLiteral("usb") << QStringLiteral("/dev/sdc");
        QTest::newRow("USB3") << 2 << QStringLiteral("USB3") << QStringLiteral("/dev/sdc");
        // The option is added independently of the number, so a disk outside the range yields the
        // option with no device after it.
        QTest::newRow("USB outside 0-13") << 14 << QStringLiteral("USB") << QStringLiteral(" -d sat,12 ");
    }
    void deviceArgument() {
        QFETCH(int, disk);
        QFETCH(QString, interfaceType);
        QFETCH(QString, expected);
        QCOMPARE(SmartctlDeviceArgument(disk, interfaceType), expected);
    }

    void interfaceTypeComesFromTheInventory() {
        // The braces set the remaining members to zero, so Next is null and this node ends the
        // list.
        DiskInfoNode usb{};
        usb.Index = 3;
        usb.DriveItemId = 128 + 3;
        qstrcpy(usb.InterfaceType, "USB");
        DiskInfoNode ide{};
        ide.Index = 0;
        ide.DriveItemId = 128;
        qstrcpy(ide.InterfaceType, "IDE");
        ide.Next = &usb;
        DiskInfoList.First = &ide;
        DiskInfoList.Last = &usb;
        // The results are copied into strings before the list is detached. The nodes live on the
        // stack, and a failing QCOMPARE returns at once, so comparing first could leave the global
        // list pointing at nodes that no longer exist.
        const QString three = DiskInterfaceType(3), zero = DiskInterfaceType(0), absent = DiskInterfaceType(5);
        DiskInfoList.First = DiskInfoList.Last = nullptr;
        QCOMPARE(three, QStringLiteral("USB"));
        QCOMPARE(zero, QStringLiteral("IDE"));
        QCOMPARE(absent, QString());
    }

    void commandLine() {
        const QString report = QStringLiteral("/tmp/a b/SMART.txt");
        QTemporaryDir temp;
        // Only the folder is created, not the copy itself, because the first command line must be
        // built while the copy is still absent. The apostrophe in the name puts the quoting to
        // work.
        QVERIFY(QDir().mkpath(temp.filePath(QStringLiteral("it's here"))));
        const QString copy = temp.filePath(QStringLiteral("it's here/smartctl64Bit"));
        // The copy is chosen only under this launch source, spelled exactly so, and only once the
        // file exists. The three command lines below cover the source without the copy, the source
        // with it, and the copy without the source.
        LaunchSource = QStringLiteral("Schedular");
        gApp.SmartctlTempPath = copy;
        // Before the tray has laid its copy down, the logon start runs the wrapper beside the programs.
        const QString beforeCopy = SmartctlCommandLine(QStringLiteral("/dev/sdb"), report);
        QVERIFY(QFile::copy(QStringLiteral(VK_PROGRAM_DIR "/smartctl64Bit"), copy));
        const QString fromCopy = SmartctlCommandLine(QStringLiteral("/dev/sdb"), report);
        LaunchSource.clear();
        const QString fromProgramDir = SmartctlCommandLine(QString(), report);
        // Cleared ahead of the comparisons, since a failing one would leave the slot with the path
        // still set.
        gApp.SmartctlTempPath.clear();
        const QString wrapper = ShellQuote(platform::ProgramDir() + QStringLiteral("/smartctl64Bit"));
        QCOMPARE(fromCopy, ShellQuote(copy) + QStringLiteral(" -a /dev/sdb >> '/tmp/a b/SMART.txt'"));
        // Inside single quotes the shell has no escape for an apostrophe. The quoted text is
        // closed, an escaped apostrophe is added, and the quotes are opened again.
        QVERIFY(fromCopy.contains(QLatin1String("it'\\''s here")));
        QCOMPARE(beforeCopy, wrapper + QStringLiteral(" -a /dev/sdb >> '/tmp/a b/SMART.txt'"));
        // An empty device argument leaves its place in the command, hence the two blanks after -a.
        QCOMPARE(fromProgramDir, wrapper + QStringLiteral(" -a  >> '/tmp/a b/SMART.txt'"));
    }

    void identityReader_data() {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QStringList>("expected");  // model, serial, firmware
        // The serial number behind the heading is not read. Its empty value also shows that the
        // reader clears the old one, since identityReader() starts each row with "previous".
        QTest::newRow("stops at the data section")
            << QByteArray("Device Model: M1\n=== START OF READ SMART DATA SECTION ===\nSerial Number: S9\n")
            << QStringList{"M1", "", ""};
        // The firmware line ends the reading, so values that come after it are ignored.
        QTest::newRow("stops after the firmware line")
            << QByteArray("Firmware Version: F1\nDevice Model: late\nSerial Number: late\n")
            << QStringList{"", "", "F1"};
        // The padding after the colon and the carriage return are dropped; the blank inside "N 1"
        // stays.
        QTest::newRow("NVMe keys, CRLF")
            << QByteArray("Model Number:   N 1\r\nSerial Number:  S 1\r\nFirmware Version: F 1\r\n")
            << QStringList{"N 1", "S 1", "F 1"};
        QTest::newRow("key with nothing after its colon")
            << QByteArray("Device Model:\nSerial Number:\nFirmware Version:\n") << QStringList{"", "", ""};
        QTest::newRow("empty report") << QByteArray() << QStringList{"", "", ""};
    }
    void identityReader() {
        QFETCH(QByteArray, report);
        QFETCH(QStringList, expected);
        const QString path = dir_.filePath(QStringLiteral("identity.txt"));
        WriteFile(path, report);
        ReportModelNumber = ReportSerialNumber = ReportFirmwareVersion = QStringLiteral("previous");
        // True means that the report could be read, not that something was found in it: an empty
        // file succeeds too.
        QVERIFY(ReadIdentityLines(path));
        // The extra parentheses keep the commas in the braces from being taken as separate macro
        // arguments.
        QCOMPARE((QStringList{ReportModelNumber, ReportSerialNumber, ReportFirmwareVersion}), expected);
    }

    // Unlike ParseSmartReport(), which clears its results when there is no report, this reader
    // returns false and leaves the model as it was.
    void identityReaderKeepsValuesWithoutReport() {
        ReportModelNumber = QStringLiteral("previous");
        QVERIFY(!ReadIdentityLines(dir_.filePath(QStringLiteral("absent.txt"))));
        QCOMPARE(ReportModelNumber, QStringLiteral("previous"));
    }

    void nvmeDetection_data() {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        const QByteArray ata("=== START OF READ SMART DATA SECTION ===\n");
        const QByteArray nvme("SMART/Health Information (NVMe Log 0x02)\r\n");
        QTest::newRow("ATA heading") << ata << true << false;
        QTest::newRow("NVMe heading, CRLF") << nvme << false << true;
        // Without either heading the flag keeps its value, so both starting values are tried.
        QTest::newRow("neither keeps true") << QByteArray("no device\n") << true << true;
        QTest::newRow("neither keeps false") << QByteArray() << false << false;
        // Both orders are listed, each starting from the opposite of its expected result, so an
        // unchanged flag cannot pass.
        QTest::newRow("both: the later wins") << ata + nvme << false << true;
        QTest::newRow("both, other order") << nvme + ata << true << false;
    }
    void nvmeDetection() {
        QFETCH(QByteArray, report);
        QFETCH(bool, before);
        QFETCH(bool, after);
        const QString path = dir_.filePath(QStringLiteral("detect.txt"));
        WriteFile(path, report);
        gApp.IsNvmeDisk = before;
        DetectNvmeReport(path);
        QCOMPARE(bool(gApp.IsNvmeDisk), after);
        QVERIFY(QFile::exists(path));  // left in place for the parser
    }

    void nvmeDetectionWithoutReport() {
        gApp.IsNvmeDisk = true;
        DetectNvmeReport(dir_.filePath(QStringLiteral("absent.txt")));
        QVERIFY(gApp.IsNvmeDisk);
    }

    // The wrapper in the program folder answers from a machine file laid out here.
    void wrapperEndToEnd() {
        const QString machineDir = dir_.filePath(QStringLiteral("machine"));
        QVERIFY(QDir().mkpath(machineDir + QStringLiteral("/reports")));
        // The machine file names its reports relative to its own folder, so both have to be laid
        // out under machineDir.
        WriteFile(machineDir + QStringLiteral("/reports/a.txt"), kAtaReport);
        WriteFile(machineDir + QStringLiteral("/reports/n.txt"), kNvmeReport);
        // The position in the array is the disk number: the ATA report belongs to disk 0 and the
        // NVMe report to disk 1.
        QJsonArray disks;
        disks.append(QJsonObject{{"image", "disk0.img"}, {"sectors", 2048}, {"interface", "IDE"},
                                 {"smartctl", QJsonObject{{"a", "reports/a.txt"}}}});
        disks.append(QJsonObject{{"image", "disk1.img"}, {"sectors", 2048}, {"interface", "SCSI"},
                                 {"smartctl", QJsonObject{{"a", "reports/n.txt"}}}});
        const QString machine = machineDir + QStringLiteral("/machine.json");
        WriteFile(machine, QJsonDocument(QJsonObject{{"disks", disks}}).toJson());
        // A child process inherits this environment, which is how the wrapper learns of the
        // machine file. It has to be set before the first run.
        qputenv("VARNEL_MACHINE", QFile::encodeName(machine));

        // Only produces the report and records its path and device. Detection and parsing are
        // separate steps, and their order matters because the parse deletes the file.
        RunSmartctlForDisk(1);
        QCOMPARE(SmartReportPath, WorkerSmartReportPath());
        QVERIFY(SmartReportPath.endsWith(QStringLiteral("/smart-worker/SMART.txt")));
        QCOMPARE(SmartDeviceArg, QStringLiteral("/dev/sdb"));
        QVERIFY2(QFile::exists(SmartReportPath), "the wrapper wrote no report");
        DetectNvmeReport(SmartReportPath);
        ParseSmartReport(SmartReportPath);
        QVERIFY(gApp.IsNvmeDisk);
        QCOMPARE(ReportModelNumber, QStringLiteral("Test NVMe N1"));
        QVERIFY(NvmeHealthList.First);
        QCOMPARE(QByteArray(NvmeHealthList.First->Value), QByteArray("40 Celsius"));
        QVERIFY(!QFile::exists(SmartReportPath));

        // Does the run, the detection and the parse in one call. The flag was true from disk 1, so
        // finding it false shows that detection took place.
        ReadSmartReport(0);
        QVERIFY(!gApp.IsNvmeDisk);
        QVERIFY(SmartPassed);
        QCOMPARE(ReportVerdict, SmartVerdict::Passed);
        QCOMPARE(ReportSerialNumber, QStringLiteral("SER-A1"));
        QVERIFY(AtaAttributeList.Last);
        QCOMPARE(QByteArray(AtaAttributeList.Last->RawValue), QByteArray("33"));

        // Debug output has to be on before the call, because ignoreMessage() fails the test if the
        // announced message does not arrive. The inner quotes belong to the text, as qDebug()
        // prints strings in quotes.
        QLoggingCategory::setFilterRules(QStringLiteral("vk.smart.debug=true"));
        QTest::ignoreMessage(QtDebugMsg, "\"SER-A1\"");  // the start-up loader's trace of the serial
        ReadSmartctlIdentity(0, QStringLiteral("USB"), true);
        QLoggingCategory::setFilterRules(QStringLiteral("vk.smart.debug=false"));
        QCOMPARE(ReportFirmwareVersion, QStringLiteral("FW1"));
        // The output holds no identity lines, so the model of the previous disk must give way to
        // an empty one.
        ReadSmartctlIdentity(7, QString());  // no such disk: the tool prints only its error
        QCOMPARE(ReportModelNumber, QString());
        // The command appends to its report with >>, so a file left behind would put old text in
        // front of the next run's output.
        QVERIFY(!QFile::exists(ReportPath(QStringLiteral("SMART.txt"))));

        // A refresh's identity run and the temperature timer's read between the worker's run and
        // its parse leave the worker's report alone.
        RunSmartctlForDisk(0);
        ReadSmartctlIdentity(1, QString());
        // Disk 1 is now the current one, which the next line confirms. Parsing the waiting worker
        // report must bring disk 0 back, and it can only do so if these two calls used another
        // file.
        ReadSmartReport(1);
        QCOMPARE(ReportSerialNumber, QStringLiteral("SER-N1"));
        // Detection is not repeated, so the kind is still that of disk 1. Only the serial number
        // is compared, and that is read for either kind.
        ParseSmartReport(SmartReportPath);
        QCOMPARE(ReportSerialNumber, QStringLiteral("SER-A1"));
        qunsetenv("VARNEL_MACHINE");
    }

private:
    QTemporaryDir dir_;
};

QTEST_GUILESS_MAIN(TestSmartctlRuns)
#include "tst_SmartctlRuns.moc"
