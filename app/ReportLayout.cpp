/*
 * Turns a parsed S.M.A.R.T. report into pages of positioned drawing items and then paints them.
 * Record fields first become table rows and identity lists; LayoutReport combines these with the
 * summary values and decides the page breaks without touching a painter, and PaintReport draws the
 * finished items. Positions come from constant tables, one set for NVMe and one for ATA, whose row
 * order must match the order of the value lists. Items are painted in list order, so what is added
 * to a page first lies underneath.
 */
#include "app/ReportLayout.h"

#include "disk/ToolReport.h"
#include "views/SmartAttributes.h"

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <iterator>

namespace report {

namespace {

// Looks the text up at the time of the call. The constant tables hold untranslated source texts,
// which QT_TRANSLATE_NOOP only marks for the translation tools, so they have to pass through here
// before being shown.
QString Tr(const char* text) { return QCoreApplication::translate("MainWindow", text); }

// The attribute ID whose numbers AtaTableRow shows in the chosen temperature unit.
constexpr int kTemperatureId = 194;

// Identity rows: label, y, height; the values come in the same order from AtaIdentity or
// NvmeIdentity, followed by the verdict, temperature, performance and health rows.
struct IdentityRow {
    const char* label;
    // Top edge in device units, fixed per row; adding a row means moving what lies below it.
    int y;
    int height;
};

// Eleven rows: seven filled from NvmeIdentity in the same order, then the four summary rows that
// AddIdentity fills by position. The last row starts at 3800 and ends at 4100, above the details
// heading at 4300.
const IdentityRow kNvmeIdentityRows[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Model Number:"), 1800, 400},
    {QT_TRANSLATE_NOOP("MainWindow", "Serial Number:"), 2000, 300},
    {QT_TRANSLATE_NOOP("MainWindow", "Firmware Version:"), 2200, 300},
    {QT_TRANSLATE_NOOP("MainWindow", "Capacity:"), 2400, 300},
    {QT_TRANSLATE_NOOP("MainWindow", "Sector Size:"), 2600, 300},
    {QT_TRANSLATE_NOOP("MainWindow", "Local  Time:"), 2800, 300},
    {QT_TRANSLATE_NOOP("MainWindow", "Maximum Data Transfer Size:"), 3000, 300},
    {QT_TRANSLATE_NOOP("MainWindow", "SMART Status:"), 3200, 300},
    {QT_TRANSLATE_NOOP("MainWindow", "Current Temperature:"), 3400, 300},
    {QT_TRANSLATE_NOOP("MainWindow", "Performance:"), 3600, 300},
    {QT_TRANSLATE_NOOP("MainWindow", "Health:"), 3800, 300},
};

// Fourteen rows: ten from AtaIdentity in the same order, then the four summary rows. The last ends
// at 4700, above the self-test heading at 4900.
const IdentityRow kAtaIdentityRows[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Make:"), 1800, 300},
    {QT_TRANSLATE_NOOP("MainWindow", "Model Number:"), 2000, 300},
    {QT_TRANSLATE_NOOP("MainWindow", "Serial Number:"), 2200, 300},
    {QT_TRANSLATE_NOOP("MainWindow", "Firmware Version:"), 2400, 300},
    {QT_TRANSLATE_NOOP("MainWindow", "Capacity:"), 2600, 300},
    {QT_TRANSLATE_NOOP("MainWindow", "Sector Size:"), 2800, 300},
    {QT_TRANSLATE_NOOP("MainWindow", "Rotation Rate:"), 3000, 300},
    {QT_TRANSLATE_NOOP("MainWindow", "ATA Version:"), 3200, 300},
    {QT_TRANSLATE_NOOP("MainWindow", "SATA Version:"), 3400, 300},
    {QT_TRANSLATE_NOOP("MainWindow", "Local  Time:"), 3600, 300},
    {QT_TRANSLATE_NOOP("MainWindow", "SMART Status:"), 3800, 300},
    {QT_TRANSLATE_NOOP("MainWindow", "Current Temperature:"), 4000, 300},
    {QT_TRANSLATE_NOOP("MainWindow", "Performance:"), 4200, 300},
    {QT_TRANSLATE_NOOP("MainWindow", "Health:"), 4400, 300},
};

// A table column: heading, x, width.
struct Column {
    const char* heading;
    // Left edge of the column; LayoutReport also derives the room for the preceding column's text
    // from it.
    int x;
    int width;
};

const Column kNvmeColumns[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "ID"), 0, 300},
    {QT_TRANSLATE_NOOP("MainWindow", "Attribute Name"), 500, 2500},
    {QT_TRANSLATE_NOOP("MainWindow", "Values"), 4500, 2000},
};

