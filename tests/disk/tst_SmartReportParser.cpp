// The report parser on small reports that show one rule each, on overlong values, on missing and
// empty reports, and on real reports of many drives and tool versions.
#include "app/GlobalApp.h"
#include "disk/SmartReport.h"
#include "disk/SmartReportParser.h"
#include "disk/SmartctlRuns.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

// The heading carries its own line end, so a row appended to it starts on a fresh line and becomes
// the first line of the attribute table.
const QByteArray kTableHeading =
    "ID# ATTRIBUTE_NAME          FLAG     VALUE WORST THRESH TYPE      UPDATED  WHEN_FAILED RAW_VALUE\n";

// Joins the ten columns in report order, so one string comparison covers a whole row. Each arg()
// call fills the lowest places still open, so the calls must stay in column order. Numbers come
// out as parsed, without padding: a threshold printed as 010 shows as 10, and the row for id 5
// reads "5|Reallocated_Sector_Ct|0x0033|100|100|10|Pre-fail|Always|-|0".
QString RowText(const AtaAttributeRecord* r) {
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10")
        .arg(r->Id)
        .arg(QString::fromUtf8(r->AttributeName), QString::fromUtf8(r->Flag))
        .arg(r->Value)
        .arg(r->Worst)
        .arg(r->Threshold)
        .arg(QString::fromUtf8(r->Type), QString::fromUtf8(r->Updated), QString::fromUtf8(r->WhenFailed),
             QString::fromUtf8(r->RawValue));
}

// Follows the Next links from First instead of relying on Last, so it counts what a reader of the
// list would really reach. An empty list, with First null, gives 0.
template <typename Record>
int Count(const RecordList<Record>& list) {
    int n = 0;
    for (const Record* r = list.First; r; r = r->Next) ++n;
    return n;
}

// Counts from zero and returns null once the index runs past the end, which callers must check.
// For index 1 the loop takes one step and stops on the second record; an index of 0 or below takes
// no step and gives the first.
template <typename Record>
const Record* At(const RecordList<Record>& list, int index) {
    const Record* r = list.First;
    while (r && index-- > 0) r = r->Next;
    return r;
}

// Turns the verdict into text so that it can stand in the data tables as a plain string. A value
// other than Passed or Failed reads as "None".
const char* VerdictName(SmartVerdict v) {
    return v == SmartVerdict::Passed ? "Passed" : v == SmartVerdict::Failed ? "Failed" : "None";
}

