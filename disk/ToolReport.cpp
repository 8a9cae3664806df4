/*
 * Reads a system tool's report whole, decodes it by its byte-order mark and splits it into lines
 * and fields. It also moves text in and out of fixed-size UTF-8 fields.
 */
#include "disk/ToolReport.h"

#include <QFile>
#include <QTextCodec>

#include <cstring>

bool ReadToolReportLines(const QString& path, QStringList* lines) {
    lines->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    QString text;
    if (bytes.startsWith("\xff\xfe")) {
        // Skips the two mark bytes and counts 16-bit units: 10 bytes give 4 units, and an odd last
        // byte is dropped.
        text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    } else if (bytes.startsWith("\xef\xbb\xbf")) {
        text = QString::fromUtf8(bytes.mid(3));
    } else {
        QTextCodec::ConverterState state;
        text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
        if (state.invalidChars > 0) text = QString::fromLatin1(bytes);
    }
    *lines = text.split(QLatin1Char('\n'));
    // Text ending in a newline splits into one empty part too many: "a\n" gives "a" and "". An
    // empty file thus ends up with no lines.
    if (!lines->isEmpty() && lines->last().isEmpty()) lines->removeLast();
    for (QString& line : *lines)
        while (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    return true;
}

QStringList ReportFields(const QString& line) {
    return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool IsDataLine(const QString& line, const QString& headerWord) {
    return !line.contains(headerWord) && !line.contains(QLatin1String("----"));
}

void CopyFixedText(char* field, int capacity, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // The capacity must be at least 1, since one byte is kept for the terminating zero.
    int n = qMin(utf8.size(), capacity - 1);
    while (n > 0 && n < utf8.size() && (uchar(utf8[n]) & 0xc0) == 0x80) --n;  // not inside a sequence
    std::memcpy(field, utf8.constData(), size_t(n));
    std::memset(field + n, 0, size_t(capacity - n));
}

QString FixedText(const char* field, int capacity) {
    return QString::fromUtf8(field, int(qstrnlen(field, uint(capacity))));
}
