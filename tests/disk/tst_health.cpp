// Health %, performance % and temperature from parsed reports: the weighting table, its bounds,
// and reports of real disks.
#include "app/GlobalApp.h"
#include "disk/Health.h"
#include "tests/support/ReportLists.h"

#include "disk/SmartReportParser.h"
#include "disk/SmartctlRuns.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

using Rows = std::vector<ReportRow>;
// Lets QTest keep a whole table of rows in a data column and QFETCH take it out again. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(SmartVerdict)

namespace {
// Puts the globals into the state that a parsed report would leave, so the derivations can be
// checked without a file. Just the list of the chosen kind is filled.
void SetReport(bool nvme, bool passed, SmartVerdict verdict, const Rows& rows, const QString& ataVersion = QString()) {
    gApp.IsNvmeDisk = nvme;
    SmartPassed = passed;
    ReportVerdict = verdict;
    ReportAtaVersion = ataVersion;
    if (nvme)
        SetNvmeRows(rows);
    else
        SetAtaRows(rows);
}

// Reports of real disks, with the rows that the derivations read.
struct RealReport {
    // A plain C string, because QVERIFY2 takes it directly as its failure message.
    const char* file;
    bool nvme;
    bool passed;
    SmartVerdict verdict;
    const char* ataVersion;
    Rows rows;
    // Expected results: two percentages and degrees Celsius, where 0 degrees means that no
    // temperature was found.
    int health, performance, temperature;
};

// Built on first use and kept until the program ends, so the reference stays valid for both cases
// that walk the table.
const std::vector<RealReport>& RealReports() {
    static const std::vector<RealReport> reports = {
        // Helium HDD, every weighted attribute present and 0.
        {"report-006.txt", false, true, SmartVerdict::Passed, "ACS-4 published, ANSI INCITS 529-2018",
         {{"Reallocated_Sector_Ct", "0"}, {"Seek_Error_Rate", "0"}, {"Spin_Retry_Count", "0"},
          {"Temperature_Celsius", "26"}, {"Reallocated_Event_Count", "0"}, {"Current_Pending_Sector", "0"},
          {"Offline_Uncorrectable", "0"}},
         100, 100, 26},
        {"report-010.txt", false, true, SmartVerdict::Passed, "ATA8-ACS T13/1699-D revision 4",
         {{"Reallocated_Sector_Ct", "0"}, {"Seek_Error_Rate", "0"}, {"Spin_Retry_Count", "0"},
          {"Temperature_Celsius", "43"}, {"Reallocated_Event_Count", "0"}, {"Current_Pending_Sector", "0"},
          {"Offline_Uncorrectable", "0"}},
         100, 100, 43},
        // FAILED overall health: the parser leaves SmartPassed clear; never shown as healthy.
        {"report-015.txt", false, false, SmartVerdict::Failed, "8",
         {{"Reallocated_Sector_Ct", "0"}, {"Seek_Error_Rate", "0"}, {"Spin_Retry_Count", "0"},
          {"Temperature_Celsius", "30"}, {"Reallocated_Event_Count", "0"}, {"Current_Pending_Sector", "0"},
          {"Offline_Uncorrectable", "0"}},
         0, 100, 30},
        // S.M.A.R.T. disabled: no verdict, no table.
        {"report-018.txt", false, false, SmartVerdict::None, "8", {}, 100, 100, 0},
        {"report-019.txt", false, true, SmartVerdict::Passed, "ACS-3 T13/2161-D revision 5",
         {{"Reallocated_Sector_Ct", "0"}, {"Temperature_Celsius", "19"}}, 100, 100, 19},
        // Only the airflow temperature attribute.
        {"report-028.txt", false, true, SmartVerdict::Passed, "ACS-4 T13/BSR INCITS 529 revision 5",
         {{"Reallocated_Sector_Ct", "0"}, {"Airflow_Temperature_Cel", "24"}}, 100, 100, 24},
        {"report-034.txt", true, true, SmartVerdict::Passed, "",
         {{"Temperature", "54 Celsius"}, {"Percentage Used", "0%"}, {"Temperature Sensor 1", "55 Celsius"}},
         100, 100, 54},
        // FAILED NVMe (spare below threshold) with 1% used.
        {"report-045.txt", true, false, SmartVerdict::Failed, "",
         {{"Temperature", "40 Celsius"}, {"Percentage Used", "1%"}, {"Temperature Sensor 2", "59 Celsius"}},
         0, 100, 40},
    };
    return reports;
}
}  // namespace

