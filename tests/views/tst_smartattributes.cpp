// The attribute tree's rows: display names, the OK/FAILED rule, NVMe values, the temperature unit
// and the raw-value colour, on small lists and on real reports.
#include "app/GlobalApp.h"
#include "disk/SmartReportParser.h"
#include "disk/SmartctlRuns.h"
#include "tests/support/ProgramLanguage.h"
#include "tests/support/ReportLists.h"
#include "views/SmartAttributes.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Parses a copy in a scratch folder, so the fixture itself is not touched. The folder is deleted
// on return; what remains is the global state that the tests read afterwards, gApp.IsNvmeDisk and
// the attribute lists. Detection runs before parsing, in that order.
void ParseFixture(const QString& file) {
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(file);
    // On failure QVERIFY records the error and returns from this helper, not from the test that
    // called it.
    QVERIFY(QFile::copy(QStringLiteral(VK_FIXTURES_DIR "/") + file, copy));
    DetectNvmeReport(copy);
    ParseSmartReport(copy);
}

}  // namespace

// listRows() and realReports() work on global attribute lists. Each fills the list it needs before
// reading it, so the tests do not depend on their order.
class SmartAttributesTest : public QObject {
    Q_OBJECT
private slots:
    // Two rules share this table. ID 194 goes by its raw value, with 49 still OK and 50 FAILED;
    // the other IDs need a value above the threshold.
    void status_data() {
        QTest::addColumn<uint>("id");
        QTest::addColumn<uint>("value");
        QTest::addColumn<uint>("threshold");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<bool>("ok");
        QTest::newRow("194 raw 49") << 194u << 36u << 0u << "49" << true;
        QTest::newRow("194 raw 50") << 194u << 100u << 0u << "50" << false;
        QTest::newRow("194 raw 65") << 194u << 100u << 0u << "65" << false;
        // A value of 0 under a threshold of 100 would fail for another ID. Here neither number
        // counts, and a raw text that is no number does not raise a failure.
        QTest::newRow("194 raw not a number") << 194u << 0u << 100u << "n/a" << true;
        // Equality already fails: the value has to be greater than the threshold.
        QTest::newRow("value equals threshold") << 5u << 100u << 100u << "0" << false;
        QTest::newRow("threshold 0") << 5u << 100u << 0u << "0" << true;
        // Read as signed, 0xFFFFFFFF would be -1 and 200 would pass; as unsigned it is far above
        // 200.
        QTest::newRow("compared unsigned") << 5u << 200u << 0xFFFFFFFFu << "0" << false;
    }
    // Checks the rule on its own and again through the finished row, whose third cell has to show
    // the same verdict in words.
    void status() {
        QFETCH(uint, id);
        QFETCH(uint, value);
        QFETCH(uint, threshold);
        QFETCH(QString, raw);
        QFETCH(bool, ok);
        QCOMPARE(AttributeOk(id, value, threshold, raw), ok);
        QCOMPARE(AtaAttributeRow(AtaRecord(id, "X", value, value, threshold, raw.toUtf8().constData()), QString()).Cells[2],
                 ok ? QStringLiteral("OK") : QStringLiteral("FAILED"));
    }

    // Unknown_Attribute rows are named by their ID: 170 and 174 have a name, 175 has none and
    // keeps the reported text with a blank for the underscore.
    void ataNames_data() {
        QTest::addColumn<QString>("reported");
        QTest::addColumn<uint>("id");
        QTest::addColumn<QString>("display");
        QTest::newRow("170") << "Unknown_Attribute" << 170u << "Available Reserved Space";
        QTest::newRow("175") << "Unknown_Attribute" << 175u << "Unknown Attribute";
        QTest::newRow("174") << "Unknown_Attribute" << 174u << "Unexpected power loss count";
        // The blank at the end belongs to the expected name, so trimming the display name would
        // break this row.
        QTest::newRow("trailing blank") << "End-to-End_Error" << 184u << "End-to-End Error ";
        QTest::newRow("Ct spelling") << "Reallocated_Sector_Ct" << 5u << "Reallocated Sector Count";
        QTest::newRow("temperature") << "Temperature_Celsius" << 194u << "Temperature";
        // The reported name lacks "Count"; the display name adds it. That addition also matters
        // for the colour, which looks for "Sector Count" in the displayed name.
        QTest::newRow("pending") << "Current_Pending_Sector" << 197u << "Current Pending Sector Count";
        QTest::newRow("unmatched keeps blanks") << "Power_On_Minutes" << 9u << "Power On Minutes";
    }
    void ataNames() {
        QFETCH(QString, reported);
        QFETCH(uint, id);
        QFETCH(QString, display);
        QCOMPARE(AtaDisplayName(reported, id), display);
    }

