#pragma once
// Reading the tool's text reports: lines, the value of a line, and fixed-capacity text fields.
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstring>

// The debug stream of the tool runs and the report parser.
Q_DECLARE_LOGGING_CATEGORY(lcSmart)

// Reads a report file line by line. Each line is decoded as UTF-8, or as Latin-1 when it is not
// valid UTF-8 (a stray code-page byte); a trailing '\r' is dropped. False when the file cannot be opened.
bool ReadReportLines(const QString& path, QStringList* lines);

// The value of a "Key: value" line: the text after its last colon, trimmed. A key with nothing
// after its colon gives an empty value; a line without a colon gives the whole line, trimmed.
QString SmartLineValue(const QString& line);

// The byte count of `utf8` that fits `capacity` - 1 bytes without splitting a UTF-8 sequence.
int Utf8FitLength(const QByteArray& utf8, std::size_t capacity);

// Copies text into a zero-terminated UTF-8 field, cut at a character boundary, zero-filled behind.
template <std::size_t N>
void CopyTextField(char (&field)[N], const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const int n = Utf8FitLength(utf8, N);
    std::memcpy(field, utf8.constData(), static_cast<std::size_t>(n));
    std::memset(field + n, 0, N - static_cast<std::size_t>(n));
}
