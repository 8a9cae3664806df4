// The attribute graph from history files planted in a temporary folder: the one-day cross, the
// several-days line and its axis rules, the temperature unit, day labels and the chart itself.
#include "disk/SmartReport.h"
#include "disk/SmartReportParser.h"
#include "disk/SmartctlRuns.h"
#include "tests/support/ProgramLanguage.h"
#include "views/AttributeGraph.h"
#include "views/SmartAttributes.h"
#include "views/SmartHistory.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <QtTest>

using namespace QtCharts;
using Values = QVector<qint64>;
// Records attribute values as history files in a temporary folder, reads them back as graph data
// and compares axis range, tick count, points and day labels. Plant writes one day per value and
// returns the file paths, from which ReadAttributeGraph builds the data; the chart test skips the
// files and feeds BuildGraphData directly, then hands the result to BuildAttributeChart. The day
// files belong to a folder and a serial number, so recording and lookup must use the same pair.
// The metatype declaration lets the list type travel through a test data column.
Q_DECLARE_METATYPE(Values)

namespace {

// Recording and lookup both take this serial; with two different ones the planted days would not
// be found.
const QString kSerial = QStringLiteral("GRAPH-1");

// Records `values` for `key` on consecutive days from 1 December 2026.
HistoryFiles Plant(const QString& folder, const QString& key, const Values& values) {
    // The day of the month is 1 + i, so up to 31 values give valid dates.
    for (int i = 0; i < values.size(); ++i) {
        AttributeRow row;
        row.HistoryKey = key;
        row.HistoryValue = QString::number(values[i]);
        RecordSmartHistory(folder, kSerial, QDateTime(QDate(2026, 12, 1 + i), QTime(9, 0)), {row});
    }
    return HistoryFilesFor(folder, kSerial);
}

// Passed in place of the system date, so the results do not depend on the day the tests run. A
// one-day graph is labelled with this date, not with the recorded one: oneDayCross plants 1
// December and expects the label of 24 December.
const QDate kToday(2026, 12, 24);

}  // namespace

