#pragma once
// The per-disk S.M.A.R.T. history: a date index with one "dd-MM-yyyy" line per recorded day (at
// most 10, oldest first) and a day file in INI format with one group of attribute values per day.
// Both are named from the disk's serial in the history folder. Every rewrite goes to a temporary
// file beside the target and is renamed over it, so a failure leaves the old file whole.
#include <QDateTime>
#include <QString>
#include <QVector>

struct AttributeRow;

// platform::DataDir() + "/History".
QString SmartHistoryFolder();

// The file name a serial's history takes: its UTF-8 bytes, each one outside A-Z, a-z, 0-9, "-"
// and "_" written as "%XX". Empty for an empty serial or a name over 200 bytes: nothing is recorded.
QString HistoryFileStem(const QString& serial);

struct HistoryFiles {
    QString Index;    // <folder>/<stem>Date.txt
    QString DayFile;  // <folder>/<stem>
    bool IsValid() const { return !Index.isEmpty(); }
};
// Empty paths when the serial has no file name.
HistoryFiles HistoryFilesFor(const QString& folder, const QString& serial);

// The day's group name and index line: "dd-MM-yyyy".
QString HistoryDateText(const QDate& date);

// Appends `dateText` to the index (created when missing) unless its last line is that date.
// False when the index cannot be opened or written.
bool AppendHistoryDate(const QString& indexPath, const QString& dateText);

// With more than 10 dates in the index, drops every line equal to the oldest one and then that
// date's group from the day file. False when a file could not be read or replaced; a failed
// index replace leaves both files as they were.
bool PruneSmartHistory(const QString& indexPath, const QString& dayFilePath);

// Removes the group `dateText` with all its key lines from the day file; other lines stay.
bool RemoveHistoryDay(const QString& dateText, const QString& dayFilePath);

// The index lines in file order, the file opened read-only; none when it is missing.
QStringList ReadHistoryDates(const QString& indexPath);

// Records one fill of the attribute tree for `serial` at `now`: the date appended and pruned, the
// day's group with "CompleteDate" and each row's history value under its key. Nothing happens
// for a serial without a file name. False when nothing or not everything was written.
bool RecordSmartHistory(const QString& folder, const QString& serial, const QDateTime& now,
                        const QVector<AttributeRow>& rows);