// The derivations take their input from globals, so the cases either fill these by hand through
// SetReport or let the parser fill them from a file, then ask for health, performance and
// temperature. Hand-made rows pin the formula and its limits; the real reports run both ways
// against the same expected numbers.
class HealthTest : public QObject {
    Q_OBJECT
private slots:
    // Health starts at 100 minus the reallocated count, and each further attribute scales what is
    // left by (100 - x) / 100, where x is its raw value times a weight. Once x, cut to a whole
    // number, passes the attribute's limit, the limit takes its place. Rounding comes last. The
    // rows go through one attribute at a time, with values at and just beyond its limit.
    void ataWeighting_data() {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<int>("health");
        QTest::newRow("reallocated 0 only") << Rows{{"Reallocated_Sector_Ct", "0"}} << 100;
        // Above the limit of 70 the loss stays at 70, so 30 is the lowest that this attribute
        // alone can give.
        QTest::newRow("reallocated 71") << Rows{{"Reallocated_Sector_Ct", "71"}} << 30;
        // At the limit itself the plain subtraction gives the same 30.
        QTest::newRow("reallocated 70") << Rows{{"Reallocated_Sector_Ct", "70"}} << 30;
        QTest::newRow("reallocated 10") << Rows{{"Reallocated_Sector_Ct", "10"}} << 90;
        QTest::newRow("other spelling") << Rows{{"Reallocated_Sector_Count", "10"}} << 90;
        // Weight 0.6: 10 x 0.6 = 6, leaving 94.
        QTest::newRow("pending 10") << Rows{{"Reallocated_Sector_Ct", "0"}, {"Current_Pending_Sector", "10"}} << 94;
        // 81 x 0.6 = 48.6 truncates to 48, not above 48: (100 - 48.6) x 100 / 100 = 51.4.
        QTest::newRow("pending 81") << Rows{{"Reallocated_Sector_Ct", "0"}, {"Current_Pending_Sector", "81"}} << 51;
        // 82 x 0.6 = 49.2, cut to 49, is above 48, so the loss is set to 48 and 52 remains. That
        // is one more than for 81, because the limit is tested on the cut value while the formula
        // uses the uncut one.
        QTest::newRow("pending 82") << Rows{{"Reallocated_Sector_Ct", "0"}, {"Current_Pending_Sector", "82"}} << 52;
        // 10 x 0.5 = 5: 95; then spin 3 x 5 = 15: 95 x 85 / 100 = 80.75.
        QTest::newRow("seek then spin") << Rows{{"Reallocated_Sector_Ct", "0"}, {"Seek_Error_Rate", "10"},
                                                {"Spin_Retry_Count", "5"}} << 81;
        // Weight 0.5: 42 x 0.5 = 21 is above 20, so the loss is 20.
        QTest::newRow("seek over 20") << Rows{{"Reallocated_Sector_Ct", "0"}, {"Seek_Error_Rate", "42"}} << 80;
        // Weight 3: 21 x 3 = 63 is above 60, so the loss is 60.
        QTest::newRow("spin over 60") << Rows{{"Reallocated_Sector_Ct", "0"}, {"Spin_Retry_Count", "21"}} << 40;
        // 50 x 0.6 = 30, not above 30: 70; 51 x 0.6 = 30.6, truncated 30: 69.4.
        QTest::newRow("event 50") << Rows{{"Reallocated_Sector_Ct", "0"}, {"Reallocated_Event_Count", "50"}} << 70;
        // 52 x 0.6 = 31.2, cut to 31, is above 30: the loss is 30.
        QTest::newRow("event 52") << Rows{{"Reallocated_Sector_Ct", "0"}, {"Reallocated_Event_Count", "52"}} << 70;
        // Weight 1 with a limit of 70, as for the reallocated count.
        QTest::newRow("offline 71") << Rows{{"Reallocated_Sector_Ct", "0"}, {"Offline_Uncorrectable", "71"}} << 30;
        // 100 - 20 = 80, then 80 x 95 / 100 = 76: the second loss is a share of what remains, not
        // of the full 100.
        QTest::newRow("offline 5 after reallocated 20")
            << Rows{{"Reallocated_Sector_Ct", "20"}, {"Offline_Uncorrectable", "5"}} << 76;
        // No reallocated-sector attribute: the others scale full health, not zero.
        QTest::newRow("no reallocated attribute") << Rows{{"Temperature_Celsius", "30"}} << 100;
        QTest::newRow("no reallocated, pending 10") << Rows{{"Current_Pending_Sector", "10"}} << 94;
        // A table with no rows at all gives 0, unlike a table that merely lacks the reallocated
        // attribute.
        QTest::newRow("empty table") << Rows{} << 0;
        // Text that is no plain number must cost no health.
        QTest::newRow("raw not a number") << Rows{{"Reallocated_Sector_Ct", "12h+34m"}} << 100;
        QTest::newRow("raw beyond 32 bits") << Rows{{"Reallocated_Sector_Ct", "4294967296"}} << 100;
        // Subtracting a negative count would push health above 100.
        QTest::newRow("negative raw bounded") << Rows{{"Reallocated_Sector_Ct", "-2147483648"}} << 100;
        // Seek_Error_Rate raws above 0xFFFF pack the error count above the lowest 32 bits.
        QTest::newRow("seek raw 0") << Rows{{"Reallocated_Sector_Ct", "0"}, {"Seek_Error_Rate", "0"}} << 100;
        // 65535 is 0xFFFF, the last value taken as a plain count: x is far above 20, so the loss
        // is 20.
        QTest::newRow("seek raw 65535 unpacked") << Rows{{"Reallocated_Sector_Ct", "0"}, {"Seek_Error_Rate", "65535"}}
                                                 << 80;
        // The value is above 0xFFFF but fits in 32 bits, so the error count above them is 0.
        QTest::newRow("seek packed, no errors") << Rows{{"Reallocated_Sector_Ct", "0"}, {"Seek_Error_Rate", "95657572"}}
                                                << 100;
        QTest::newRow("seek packed 5849609") << Rows{{"Reallocated_Sector_Ct", "0"}, {"Seek_Error_Rate", "5849609"}}
                                             << 100;
        // 21531636184 >> 32 = 5 errors: x = 2.5, 97.5 rounds to 98.
        QTest::newRow("seek packed, 5 errors")
            << Rows{{"Reallocated_Sector_Ct", "0"}, {"Seek_Error_Rate", "21531636184"}} << 98;
        // 0x3000000000 >> 32 = 48 errors: x = 24 > 20.
        QTest::newRow("seek packed, 48 errors")
            << Rows{{"Reallocated_Sector_Ct", "0"}, {"Seek_Error_Rate", "206158430208"}} << 80;
        QTest::newRow("first match only") << Rows{{"Reallocated_Sector_Ct", "0"}, {"Reallocated_Event_Count", "0"}}
                                          << 100;
    }
    void ataWeighting() {
        QFETCH(Rows, rows);
        QFETCH(int, health);
        // Passed, with a matching verdict, so that the formula decides and not the verdict.
        SetReport(false, true, SmartVerdict::Passed, rows);
        QCOMPARE(CurrentDiskHealth(), health);
    }