class AttributeGraphTest : public QObject {
    Q_OBJECT
private slots:
    void axes_data() {
        QTest::addColumn<bool>("nvme");
        QTest::addColumn<QString>("key");
        QTest::addColumn<Values>("values");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<qint64>("min");
        QTest::addColumn<qint64>("max");
        QTest::addColumn<int>("ticks");
        // A single value sits in the middle of its axis, one below to one above, with three ticks:
        // 42 gives 41, 42, 43.
        QTest::newRow("one day 42") << false << "Reallocated Sector Ct" << Values{42} << "C" << qint64(41) << qint64(43) << 3;
        // The value is divided by 1024 before the axis is laid around it: 2^30 becomes 2^20, and
        // the range is one to either side of that.
        QTest::newRow("one day LBAs 2^30")
            << false << "Total LBAs Written" << Values{1 << 30} << "C" << qint64((1 << 20) - 1) << qint64((1 << 20) + 1) << 3;
        QTest::newRow("one day 7-digit LBAs unscaled")
            << false << "Total LBAs Read" << Values{1234567} << "C" << qint64(1234566) << qint64(1234568) << 3;
        // The same key and value as the scaled row above, but the NVMe flag keeps the number
        // undivided.
        QTest::newRow("one day NVMe LBAs-like key unscaled")
            << true << "Total LBAs Written" << Values{1 << 30} << "C" << qint64((1 << 30) - 1) << qint64((1 << 30) + 1) << 3;
        // Two equal days would give an axis of zero height, so the range is widened by one on both
        // sides, as for a single day.
        QTest::newRow("same value 7") << false << "Reallocated Sector Ct" << Values{7, 7} << "C" << qint64(6) << qint64(8) << 3;
        // The axis starts one below the lowest count, 100 - 1 = 99, and ends at the highest, 103.
        QTest::newRow("power cycles") << false << "Power Cycle Count" << Values{100, 101, 103} << "C" << qint64(99)
                                      << qint64(103) << 3;
        // Here the axis starts at the lowest value itself; six ticks over 5000 to 5100 are 20
        // hours apart.
        QTest::newRow("power on hours") << false << "Power On Hours" << Values{5000, 5040, 5100} << "C" << qint64(5000)
                                        << qint64(5100) << 6;
        QTest::newRow("temperature C") << false << "Temperature Celsius" << Values{35, 38, 36} << "C" << qint64(0)
                                       << qint64(38) << 6;
        // The maximum is converted as well: 38 x 9 / 5 + 32 = 100.4, cut to 100. The minimum stays
        // 0 and is not turned into 32.
        QTest::newRow("temperature F") << false << "Temperature Celsius" << Values{35, 38, 36} << "F" << qint64(0)
                                       << qint64(100) << 6;
        // Five recorded days give five ticks; the highest value, 5, is not the last one, so the
        // range must come from the whole list.
        QTest::newRow("unknown attribute: one tick a day")
            << false << "Vendor Specific" << Values{1, 2, 3, 5, 4} << "C" << qint64(1) << qint64(5) << 5;
        QTest::newRow("large raw read errors from 0")
            << false << "Raw Read Error Rate" << Values{183062544, 183100000} << "C" << qint64(0) << qint64(183100000) << 6;
        // 41800000000 / 1024 = 40820312.5, cut to 40820312 by the integer division. The values
        // exceed 32 bits, which is why the lists hold qint64.
        QTest::newRow("large LBAs from 0, scaled")
            << false << "Total LBAs Written" << Values{41783562914, 41800000000} << "C" << qint64(0)
            << qint64(41800000000 / 1024) << 6;
        // The axis starts at 79412, 6 below the lowest count, and ends at the highest.
        QTest::newRow("load cycles") << false << "Load Cycle Count" << Values{79418, 79500} << "C" << qint64(79412)
                                     << qint64(79500) << 6;
        QTest::newRow("NVMe power cycles") << true << "Power Cycles" << Values{9, 11} << "C" << qint64(8) << qint64(11) << 3;
        // A tick count of 0 means that the data asks for no number of its own.
        QTest::newRow("NVMe other entry keeps default ticks")
            << true << "Thermal Temp. 1 Total Time" << Values{9141, 9200} << "C" << qint64(9141) << qint64(9200) << 0;
    }
    void axes() {
        QFETCH(bool, nvme);
        QFETCH(QString, key);
        QFETCH(Values, values);
        QFETCH(QString, unit);
        QFETCH(qint64, min);
        QFETCH(qint64, max);
        QFETCH(int, ticks);
        // A fresh folder for each row; all rows use the same serial, so a shared folder would mix
        // their histories.
        QTemporaryDir dir;
        const HistoryFiles files = Plant(dir.path(), key, values);
        const AttributeGraphData g = ReadAttributeGraph(files, nvme, key, unit, kToday);
        // The number of recorded days decides the layout, not whether the values differ: 7 on two
        // days is still SeveralDays.
        QCOMPARE(g.Kind, values.size() == 1 ? AttributeGraphData::Layout::OneDay : AttributeGraphData::Layout::SeveralDays);
        QCOMPARE(g.ValueAxis.Min, min);
        QCOMPARE(g.ValueAxis.Max, max);
        QCOMPARE(g.ValueAxis.TickCount, ticks);
        QCOMPARE(g.Categories.size(), values.size());
    }

    // The cross is centred at x 40 of a width of 80. Points runs from the value 42 down to 41,
    // Upper from 42 up to 43, and Level crosses the full width at 42. Together they span the
    // one-day axis of 41 to 43.
    void oneDayCross() {
        QTemporaryDir dir;
        const AttributeGraphData g = ReadAttributeGraph(Plant(dir.path(), "Seek Error Rate", {42}), false,
                                                        QStringLiteral("Seek Error Rate"), QStringLiteral("C"), kToday);
        QCOMPARE(g.Points, (QVector<QPointF>{{40, 42}, {40, 42}, {40, 41}}));
        QCOMPARE(g.Upper, (QVector<QPointF>{{40, 42}, {40, 43}}));
        QCOMPARE(g.Level, (QVector<QPointF>{{0, 42}, {80, 42}}));
        QCOMPARE(g.Categories, QStringList{kToday.toString(QStringLiteral("dd-MMM"))});
    }

    // Two days give three points: x advances by 10 a day and the last height is repeated at x 20,
    // so the line continues past the second day. 2048 is plotted as it is, while 10240000 is
    // divided by 1024 and plotted as 10000.
    void severalDaysLine() {
        QTemporaryDir dir;
        const QString key = QStringLiteral("Total LBAs Read");
        const AttributeGraphData g =
            ReadAttributeGraph(Plant(dir.path(), key, {2048, 10240000}), false, key, QStringLiteral("C"), kToday);
        // The point of a 7-digit day is scaled, the value list is not.
        QCOMPARE(g.Points, (QVector<QPointF>{{0, 2048}, {10, 10000}, {20, 10000}}));
        // Values keeps the recorded numbers, so code that needs the plotted height must take it
        // from Points.
        QCOMPARE(g.Values, (Values{2048, 10240000}));
        QCOMPARE(g.Categories, (QStringList{"01-Dec", "02-Dec"}));
    }

