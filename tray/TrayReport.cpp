/*
 * Turns the text of the disk tools into the values the tray shows, and picks icon names from those
 * values. A report's temperature goes through TemperatureField and DecimalOrZero to ToFahrenheit
 * and the icon name. No function changes any shared state, and text that is not a number becomes
 * 0, which the callers take as no reading.
 */
#include "tray/TrayReport.h"

namespace tray {

int DecimalOrZero(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

bool CountsAsRead(const QString& line) {
    if (line.contains(QLatin1String("PASSED"))) return true;
    return line.contains(QLatin1String("self-assessment test result:")) && line.contains(QLatin1String("FAILED"));
}

QString TemperatureField(const QStringList& lines, bool* passed) {
    bool read = false;
    QString last;
    for (const QString& line : lines) {
        read = read || CountsAsRead(line);
        last = line;
        if (!line.contains(QLatin1String("Temperature"))) continue;
        // A row such as "194 Temperature_Celsius 0x0022 114 099 000 Old_age Always - 33" has ten
        // fields and gives "33"; "Temperature: 41 Celsius" has three and gives "41".
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() >= 10)
            last = fields.at(9);
        else if (fields.size() == 2 || fields.size() == 3)
            last = fields.at(1);
        break;
    }
    if (passed) *passed = read;
    return last;
}

// 41 gives 369 / 5 = 73 and so 105; the fraction is cut off.
int ToFahrenheit(int celsius) { return (9 * celsius) / 5 + 32; }

QString DeviceName(const QString& indexText) {
    static const QStringList digits = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
    // The whole text must match, so "9", "10" or a digit with blanks gives an empty name.
    const int n = digits.indexOf(indexText);
    return n < 0 ? QString() : QStringLiteral("sd") + QChar('a' + n);
}

QString DriveLetters(const QStringList& diskpartLines) {
    QString letters;
    for (const QString& line : diskpartLines) {
        if (!line.contains(QLatin1String("Volume ")) || line.contains(QLatin1String("###"))) continue;
        const QStringList parts = line.split(QStringLiteral("     "), Qt::SkipEmptyParts);
        // A volume without a letter leaves blanks at the start of the second part and is skipped.
        if (parts.size() < 2 || parts.at(1).at(0) == QLatin1Char(' ')) continue;
        if (!letters.isEmpty()) letters += QLatin1Char(',');
        letters += parts.at(1).at(0) + QStringLiteral(": ");
    }
    return letters;
}

// The bounds are in Celsius whatever unit is shown: 49 is normal, 50 to 65 average, 66 high.
QString TemperatureIconName(int celsius) {
    if (celsius <= 49) return QStringLiteral("NormalTemp");
    return celsius <= 65 ? QStringLiteral("AverageTemp") : QStringLiteral("HighTemp");
}

namespace {
QString ByPercent(int percent, const char* good, const char* average, const char* bad) {
    return QLatin1String(percent >= 80 ? good : percent >= 40 ? average : bad);
}
}  // namespace

QString HealthIconName(int percent) { return ByPercent(percent, "GoodHealth", "AverageHealth", "BadHealth"); }

QString PerformanceIconName(int percent) {
    return ByPercent(percent, "GoodPerformance", "AveragePerformance", "BadPerformance");
}

QString CloneDiskArgument(const QString& model) {
    return QStringLiteral("CloneDisk####") + QString(model).remove(QLatin1Char(' '));
}

QString ModelOfLine(const QString& line, const QString& indexText) {
    const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Whole fields are compared, so "1" does not match the line of disk "10".
    if (fields.isEmpty() || fields.first().trimmed() != indexText) return QString();
    QString model;
    for (int i = 1; i < fields.size(); ++i) model += fields.at(i) + QLatin1Char(' ');
    return model;
}

}  // namespace tray
