/*
 * Turns a disk attribute's recorded daily values into a chart in two stages. ReadAttributeGraph
 * collects the dates and one number per date, and BuildGraphData makes plain points, labels and an
 * axis range from them, without touching files or the clock. BuildAttributeChart then creates the
 * Qt Charts objects from that data alone. The row key runs through the first stage: it selects the
 * stored value, the temperature conversion, the LBA scaling and the tick rule, so it has to be the
 * untranslated name.
 */
#include "views/AttributeGraph.h"

#include "ui/UiScale.h"
#include "views/SmartHistory.h"

#include <QCoreApplication>
#include <QPen>
#include <QRegularExpression>
#include <QSettings>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>

using namespace QtCharts;

namespace {

// How the several-days value axis follows an attribute. "Small": the largest value has at most
// six digits.
enum class TickRule {
    SmallThreeElseSix,        // T 3 when small, else 6
    SmallThreeElseSixFromZero,// as above, and from 0 when not small
    Six,
    PowerCycles,              // small: one below the smallest, T 3; else 6
    LoadCycles,               // small with a smallest above 6: six below it; T 6
    TemperatureFromZero,      // small: from 0; T 6
    HeadFlyingHours,          // T 4 when small, else 6
    TotalLbas,                // small: T 3; else from 0, largest / 1024, T 6
    DayCount,                 // T := the number of days
    AxisDefault,              // no tick count
};

// The key is a piece of text looked for inside the row key, not a full name to be matched exactly.
struct TickEntry {
    const char* key;
    TickRule rule;
};

// A row key with no entry here falls back to AxisDefault: the axis gets its range but keeps the
// chart's own tick count.
const TickEntry kNvmeTicks[] = {
    {"Critical Warning", TickRule::SmallThreeElseSix},     {"Temperature", TickRule::SmallThreeElseSix},
    {"Available Spare", TickRule::SmallThreeElseSix},      {"Percentage Used", TickRule::SmallThreeElseSix},
    {"Data Units Read", TickRule::SmallThreeElseSix},      {"Data Units Written", TickRule::SmallThreeElseSix},
    {"Host Read Commands", TickRule::SmallThreeElseSix},   {"Host Write Commands", TickRule::SmallThreeElseSix},
    {"Controller Busy Time", TickRule::SmallThreeElseSix}, {"Power Cycles", TickRule::PowerCycles},
    {"Power On Hours", TickRule::SmallThreeElseSix},       {"Unsafe Shutdowns", TickRule::SmallThreeElseSix},
    {"Media and Data Integrity Errors", TickRule::SmallThreeElseSix},
    {"Error Information Log Entries", TickRule::SmallThreeElseSix},
};

// A row key with no entry here falls back to DayCount, unlike the NVMe table. Both spellings of
// the reallocated sector count are needed, since neither contains the other.
const TickEntry kAtaTicks[] = {
    {"Raw Read Error Rate", TickRule::SmallThreeElseSixFromZero},
    {"Spin Up Time", TickRule::SmallThreeElseSix},
    {"Start Stop Count", TickRule::SmallThreeElseSix},
    {"Reallocated Sector Ct", TickRule::SmallThreeElseSix},
    {"Reallocated Sector Count", TickRule::SmallThreeElseSix},
    {"Seek Error Rate", TickRule::SmallThreeElseSix},
    {"Power On Hours", TickRule::Six},
    {"Spin Retry Count", TickRule::SmallThreeElseSix},
    {"Calibration Retry Count", TickRule::SmallThreeElseSix},
    {"Power Cycle Count", TickRule::PowerCycles},
    {"Power-Off Retract Count", TickRule::Six},
    {"Load Cycle Count", TickRule::LoadCycles},
    {"Temperature Celsius", TickRule::TemperatureFromZero},
    {"Reallocated Event Count", TickRule::SmallThreeElseSix},
    {"Current Pending Sector", TickRule::SmallThreeElseSix},
    {"Offline Uncorrectable", TickRule::SmallThreeElseSix},
    {"UDMA CRC Error Count", TickRule::SmallThreeElseSix},
    {"Runtime Bad Block", TickRule::SmallThreeElseSix},
    {"Multi Zone Error Rate", TickRule::SmallThreeElseSix},
    {"Soft Read Error Rate", TickRule::SmallThreeElseSix},
    {"End-to-End Error", TickRule::SmallThreeElseSix},
    {"Reported Uncorrect", TickRule::SmallThreeElseSix},
    {"Command Timeout", TickRule::SmallThreeElseSix},
    {"High Fly Writes", TickRule::SmallThreeElseSix},
    {"Airflow Temperature Cel", TickRule::TemperatureFromZero},
    {"G-Sense Error Rate", TickRule::SmallThreeElseSix},
    {"Hardware ECC Recovered", TickRule::SmallThreeElseSixFromZero},
    {"Write Error Rate", TickRule::SmallThreeElseSix},
    {"Head Flying Hours", TickRule::HeadFlyingHours},
    {"Total LBAs Written", TickRule::TotalLbas},
    {"Total LBAs Read", TickRule::TotalLbas},
    {"Free Fall Event Count", TickRule::SmallThreeElseSix},
};

template <size_t N>
TickRule FindTickRule(const TickEntry (&table)[N], const QString& rowKey, TickRule otherwise) {
    for (const TickEntry& e : table) {
        // The search is case-sensitive and the first hit wins, so a short key placed before a
        // longer one that contains it would hide the longer entry.
        if (rowKey.contains(QLatin1String(e.key))) return e.rule;
    }
    return otherwise;
}

bool IsTotalLbas(const QString& rowKey) {
    return rowKey.contains(QLatin1String("Total LBAs Written")) || rowKey.contains(QLatin1String("Total LBAs Read"));
}

// Adjusts the range in place and sets the tick count. `min` and `max` arrive as the smallest and
// largest value before any LBA scaling, and `small` was judged on that same unscaled maximum.
void ApplyTickRule(TickRule rule, bool small, int days, qint64& min, qint64& max, int& ticks) {
    switch (rule) {
    case TickRule::SmallThreeElseSix:
        ticks = small ? 3 : 6;
        break;
    case TickRule::SmallThreeElseSixFromZero:
        ticks = small ? 3 : 6;
        if (!small) min = 0;
        break;
    case TickRule::Six:
        ticks = 6;
        break;
    case TickRule::PowerCycles:
        // Lowers the axis so that the smallest value does not lie on its bottom edge: 812 to 815
        // is shown from 811.
        if (small) --min;
        ticks = small ? 3 : 6;
        break;
    case TickRule::LoadCycles:
        // The test keeps the lower end above zero: a smallest value of 7 becomes 1, while 6 stays
        // as it is.
        if (small && min > 6) min -= 6;
        ticks = 6;
        break;
    case TickRule::TemperatureFromZero:
        if (small) min = 0;
        ticks = 6;
        break;
    case TickRule::HeadFlyingHours:
        ticks = small ? 4 : 6;
        break;
    case TickRule::TotalLbas:
        if (small) {
            ticks = 3;
        } else {
            min = 0;
            // Keeps the top of the axis in step with the points, which BuildGraphData divides by
            // 1024 from seven digits up: a largest value of 2048000 gives 2000 for both.
            max /= 1024;
            ticks = 6;
        }
        break;
    case TickRule::DayCount:
        // Reached only with several days, so the count is at least 2, which is the least a value
        // axis accepts.
        ticks = days;
        break;
    case TickRule::AxisDefault:
        break;
    }
}

}  // namespace

