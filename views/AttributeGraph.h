#pragma once
// The attribute history graph of the SMART Status page as data: one value per recorded day,
// the one-day cross or the several-days line, and the value axis by the attribute's row key.
#include <QDate>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

namespace QtCharts { class QChart; }
struct HistoryFiles;

struct GraphValueAxis {
    bool HasRange = false;   // without a range the axis keeps the chart's default
    qint64 Min = 0;
    qint64 Max = 0;
    int TickCount = 0;       // 0: the axis keeps its default tick count
};

struct AttributeGraphData {
    enum class Layout { Empty, OneDay, SeveralDays };
    Layout Kind = Layout::Empty;
    QVector<QPointF> Points;      // the main series
    QVector<QPointF> Upper;       // one day: the cross's stroke above the value
    QVector<QPointF> Level;       // one day: the cross's horizontal stroke, 0 to 80
    GraphValueAxis ValueAxis;
    QStringList Categories;       // several days: the day labels; one day: today as "dd-MMM"
    QVector<qint64> Values;       // one per day, after the temperature unit
};

// "15-12-2026" -> "15-Dec"; a month text outside "01".."12" leaves only the day digits.
QString HistoryDayLabel(const QString& dateLine);

// Decimal digits of |v| (1 for 0).
int DecimalDigits(qint64 v);

// A day's value in the unit "TempValue": v * 9 / 5 + 32 for "F" when the untranslated row key
// names a temperature (0 gives 32), else v.
qint64 GraphTemperature(qint64 v, const QString& rowKey, const QString& unit);

// The graph of `dayValues` (one per index line, as recorded) under `rowKey`.
AttributeGraphData BuildGraphData(bool nvme, const QString& rowKey, const QStringList& dates,
                                  const QVector<qint64>& dayValues, const QString& unit, const QDate& today);

// A recorded value as a number: base 10, or digits grouped by thousands with "." or ","; else 0.
qint64 HistoryNumber(const QString& text);

// The recorded value of `rowKey` for each date (0 when absent or not a number); the day file is
// only read.
QVector<qint64> ReadHistoryValues(const QString& dayFilePath, const QStringList& dates, const QString& rowKey);

// Reads the disk's history files (a missing index is no recorded day) and builds its graph.
AttributeGraphData ReadAttributeGraph(const HistoryFiles& files, bool nvme, const QString& rowKey,
                                      const QString& unit, const QDate& today);

// The serial whose history the graph shows: the report's, else `summarySerial`, the selected
// disk's summary serial (SummarySerialOf(FindDiskInfo(id)), never one left by another disk).
QString GraphSerial(const QString& reportSerial, const QString& summarySerial);

// "Graph : " followed by the display name, translated in the context "AttributeGraph".
QString GraphCaption(const QString& displayName);

// A new chart of the data at display scale `scale`; the caller (the chart view) owns it.
QtCharts::QChart* BuildAttributeChart(const AttributeGraphData& data, float scale);
