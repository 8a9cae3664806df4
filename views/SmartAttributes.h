#pragma once
// The S.M.A.R.T. attribute table as the SMART Status page's tree and the PDF report show it: the
// display-name tables, the OK/FAILED rule, the NVMe value cleaning, the temperature unit and the
// texts and colours of each row. Texts are translated in the context "SmartAttributes".
#include "disk/SmartReport.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

// A column of the tree: header source text, width in pixels, whether the width is scaled by
// the display, whether the column is shown. Width 0: not set.
struct TreeColumn {
    const char* Header;
    int Width;
    bool Scaled;
    bool Shown;
};
extern const TreeColumn kAtaTreeColumns[12];
extern const TreeColumn kNvmeTreeColumns[4];

// The translated header texts of the first `count` columns of a table.
QStringList TreeHeaderTexts(const TreeColumn* columns, int count);

// The hidden column that holds a row's history key: 7 for ATA, 3 for NVMe.
int HistoryKeyColumn(bool nvme);

// The reported ATA name with every "_" as a blank: the history key and what the name table tests.
QString AtaHistoryKey(const QString& reportedName);

// The display name of an ATA attribute (translated), or its history key when no row of the table
// names it. IDs 170 to 174 name the reserved-space and SSD counters reported as "Unknown_Attribute".
QString AtaDisplayName(const QString& reportedName, uint32_t id);

// The display name of an NVMe health entry (translated), or the name as reported.
QString NvmeDisplayName(const QString& entryName);

// OK/FAILED: ID 194 is OK while its raw value (decimal, 0 when not a number) is below 50; every
// other ID only while VALUE is greater than THRESH.
bool AttributeOk(uint32_t id, uint32_t value, uint32_t threshold, const QString& raw);
QString AttributeStatusText(bool ok);  // "OK" or "FAILED", translated

// The raw value is red for a sector-count attribute (by its display name) with a raw above 0.
bool RawValueIsRed(const QString& displayName, const QString& raw);

// A Celsius number in the tree's unit: c * 9 / 5 + 32 for "F" (0 gives 32), else unchanged.
int TreeTemperature(int celsius, const QString& unit);
// A Celsius text in the tree's unit: for "F" read as a decimal int (0 when not a number) and
// converted; unchanged for any other unit.
QString TreeTemperatureText(const QString& celsius, const QString& unit);

// The NVMe value as its cell shows it: "0x00" -> "0", "1,234 [632 GB]" -> "1234", "100%" -> "100",
// "36 Celsius" -> "36", "1,234" -> "1234"; blanks trimmed.
QString CleanNvmeValue(const QString& value);

// The value recorded in the history for a cleaned NVMe value.
QString NvmeHistoryValue(const QString& cleaned);

// The cell of an NVMe entry: the cleaned value; for a temperature entry the Celsius number,
// converted with the unit "F", and the cleaned value when no unit is set.
QString NvmeCellText(const QString& entryName, const QString& value, const QString& unit);

inline const QColor kTreeTextColour{0, 0, 0};
inline const QColor kTreeRedColour{255, 0, 0};

// One row of the tree.
struct AttributeRow {
    QStringList Cells;           // columns 0 .. key column, the key column included
    QColor RawColour = kTreeTextColour;  // ATA column 6; every other cell is black
    QString HistoryKey;          // the key column's text
    QString HistoryValue;        // what the day's history records under the key (never converted)
};

AttributeRow AtaAttributeRow(const AtaAttributeRecord& record, const QString& unit);
AttributeRow NvmeAttributeRow(int number, const NvmeHealthRecord& record, const QString& unit);

// The rows of the parsed list of the report's kind, in list order.
QVector<AttributeRow> AttributeRows(bool nvme, const AtaAttributeRecord* ata, const NvmeHealthRecord* nvmeEntries,
                                    const QString& unit);
