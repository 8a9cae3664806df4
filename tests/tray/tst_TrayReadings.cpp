// The tray's readings of tool output, its display factor and image sets, as tables.
#include "tray/QTrayMonitorClass.h"
#include "tray/TrayReport.h"
#include "tray/TrayStart.h"

#include <QtTest>

// Each function tested here gets its input as arguments, so the tests need no described machine
// and no files, and their order does not matter.
class TrayReadingsTest : public QObject {
    Q_OBJECT
private slots:
    // "text" is what the function returns and "read" what it writes to its flag: whether a
    // verdict, PASSED or FAILED, came before the point where the search ended.
    void temperatureField_data() {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("read");
        // An attribute row has ten fields or more, and the tenth, the raw value, is taken: 33, not
        // the normalised 067 and not the range in brackets.
        QTest::newRow("ATA raw column, PASSED before it")
            << "SMART overall-health self-assessment test result: PASSED\n"
               "194 Temperature_Celsius     0x0022   067   055   000    Old_age   Always       -       33 (Min/Max 18/45)"
            << "33" << true;
        // With two or three fields the second one is the temperature, here 38.
        QTest::newRow("NVMe three fields") << "PASSED\nTemperature: 38 Celsius\nPercentage Used: 3%" << "38" << true;
        QTest::newRow("two fields") << "Temperature: 41" << "41" << false;
        // Five fields fit neither shape, so the line comes back whole; as it is no number, a
        // caller finds no temperature in it.
        QTest::newRow("four to nine fields: the whole line")
            << "PASSED\nCurrent Drive Temperature: 30 C" << "Current Drive Temperature: 30 C" << true;
        QTest::newRow("one field: the whole line") << "Temperature" << "Temperature" << false;
        // Without a temperature line the search runs to the end and returns the last line it saw.
        QTest::newRow("no line: the last line read") << "PASSED\nnothing here" << "nothing here" << true;
        // The search stops at the temperature line, so a verdict below it leaves the flag false
        // although the text is found.
        QTest::newRow("PASSED after the line is not seen")
            << "Temperature: 40 Celsius\nSMART overall-health self-assessment test result: PASSED" << "40" << false;
        QTest::newRow("a FAILED verdict counts as read")
            << "SMART overall-health self-assessment test result: FAILED!\nTemperature: 44 Celsius" << "44" << true;
        // FAILED counts only in the line of the overall verdict, not in that of a self-test.
        QTest::newRow("FAILED elsewhere does not") << "Self-test FAILED\nTemperature: 44 Celsius" << "44" << false;
        QTest::newRow("empty report") << "" << "" << false;
    }
    void temperatureField() {
        QFETCH(QString, report);
        QFETCH(QString, text);
        QFETCH(bool, read);
        // Starts as the opposite of what is expected, so a function that never writes the flag
        // fails the row.
        bool passed = !read;
        // Splitting an empty string gives a list with one empty entry; a report without lines
        // needs a list that is really empty.
        const QStringList lines = report.isEmpty() ? QStringList() : report.split('\n');
        QCOMPARE(tray::TemperatureField(lines, &passed), text);
        QCOMPARE(passed, read);
    }

    void shownTemperatures_data() {
        QTest::addColumn<int>("celsius");
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("iconName");
        QTest::newRow("40 C") << 40 << false << QString::fromUtf8("40°") << "NormalTemp";
        QTest::newRow("40 F") << 40 << true << QString::fromUtf8("104°") << "NormalTemp";
        // -1 x 9 / 5 is -1.8, cut towards zero to -1, and with 32 added gives 31; rounding would
        // give 30.
        QTest::newRow("-1 F") << -1 << true << QString::fromUtf8("31°") << "NormalTemp";
        // The middle picture covers 50 to 65, both ends included.
        QTest::newRow("50") << 50 << false << QString::fromUtf8("50°") << "AverageTemp";
        QTest::newRow("65") << 65 << false << QString::fromUtf8("65°") << "AverageTemp";
        // 66 x 9 / 5 = 118.8 is cut to 118, giving 150. The picture is chosen by the Celsius value
        // whatever unit is shown.
        QTest::newRow("66 F") << 66 << true << QString::fromUtf8("150°") << "HighTemp";
        // 0 stands for no reading, so a disk at exactly 0 C shows "--" as well.
        QTest::newRow("no reading") << 0 << false << "--" << "NormalTemp";
        QTest::newRow("no reading, F: not 32") << 0 << true << "--" << "NormalTemp";
    }
    void shownTemperatures() {
        QFETCH(int, celsius);
        QFETCH(bool, fahrenheit);
        QFETCH(QString, icon);
        QFETCH(QString, iconName);
        QCOMPARE(tray::IconTemperatureText(celsius, fahrenheit), icon);
        QCOMPARE(tray::TemperatureIconName(celsius), iconName);
    }