QString HistoryDayLabel(const QString& dateLine) {
    static const char* const months[] = {"-Jan", "-Feb", "-Mar", "-Apr", "-May", "-Jun",
                                         "-Jul", "-Aug", "-Sep", "-Oct", "-Nov", "-Dec"};
    // Works by fixed positions: two characters for the day, one separator, two for the month. The
    // month is compared as zero-padded text, so "3-" matches nothing. The English names are part
    // of the code and do not follow the language.
    QString label = dateLine.left(2);
    const QString month = dateLine.mid(3, 2);
    for (int m = 0; m < 12; ++m) {
        if (month == QString::asprintf("%02d", m + 1)) label += QLatin1String(months[m]);
    }
    return label;
}

int DecimalDigits(qint64 v) {
    // Negating in unsigned arithmetic also works for the smallest qint64, whose positive
    // counterpart does not fit in a qint64.
    quint64 a = v < 0 ? 0 - static_cast<quint64>(v) : static_cast<quint64>(v);
    int digits = 1;
    while (a >= 10) {
        a /= 10;
        ++digits;
    }
    return digits;
}

qint64 GraphTemperature(qint64 v, const QString& rowKey, const QString& unit) {
    if (unit != QLatin1String("F") || !rowKey.contains(QLatin1String("Temperature"))) return v;
    // Integer arithmetic drops the fraction: 37 gives 333 / 5 = 66, then 98.
    return v * 9 / 5 + 32;
}