// The parsed value named by `key`; header fields are taken from the first record of the list.
QString Field(const QString& key) {
    // The process-wide results are answered before the disk kind or a list is looked at, so these
    // keys work even when the report produced no record.
    if (key == QLatin1String("passed")) return SmartPassed ? QStringLiteral("true") : QStringLiteral("false");
    if (key == QLatin1String("verdict")) return QLatin1String(VerdictName(ReportVerdict));
    if (key == QLatin1String("model")) return ReportModelNumber;
    if (key == QLatin1String("serial")) return ReportSerialNumber;
    if (key == QLatin1String("firmware")) return ReportFirmwareVersion;
    // Keys are compared with case: "ataVersion" is the process-wide string, while "AtaVersion"
    // below is the field in the first attribute record. The two are filled under different rules
    // and can differ for one report.
    if (key == QLatin1String("ataVersion")) return ReportAtaVersion;
    // Both lists can hold records at once, because parsing a report of one kind leaves the other
    // kind's list alone. This flag therefore decides which list "count", "row" and the header keys
    // refer to, and it must still have the value the report was parsed with.
    if (gApp.IsNvmeDisk) {
        if (key == QLatin1String("count")) return QString::number(Count(NvmeHealthList));
        // The digits after "row" are a zero-based position: "row2" leaves "2" and asks for the
        // third entry.
        if (key.startsWith(QLatin1String("row"))) {
            const NvmeHealthRecord* r = At(NvmeHealthList, key.mid(3).toInt());
            return r ? QString::fromUtf8(r->Name) + '|' + QString::fromUtf8(r->Value) : QStringLiteral("<none>");
        }
        const NvmeHealthRecord* r = NvmeHealthList.First;
        // Header values live in the records, so without a record there is nothing to read. The
        // marker text makes the check fail with a readable message where a null pointer would
        // crash the run.
        if (!r) return QStringLiteral("<none>");
        if (key == QLatin1String("Model")) return QString::fromUtf8(r->Model);
        if (key == QLatin1String("Capacity")) return QString::fromUtf8(r->Capacity);
        if (key == QLatin1String("FormattedLbaSize")) return QString::fromUtf8(r->FormattedLbaSize);
        if (key == QLatin1String("LocalTime")) return QString::fromUtf8(r->LocalTime);
        if (key == QLatin1String("MaximumDataTransferSize")) return QString::fromUtf8(r->MaximumDataTransferSize);
        // No expected value uses this text, so a misspelt key in a check fails instead of passing
        // unnoticed.
        return QStringLiteral("<unknown key>");
    }
    if (key == QLatin1String("count")) return QString::number(Count(AtaAttributeList));
    if (key.startsWith(QLatin1String("row"))) {
        const AtaAttributeRecord* r = At(AtaAttributeList, key.mid(3).toInt());
        return r ? RowText(r) : QStringLiteral("<none>");
    }
    const AtaAttributeRecord* r = AtaAttributeList.First;
    if (!r) return QStringLiteral("<none>");
    // The text pointers lead straight into the first record and are used only within this call,
    // before another parse can replace the list.
    const struct {
        const char* key;
        const char* text;
    } fields[] = {{"ModelFamily", r->ModelFamily},
                  {"Model", r->Model},
                  {"SerialNumber", r->SerialNumber},
                  {"UserCapacity", r->UserCapacity},
                  {"SectorSize", r->SectorSize},
                  {"RotationRate", r->RotationRate},
                  {"AtaVersion", r->AtaVersion},
                  {"SataVersion", r->SataVersion},
                  {"LocalTime", r->LocalTime},
                  {"SmartSupport", r->SmartSupport},
                  {"OfflineStatus", r->OfflineCollectionStatus},
                  {"SelfTestStatus", r->SelfTestExecutionStatus},
                  {"OfflineTime", r->OfflineCollectionTime},
                  {"Short", r->ShortSelfTestPollingTime},
                  {"Extended", r->ExtendedSelfTestPollingTime},
                  {"Conveyance", r->ConveyanceSelfTestPollingTime}};
    for (const auto& f : fields)
        if (key == QLatin1String(f.key)) return QString::fromUtf8(f.text);
    return QStringLiteral("<unknown key>");
}

// The file is closed when f goes out of scope, so the parser sees the complete data. Truncate lets
// one path serve row after row. A failed QVERIFY returns from this helper only: the test is marked
// as failed, but its caller runs on.
void WriteFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// Every text field ends with a zero inside its capacity and holds valid UTF-8.
template <std::size_t N>
bool FieldIsSound(const char (&field)[N]) {
    // The search stops at N, so a field without a terminator is not read past its end; it shows up
    // as a length of N and is refused. N comes from the array type, so a plain pointer cannot be
    // passed by mistake.
    const std::size_t length = qstrnlen(field, N);
    if (length >= N) return false;
    const QByteArray bytes(field, static_cast<int>(length));
    // A cut through a multi-byte character is caught by the round trip. A lone first byte of "é"
    // decodes to the replacement character, which encodes to three other bytes, so the comparison
    // fails.
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

}  // namespace