    // Health is 100 minus the percentage used, held at 0 or above: 12 used gives 88, and 255 used
    // gives 0 instead of -155.
    void nvmePercentageUsed_data() {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<int>("health");
        // The one step outside the subtraction: 1% used gives 100, not 99.
        QTest::newRow("1 counts as new") << Rows{{"Percentage Used", "1%"}} << 100;
        QTest::newRow("0") << Rows{{"Percentage Used", "0%"}} << 100;
        QTest::newRow("3") << Rows{{"Percentage Used", "3%"}} << 97;
        // Blanks before the number and before the percent sign do not disturb it.
        QTest::newRow("blanks") << Rows{{"Percentage Used", " 12 %"}} << 88;
        QTest::newRow("worn past 100 bounded") << Rows{{"Percentage Used", "255%"}} << 0;
        // A missing entry gives 0, whereas an entry that cannot be read, as in the next row, gives
        // 100.
        QTest::newRow("no entry") << Rows{{"Available Spare", "100%"}} << 0;
        QTest::newRow("not a number") << Rows{{"Percentage Used", "n/a"}} << 100;
    }
    void nvmePercentageUsed() {
        QFETCH(Rows, rows);
        QFETCH(int, health);
        SetReport(true, true, SmartVerdict::Passed, rows);
        QCOMPARE(CurrentDiskHealth(), health);
    }

