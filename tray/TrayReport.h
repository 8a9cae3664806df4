#pragma once
// The tray monitor's readings of tool output: the temperature field, the pass test, device
// names, drive letters and the icons chosen by value. Pure functions over text.
#include <QString>
#include <QStringList>

namespace tray {

// The decimal integer of a text, 0 when it is not one.
int DecimalOrZero(const QString& text);

// The temperature text of a report, read up to and including its first line with "Temperature":
// the tenth field of that line with 10 or more fields, the second with 2 or 3, else the whole line;
// the last line read when none has it. `passed`, when given, tells whether a line read so far
// counts as a verdict (CountsAsRead).
QString TemperatureField(const QStringList& lines, bool* passed = nullptr);

// A line that makes a report count as read: it holds "PASSED", or it is the overall-health line
// with a FAILED verdict (a failing disk is reported, not left out).
bool CountsAsRead(const QString& line);

// (9 × C) / 5 + 32 in integer arithmetic.
int ToFahrenheit(int celsius);

// "sda" to "sdi" for the index texts "0" to "8", empty for any other text.
QString DeviceName(const QString& indexText);

// The drive letters of diskpart's detail output, as "D: , E: " (empty without lettered volumes).
QString DriveLetters(const QStringList& diskpartLines);

// Menu icon names by value.
QString TemperatureIconName(int celsius);
QString HealthIconName(int percent);
QString PerformanceIconName(int percent);

// The main program's argument for its Clone Disk page: "CloneDisk####" and the model without blanks.
QString CloneDiskArgument(const QString& model);

// The model words of a disk-model report line whose first field is `indexText`, each followed by
// one blank; empty when the line names another disk.
QString ModelOfLine(const QString& line, const QString& indexText);

}  // namespace tray