// The order must match the cells and colours that AtaTableRow appends, since both are looked up by
// column index.
const Column kAtaColumns[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "ID"), 0, 300},
    {QT_TRANSLATE_NOOP("MainWindow", "Attribute Name"), 500, 2500},
    {QT_TRANSLATE_NOOP("MainWindow", "Status"), 3100, 500},
    {QT_TRANSLATE_NOOP("MainWindow", "Value"), 4000, 500},
    {QT_TRANSLATE_NOOP("MainWindow", "Worst"), 4900, 500},
    {QT_TRANSLATE_NOOP("MainWindow", "Threshold"), 5800, 800},
    {QT_TRANSLATE_NOOP("MainWindow", "Raw Value"), 7000, 2000},
};

// Where each kind's table sits: headings and first row on the first page.
struct TableGeometry {
    const Column* columns;
    // Must equal the length of the array behind columns, because the pointer carries no size and
    // the loops run up to this count.
    int columnCount;
    int headingY;
    int firstRowY;
    // How far above the page's middle the watermark's top edge lies.
    int watermarkDy;
};
// Distance from one row's top to the next; with rows 200 high it leaves 50 units between them.
constexpr int kRowStep = 250;
// At 1200 units to the inch an 8 point font is about 133 units high, so one line fits.
constexpr int kRowHeight = 200;
constexpr int kHeadingHeight = 200;
// A cell's words end this far before the next column.
constexpr int kColumnGap = 100;
// On further pages the headings stand right below the top rule.
constexpr int kFurtherHeadingY = 1500;
constexpr int kFurtherFirstRowY = 1750;

// The first page takes 33 NVMe rows: they start at 4850 and the last sits at 12850, ending at
// 13050, while a 34th would end at 13300, beyond the bottom rule at 13150.
const TableGeometry kNvmeTable{kNvmeColumns, 3, 4600, 4850, 3000};
// The identity rows and self-tests leave less space here: 23 rows fit, from 7250 to 12750.
const TableGeometry kAtaTable{kAtaColumns, 7, 7000, 7250, 2600};

// Matched as substrings of the name from AtaHistoryKey, so a longer name that contains one of
// these counts too.
const char* const kRawRedNames[] = {"Current Pending Sector Count", "Current Pending Sector", "Reallocated Sector Count",
                                    "Reallocated Sector Ct"};

// Sets the colour explicitly because an Item's default of 0 is Qt::color0, not black. Kind stays
// at its default, Words.
Item TextItem(const QRect& rect, const QString& text, int pointSize = 8, bool bold = false, int colour = Qt::black) {
    Item item;
    item.Rect = rect;
    item.Text = text;
    item.PointSize = pointSize;
    item.Bold = bold;
    item.Colour = colour;
    return item;
}

// The source rectangle is in the image's pixels and the target in device units; drawImage scales
// the one to the other.
Item PictureItem(const QString& path, const QRect& source, const QRect& target) {
    Item item;
    item.Kind = Item::Picture;
    item.Text = path;
    item.Source = source;
    item.Rect = target;
    return item;
}

Item RuleItem(int y, int width) {
    Item item;
    item.Kind = Item::Rule;
    item.Line = QLine(0, y, width - 24, y);
    return item;
}