// Qt Test calls the private slots in the order they are declared, with initTestCase first and
// cleanupTestCase last, and takes the rows of a slot from the function of the same name ending in
// _data. The slots share the parser's process-wide results and gApp.IsNvmeDisk, so each one sets
// the disk kind before it parses. The parser deletes the report it has read, which is why a file
// is written or copied anew for every parse of a report that exists.
class TestSmartReportParser : public QObject {
    Q_OBJECT
private slots:
    // A failure here makes Qt Test skip the remaining slots, which could not work without the
    // folder. The filter rule silences only the debug messages of the category vk.smart.
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QLoggingCategory::setFilterRules(QStringLiteral("vk.smart.debug=false"));
    }

    // Each row is a report, the disk kind it is parsed as, and the values expected afterwards.
    // Checks on header fields need at least one table row in the report, because those fields are
    // read from the first record; the short line "1 A" is there for that.
    void rules_data() {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<bool>("nvme");
        QTest::addColumn<QStringList>("checks");  // "key=expected"

        QTest::newRow("attribute row") << kTableHeading +
                "  5 Reallocated_Sector_Ct   0x0033   100   100   010    Pre-fail  Always       -       0\n"
            << false << QStringList{"count=1", "row0=5|Reallocated_Sector_Ct|0x0033|100|100|10|Pre-fail|Always|-|0"};
        // A threshold of "---" becomes 0, and "33 (Min/Max 18/45)" is kept as "33". A row that
        // ends after its name is still a record, with zeros and empty texts for the rest. The
        // blank line closes the table, so the attribute behind it is not counted and the count is
        // 2.
        QTest::newRow("dashed threshold, raw value's first word, short row")
            << kTableHeading +
                   "194 Temperature_Celsius     0x0022   067   055   ---    Old_age   Always       -       33 (Min/Max 18/45)\n"
                   "  9 Power_On_Hours\n"
                   "\n"
                   "  1 After_The_Table 0x0001 1 1 1 Old_age Always - 1\n"
            << false
            << QStringList{"count=2", "row0=194|Temperature_Celsius|0x0022|67|55|0|Old_age|Always|-|33",
                           "row1=9|Power_On_Hours||0|0|0||||"};
        // Shows how header values are trimmed: the capacity is the text in brackets, the sector
        // size ends before "logical" and keeps its trailing blank, and the SATA value is the speed
        // alone. "Model Number" is accepted in an ATA report too. The support line occurs twice
        // and the later one stays, so "Enabled" is expected.
        QTest::newRow("identity and header values")
            << QByteArray("Model Family:     Test Family\n"
                          "Model Number:     Model From NVMe Key\n"
                          "Serial Number:    S1\n"
                          "Firmware Version: F1\n"
                          "User Capacity:    2,000,398,934,016 bytes [2.00 TB]\n"
                          "Sector Sizes:     512 bytes logical, 4096 bytes physical\n"
                          "Rotation Rate:    7200 rpm\n"
                          "ATA Version is:   ACS-3 T13/2161-D revision 5\n"
                          "SATA Version is:  SATA 3.1, 6.0 Gb/s (current: 6.0 Gb/s)\n"
                          "Local Time is:    Mon Dec 21 09:41:07 2026 UTC\n"
                          "SMART support is: Available - device has SMART capability.\n"
                          "SMART support is: Enabled\n") +
                   kTableHeading + "  5 R 0x0033 100 100 010 Pre-fail Always - 0\n"
            << false
            << QStringList{"ModelFamily=Test Family", "Model=Model From NVMe Key", "model=Model From NVMe Key",
                           "serial=S1", "firmware=F1", "ataVersion=ACS-3 T13/2161-D revision 5",
                           "UserCapacity=2.00 TB", "SectorSize=512 bytes ", "RotationRate=7200 rpm",
                           "AtaVersion=ACS-3 T13/2161-D revision 5", "SataVersion=6.0 Gb/s",
                           "LocalTime=Mon Dec 21 09:41:07 2026 UTC", "SmartSupport=Enabled"};
        // The process-wide model and the model in the records are read under different limits. The
        // first stops at the data section and keeps "First"; the second goes on past it and ends
        // up with "Second".
        QTest::newRow("identity pass stops at the data section")
            << QByteArray("Device Model:     First\n"
                          "=== START OF READ SMART DATA SECTION ===\n"
                          "Device Model:     Second\n") + kTableHeading + "1 A\n"
            << false << QStringList{"model=First", "Model=Second"};
        // The serial number follows the ATA version line, so the process-wide string stays empty
        // while the record still receives "Late".
        QTest::newRow("identity pass ends with the ATA version line")
            << QByteArray("ATA Version is:   ACS-2\nSerial Number:    Late\n") + kTableHeading + "1 A\n"
            << false << QStringList{"ataVersion=ACS-2", "serial=", "SerialNumber=Late"};
        // "SATA Version is" contains the words "ATA Version is", so the identity pass takes this
        // line as well. Its value is what follows the last colon, closing bracket included. The
        // field in the record stays empty.
        QTest::newRow("SATA line only")
            << QByteArray("SATA Version is:  SATA 3.1, 6.0 Gb/s (current: 6.0 Gb/s)\n") + kTableHeading + "1 A\n"
            << false << QStringList{"AtaVersion=", "ataVersion=6.0 Gb/s)"};
        // The phrases that decide a status may stand on a continuation line, as "was completed
        // without error." does here. Bracketed numbers lose their padding, so "(   1) minutes"
        // becomes "1 minutes". The polling lines all read alike, and a fourth one must not replace
        // an earlier value: Conveyance stays at 2, not 9.
        QTest::newRow("statuses and polling times")
            << QByteArray("Offline data collection status:  (0x82)\tOffline data collection activity\n"
                          "\t\t\t\t\twas completed without error.\n"
                          "Self-test execution status:      (   0)\tThe previous self-test routine completed\n"
                          "Total time to complete Offline \n"
                          "data collection: \t\t(  584) seconds.\n"
                          "Short self-test routine \n"
                          "recommended polling time: \t (   1) minutes.\n"
                          "Extended self-test routine\n"
                          "recommended polling time: \t ( 213) minutes.\n"
                          "Conveyance self-test routine\n"
                          "recommended polling time: \t (   2) minutes.\n"
                          "Fourth routine\n"
                          "recommended polling time: \t (   9) minutes.\n") +
                   kTableHeading + "1 A\n"
            << false
            << QStringList{"OfflineStatus=Successfully Completed", "SelfTestStatus=Successfully Completed",
                           "OfflineTime=584 seconds", "Short=1 minutes", "Extended=213 minutes",
                           "Conveyance=2 minutes"};
        // "was never started" is recognised even without the status line that normally precedes
        // it. A self-test that is still in progress leaves its field empty.
        QTest::newRow("never started, self-test not completed")
            << QByteArray("\t\t\t\t\twas never started.\n"
                          "Self-test execution status:      ( 249)\tSelf-test routine in progress...\n") +
                   kTableHeading + "1 A\n"
            << false << QStringList{"OfflineStatus=Never Started", "SelfTestStatus="};
        // A result line behind the table does not count: the verdict stays None, although the
        // attribute row itself is stored.
        QTest::newRow("PASSED only before the table")
            << kTableHeading + "1 A\n\nSMART overall-health self-assessment test result: PASSED\n"
            << false << QStringList{"passed=false", "verdict=None", "count=1"};
        QTest::newRow("FAILED verdict")
            << QByteArray("SMART overall-health self-assessment test result: FAILED!\n") + kTableHeading +
                   "  5 Reallocated_Sector_Ct 0x0033 003 003 036 Pre-fail Always FAILING_NOW 3912\n"
            << false << QStringList{"passed=false", "verdict=Failed", "row0=5|Reallocated_Sector_Ct|0x0033|3|3|36|Pre-fail|Always|FAILING_NOW|3912"};
        // A line holding only a carriage return has to count as blank, otherwise the attribute
        // after it would be added and the count would be 2. The exact comparisons would also show
        // a carriage return left at the end of a value.
        QTest::newRow("CRLF ends the table and never reaches a value")
            << QByteArray("Device Model:     Crlf Disk\r\n"
                          "SMART overall-health self-assessment test result: PASSED\r\n"
                          "ID# ATTRIBUTE_NAME FLAG VALUE WORST THRESH TYPE UPDATED WHEN_FAILED RAW_VALUE\r\n"
                          "  9 Power_On_Hours 0x0032 100 100 000 Old_age Always - 592\r\n"
                          "\r\n"
                          " 12 After_The_Table 0x0032 100 100 000 Old_age Always - 6\r\n")
            << false << QStringList{"model=Crlf Disk", "Model=Crlf Disk", "passed=true", "verdict=Passed", "count=1",
                                    "row0=9|Power_On_Hours|0x0032|100|100|0|Old_age|Always|-|592"};
        // The single byte E9 is not valid UTF-8 and has to be read as "é". In the literal, the
        // blank after \xe9 ends the escape; a hex digit in that place would be taken into it. A
        // colon at the very end of a line gives an empty value.
        QTest::newRow("code-page byte and a key with nothing after its colon")
            << QByteArray("Model Family:     Caf\xe9 Drives\nDevice Model:\n") + kTableHeading + "1 A\n"
            << false << QStringList{"ModelFamily=Caf\u00e9 Drives", "Model=", "model="};

        // Ends with the section heading, so whatever a row appends is read as health entries from
        // its first line on.
        const QByteArray nvmeHeader(
            "Model Number:                       Test NVMe\n"
            "Serial Number:                      N1\n"
            "Namespace 1 Size/Capacity:          1,000,204,886,016 [1.00 TB]\n"
            "Namespace 1 Formatted LBA Size:     512\n"
            "Local Time is:                      Mon Dec 21 09:41:11 2026 UTC\n"
            "Maximum Data Transfer Size:         128 Pages\n"
            "SMART overall-health self-assessment test result: PASSED\n\n"
            "SMART/Health Information (NVMe Log 0x02)\n");
        // Of "a: b" only the part before the second colon is kept, and a line without a colon
        // becomes a name with an empty value. The blank line ends the section, so the error
        // heading is not a fourth entry. The block size gains its unit: 512 becomes "512 bytes".
        QTest::newRow("NVMe section")
            << nvmeHeader + "Temperature:                        41 Celsius\n"
                            "Odd Entry:    a: b\n"
                            "No colon at all\n"
                            "\n"
                            "Error Information (NVMe Log 0x01, 16 of 256 entries)\n"
            << true
            << QStringList{"count=3", "row0=Temperature|41 Celsius", "row1=Odd Entry|a", "row2=No colon at all|",
                           "Model=Test NVMe", "Capacity=1.00 TB", "FormattedLbaSize=512 bytes",
                           "LocalTime=Mon Dec 21 09:41:11 2026 UTC", "MaximumDataTransferSize=128 Pages",
                           "passed=true", "verdict=Passed"};
        // Neither a blank line nor a final line end follows the last entry, and it must be stored
        // all the same.
        QTest::newRow("NVMe section to the end of the file")
            << nvmeHeader + "Temperature: 41 Celsius\nPercentage Used: 3%\nPower Cycles: 842" << true
            << QStringList{"count=3", "row2=Power Cycles|842"};
    }
    void rules() {
        QFETCH(QByteArray, report);
        QFETCH(bool, nvme);
        QFETCH(QStringList, checks);
        const QString path = dir_.filePath(QStringLiteral("rules.txt"));
        WriteFile(path, report);
        // Detection is not run here, so the kind has to be set by hand before the parse. Field()
        // reads the same flag afterwards.
        gApp.IsNvmeDisk = nvme;
        ParseSmartReport(path);
        QVERIFY(!QFile::exists(path));
        for (const QString& check : checks) {
            // Splits at the first equals sign, so an expected value may contain one but a key may
            // not.
            const int eq = check.indexOf('=');
            const QString key = check.left(eq);
            // Putting the key back in front makes a failure message name the value that differs.
            // For "passed=false" the key is "passed", and the rebuilt text must again be
            // "passed=false".
            QCOMPARE(key + '=' + Field(key), check);
        }
    }

    // A missing or empty report is no disk's report: nothing of the previous disk may remain.
    void missingOrEmptyReportClearsThePreviousDisk_data() {
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << false;
        QTest::newRow("empty") << true;
    }
    void missingOrEmptyReportClearsThePreviousDisk() {
        QFETCH(bool, exists);
        const QString previous = dir_.filePath(QStringLiteral("previous.txt"));
        WriteFile(previous, "SMART/Health Information (NVMe Log 0x02)\nTemperature: 40 Celsius\n");
        gApp.IsNvmeDisk = true;
        ParseSmartReport(previous);
        // The first parse removed the file, so it is written again, now as an ATA report. Two
        // parses are needed to leave records in both lists.
        WriteFile(previous, "Device Model: Old\nATA Version is: ACS-2\n"
                            "SMART overall-health self-assessment test result: PASSED\n" + kTableHeading + "1 A\n");
        gApp.IsNvmeDisk = false;
        ParseSmartReport(previous);
        // Proves that there is something to clear. Without this check, the empty lists found below
        // could simply mean that they were never filled.
        QVERIFY(SmartPassed && AtaAttributeList.First && NvmeHealthList.First && !ReportAtaVersion.isEmpty());

        const QString path = dir_.filePath(QStringLiteral("next.txt"));
        if (exists) WriteFile(path, QByteArray());
        // The disk kind is still ATA here, yet the NVMe list has to be emptied as well.
        ParseSmartReport(path);
        QVERIFY(!SmartPassed);
        QCOMPARE(ReportVerdict, SmartVerdict::None);
        // Last is checked along with First, because a Last that still pointed to a removed record
        // would mislead the next append.
        QVERIFY(!AtaAttributeList.First && !AtaAttributeList.Last);
        QVERIFY(!NvmeHealthList.First && !NvmeHealthList.Last);
        QVERIFY(ReportModelNumber.isEmpty() && ReportAtaVersion.isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    void overlongValuesStayInTheirFields() {
        // 150 characters of 2 bytes and "tail" make 304 bytes. The text holds no blank, so in the
        // attribute row each copy stays within one column, and the doubled copies reach 608 bytes.
        const QString longText = QString(150, QChar(0x00e9)) + QStringLiteral("tail");  // 2 bytes each
        const QByteArray l = longText.toUtf8();
        const QByteArray report = "Model Family: " + l + "\nDevice Model: " + l + "\nUser Capacity: x [" + l +
                                  "]\nSector Size: " + l + "\nLocal Time is: " + l + "\nSMART support is: " + l +
                                  "\n" + kTableHeading + "1 " + l + l + " " + l + " 1 1 1 " + l + " " + l + " " +
                                  l + l + " " + l + "\n";
        const QString path = dir_.filePath(QStringLiteral("long.txt"));
        WriteFile(path, report);
        gApp.IsNvmeDisk = false;
        ParseSmartReport(path);
        const AtaAttributeRecord* r = AtaAttributeList.First;
        QVERIFY(r);
        // Soundness is checked before the exact lengths, since strlen() below relies on the
        // terminator being there.
        QVERIFY(FieldIsSound(r->ModelFamily) && FieldIsSound(r->Model) && FieldIsSound(r->UserCapacity) &&
                FieldIsSound(r->SectorSize) && FieldIsSound(r->LocalTime) && FieldIsSound(r->SmartSupport) &&
                FieldIsSound(r->AttributeName) && FieldIsSound(r->Flag) && FieldIsSound(r->Type) &&
                FieldIsSound(r->Updated) && FieldIsSound(r->WhenFailed) && FieldIsSound(r->RawValue));
        QCOMPARE(std::strlen(r->Model), std::size_t(126));       // 63 whole characters of 2 bytes
        // 254 bytes are 127 whole characters out of a 608-byte name: the field is cut between two
        // characters, neither emptied nor split inside one.
        QCOMPARE(std::strlen(r->AttributeName), std::size_t(254));
        QCOMPARE(QString::fromUtf8(r->SmartSupport), QString(15, QChar(0x00e9)));
        QCOMPARE(ReportModelNumber, longText);  // the process-wide string keeps the whole value

        const QByteArray nvme = "Model Number: " + l + "\nSMART/Health Information (NVMe Log 0x02)\n" + l + l +
                                ": " + l + l + "\n";
        // The path can be used again because the parse above has deleted the ATA report.
        WriteFile(path, nvme);
        gApp.IsNvmeDisk = true;
        ParseSmartReport(path);
        const NvmeHealthRecord* n = NvmeHealthList.First;
        QVERIFY(n);
        QVERIFY(FieldIsSound(n->Model) && FieldIsSound(n->Name) && FieldIsSound(n->Value));
        // 198 bytes are 99 whole characters.
        QCOMPARE(std::strlen(n->Name), std::size_t(198));
    }

    void realReports_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("nvme");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("key");    // attribute id, or health entry name
        QTest::addColumn<QString>("value");  // its raw value, or its value
        QTest::addColumn<bool>("passed");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("model");
        // Streams the values in the order of the columns above, which Qt Test requires. The file
        // name doubles as the row name, so a failure names its report and a single report can be
        // selected on the command line.
        auto row = [](const char* file, bool nvme, int count, const char* key, const char* value, bool passed,
                      const char* verdict, const char* model) {
            QTest::newRow(file) << QString::fromLatin1(file) << nvme << count << QString::fromLatin1(key)
                                << QString::fromLatin1(value) << passed << QString::fromLatin1(verdict)
                                << QString::fromLatin1(model);
        };
        // The two blanks inside the model name are expected as they stand: only the ends of a
        // value are trimmed.
        row("report-006.txt", false, 18, "194", "26", true, "Passed", "WDC  WUH721816ALE6L4");
        row("report-010.txt", false, 17, "9", "65606", true, "Passed", "TOSHIBA DT01ACA050");
        row("report-011.txt", false, 17, "9", "3074", true, "Passed", "WDC WD30EZRZ-00GXCB0");
        row("report-015.txt", false, 23, "9", "57", false, "Failed", "SAMSUNG HD204UI");
        // The kind stays at the true that realReports() sets beforehand. The model is still found,
        // since the identity pass does not depend on the data heading.
        row("report-018.txt", true, 0, "", "", false, "None", "ST3500320AS");  // SMART off: no heading
        row("report-019.txt", false, 27, "9", "4742", true, "Passed", "INTEL SSDSC2KB480G8");
        row("report-021.txt", false, 26, "9", "133", true, "Passed", "HS-SSD-C100 120G");
        row("report-023.txt", false, 29, "194", "47", true, "Passed", "Apacer AS340 240GB");
        row("report-028.txt", false, 14, "9", "1376", true, "Passed", "Samsung SSD 870 QVO 4TB");
        row("report-034.txt", true, 21, "Temperature", "54 Celsius", true, "Passed", "Netac NVMe SSD 2TB");
        row("report-037.txt", true, 19, "Temperature", "41 Celsius", true, "Passed", "Samsung SSD 970 EVO Plus 500GB");
        row("report-045.txt", true, 20, "Critical Warning", "0x09", false, "Failed", "CT4000P3PSSD8");
        // Nothing is stored, but the kind does change to ATA, so this differs from the next row
        // only in what detection finds.
        row("report-048.txt", false, 0, "", "", false, "None", "");
        row("report-050.txt", true, 0, "", "", false, "None", "");  // neither heading: the kind stays as it was
    }
    void realReports() {
        QFETCH(QString, file);
        QFETCH(bool, nvme);
        QFETCH(int, count);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, passed);
        QFETCH(QString, verdict);
        QFETCH(QString, model);
        const QString source = QStringLiteral(VK_FIXTURES_DIR) + '/' + file;
        // Ends only this row, as skipped and not as failed.
        if (!QFile::exists(source)) QSKIP("the real reports are not present");
        const QString path = dir_.filePath(file);
        // QFile::copy() refuses to overwrite, so a file left by an earlier run of the same row
        // would make the copy fail. The parser gets a copy because it deletes what it reads, and
        // the source must survive.
        QFile::remove(path);
        QVERIFY(QFile::copy(source, path));
        gApp.IsNvmeDisk = true;  // the kind of an earlier disk
        // Has to come before the parse, which works by the kind found here and removes the file.
        DetectNvmeReport(path);
        QCOMPARE(bool(gApp.IsNvmeDisk), nvme);
        ParseSmartReport(path);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(Field(QStringLiteral("count")).toInt(), count);
        QCOMPARE(SmartPassed, passed);
        QCOMPARE(QString::fromLatin1(VerdictName(ReportVerdict)), verdict);
        QCOMPARE(ReportModelNumber, model);
        // Rows without a key expect no records, so there is no entry to look up.
        if (key.isEmpty()) return;
        // Stays in place when no entry matches, and the comparison below then fails with it. If a
        // key occurred twice, the last one would count.
        QString found = QStringLiteral("<none>");
        if (nvme) {
            for (const NvmeHealthRecord* r = NvmeHealthList.First; r; r = r->Next)
                if (QString::fromUtf8(r->Name) == key) found = QString::fromUtf8(r->Value);
        } else {
            for (const AtaAttributeRecord* r = AtaAttributeList.First; r; r = r->Next)
                if (r->Id == key.toUInt()) found = QString::fromUtf8(r->RawValue);
        }
        QCOMPARE(found, value);
    }

    // The lists are process-wide and still hold the records of the last report parsed; nothing
    // else empties them at the end.
    void cleanupTestCase() {
        ClearAtaAttributeList();
        ClearNvmeHealthList();
    }

private:
    // Deletes the folder and whatever is left in it when the test object goes away.
    QTemporaryDir dir_;
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSmartReportParser)
#include "tst_SmartReportParser.moc"