    void verdictDecidesBeforeFormula() {
        // Not passed and no verdict: nothing to judge by, full health.
        SetReport(false, false, SmartVerdict::None, {{"Reallocated_Sector_Ct", "80"}});
        // The formula would give 30 for 80 reallocated sectors, so 100 shows that it was not used.
        QCOMPARE(CurrentDiskHealth(), 100);
        QCOMPARE(CurrentDiskPerformance(), 100);
        // A FAILED verdict is 0 even when the page has marked the report passed (a temperature was read).
        SetReport(false, true, SmartVerdict::Failed, {{"Reallocated_Sector_Ct", "0"}});
        QCOMPARE(CurrentDiskHealth(), 0);
        SetReport(true, false, SmartVerdict::Failed, {{"Percentage Used", "0%"}});
        // 0% used would mean full health; the verdict overrules it for NVMe as well.
        QCOMPARE(CurrentDiskHealth(), 0);
    }

    // 50 is given to a passed ATA report whose version text names ATA1 or ATA2 and no later
    // standard. The remaining rows each break one of these conditions and get 100.
    void performanceByAtaVersion_data() {
        QTest::addColumn<bool>("nvme");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("performance");
        QTest::newRow("ATA8") << false << true << "ATA8-ACS T13/1699-D revision 4" << 100;
        QTest::newRow("ATA2 only") << false << true << "ATA/ATAPI-2" << 100;  // "ATA/ATAPI-2" names no "ATA2"
        QTest::newRow("ATA2") << false << true << "ATA2 T13" << 50;
        QTest::newRow("ATA1") << false << true << "ATA1" << 50;
        // A later standard in the same text outweighs the old one.
        QTest::newRow("ATA2 and ATA5") << false << true << "ATA2, ATA5" << 100;
        QTest::newRow("ACS") << false << true << "ACS-3" << 100;
        QTest::newRow("not passed") << false << false << "ATA1" << 100;
        QTest::newRow("NVMe") << true << true << "ATA1" << 100;
    }
    // This function takes its input as arguments, so no globals need setting.
    void performanceByAtaVersion() {
        QFETCH(bool, nvme);
        QFETCH(bool, passed);
        QFETCH(QString, version);
        QFETCH(int, performance);
        QCOMPARE(DiskPerformance(nvme, passed, version), performance);
    }

    void temperature() {
        SetReport(true, true, SmartVerdict::Passed, {{"Temperature", "36 Celsius"}, {"Temperature Sensor 1", "41 Celsius"}});
        // The number is taken from "36 Celsius", and the separate sensor's 41 does not replace it.
        QCOMPARE(GetCurrentTemperature(), 36);
        SetReport(false, false, SmartVerdict::None, {{"Temperature_Celsius", "36"}});
        // The temperature is read even when the report has neither passed nor a verdict.
        QCOMPARE(GetCurrentTemperature(), 36);
        // The airflow attribute comes first in the table and wins.
        SetReport(false, true, SmartVerdict::Passed, {{"Airflow_Temperature_Cel", "31"}, {"Temperature_Celsius", "36"}});
        QCOMPARE(GetCurrentTemperature(), 31);
        SetReport(false, true, SmartVerdict::Passed, {{"Reallocated_Sector_Ct", "0"}});
        // 0 stands for no temperature in the table.
        QCOMPARE(GetCurrentTemperature(), 0);
        // Temperature attributes under other names: ID 194 first, else 190, wherever they stand.
        SetReport(false, true, SmartVerdict::Passed,
                  {{"Temperature_Case", "30", 190}, {"Temperature_Internal", "32", 194}});
        // 194 wins although it stands second; 190 counts when there is no 194, as in the next
        // case.
        QCOMPARE(GetCurrentTemperature(), 32);
        SetReport(false, true, SmartVerdict::Passed, {{"Reallocated_Sector_Ct", "0", 5}, {"Temperature_Case", "30", 190}});
        QCOMPARE(GetCurrentTemperature(), 30);
        // A named temperature attribute keeps precedence over the IDs.
        SetReport(false, true, SmartVerdict::Passed,
                  {{"Temperature_Internal", "50", 194}, {"Airflow_Temperature_Cel", "31", 190}});
        // The name decides before the ID does, even though the row with ID 194 comes first and
        // would give 50.
        QCOMPARE(GetCurrentTemperature(), 31);
        // Only the list of the report's kind counts.
        SetAtaRows({{"Temperature_Celsius", "50"}});
        SetReport(true, true, SmartVerdict::Passed, {{"Percentage Used", "0%"}});
        // The 50 left in the ATA list must not show up for an NVMe report.
        QCOMPARE(GetCurrentTemperature(), 0);
    }