// Has to be called before anything else is added to the page, so that the text is painted over the
// picture. The vertical offset follows the kind of table, as the two layouts differ.
void AddWatermark(Page& page, const ReportInput& in, int width, int height) {
    if (in.ImageTier.isEmpty()) return;
    const int dy = (in.Nvme ? kNvmeTable : kAtaTable).watermarkDy;
    page << PictureItem(QStringLiteral(":/images/Resources/%1/img_WaterMark.png").arg(in.ImageTier), QRect(0, 0, 250, 300),
                        QRect(width / 2 - 1500, height / 2 - dy, 3500, 4500));
}

// Adds what the first and the further pages have in common, apart from the watermark and column
// headings. Only the footer logo depends on the image tier; the header picture is added
// regardless.
void AddFrame(Page& page, const ReportInput& in, int width) {
    page << RuleItem(800, width) << RuleItem(kBottomRuleY, width);
    if (!in.ImageTier.isEmpty())
        page << PictureItem(QStringLiteral(":/images/Resources/%1/img_Varnel.png").arg(in.ImageTier), QRect(0, 0, 170, 48),
                            QRect(-100, 13220, 1700, 500));
    Item title = TextItem(QRect(350, 4, 2400, 750), Tr(QT_TRANSLATE_NOOP("MainWindow", "Varnel Kestrix")), 14);
    // Centred also keeps PaintReport from shortening the text with an ellipsis.
    title.Centred = true;
    page << title;
    page << PictureItem(QStringLiteral(":/images/Kestrix48.png"), QRect(0, -8, 160, 45), QRect(-120, 4, 1650, 580));
    page << TextItem(QRect(1700, 13380, 8000, 7000),
                     Tr(QT_TRANSLATE_NOOP("MainWindow", "The information contained in this report has been generated by the "
                                                     "Varnel Kestrix profiling process.")));
    page << TextItem(QRect(1700, 13560, 8000, 7000), Tr(QT_TRANSLATE_NOOP("MainWindow", "Varnel Kestrix is a product of Varnel Morrow.")));
    Item heading = TextItem(QRect(2000, 1100, 5000, 300), Tr(QT_TRANSLATE_NOOP("MainWindow", "S.M.A.R.T. Report")), 14);
    heading.Centred = true;
    page << heading;
}

void AddHeadings(Page& page, const TableGeometry& table, int y) {
    for (int c = 0; c < table.columnCount; ++c)
        page << TextItem(QRect(table.columns[c].x, y, table.columns[c].width, kHeadingHeight), Tr(table.columns[c].heading),
                         8, true);
}

// Puts a label and a value on each row. Identity values go by index and the last four rows are
// replaced with summary values, so `rows` must end in verdict, temperature, performance and
// health. fixedHeight makes every row 300 high in place of the height from the table.
void AddIdentity(Page& page, const ReportInput& in, const IdentityRow* rows, int count, int valueX, bool fixedHeight) {
    const ColouredText verdict = VerdictValue(in.Verdict);
    const ColouredText performance = PerformanceValue(in.PerformancePercent, in.PerformanceText);
    const ColouredText health = HealthWord(in.HealthPercent);
    // With 14 ATA rows this is 10, so rows 10 to 13 take the verdict, temperature, performance and
    // health; with 11 NVMe rows it is 7.
    const int identityCount = count - 4;
    for (int r = 0; r < count; ++r) {
        const int h = fixedHeight ? 300 : rows[r].height;
        page << TextItem(QRect(0, rows[r].y, 5000, h), Tr(rows[r].label));
        // A list that is too short, such as the empty one for a missing record, leaves the value
        // blank while the label still appears.
        ColouredText value{r < in.Identity.size() ? in.Identity[r] : QString(), Qt::black};
        if (r == identityCount) value = verdict;
        if (r == identityCount + 1) value = {in.Temperature, Qt::black};
        if (r == identityCount + 2) value = performance;
        if (r == identityCount + 3) value = health;
        page << TextItem(QRect(valueX, rows[r].y, 10000, h), value.Text, 8, false, value.Colour);
    }
}