    // Names that contain "Temperature" shrink to that one word; the others pass unchanged. Several
    // records can thus show the same name, which is why a row also carries the reported one.
    void nvmeNames() {
        QCOMPARE(NvmeDisplayName(QStringLiteral("Available Spare Threshold")), QStringLiteral("Available Spare Threshold"));
        QCOMPARE(NvmeDisplayName(QStringLiteral("Available Spare")), QStringLiteral("Available Spare"));
        QCOMPARE(NvmeDisplayName(QStringLiteral("Temperature Sensor 1")), QStringLiteral("Temperature"));
        QCOMPARE(NvmeDisplayName(QStringLiteral("Warning  Comp. Temperature Time")), QStringLiteral("Temperature"));
        QCOMPARE(NvmeDisplayName(QStringLiteral("Power Cycles")), QStringLiteral("Power Cycles"));
        QCOMPARE(NvmeDisplayName(QStringLiteral("Namespace 1 Size")), QStringLiteral("Namespace 1 Size"));
    }

    // Cell is what the tree shows, history what is recorded. They differ in the Fahrenheit rows
    // alone, since the history stays in Celsius whatever unit is shown.
    void nvmeValues_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("history");
        QTest::newRow("0x00") << "Critical Warning" << "0x00" << "C" << "0" << "0";
        // The size in brackets is cut off and the thousands comma removed, leaving 1234.
        QTest::newRow("units with size") << "Data Units Read" << "1,234 [632 GB]" << "C" << "1234" << "1234";
        QTest::newRow("percent") << "Available Spare" << "100%" << "C" << "100" << "100";
        QTest::newRow("thousands") << "Host Read Commands" << "1,234" << "C" << "1234" << "1234";
        QTest::newRow("blanks trimmed") << "Unsafe Shutdowns" << "  12  " << "" << "12" << "12";
        QTest::newRow("temperature C") << "Temperature" << "36 Celsius" << "C" << "36" << "36";
        // Whole-number conversion, rounded down: 36 * 9 / 5 + 32 = 96.8 becomes 96.
        QTest::newRow("temperature F") << "Temperature" << "36 Celsius" << "F" << "96" << "36";
        QTest::newRow("temperature, no unit") << "Temperature Sensor 1" << "36 Celsius" << "" << "36" << "36";
        // The conversion goes by the name, so this 0 is shown as 0 * 9 / 5 + 32 = 32, while the
        // history keeps 0.
        QTest::newRow("temperature time F") << "Warning  Comp. Temperature Time" << "0" << "F" << "32" << "0";
    }
    void nvmeValues() {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, unit);
        QFETCH(QString, cell);
        QFETCH(QString, history);
        // Starting from zeroed arrays and copying at most size - 1 bytes leaves a terminating zero
        // even when a text fills the whole field, because strncpy adds none in that case.
        NvmeHealthRecord r{};
        std::strncpy(r.Name, name.toUtf8().constData(), sizeof r.Name - 1);
        std::strncpy(r.Value, value.toUtf8().constData(), sizeof r.Value - 1);
        const AttributeRow row = NvmeAttributeRow(4, r, unit);
        // The last cell holds the reported name, not the shortened one, and equals the history
        // key.
        QCOMPARE(row.Cells, QStringList({"4", NvmeDisplayName(name), cell, name}));
        QCOMPARE(row.HistoryKey, name);
        QCOMPARE(row.HistoryValue, history);
    }

    // ID 194 in Fahrenheit: every number converted, the history keeps the Celsius raw value.
    void ataTemperatureRow() {
        // 36, 40 and the threshold 0 become 96, 104 and 32. The status must still be judged on the
        // Celsius raw value: 36 is below 50, whereas the converted 96 would give FAILED.
        AttributeRow row = AtaAttributeRow(AtaRecord(194, "Temperature_Celsius", 36, 40, 0, "36"), QStringLiteral("F"));
        QCOMPARE(row.Cells, QStringList({"194", "Temperature", "OK", "96", "104", "32", "96", "Temperature Celsius"}));
        QCOMPARE(row.HistoryValue, QStringLiteral("36"));
        row = AtaAttributeRow(AtaRecord(194, "Temperature_Celsius", 36, 40, 0, "36"), QStringLiteral("C"));
        QCOMPARE(row.Cells.mid(3, 4), QStringList({"36", "40", "0", "36"}));
        // Other IDs are never converted.
        row = AtaAttributeRow(AtaRecord(190, "Airflow_Temperature_Cel", 64, 51, 45, "36"), QStringLiteral("F"));
        QCOMPARE(row.Cells.mid(3, 4), QStringList({"64", "51", "45", "36"}));
    }

    // Red raw values follow the translated name: a translation without "Sector Count" stays black.
    void rawColour() {
        // Red needs both a name with "Sector Count" and a raw value other than 0: 0 and 8 differ
        // for ID 5, and a 3 under Power_On_Hours stays black.
        QCOMPARE(AtaAttributeRow(AtaRecord(5, "Reallocated_Sector_Ct", 100, 100, 10, "0"), {}).RawColour, kTreeTextColour);
        QCOMPARE(AtaAttributeRow(AtaRecord(5, "Reallocated_Sector_Ct", 100, 100, 10, "8"), {}).RawColour, kTreeRedColour);
        QCOMPARE(AtaAttributeRow(AtaRecord(197, "Current_Pending_Sector", 100, 100, 0, "3"), {}).RawColour, kTreeRedColour);
        QCOMPARE(AtaAttributeRow(AtaRecord(9, "Power_On_Hours", 90, 90, 0, "3"), {}).RawColour, kTreeTextColour);
        QVERIFY(!RawValueIsRed(QStringLiteral("Reallocated Sector Count"), QStringLiteral("x")));
        // Declared outside the block so that the checks below run after the German language object
        // is gone. The row keeps the name and colour it was built with.
        AttributeRow row;
        {
            const ScopedProgramLanguage german("DE");
            QVERIFY(german.IsLoaded());
            row = AtaAttributeRow(AtaRecord(5, "Reallocated_Sector_Ct", 100, 100, 10, "8"), {});
        }
        // Shows first that the name really was translated, because the colour check after it
        // depends on that.
        QVERIFY(row.Cells[1] != QLatin1String("Reallocated Sector Count"));
        QCOMPARE(row.RawColour, kTreeTextColour);
    }

    // Rows reported as Unknown_Attribute share one history key.
    void listRows() {
        SetAtaRows({{"Unknown_Attribute", "1", 170}, {"Unknown_Attribute", "2", 175}, {"Unknown_Attribute", "3", 174}});
        QVector<AttributeRow> rows = AttributeRows(false, AtaAttributeList.First, nullptr, {});
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].Cells[1], QStringLiteral("Available Reserved Space"));
        QCOMPARE(rows[1].Cells[1], QStringLiteral("Unknown Attribute"));
        QCOMPARE(rows[2].Cells[1], QStringLiteral("Unexpected power loss count"));
        for (const AttributeRow& row : rows) QCOMPARE(row.HistoryKey, QStringLiteral("Unknown Attribute"));

        // NVMe records have no ID, so the rows are numbered by position from 0: twenty equal
        // records end at 19. Equal names must not be merged.
        std::vector<ReportRow> entries(20, ReportRow{"Power Cycles", "7"});
        SetNvmeRows(entries);
        rows = AttributeRows(true, nullptr, NvmeHealthList.First, {});
        QCOMPARE(rows.size(), 20);
        QCOMPARE(rows.first().Cells[0], QStringLiteral("0"));
        QCOMPARE(rows.last().Cells[0], QStringLiteral("19"));
        QCOMPARE(rows.last().Cells.size(), HistoryKeyColumn(true) + 1);
        QCOMPARE(TreeHeaderTexts(kNvmeTreeColumns, 3), QStringList({"     ID", "Attribute Name", "Values"}));
        QCOMPARE(TreeHeaderTexts(kAtaTreeColumns, 12).size(), 12);
    }

    // Real reports through the parser: every row has its cells, and the known rows read right.
    void realReports() {
        // Without the fixtures folder the test is skipped, not failed.
        if (!QFileInfo(QStringLiteral(VK_FIXTURES_DIR)).isDir()) QSKIP("the real smartctl reports are not here");
        QLoggingCategory::setFilterRules(QStringLiteral("vk.smart.debug=false"));
        ParseFixture(QStringLiteral("report-006.txt"));
        QVERIFY(!gApp.IsNvmeDisk);
        QVector<AttributeRow> rows = AttributeRows(false, AtaAttributeList.First, nullptr, QStringLiteral("F"));
        QVERIFY(rows.size() > 10);
        // Guards the checks inside the loop, which would pass unnoticed if the report had no row
        // for ID 194.
        bool sawTemperature = false;
        for (const AttributeRow& row : rows) {
            QCOMPARE(row.Cells.size(), HistoryKeyColumn(false) + 1);
            if (row.Cells[0] == QLatin1String("194")) {
                sawTemperature = true;
                QCOMPARE(row.Cells[6], QStringLiteral("78"));  // 26 degrees
                QCOMPARE(row.HistoryValue, QStringLiteral("26"));
                QCOMPARE(row.Cells[2], QStringLiteral("OK"));
            }
        }
        QVERIFY(sawTemperature);

        // Follows an ATA report on purpose of the order: the flag that was false above must now be
        // true, so detection has to set it anew for each report.
        ParseFixture(QStringLiteral("report-034.txt"));
        QVERIFY(gApp.IsNvmeDisk);
        rows = AttributeRows(true, nullptr, NvmeHealthList.First, QStringLiteral("C"));
        QVERIFY(rows.size() > 10);
        for (const AttributeRow& row : rows) {
            QCOMPARE(row.Cells.size(), HistoryKeyColumn(true) + 1);
            // Every cleaned value of a real report is a plain number.
            bool ok = false;
            // toLongLong refuses commas, percent signs and unit words, so a leftover of any of
            // them turns ok false.
            row.HistoryValue.toLongLong(&ok);
            QVERIFY2(ok, qPrintable(row.HistoryKey + " = " + row.HistoryValue));
        }
        QCOMPARE(rows[1].Cells[1], QStringLiteral("Temperature"));
        QCOMPARE(rows[1].Cells[2], QStringLiteral("54"));
    }
};

QTEST_GUILESS_MAIN(SmartAttributesTest)
#include "tst_smartattributes.moc"