    // The unit is decided on the untranslated row key, so German converts as English does.
    void fahrenheitInGerman() {
        const ScopedProgramLanguage german("DE");
        // Stops here if the German texts did not load; otherwise the caption check below would
        // fail with a misleading message.
        QVERIFY(german.IsLoaded());
        QTemporaryDir dir;
        const QString key = QStringLiteral("Temperature Celsius");
        const AttributeGraphData g = ReadAttributeGraph(Plant(dir.path(), key, {35, 38, 36}), false, key,
                                                        QStringLiteral("F"), kToday);
        const QString caption = GraphCaption(AtaDisplayName(QStringLiteral("Temperature_Celsius"), 194));
        // 35 gives exactly 95; 38 gives 100.4 and 36 gives 96.8, both cut to whole degrees.
        QCOMPARE(g.Values, (Values{95, 100, 96}));
        QCOMPARE(caption, QStringLiteral("Diagramm : Temperatur"));
        // 0 degrees converts to 32 here, whereas the temperature text of the details page keeps 0
        // as 0.
        QCOMPARE(GraphTemperature(0, QStringLiteral("Temperature Sensor 1"), QStringLiteral("F")), qint64(32));
        // A key that is no temperature passes through unchanged, even with the unit F.
        QCOMPARE(GraphTemperature(40, QStringLiteral("Power On Hours"), QStringLiteral("F")), qint64(40));
    }