void AddSelfTests(Page& page, const ReportInput& in) {
    page << TextItem(QRect(0, 4900, 5000, 800), Tr(QT_TRANSLATE_NOOP("MainWindow", "Self Test Details:")), 10, true);
    // A polling time is the only sign of support: an empty text gives a red "Not Supported" here
    // and "NA" as the estimated time in the next row.
    auto supported = [](const QString& polling) {
        return polling.isEmpty() ? ColouredText{Tr(QT_TRANSLATE_NOOP("MainWindow", "Not Supported")), Qt::red} : ColouredText{Tr(QT_TRANSLATE_NOOP("MainWindow", "Supported")), Qt::darkGreen};
    };
    auto orElse = [](const QString& text, const char* fallback) { return text.isEmpty() ? Tr(fallback) : text; };
    const struct {
        const char* label;
        ColouredText value;
    } rows[] = {
        {QT_TRANSLATE_NOOP("MainWindow", "Short Self-test:"), supported(in.ShortPolling)},
        {QT_TRANSLATE_NOOP("MainWindow", "Estimated Completion Time:"), {orElse(in.ShortPolling, QT_TRANSLATE_NOOP("MainWindow", "NA")), Qt::black}},
        {QT_TRANSLATE_NOOP("MainWindow", "Extended Self-test:"), supported(in.ExtendedPolling)},
        {QT_TRANSLATE_NOOP("MainWindow", "Estimated Completion Time:"), {orElse(in.ExtendedPolling, QT_TRANSLATE_NOOP("MainWindow", "NA")), Qt::black}},
        {QT_TRANSLATE_NOOP("MainWindow", "Last Run Self-test:"),
         {orElse(in.LastTestType, QT_TRANSLATE_NOOP("MainWindow", "Not Available")), Qt::black}},
        {QT_TRANSLATE_NOOP("MainWindow", "Last Self-Test Result:"),
         {orElse(in.LastTestResult, QT_TRANSLATE_NOOP("MainWindow", "Not Available")), Qt::black}},
    };
    // Six rows, 200 apart, run from 5200 to 6200 and stay above the details heading at 6700.
    int y = 5200;
    for (const auto& row : rows) {
        page << TextItem(QRect(0, y, 5000, 300), Tr(row.label));
        page << TextItem(QRect(3100, y, 10000, 300), row.value.Text, 8, false, row.value.Colour);
        y += 200;
    }
}

// The first page's body above the table.
void AddFirstBody(Page& page, const ReportInput& in) {
    // The two kinds differ in where the value column starts, 4500 or 3100, because the NVMe labels
    // include longer ones. Only ATA has the self-test block between the identity rows and the
    // table.
    if (in.Nvme) {
        page << TextItem(QRect(0, 1500, 5000, 500), Tr(QT_TRANSLATE_NOOP("MainWindow", "Disk Information:")), 10, true);
        AddIdentity(page, in, kNvmeIdentityRows, int(std::size(kNvmeIdentityRows)), 4500, false);
        page << TextItem(QRect(0, 4300, 5000, 300), Tr(QT_TRANSLATE_NOOP("MainWindow", "S.M.A.R.T. Details:")), 10, true);
    } else {
        page << TextItem(QRect(0, 1500, 5000, 300), Tr(QT_TRANSLATE_NOOP("MainWindow", "Disk Information:")), 10, true);
        AddIdentity(page, in, kAtaIdentityRows, int(std::size(kAtaIdentityRows)), 3100, true);
        AddSelfTests(page, in);
        page << TextItem(QRect(0, 6700, 5000, 800), Tr(QT_TRANSLATE_NOOP("MainWindow", "S.M.A.R.T. Details")), 10, true);
    }
}

}  // namespace

// 40 gives "Good" and 39 "Bad"; a ReportInput whose percentage was never set holds 0 and so reads
// "Bad".
ColouredText HealthWord(int percent) {
    return percent >= 40 ? ColouredText{Tr(QT_TRANSLATE_NOOP("MainWindow", "Good")), Qt::darkGreen} : ColouredText{Tr(QT_TRANSLATE_NOOP("MainWindow", "Bad")), Qt::red};
}

