/*
 * Turns the parsed records of one disk, ATA or NVMe, into rows of finished cell texts.
 * AttributeRows walks the list of the disk's kind and hands each record to AtaAttributeRow or
 * NvmeAttributeRow, which look up the display name, judge or clean the value and convert
 * temperatures. A row carries its data twice: translated cells in the chosen unit, and a history
 * key and value taken from the reported text, so stored days compare whatever the language or
 * unit. The constant tables are the only shared state, and the order of a row's cells must match
 * the column table of its kind.
 */
#include "views/SmartAttributes.h"

#include "disk/ToolReport.h"

#include <QCoreApplication>

namespace {

// The context must be the one in the QT_TRANSLATE_NOOP marks of the tables; under another context
// the lookup finds nothing and returns the source text.
QString Tr(const char* text) { return QCoreApplication::translate("SmartAttributes", text); }

// The whole text has to be a number: "36" gives 36, while "36 (Min/Max 20/45)", an empty text and
// a number too large for int all give 0.
int DecimalOrZero(const QString& text) {
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? v : 0;
}

// One row of a display-name table: the name contains `any` or `orAlso`, does not contain `unless`,
// and for a non-zero `id` the attribute has that ID. First matching row wins.
struct NameRule {
    // Required in each row, because it is tested without the null check that the next two get. All
    // three are matched as case-sensitive parts of the name.
    const char* any;
    const char* orAlso;
    const char* unless;
    // 0 stands for no ID condition, so a row cannot ask for attribute ID 0 itself.
    uint32_t id;
    const char* display;
};

// Written with blanks because the lookup runs on the name after AtaHistoryKey has replaced each
// "_". A part of the name is enough: "Power On Hours and Msec" is found by the "Power On Hours"
// row. The "Unknown Attribute" rows share one text and are told apart by ID alone, so that name
// with ID 175 matches no row and is shown as it is.
const NameRule kAtaNames[] = {
    {"Raw Read Error Rate", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Raw Read Error Rate")},
    {"Spin Up Time", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Spin Up Time")},
    {"Start Stop Count", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Start Stop Count")},
    {"Reallocated Sector Ct", "Reallocated Sector Count", nullptr, 0,
     QT_TRANSLATE_NOOP("SmartAttributes", "Reallocated Sector Count")},
    {"Seek Error Rate", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Seek Error Rate")},
    {"Power On Hours", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Power On Hours")},
    {"Spin Retry Count", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Spin Retry Count")},
    {"Calibration Retry Count", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Calibration Retry Count")},
    {"Power Cycle Count", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Power Cycle Count")},
    {"Power-Off Retract Count", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Power-Off Retract Count")},
    {"Load Cycle Count", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Load Cycle Count")},
    {"Temperature Celsius", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Temperature")},
    {"Reallocated Event Count", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Reallocated Event Count")},
    {"Current Pending Sector", nullptr, nullptr, 0,
     QT_TRANSLATE_NOOP("SmartAttributes", "Current Pending Sector Count")},
    {"Offline Uncorrectable", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Offline Uncorrectable")},
    {"UDMA CRC Error Count", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "UDMA CRC Error Count")},
    {"Multi Zone Error Rate", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Multi Zone Error Rate")},
    {"Unknown Attribute", nullptr, nullptr, 170, QT_TRANSLATE_NOOP("SmartAttributes", "Available Reserved Space")},
    {"Unknown Attribute", nullptr, nullptr, 171, QT_TRANSLATE_NOOP("SmartAttributes", "SSD Program Fail Count")},
    {"Unknown Attribute", nullptr, nullptr, 172, QT_TRANSLATE_NOOP("SmartAttributes", "SSD Erase Fail Count")},
    {"Unknown Attribute", nullptr, nullptr, 173, QT_TRANSLATE_NOOP("SmartAttributes", "SSD Wear Leveling Count")},
    {"Unknown Attribute", nullptr, nullptr, 174, QT_TRANSLATE_NOOP("SmartAttributes", "Unexpected power loss count")},
    {"Throughput Performance", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Throughput Performance")},
    {"Read Channel Margin", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Read Channel Margin")},
    {"Seek Time Performance", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Seek Time Performance")},
    {"Soft Read Error Rate", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Soft Read Error Rate")},
    {"Runtime Bad Block", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Runtime Bad Block")},
    {"End-to-End Error", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "End-to-End Error ")},
    {"Reported Uncorrect", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Reported Uncorrect")},
    {"Command Timeout", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Command Timeout")},
    {"High Fly Writes", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "High Fly Writes")},
    {"Airflow Temperature Cel", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Airflow Temperature Cel")},
    {"G-Sense Error Rate", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "G-Sense Error Rate")},
    {"Hardware ECC Recovered", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Hardware ECC Recovered")},
    {"Write Error Rate", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Write Error Rate")},
    {"Head Flying Hours", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Head Flying Hours")},
    {"Total LBAs Written", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Total LBAs Written")},
    {"Total LBAs Read", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Total LBAs Read")},
    {"Free Fall Sensor", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Free Fall Sensor")},
};

// "Available Spare" is also part of "Available Spare Threshold"; the `unless` text makes the first
// row pass that name on to the next one. Without it the threshold would appear under the name of
// the spare itself.
const NameRule kNvmeNames[] = {
    {"Critical Warning", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Critical Warning")},
    {"Temperature", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Temperature")},
    {"Available Spare", nullptr, "Threshold", 0, QT_TRANSLATE_NOOP("SmartAttributes", "Available Spare")},
    {"Available Spare Threshold", nullptr, nullptr, 0,
     QT_TRANSLATE_NOOP("SmartAttributes", "Available Spare Threshold")},
    {"Percentage Used", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Percentage Used")},
    {"Data Units Read", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Data Units Read")},
    {"Data Units Written", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Data Units Written")},
    {"Host Read Commands", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Host Read Commands")},
    {"Host Write Commands", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Host Write Commands")},
    {"Controller Busy Time", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Controller Busy Time")},
    {"Power Cycles", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Power Cycles")},
    {"Power On Hours", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Power On Hours")},
    {"Unsafe Shutdowns", nullptr, nullptr, 0, QT_TRANSLATE_NOOP("SmartAttributes", "Unsafe Shutdowns")},
    {"Media and Data Integrity Errors", nullptr, nullptr, 0,
     QT_TRANSLATE_NOOP("SmartAttributes", "Media and Data Integrity Errors")},
    {"Error Information Log Entries", nullptr, nullptr, 0,
     QT_TRANSLATE_NOOP("SmartAttributes", "Error Information Log Entries")},
};

// The table length is deduced from the array, so tables of different sizes share this search. The
// result is the untranslated source text, which the caller passes to Tr, or null when no row
// matches.
template <size_t N>
const char* FindDisplayName(const NameRule (&rules)[N], const QString& name, uint32_t id) {
    for (const NameRule& r : rules) {
        const bool named = name.contains(QLatin1String(r.any)) || (r.orAlso && name.contains(QLatin1String(r.orAlso)));
        // Each condition can only rule a row out; the search then goes on, so a later row with the
        // same text but another ID still gets its turn.
        if (!named || (r.unless && name.contains(QLatin1String(r.unless))) || (r.id && r.id != id)) continue;
        return r.display;
    }
    return nullptr;
}

// The ID decides, not the name: "Airflow Temperature Cel" reported under another ID is judged by
// value and threshold and is not converted to Fahrenheit.
bool IsTemperatureId(uint32_t id) { return id == 194; }

}  // namespace

// A row fills columns 0 to 7. Column 7 carries the history key in spite of its header text, and 8
// to 11 get no cell text. Moving a column means changing the cell order in AtaAttributeRow,
// HistoryKeyColumn and the column numbers used by the page.
const TreeColumn kAtaTreeColumns[12] = {
    {QT_TRANSLATE_NOOP("SmartAttributes", "     ID"), 55, true, true},
    {QT_TRANSLATE_NOOP("SmartAttributes", "Attribute Name"), 150, true, true},
    {QT_TRANSLATE_NOOP("SmartAttributes", "Status"), 90, true, true},
    {QT_TRANSLATE_NOOP("SmartAttributes", "Value"), 90, true, true},
    {QT_TRANSLATE_NOOP("SmartAttributes", "Worst"), 70, true, true},
    {QT_TRANSLATE_NOOP("SmartAttributes", "Threshold"), 90, true, true},
    {QT_TRANSLATE_NOOP("SmartAttributes", "Raw Value"), 90, true, true},
    {QT_TRANSLATE_NOOP("SmartAttributes", "Updated"), 100, true, false},
    {QT_TRANSLATE_NOOP("SmartAttributes", "Failed"), 100, true, false},
    {QT_TRANSLATE_NOOP("SmartAttributes", "Raw Value"), 100, true, false},
    {QT_TRANSLATE_NOOP("SmartAttributes", "Better"), 100, true, false},
    {QT_TRANSLATE_NOOP("SmartAttributes", "Overall Status"), 0, true, false},
};

// NVMe widths are plain pixels.
const TreeColumn kNvmeTreeColumns[4] = {
    {QT_TRANSLATE_NOOP("SmartAttributes", "     ID"), 55, false, true},
    {QT_TRANSLATE_NOOP("SmartAttributes", "Attribute Name"), 300, false, true},
    {QT_TRANSLATE_NOOP("SmartAttributes", "Values"), 90, false, true},
    {QT_TRANSLATE_NOOP("SmartAttributes", "AttName"), 0, false, false},
};

// `count` must not exceed the length of the table, since the pointer does not carry it. The texts
// are translated on each call, so calling again after a language change gives the new ones.
QStringList TreeHeaderTexts(const TreeColumn* columns, int count) {
    QStringList texts;
    for (int i = 0; i < count; ++i) texts << Tr(columns[i].Header);
    return texts;
}

// Equals the index of the last cell that AtaAttributeRow and NvmeAttributeRow append.
int HistoryKeyColumn(bool nvme) { return nvme ? 3 : 7; }

QString AtaHistoryKey(const QString& reportedName) { return QString(reportedName).replace('_', ' '); }

// "Unknown_Attribute" with ID 173 becomes "SSD Wear Leveling Count"; with ID 175 it falls back to
// "Unknown Attribute", which is not translated.
QString AtaDisplayName(const QString& reportedName, uint32_t id) {
    const QString name = AtaHistoryKey(reportedName);
    const char* display = FindDisplayName(kAtaNames, name, id);
    return display ? Tr(display) : name;
}

QString NvmeDisplayName(const QString& entryName) {
    // No row of the NVMe table sets an ID, so the 0 passed here has no effect on the match.
    const char* display = FindDisplayName(kNvmeNames, entryName, 0);
    return display ? Tr(display) : entryName;
}

bool AttributeOk(uint32_t id, uint32_t value, uint32_t threshold, const QString& raw) {
    // Value and threshold play no part for this ID: a raw "49" is OK and "50" is FAILED.
    if (IsTemperatureId(id)) return DecimalOrZero(raw) < 50;
    // Strictly greater: value 10 with threshold 10 is already FAILED, 11 is OK.
    return value > threshold;
}

QString AttributeStatusText(bool ok) {
    return ok ? Tr(QT_TRANSLATE_NOOP("SmartAttributes", "OK")) : Tr(QT_TRANSLATE_NOOP("SmartAttributes", "FAILED"));
}

bool RawValueIsRed(const QString& displayName, const QString& raw) {
    if (!displayName.contains(QLatin1String("Sector Ct")) && !displayName.contains(QLatin1String("Sector Count")))
        return false;
    bool ok = false;
    // Read as 64 bits so that a count beyond the int range still converts. "8" is red; "0" and a
    // text with anything besides the number stay in the normal colour.
    const qint64 v = raw.toLongLong(&ok, 10);
    return ok && v > 0;
}

int TreeTemperature(int celsius, const QString& unit) {
    // Integer arithmetic that drops the fraction: 37 gives 333 / 5 = 66, plus 32 = 98. Multiplying
    // first matters, since 37 / 5 * 9 would lose far more.
    return unit == QLatin1String("F") ? celsius * 9 / 5 + 32 : celsius;
}

QString TreeTemperatureText(const QString& celsius, const QString& unit) {
    // Only "F" goes through a number; any other unit returns the text untouched, even one that is
    // not numeric.
    return unit == QLatin1String("F") ? QString::number(TreeTemperature(DecimalOrZero(celsius), unit)) : celsius;
}

namespace {

// Steps of the NVMe cleaning, first matching one applied; `withBareCelsius` includes the step for
// "Celsius" without a blank before it.
QString CleanNvmeText(const QString& value, bool withBareCelsius) {
    // One call applies a single step and returns, so the order decides what a value with several
    // marks loses. "1,000%" meets the percent step first and keeps its comma.
    QString v = value;
    // The whole value is replaced, not just this part of it; another code such as "0x04" passes
    // through all steps unchanged.
    if (v.contains(QLatin1String("0x00"))) return QStringLiteral("0");
    const int bracket = v.indexOf(QLatin1String(" ["));
    // The bracket is cut off before the commas go, so digits inside it never join the number:
    // "1,234 [632 GB]" is cut to "1,234" and then becomes "1234".
    if (bracket >= 0) return v.left(bracket).remove(QLatin1Char(',')).remove(QLatin1Char('"'));
    // Tested before the bare word so that the blank goes with it; NvmeHistoryValue does not trim
    // and would keep it.
    if (v.contains(QLatin1String(" Celsius"))) return v.remove(QLatin1String(" Celsius"));
    if (withBareCelsius && v.contains(QLatin1String("Celsius"))) return v.remove(QLatin1String("Celsius"));
    if (v.contains(QLatin1Char('%'))) return v.remove(QLatin1Char('%'));
    if (v.contains(QLatin1Char(','))) return v.remove(QLatin1Char(','));
    if (v.contains(QLatin1Char('"'))) return v.remove(QLatin1Char('"'));
    return v;
}

}  // namespace

QString CleanNvmeValue(const QString& value) { return CleanNvmeText(value, true).trimmed(); }

// A second pass over an already cleaned value takes off a mark the first one left: "1,000%" is
// "1,000" after CleanNvmeValue and "1000" here. The cell gets the first pass only.
QString NvmeHistoryValue(const QString& cleaned) { return CleanNvmeText(cleaned, false); }

QString NvmeCellText(const QString& entryName, const QString& value, const QString& unit) {
    // The reported name is tested, not the translated one, so the choice does not depend on the
    // language.
    if (!entryName.contains(QLatin1String("Temperature"))) return CleanNvmeValue(value);
    QString celsius = value;
    if (celsius.contains(QLatin1String(" Celsius")))
        celsius.remove(QLatin1String(" Celsius"));
    else
        celsius.remove(QLatin1String("Celsius"));
    celsius = celsius.trimmed();
    // "36 Celsius" is "36" by now and gives 324 / 5 = 64, plus 32 = "96".
    if (unit == QLatin1String("F")) return TreeTemperatureText(celsius, unit);
    if (unit == QLatin1String("C")) return celsius;
    return CleanNvmeValue(value);
}

AttributeRow AtaAttributeRow(const AtaAttributeRecord& record, const QString& unit) {
    const QString reported = FixedText(record.AttributeName);
    const QString raw = FixedText(record.RawValue);
    AttributeRow row;
    row.HistoryKey = AtaHistoryKey(reported);
    // Taken before any unit conversion, so switching the unit does not put a jump into the
    // history.
    row.HistoryValue = raw;
    const QString display = AtaDisplayName(reported, record.Id);
    // For ID 194 the value, worst and threshold cells are converted along with the raw one; with
    // "F" a threshold of 0 is shown as 32. The status is judged on the unconverted numbers, so the
    // unit cannot change it.
    auto number = [&](const QString& text) { return IsTemperatureId(record.Id) ? TreeTemperatureText(text, unit) : text; };
    row.Cells << QString::number(record.Id) << display
              << AttributeStatusText(AttributeOk(record.Id, record.Value, record.Threshold, raw))
              << number(QString::number(record.Value)) << number(QString::number(record.Worst))
              << number(QString::number(record.Threshold)) << number(raw) << row.HistoryKey;
    // Tests the raw text from the record, not the cell, which may already be converted.
    if (RawValueIsRed(display, raw)) row.RawColour = kTreeRedColour;
    return row;
}

// `number` is only the row's position in the list and fills the ID column; the key is the name as
// reported, before the display-name lookup.
AttributeRow NvmeAttributeRow(int number, const NvmeHealthRecord& record, const QString& unit) {
    const QString name = FixedText(record.Name);
    const QString value = FixedText(record.Value);
    AttributeRow row;
    row.HistoryKey = name;
    row.HistoryValue = NvmeHistoryValue(CleanNvmeValue(value));
    row.Cells << QString::number(number) << NvmeDisplayName(name) << NvmeCellText(name, value, unit) << name;
    return row;
}

// Only the list of the chosen kind is walked, and the other pointer is not looked at. A null head
// gives no rows. The records are read and neither changed nor freed.
QVector<AttributeRow> AttributeRows(bool nvme, const AtaAttributeRecord* ata, const NvmeHealthRecord* nvmeEntries,
                                    const QString& unit) {
    QVector<AttributeRow> rows;
    if (nvme) {
        int n = 0;
        for (const NvmeHealthRecord* rec = nvmeEntries; rec; rec = rec->Next) rows << NvmeAttributeRow(n++, *rec, unit);
    } else {
        for (const AtaAttributeRecord* rec = ata; rec; rec = rec->Next) rows << AtaAttributeRow(*rec, unit);
    }
    return rows;
}
