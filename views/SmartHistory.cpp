/*
 * Keeps the daily attribute values of a disk in two files that must agree: each line of the date
 * index names a group of the day file. RecordSmartHistory derives both paths from the serial,
 * appends the day to the index, prunes the oldest day and only then writes the new group through
 * QSettings. Pruning rewrites the day file as plain lines, so it has to finish before a QSettings
 * object loads that file.
 */
#include "views/SmartHistory.h"

#include "platform/Paths.h"
#include "views/SmartAttributes.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QSettings>
#include <QTextStream>

Q_LOGGING_CATEGORY(lcHistory, "vk.history")

namespace {

// The stem is pure ASCII, so its length in characters is its length in bytes. With "Date.txt"
// added a name has at most 208, within the 255 that common file systems allow.
const int kMaxStemBytes = 200;
const int kKeptDays = 10;

// Reads from the current position to the end and leaves the position moved, so a caller that goes
// on using the file must seek. A last line reads the same with or without its line end.
QStringList ReadLines(QFile& file) {
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd()) lines << in.readLine();
    return lines;
}

// Writes `lines` through a temporary file renamed over `path`.
bool ReplaceLines(const QString& path, const QStringList& lines) {
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    QTextStream stream(&out);
    for (const QString& line : lines) stream << line << '\n';
    // Pushes the buffered text out so that a write error shows in the status below. Without the
    // commit the temporary file is dropped.
    stream.flush();
    return stream.status() == QTextStream::Ok && out.commit();
}

// The moment of a recording as Qt::TextDate writes it, with English day and month names whatever
// the system locale ("Tue Dec 15 05:12:54 2026").
QString CompleteDateText(const QDateTime& now) {
    return QLocale::c().toString(now, QStringLiteral("ddd MMM d hh:mm:ss yyyy"));
}

}  // namespace

QString SmartHistoryFolder() { return platform::DataDir() + QStringLiteral("/History"); }

QString HistoryFileStem(const QString& serial) {
    static const char hex[] = "0123456789ABCDEF";
    QString stem;
    for (const char c : serial.toUtf8()) {
        const auto b = static_cast<unsigned char>(c);
        const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' ||
                           b == '_';
        if (plain) {
            stem += QLatin1Char(c);
        } else {
            // "%" itself is not a plain byte and becomes "%25", so a literal "%2F" in a serial
            // cannot be confused with an encoded "/".
            stem += QLatin1Char('%');
            stem += QLatin1Char(hex[b >> 4]);
            stem += QLatin1Char(hex[b & 0xF]);
        }
    }
    // A long name is refused, not cut, because two cut serials could end up sharing one file.
    return stem.size() > kMaxStemBytes ? QString() : stem;
}

HistoryFiles HistoryFilesFor(const QString& folder, const QString& serial) {
    const QString stem = HistoryFileStem(serial);
    if (stem.isEmpty()) return {};
    const QDir dir(folder);
    return {dir.filePath(stem + QStringLiteral("Date.txt")), dir.filePath(stem)};
}

QString HistoryDateText(const QDate& date) { return date.toString(QStringLiteral("dd-MM-yyyy")); }

bool AppendHistoryDate(const QString& indexPath, const QString& dateText) {
    qCDebug(lcHistory) << indexPath;
    QFile file(indexPath);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Text)) return false;
    QString prefix;
    if (file.size() > 0) {
        const QStringList lines = ReadLines(file);
        // Only the last line is compared, so a clock that was set back can enter a date a second
        // time.
        if (!lines.isEmpty() && lines.last() == dateText) return true;
        // A last line without its line end keeps its own line.
        if (!file.seek(file.size() - 1)) return false;
        char last = 0;
        if (file.read(&last, 1) == 1 && last != '\n') prefix = QStringLiteral("\n");
        // Reading moved the position; without this seek the new line could land over existing
        // text.
        if (!file.seek(file.size())) return false;
    }
    const QByteArray line = (prefix + dateText + QLatin1Char('\n')).toUtf8();
    return file.write(line) == line.size() && file.flush();
}

bool PruneSmartHistory(const QString& indexPath, const QString& dayFilePath) {
    QFile file(indexPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    const QStringList lines = ReadLines(file);
    file.close();
    if (lines.size() <= kKeptDays) return true;
    const QString oldest = lines.first();
    QStringList kept;
    // Filters by text and not by position, so a date entered twice loses all its lines together
    // with its group. Eleven different dates leave ten.
    for (const QString& line : lines) {
        if (line != oldest) kept << line;
    }
    // The index goes first: if the second step fails, a group without a date remains, not a date
    // without data.
    if (!ReplaceLines(indexPath, kept)) return false;
    return RemoveHistoryDay(oldest, dayFilePath);
}

bool RemoveHistoryDay(const QString& dateText, const QString& dayFilePath) {
    QFile file(dayFilePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    const QStringList lines = ReadLines(file);
    file.close();
    QString section;
    QStringList kept;
    for (const QString& line : lines) {
        // Only a group header starts a section; brackets inside a value do not.
        const int close = line.indexOf(QLatin1Char(']'));
        if (line.startsWith(QLatin1Char('[')) && close > 0) section = line.mid(1, close - 1);
        // Lines ahead of the first header have an empty section name and are kept.
        if (section != dateText) kept << line;
    }
    return ReplaceLines(dayFilePath, kept);
}

QStringList ReadHistoryDates(const QString& indexPath) {
    QFile file(indexPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return ReadLines(file);
}

bool RecordSmartHistory(const QString& folder, const QString& serial, const QDateTime& now,
                        const QVector<AttributeRow>& rows) {
    const HistoryFiles files = HistoryFilesFor(folder, serial);
    if (!files.IsValid() || !QDir().mkpath(folder)) return false;
    const QString day = HistoryDateText(now.date());
    bool ok = AppendHistoryDate(files.Index, day);
    // The call stands before `ok` so that pruning runs even after a failed append. With ten dates
    // or fewer it returns before opening the day file, which does not exist yet at a first
    // recording.
    ok = PruneSmartHistory(files.Index, files.DayFile) && ok;
    QSettings settings(files.DayFile, QSettings::IniFormat);
    settings.beginGroup(day);
    settings.setValue(QStringLiteral("CompleteDate"), CompleteDateText(now));
    // A second recording on the same day overwrites the values of the first.
    for (const AttributeRow& row : rows) settings.setValue(row.HistoryKey, row.HistoryValue);
    settings.endGroup();
    // Writes now, so that the status below covers the write itself.
    settings.sync();
    return ok && settings.status() == QSettings::NoError;
}