ColouredText PerformanceValue(int percent, const QString& text) {
    return {text, percent >= 40 ? Qt::darkGreen : Qt::red};
}

// The switch has no default, so a compiler can warn when a new verdict is added without a case.
// None leaves the switch and gets the final return.
ColouredText VerdictValue(SmartVerdict verdict) {
    switch (verdict) {
    case SmartVerdict::Passed: return {Tr(QT_TRANSLATE_NOOP("MainWindow", "Passed")), Qt::darkGreen};
    case SmartVerdict::Failed: return {Tr(QT_TRANSLATE_NOOP("MainWindow", "Failed")), Qt::red};
    case SmartVerdict::None: break;
    }
    return {Tr(QT_TRANSLATE_NOOP("MainWindow", "Not Supported")), Qt::red};
}

// Builds seven cells and seven colours in the order of kAtaColumns. The pass decision and the
// sector count test use the raw text as reported; conversion to the unit affects only the shown
// cells.
TableRow AtaTableRow(const AtaAttributeRecord& record, const QString& unit) {
    const QString reported = FixedText(record.AttributeName);
    const QString raw = FixedText(record.RawValue);
    const bool temperature = record.Id == kTemperatureId;
    // Passes the text on unchanged unless the attribute is the temperature, in which case value,
    // worst, threshold and raw value are all converted.
    auto number = [&](const QString& text) { return temperature ? TreeTemperatureText(text, unit) : text; };
    const bool ok = AttributeOk(record.Id, record.Value, record.Threshold, raw);

    TableRow row;
    row.Cells << QString::number(record.Id) << AtaDisplayName(reported, record.Id) << (ok ? Tr(QT_TRANSLATE_NOOP("MainWindow", "OK")) : Tr(QT_TRANSLATE_NOOP("MainWindow", "Failed")))
              << number(QString::number(record.Value)) << number(QString::number(record.Worst))
              << number(QString::number(record.Threshold)) << number(raw);
    // ID, name and status stay black even when the status reads "Failed"; the red begins with the
    // value column.
    row.Colours = {Qt::black, Qt::black, Qt::black};
    const int rest = ok ? Qt::black : Qt::red;
    row.Colours << rest << rest << rest;
    const QString name = AtaHistoryKey(reported);
    bool sectorCount = false;
    for (const char* watched : kRawRedNames) sectorCount = sectorCount || name.contains(QLatin1String(watched));
    bool parsed = false;
    const qint64 rawNumber = raw.toLongLong(&parsed, 10);
    // Red needs a watched name and a raw text that is wholly a number above 0. A passing
    // reallocated sector count of 12 thus has six black cells and a red raw value, while a text
    // that doesn't parse keeps the colour of the row.
    row.Colours << (sectorCount && parsed && rawNumber > 0 ? int(Qt::red) : rest);
    return row;
}

TableRow NvmeTableRow(int number, const NvmeHealthRecord& record, const QString& unit) {
    const QString name = FixedText(record.Name);
    // The unit word is removed before any conversion, so "35 Celsius" reaches TreeTemperatureText
    // as "35".
    QString value = FixedText(record.Value).remove(QLatin1String("Celsius")).trimmed();
    // Tests the reported name rather than the display name made from it below.
    if (name.contains(QLatin1String("Temperature"))) value = TreeTemperatureText(value, unit);
    TableRow row;
    row.Cells << QString::number(number) << NvmeDisplayName(name) << value;
    row.Colours = {Qt::black, Qt::black, Qt::black};
    return row;
}

// The order is that of the first ten rows of kAtaIdentityRows; a field inserted here without a row
// there would shift the later values under wrong labels.
QStringList AtaIdentity(const AtaAttributeRecord* r) {
    if (!r) return {};
    return {FixedText(r->ModelFamily), FixedText(r->Model),        FixedText(r->SerialNumber),
            FixedText(r->FirmwareVersion), FixedText(r->UserCapacity), FixedText(r->SectorSize),
            FixedText(r->RotationRate), FixedText(r->AtaVersion),   FixedText(r->SataVersion),
            FixedText(r->LocalTime)};
}