// The number of values decides the layout: none leaves the graph Empty, one gives the cross, more
// give the line. Values keeps the numbers after the temperature conversion but before the LBA
// division, which affects just the points and the axis.
AttributeGraphData BuildGraphData(bool nvme, const QString& rowKey, const QStringList& dates,
                                  const QVector<qint64>& dayValues, const QString& unit, const QDate& today) {
    AttributeGraphData g;
    for (const qint64 v : dayValues) g.Values << GraphTemperature(v, rowKey, unit);
    const int n = g.Values.size();
    if (n == 0) return g;
    const bool lbas = !nvme && IsTotalLbas(rowKey);

    if (n == 1) {
        g.Kind = AttributeGraphData::Layout::OneDay;
        qint64 v = g.Values.first();
        // A single day is divided from eight digits up, whereas the several-days branch starts at
        // seven. For example, 12345678 becomes 12056, and both the cross and its axis are built
        // from that reduced number.
        if (lbas && DecimalDigits(v) >= 8) v /= 1024;
        const double y = static_cast<double>(v);
        // The cross is centred at 40, the middle of the hidden 0 to 80 axis. Its vertical strokes
        // reach one above and one below the value, just as the value axis does: 35 gives an axis
        // from 34 to 36 with the middle tick on the value.
        g.Points = {{40, y}, {40, y}, {40, y - 1}};
        g.Upper = {{40, y}, {40, y + 1}};
        g.Level = {{0, y}, {80, y}};
        g.ValueAxis = {true, v - 1, v + 1, 3};
        g.Categories = QStringList(today.toString(QStringLiteral("dd-MMM")));
        return g;
    }

    g.Kind = AttributeGraphData::Layout::SeveralDays;
    for (int i = 0; i < n; ++i) {
        qint64 v = g.Values[i];
        if (lbas && DecimalDigits(v) >= 7) v /= 1024;
        g.Points << QPointF(10.0 * i, static_cast<double>(v));
        // The last value is repeated one step further so that the final day also gets a stretch of
        // line. Values 5, 7, 6 give (0,5), (10,7), (20,6), (30,6): three days, each 10 wide.
        if (i == n - 1) g.Points << QPointF(10.0 * n, static_cast<double>(v));
    }
    // Cut to the number of values, so a longer date list adds no labels without points.
    for (const QString& date : dates.mid(0, n)) g.Categories << HistoryDayLabel(date);
    qint64 min = *std::min_element(g.Values.begin(), g.Values.end());
    qint64 max = *std::max_element(g.Values.begin(), g.Values.end());
    const bool small = DecimalDigits(max) <= 6;
    const TickRule rule = nvme ? FindTickRule(kNvmeTicks, rowKey, TickRule::AxisDefault)
                               : FindTickRule(kAtaTicks, rowKey, TickRule::DayCount);
    // Zero survives under AxisDefault and tells NewValueAxis to leave the tick count alone.
    int ticks = 0;
    ApplyTickRule(rule, small, n, min, max, ticks);
    // A flat history would give the axis no height. Unchanged zeros become -1 to 1 with three
    // ticks, so the line runs through the middle. The test follows the tick rule because that may
    // already have parted the two ends: a constant small power cycle count of 5 arrives here as 4
    // to 5.
    if (min == max) {
        ticks = 3;
        --min;
        ++max;
    }
    g.ValueAxis = {true, min, max, ticks};
    return g;
}

qint64 HistoryNumber(const QString& text) {
    bool ok = false;
    const qint64 v = text.toLongLong(&ok, 10);
    if (ok) return v;
    // Reports of a tool run under some locales group thousands with dots ("4.798.818").
    static const QRegularExpression grouped(QStringLiteral("^\\d{1,3}([.,]\\d{3})+$"));
    // The strict groups of three keep other text from being joined into a wrong number:
    // "4.798.818" gives 4798818, but "12.5" gives 0. A single group counts as thousands too, so
    // "1.234" is read as 1234.
    if (!grouped.match(text).hasMatch()) return 0;
    const qint64 joined = QString(text).remove(QLatin1Char('.')).remove(QLatin1Char(',')).toLongLong(&ok, 10);
    // Digits that pass the pattern can still overflow a qint64; that also ends as 0.
    return ok ? joined : 0;
}