    // The reports run one after another on the same globals, so the table's order matters too:
    // report-018 has no rows and follows a failed disk at 30 degrees, and anything left over from
    // that one would change its 100 and 0.
    void realDisks() {
        for (const RealReport& r : RealReports()) {
            SetReport(r.nvme, r.passed, r.verdict, r.rows, QString::fromLatin1(r.ataVersion));
            QVERIFY2(CurrentDiskHealth() == r.health, r.file);
            QVERIFY2(CurrentDiskPerformance() == r.performance, r.file);
            QVERIFY2(GetCurrentTemperature() == r.temperature, r.file);
        }
    }

    void realDisksThroughParser() {
        const QString dir = QStringLiteral(VK_FIXTURES_DIR);
        if (!QFileInfo(dir).isDir()) QSKIP("the real smartctl reports are not here");
        QLoggingCategory::setFilterRules(QStringLiteral("vk.smart.debug=false"));  // the parser echoes each line
        QTemporaryDir scratch;
        for (const RealReport& r : RealReports()) {
            // The parser works on a copy, which keeps the stored reports as they are.
            const QString copy = scratch.filePath(QString::fromLatin1(r.file));
            QVERIFY(QFile::copy(dir + '/' + QString::fromLatin1(r.file), copy));
            // The kind of report is settled before the rows are parsed, and anew for each file,
            // since both results live in globals.
            DetectNvmeReport(copy);
            ParseSmartReport(copy);
            // Same numbers as with the hand-made rows, so a difference here points to the parser
            // and not to the formula.
            QVERIFY2(CurrentDiskHealth() == r.health, r.file);
            QVERIFY2(CurrentDiskPerformance() == r.performance, r.file);
            QVERIFY2(GetCurrentTemperature() == r.temperature, r.file);
        }
    }

    // The demo's worn disk, a report in the tool's own format, by hand: reallocated 184 > 70 gives 30;
    // seek raw 71620553 is packed with 0 errors: 30; spin retries 0: 30; pending 24 x 0.6 = 14.4,
    // truncated 14: (100 - 14.4) x 30 / 100 = 25.68; offline 8: 92 x 25.68 / 100 = 23.6, health 24.
    // The airflow attribute (36) stands before the Celsius one.
    void wornDiskThroughParser() {
        QLoggingCategory::setFilterRules(QStringLiteral("vk.smart.debug=false"));
        QTemporaryDir scratch;
        const QString copy = scratch.filePath(QStringLiteral("worn.txt"));
        // This report belongs to the source tree, so its absence fails the case instead of
        // skipping it.
        QVERIFY(QFile::copy(QStringLiteral(VK_SOURCE_DIR "/demo/machine/reports/disk1-a.txt"), copy));
        DetectNvmeReport(copy);
        ParseSmartReport(copy);
        // Both must hold for the weighting to apply; otherwise the verdict or the NVMe formula
        // would decide the health below.
        QVERIFY(SmartPassed && !gApp.IsNvmeDisk);
        QCOMPARE(CurrentDiskHealth(), 24);
        QCOMPARE(CurrentDiskPerformance(), 100);
        QCOMPARE(GetCurrentTemperature(), 36);
    }
};

QTEST_GUILESS_MAIN(HealthTest)
#include "tst_health.moc"