// Seven values in the order of kNvmeIdentityRows, where the local time comes before the transfer
// size.
QStringList NvmeIdentity(const NvmeHealthRecord* r) {
    if (!r) return {};
    return {FixedText(r->Model),     FixedText(r->SerialNumber),     FixedText(r->FirmwareVersion),
            FixedText(r->Capacity),  FixedText(r->FormattedLbaSize), FixedText(r->LocalTime),
            FixedText(r->MaximumDataTransferSize)};
}

// Fills the first page from top to bottom, then places the rows one by one, opening a page
// whenever the next row would not fit.
QVector<Page> LayoutReport(const ReportInput& in, int width, int height) {
    QVector<Page> pages(1);
    AddWatermark(pages[0], in, width, height);
    if (in.Rows.isEmpty()) return pages;
    AddFrame(pages[0], in, width);
    AddFirstBody(pages[0], in);
    const TableGeometry& table = in.Nvme ? kNvmeTable : kAtaTable;
    AddHeadings(pages[0], table, table.headingY);

    int y = table.firstRowY;
    for (const TableRow& row : in.Rows) {
        // Compares the row's bottom edge, so a row ending exactly on the rule still fits. An ATA
        // row at 13000 would end at 13200 and therefore starts a new page.
        if (y + kRowHeight > kBottomRuleY) {
            Page further;
            AddWatermark(further, in, width, height);
            AddFrame(further, in, width);
            AddHeadings(further, table, kFurtherHeadingY);
            // Added before the row's cells, which go to pages.last(). A further page holds 45
            // rows, from 1750 to 12750.
            pages << further;
            y = kFurtherFirstRowY;
        }
        // A row with fewer cells leaves its remaining columns empty, and a missing colour falls
        // back to black.
        for (int c = 0; c < table.columnCount && c < row.Cells.size(); ++c) {
            Item cell = TextItem(QRect(table.columns[c].x, y, table.columns[c].width, kRowHeight), row.Cells[c], 8, false,
                                 row.Colours.value(c, Qt::black));
            // A long translated name ends before the next column instead of running under it.
            if (c + 1 < table.columnCount) cell.Room = table.columns[c + 1].x - kColumnGap - table.columns[c].x;
            pages.last() << cell;
        }
        y += kRowStep;
    }
    return pages;
}

// Expects a painter already active on `device`, whose current page takes the first entry. When a
// new page is refused, the pages before it have already been painted. An empty list paints nothing
// and returns true.
bool PaintReport(QPainter& painter, QPagedPaintDevice& device, const QVector<Page>& pages) {
    QPen rule(Qt::black, 6, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
    // The viewport is in device units, the same as the item positions, so it can serve as the
    // right limit for the text.
    const int right = painter.viewport().width();
    for (int p = 0; p < pages.size(); ++p) {
        if (p > 0 && !device.newPage()) return false;
        for (const Item& item : pages[p]) {
            switch (item.Kind) {
            case Item::Rule:
                // Set for each rule because the words change the painter's pen in between.
                painter.setPen(rule);
                painter.drawLine(item.Line);
                break;
            case Item::Picture:
                // Loads the image anew for each item; a path that can't be loaded yields a null
                // image, for which nothing is drawn.
                painter.drawImage(item.Rect, QImage(item.Text), item.Source);
                break;
            case Item::Words: {
                QFont font(QStringLiteral("Segoe UI"), item.PointSize);
                font.setBold(item.Bold);
                // Must come before the text is shortened, as fontMetrics() measures with the
                // painter's current font.
                painter.setFont(font);
                painter.setPen(QPen(Qt::GlobalColor(item.Colour)));
                // A disk's long value ends in an ellipsis at the printable area's right edge
                // instead of running off the page.
                const int room = item.Room > 0 ? item.Room : right - item.Rect.x();
                const QString text =
                    item.Centred ? item.Text : painter.fontMetrics().elidedText(item.Text, Qt::ElideRight, room);
                painter.drawText(item.Rect, item.Centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop, text);
                break;
            }
            }
        }
    }
    return true;
}

}  // namespace report
