#pragma once
// Reading the reports of the system tools: WMIC writes UTF-16LE with a byte-order mark,
// PowerShell, diskpart and manage-bde write ASCII; lines end with CRLF (WMIC even CR CR LF).
#include <QString>
#include <QStringList>

// Reads a report into lines. UTF-16LE and UTF-8 with a byte-order mark are decoded as such,
// other text as UTF-8 (Latin-1 where it is not valid UTF-8). Carriage returns at a line's end
// are dropped. False when the file cannot be opened.
bool ReadToolReportLines(const QString& path, QStringList* lines);

// The fields of a line split at blanks, empty parts dropped (WMIC pads its columns).
QStringList ReportFields(const QString& line);

// A data line of a table report: neither the header word nor the underline "----" in it.
bool IsDataLine(const QString& line, const QString& headerWord);

// Copies text into a zero-terminated fixed field of N bytes as UTF-8, cut at a character
// boundary to at most N - 1 bytes, zero-filled behind.
void CopyFixedText(char* field, int capacity, const QString& text);
template <int N>
void CopyFixedText(char (&field)[N], const QString& text) { CopyFixedText(field, N, text); }

// The text of a zero-terminated fixed field.
QString FixedText(const char* field, int capacity);
template <int N>
QString FixedText(const char (&field)[N]) { return FixedText(field, N); }