    // Both kinds share their limits: good from 80, average from 40 to 79, bad below 40, which is
    // also where the health warning starts.
    void percentIcons() {
        const struct { int percent; const char* health; const char* performance; } rows[] = {
            {100, "GoodHealth", "GoodPerformance"},     {80, "GoodHealth", "GoodPerformance"},
            {79, "AverageHealth", "AveragePerformance"}, {50, "AverageHealth", "AveragePerformance"},
            {40, "AverageHealth", "AveragePerformance"}, {39, "BadHealth", "BadPerformance"},
            {0, "BadHealth", "BadPerformance"}};
        for (const auto& r : rows) {
            QCOMPARE(tray::HealthIconName(r.percent), QString(r.health));
            QCOMPARE(tray::PerformanceIconName(r.percent), QString(r.performance));
        }
    }

    // Only a single digit from 0 to 8 gives a device. The name goes into the smartctl call, so
    // anything else, even a leading blank, gives an empty name instead of a partly read number.
    void deviceNames() {
        const struct { const char* index; const char* device; } rows[] = {
            {"0", "sda"}, {"8", "sdi"}, {"9", ""}, {"", ""}, {" 1", ""}, {"1;reboot", ""}, {"-1", ""}};
        for (const auto& r : rows) QCOMPARE(tray::DeviceName(r.index), QString(r.device));
    }

    void driveLetters_data() {
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("letters");
        // The heading also starts with "Volume", so its "Ltr" column must not be taken for a drive
        // letter.
        const QString header = "  Volume ###  Ltr  Label        Fs     Type        Size     Status     Info\n"
                               "  ----------  ---  -----------  -----  ----------  -------  ---------  --------\n";
        // In the third line the next word is "ext4"; a volume without a letter has to be left out,
        // not listed under its file system.
        QTest::newRow("D and E, an unlettered third")
            << header + "  Volume 2     D   Data         NTFS   Partition   1024 GB  Healthy\n"
                        "  Volume 3     E   Archive      FAT32  Partition    500 GB  Healthy\n"
                        "  Volume 4                      ext4   Partition    339 GB  Healthy\n"
            << "D: ,E: ";
        // A line that ends after the number has no field for a letter and must not be read past
        // its end.
        QTest::newRow("a Volume line of one part") << header + "  Volume 5\n" << "";
        QTest::newRow("no volumes") << QString("Disk 1 is now the selected disk.\n") << "";
    }
    void driveLetters() {
        QFETCH(QString, detail);
        QFETCH(QString, letters);
        // The detail ends in a line feed, so the list closes with an empty line that has to be
        // passed over.
        QCOMPARE(tray::DriveLetters(detail.split('\n')), letters);
    }

    void modelsAndCloneArgument() {
        // The index is dropped, and the run of blanks at the end shrinks to one, which the model
        // keeps.
        QCOMPARE(tray::ModelOfLine("1      Torvane HD2000 ATA Device   ", "1"), QString("Torvane HD2000 ATA Device "));
        // A line that belongs to another disk gives an empty model.
        QCOMPARE(tray::ModelOfLine("0      Halvard SSD S512", "1"), QString());
        // All blanks go, so that the program started with it receives one word.
        QCOMPARE(tray::CloneDiskArgument("Torvane HD2000 ATA "), QString("CloneDisk####TorvaneHD2000ATA"));
        QCOMPARE(tray::CloneDiskArgument(""), QString("CloneDisk####"));
    }

    void displayFactor_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("resize");
        QTest::addColumn<float>("factor");
        QTest::addColumn<QString>("set");
        QTest::newRow("96") << 96 << true << 1.0f << "96";
        // 110 / 96 is about 1.15 and rises to the next step, 1.25; likewise 130 / 96, about 1.35,
        // rises to 1.5.
        QTest::newRow("110 rises to 1.25") << 110 << true << 1.25f << "120";
        QTest::newRow("120") << 120 << true << 1.25f << "120";
        QTest::newRow("130 rises to 1.5") << 130 << true << 1.5f << "144";
        QTest::newRow("144") << 144 << true << 1.5f << "144";
        // 192 / 96 = 2 is kept as the factor, but the largest image set is 144, so that one serves
        // here too.
        QTest::newRow("192") << 192 << true << 2.0f << "144";
        // 72 / 96 = 0.75 is not raised to 1, and no image set belongs to it.
        QTest::newRow("72: no set") << 72 << true << 0.75f << "";
        // Without the setting the resolution is ignored, and the factor stays at 1.
        QTest::newRow("144 without ResizeAppforDPI") << 144 << false << 1.0f << "96";
    }
    void displayFactor() {
        QFETCH(int, dpi);
        QFETCH(bool, resize);
        QFETCH(float, factor);
        QFETCH(QString, set);
        QCOMPARE(tray::TrayDisplayFactorFor(dpi, resize), factor);
        QCOMPARE(tray::TrayImageSet(factor), set);
    }

    // The match is exact, case included; any other argument gives an empty task name.
    void taskName() {
        QCOMPARE(tray::TaskNameFor("Schedular"), QString("Schedular"));
        QCOMPARE(tray::TaskNameFor("schedular"), QString());
        QCOMPARE(tray::TaskNameFor(""), QString());
    }
};

QTEST_GUILESS_MAIN(TrayReadingsTest)
#include "tst_TrayReadings.moc"