QVector<qint64> ReadHistoryValues(const QString& dayFilePath, const QStringList& dates, const QString& rowKey) {
    const QSettings settings(dayFilePath, QSettings::IniFormat);
    QVector<qint64> values;
    // The date is the section and the row key the entry in it. A missing entry still adds a 0, so
    // value i keeps belonging to date i.
    for (const QString& date : dates) values << HistoryNumber(settings.value(date + QLatin1Char('/') + rowKey).toString());
    return values;
}

AttributeGraphData ReadAttributeGraph(const HistoryFiles& files, bool nvme, const QString& rowKey,
                                      const QString& unit, const QDate& today) {
    if (!files.IsValid()) return {};
    const QStringList dates = ReadHistoryDates(files.Index);
    if (dates.isEmpty()) return {};
    return BuildGraphData(nvme, rowKey, dates, ReadHistoryValues(files.DayFile, dates, rowKey), unit, today);
}

QString GraphSerial(const QString& reportSerial, const QString& summarySerial) {
    return reportSerial.isEmpty() ? summarySerial : reportSerial;
}

QString GraphCaption(const QString& displayName) {
    return QCoreApplication::translate("AttributeGraph", "Graph : ") + displayName;
}

namespace {

// addAxis hands the axis to the chart, which deletes it. The caller must still attach it to a
// series, and Qt Charts accepts that only once both are in the chart.
QValueAxis* NewValueAxis(QChart* chart, const GraphValueAxis& a, Qt::Alignment side) {
    auto* axis = new QValueAxis;
    axis->setLabelFormat(QStringLiteral("%i"));
    if (a.HasRange) axis->setRange(static_cast<qreal>(a.Min), static_cast<qreal>(a.Max));
    if (a.TickCount > 0) axis->setTickCount(a.TickCount);
    chart->addAxis(axis, side);
    return axis;
}

void StyleAxis(QAbstractAxis* axis) {
    axis->setLabelsBrush(QBrush(Qt::black));
    axis->setLabelsFont(QFont(QStringLiteral("Segoe UI"), 10));
}

QLineSeries* NewSeries(QChart* chart, const QVector<QPointF>& points) {
    auto* s = new QLineSeries;
    s->replace(points);
    chart->addSeries(s);
    return s;
}

}  // namespace

// Kind picks one of two constructions. Empty data takes the several-days one as well and yields a
// chart without points or day labels, so the caller need not treat a missing history separately.
QChart* BuildAttributeChart(const AttributeGraphData& data, float scale) {
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(QMargins(ScaleValue(10, scale), 0, ScaleValue(13, scale), ScaleValue(25, scale)));
    if (data.Kind == AttributeGraphData::Layout::OneDay) {
        // This invisible axis gives the strokes their horizontal positions; the visible day axis
        // below just carries the date, as one category ending at 80.
        auto* across = new QValueAxis;
        across->setRange(0, 80);
        across->setTickCount(2);
        across->setVisible(false);
        chart->addAxis(across, Qt::AlignBottom);
        QValueAxis* up = NewValueAxis(chart, data.ValueAxis, Qt::AlignLeft);
        auto* day = new QCategoryAxis;
        day->append(data.Categories.value(0), 80);
        chart->addAxis(day, Qt::AlignBottom);
        QPen dashed(Qt::gray, 1, Qt::DashLine);
        QLineSeries* main = nullptr;
        for (const QVector<QPointF>* points : {&data.Points, &data.Upper, &data.Level}) {
            QLineSeries* s = NewSeries(chart, *points);
            s->setPen(dashed);
            s->attachAxis(across);
            s->attachAxis(up);
            // Points comes first in the list, so `main` is the series through the value itself,
            // and it alone gets point markers and the day axis.
            if (!main) main = s;
        }
        main->setPointsVisible(true);
        main->attachAxis(day);
        for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(up), static_cast<QAbstractAxis*>(day)}) StyleAxis(axis);
        return chart;
    }
    QLineSeries* main = NewSeries(chart, data.Points);
    main->setPointsVisible(true);
    // This empty series exists to carry the day labels. Attaching the category axis to the real
    // line would tie its x positions, 0 to 10 times the number of days, to the category range.
    QLineSeries* carrier = NewSeries(chart, {});
    auto* days = new QBarCategoryAxis;
    days->append(data.Categories);
    chart->addAxis(days, Qt::AlignBottom);
    carrier->attachAxis(days);
    QValueAxis* up = NewValueAxis(chart, data.ValueAxis, Qt::AlignLeft);
    main->attachAxis(up);
    StyleAxis(days);
    StyleAxis(up);
    return chart;
}
