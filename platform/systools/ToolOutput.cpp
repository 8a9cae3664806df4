/*
 * Lays out rows as text tables and turns text into the bytes the tools emit. Both table builders
 * clean the cells first, then measure each column over its header and cells, and only then pad, so
 * the widths fit the text as printed. Encoding is a separate step after layout, and widths count
 * UTF-16 units.
 */
#include "platform/systools/ToolOutput.h"

#include <QFile>

#include <unistd.h>

void WriteStdout(const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        // write may accept only part of the bytes, for instance on a pipe, so the loop resumes
        // after what was taken. It stops at an error or a zero result.
        const ssize_t n = ::write(STDOUT_FILENO, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0) return;
        done += n;
    }
}

QString TableCell(QString text) {
    for (QChar& ch : text)
        if (ch.category() == QChar::Other_Control) ch = QLatin1Char(' ');
    return text;
}

namespace {

QVector<QStringList> CleanRows(const QVector<QStringList>& rawRows) {
    QVector<QStringList> rows;
    for (const QStringList& r : rawRows) {
        QStringList cells;
        for (const QString& c : r) cells << TableCell(c);
        rows << cells;
    }
    return rows;
}

}  // namespace

QString WmicTable(const QStringList& headers, const QVector<QStringList>& rawRows) {
    const QVector<QStringList> rows = CleanRows(rawRows);
    QVector<int> widths;
    for (int c = 0; c < headers.size(); ++c) {
        int w = headers[c].size();
        // value(c) gives an empty string for a row shorter than the headers; cells beyond the
        // headers are left out.
        for (const QStringList& r : rows) w = qMax(w, r.value(c).size());
        // "Index" over one-digit cells gives 5 + 2 = 7.
        widths.append(w + 2);
    }
    auto line = [&](const QStringList& cells) {
        QString text;
        for (int c = 0; c < headers.size(); ++c) text += cells.value(c).leftJustified(widths[c]);
        return text + QStringLiteral("\r\n");
    };
    QString out = line(headers);
    for (const QStringList& r : rows) out += line(r);
    return out + QStringLiteral("\r\n");
}

QByteArray WmicBytes(const QString& text) {
    if (isatty(STDOUT_FILENO)) return text.toUtf8();
    // The byte-order mark, then each unit low byte first: "A" becomes 41 00. Surrogate pairs pass
    // through as their two units.
    QByteArray bytes("\xff\xfe", 2);
    for (const QChar ch : text) {
        bytes += char(ch.unicode() & 0xff);
        bytes += char(ch.unicode() >> 8);
    }
    return bytes;
}

QString PowerShellTable(const QStringList& headers, const QVector<QStringList>& rawRows,
                        const QVector<bool>& rightAligned) {
    const QVector<QStringList> rows = CleanRows(rawRows);
    QVector<int> widths;
    for (int c = 0; c < headers.size(); ++c) {
        int w = headers[c].size();
        for (const QStringList& r : rows) w = qMax(w, r.value(c).size());
        widths.append(w);
    }
    auto line = [&](const QStringList& cells) {
        QStringList parts;
        // A column without an entry in rightAligned is left-aligned; the header and dashes follow
        // the same side as the cells.
        for (int c = 0; c < headers.size(); ++c)
            parts << (rightAligned.value(c) ? cells.value(c).rightJustified(widths[c])
                                            : cells.value(c).leftJustified(widths[c]));
        QString text = parts.join(QLatin1Char(' '));
        while (text.endsWith(QLatin1Char(' '))) text.chop(1);
        return text;
    };
    QStringList underline;
    for (const QString& h : headers) underline << QString(h.size(), QLatin1Char('-'));
    QStringList lines{line(headers), line(underline)};
    for (const QStringList& r : rows) lines << line(r);
    return lines.join(QStringLiteral("\r\n"));
}

QByteArray Ascii(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (const QChar ch : text) out += ch.unicode() < 128 ? char(ch.unicode()) : '?';
    return out;
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // Opening already empties the file, so its old content is gone even when the write then fails.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(bytes) == bytes.size();
}