    void historyNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("number");
        QTest::newRow("plain") << "4662" << qint64(4662);
        QTest::newRow("negative") << "-3" << qint64(-3);
        // Separators are dropped when three digits follow each one, so 4.798.818 reads as 4798818.
        QTest::newRow("dot groups") << "4.798.818" << qint64(4798818);
        QTest::newRow("comma groups") << "1,234" << qint64(1234);
        // Two digits after the dot are no thousands group. The whole text then counts as 0, not as
        // 59 or 5925.
        QTest::newRow("not groups of three") << "59.25" << qint64(0);
        // No hexadecimal reading: 0x09 gives 0, not 9.
        QTest::newRow("hex") << "0x09" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
    }
    void historyNumbers() {
        QFETCH(QString, text);
        QFETCH(qint64, number);
        QCOMPARE(HistoryNumber(text), number);
    }

    // A real NVMe report printed with dotted thousands: recorded and graphed as its numbers.
    void realReportWithDottedThousands() {
        // QSKIP leaves the function at once, so nothing below runs without the report folder.
        if (!QFileInfo(QStringLiteral(VK_FIXTURES_DIR)).isDir()) QSKIP("the real smartctl reports are not here");
        QLoggingCategory::setFilterRules(QStringLiteral("vk.smart.debug=false"));
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("report.txt"));
        // Detection and parsing get a copy in the temporary folder, so the stored report stays as
        // it is whatever they do to the file.
        QVERIFY(QFile::copy(QStringLiteral(VK_FIXTURES_DIR "/report-037.txt"), copy));
        DetectNvmeReport(copy);
        ParseSmartReport(copy);
        const QString folder = dir.filePath(QStringLiteral("History"));
        // The serial and the health list are globals that the parse has to fill first; recording
        // earlier would use values from before this report.
        QVERIFY(RecordSmartHistory(folder, ReportSerialNumber, QDateTime(QDate(2026, 12, 1), QTime(9, 0)),
                                   AttributeRows(true, nullptr, NvmeHealthList.First, QStringLiteral("C"))));
        const HistoryFiles files = HistoryFilesFor(folder, ReportSerialNumber);
        // -1 comes back when the graph holds no value at all. A day that lacks the key reads 0, so
        // a misspelt key shows up as 0, not as -1.
        auto value = [&](const char* key) {
            return ReadAttributeGraph(files, true, QString::fromLatin1(key), "C", kToday).Values.value(0, -1);
        };
        QCOMPARE(value("Host Read Commands"), qint64(4798818));
        QCOMPARE(value("Data Units Written"), qint64(1954515));
        QCOMPARE(value("Temperature"), qint64(41));
        QCOMPARE(value("Critical Warning"), qint64(0));
    }

    void dayLabels_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("label");
        QTest::newRow("December") << "15-12-2026" << "15-Dec";
        QTest::newRow("January") << "01-01-2027" << "01-Jan";
        // An impossible month leaves the day number alone as the label; the line is not rejected.
        QTest::newRow("month 13") << "05-13-2026" << "05";
        QTest::newRow("month 00") << "05-00-2026" << "05";
    }
    void dayLabels() {
        QFETCH(QString, line);
        QFETCH(QString, label);
        QCOMPARE(HistoryDayLabel(line), label);
    }

    // No index: no recorded day, nothing created. A day without the key plots 0.
    void missingFilesAndKeys() {
        QTemporaryDir dir;
        // Works out the paths without creating a file; the empty-folder check below depends on
        // that.
        const HistoryFiles files = HistoryFilesFor(dir.path(), kSerial);
        const AttributeGraphData none = ReadAttributeGraph(files, false, QStringLiteral("Power On Hours"), "C", kToday);
        QCOMPARE(none.Kind, AttributeGraphData::Layout::Empty);
        QVERIFY(none.Points.isEmpty());
        QVERIFY(QDir(dir.path()).isEmpty());
        QCOMPARE(ReadAttributeGraph(HistoryFilesFor(dir.path(), QString()), false, "A", "C", kToday).Kind,
                 AttributeGraphData::Layout::Empty);

        // An index without its day file: every day reads 0 and no day file appears.
        QVERIFY(AppendHistoryDate(files.Index, QStringLiteral("01-12-2026")));
        // The index alone decides how many days there are: one line in it gives one value, even
        // with no data behind it.
        QCOMPARE(ReadAttributeGraph(files, false, QStringLiteral("Power On Hours"), "C", kToday).Values, Values{0});
        QVERIFY(!QFileInfo::exists(files.DayFile));
        // Drops the day added by hand, so that the planting below starts without an index.
        QVERIFY(QFile::remove(files.Index));

        // The folder and serial are unchanged, so the paths in `files` stay valid and the returned
        // ones are not needed.
        Plant(dir.path(), QStringLiteral("Power On Hours"), {5000, 5024});
        const AttributeGraphData g = ReadAttributeGraph(files, false, QStringLiteral("Spin Up Time"), "C", kToday);
        QCOMPARE(g.Values, (Values{0, 0}));
        // The first serial wins unless it is empty; then the second one is used.
        QCOMPARE(GraphSerial(QString(), QStringLiteral("S2")), QStringLiteral("S2"));
        QCOMPARE(GraphSerial(QStringLiteral("S1"), QStringLiteral("S2")), QStringLiteral("S1"));
    }

    // The chart: three dashed strokes for one day, a line over day labels for several; saved as a
    // picture to look at.
    void chart() {
        AttributeGraphData one = BuildGraphData(false, QStringLiteral("Seek Error Rate"), {"24-12-2026"}, {42}, "C", kToday);
        // The pointer owns the chart until it is handed to a view further down.
        std::unique_ptr<QChart> c(BuildAttributeChart(one, 1.25f));
        // One series for each stroke of the cross: Points, Upper and Level.
        QCOMPARE(c->series().size(), 3);
        QVERIFY(!c->legend()->isVisible());
        QCOMPARE(c->margins(), QMargins(12, 0, 16, 31));
        auto* left = qobject_cast<QValueAxis*>(c->axes(Qt::Vertical).value(0));
        QVERIFY(left);
        QCOMPARE(left->min(), 41.0);
        QCOMPARE(left->tickCount(), 3);

        const QStringList dates = {"20-12-2026", "21-12-2026", "22-12-2026"};
        AttributeGraphData several =
            BuildGraphData(false, QStringLiteral("Temperature Celsius"), dates, {35, 38, 36}, "C", kToday);
        QChartView view;
        view.resize(700, 220);
        // The view takes ownership of the chart, so no smart pointer holds this one.
        view.setChart(BuildAttributeChart(several, 1.0f));
        QCOMPARE(view.chart()->series().size(), 2);
        auto* days = qobject_cast<QBarCategoryAxis*>(view.chart()->axes(Qt::Horizontal).value(0));
        QVERIFY(days);
        QCOMPARE(days->categories(), (QStringList{"20-Dec", "21-Dec", "22-Dec"}));
        left = qobject_cast<QValueAxis*>(view.chart()->axes(Qt::Vertical).value(0));
        QCOMPARE(left->max(), 38.0);
        QCOMPARE(left->tickCount(), 6);
        // Pictures are written when the variable names a folder; the checks above run either way.
        // The folder must exist, because saving does not create it and a failed save fails the
        // test.
        const QString shots = qEnvironmentVariable("VK_SHOT_DIR");
        if (!shots.isEmpty()) {
            QVERIFY(view.grab().save(shots + "/attribute-graph-days.png"));
            // release() gives up ownership as the view takes it; with get() the chart would be
            // deleted twice. `c` is empty from here on.
            view.setChart(c.release());
            QVERIFY(view.grab().save(shots + "/attribute-graph-one-day.png"));
        }
    }
};

QTEST_MAIN(AttributeGraphTest)
#include "tst_attributegraph.moc"
