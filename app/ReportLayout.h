#pragma once
// The S.M.A.R.T. report as pages of drawing items in the PDF writer's device units (1/1200 inch
// from the top-left corner of the printable area), and the painting of those pages. The cell
// texts and colours are pure functions of the parsed report; texts are translated in the main
// window's context.
#include "disk/SmartReport.h"

#include <QLine>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

class QPainter;
class QPagedPaintDevice;

namespace report {

// The bottom rule: no table row reaches below it.
constexpr int kBottomRuleY = 13150;

// A word and its pen: Qt::black, Qt::red or Qt::darkGreen.
struct ColouredText {
    QString Text;
    int Colour;  // a Qt::GlobalColor
};

// "Good" in dark green from 40 up, "Bad" in red below.
ColouredText HealthWord(int percent);
// The performance text, dark green from 40 up, red below.
ColouredText PerformanceValue(int percent, const QString& text);
// The verdict as the SMART Status page shows it: green "Passed", red "Failed", red "Not Supported".
ColouredText VerdictValue(SmartVerdict verdict);

// One row of a report table: a text and a pen per column.
struct TableRow {
    QStringList Cells;
    QVector<int> Colours;
};

// ATA: ID, display name, "OK"/"Failed" (the attribute tree's rule), VALUE, WORST, THRESH and the
// raw value, ID 194 in the unit. The pen turns red after "Failed" for the rest of the row; the raw
// value of a pending or reallocated sector count above 0 is red.
TableRow AtaTableRow(const AtaAttributeRecord& record, const QString& unit);
// NVMe: the number, the display name and the value without "Celsius" (a temperature entry's
// trimmed and in the unit).
TableRow NvmeTableRow(int number, const NvmeHealthRecord& record, const QString& unit);

// What the report shows besides the table rows.
struct ReportInput {
    bool Nvme = false;
    QStringList Identity;  // the identity values, in the order of the report's identity rows
    SmartVerdict Verdict = SmartVerdict::None;
    QString Temperature;
    int PerformancePercent = 0;
    QString PerformanceText;
    int HealthPercent = 0;
    QString ShortPolling, ExtendedPolling;  // ATA: polling-time texts, empty when absent
    QString LastTestType, LastTestResult;   // ATA: the newest logged self-test
    QVector<TableRow> Rows;
    QString ImageTier;  // "96-DPI", "120-DPI", "144-DPI" or empty for no watermark and logo
};

// The identity values of the first record of a list (empty for an empty list).
QStringList AtaIdentity(const AtaAttributeRecord* first);
QStringList NvmeIdentity(const NvmeHealthRecord* first);

struct Item {
    enum Kind { Words, Rule, Picture } Kind = Words;
    QRect Rect;          // text or picture target
    QLine Line;          // rule
    QString Text;        // the words, or the picture's resource path
    QRect Source;        // picture source rectangle
    int PointSize = 8;
    bool Bold = false;
    int Colour = 0;      // a Qt::GlobalColor
    bool Centred = false;
    int Room = 0;        // the width the words fill before an ellipsis; 0: to the area's right edge
};
using Page = QVector<Item>;

// The pages for a printable area of `width` by `height` device units. The first page holds the
// watermark alone for an empty table; rows that would cross the bottom rule go onto further
// pages with the same frame, header and watermark.
QVector<Page> LayoutReport(const ReportInput& input, int width, int height);

// Paints the pages, starting a new page on `device` before each further one; false when the
// device refuses a new page.
bool PaintReport(QPainter& painter, QPagedPaintDevice& device, const QVector<Page>& pages);

}  // namespace report
