/*
 * Turns a tool's report into decoded lines and cuts values and fixed-size fields out of them.
 * Decoding goes line by line, so one stray byte sends only its own line to Latin-1.
 */
#include "disk/SmartReportText.h"

#include <QFile>
#include <QTextCodec>

Q_LOGGING_CATEGORY(lcSmart, "vk.smart")

bool ReadReportLines(const QString& path, QStringList* lines) {
    lines->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    bool first = true;
    while (!file.atEnd()) {
        QByteArray raw = file.readLine();
        if (raw.endsWith('\n')) raw.chop(1);
        if (raw.endsWith('\r')) raw.chop(1);
        // With IgnoreHeader the codec leaves a byte-order mark in the text as U+FEFF, which is
        // removed below from the first line only.
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        QString line = utf8->toUnicode(raw.constData(), raw.size(), &state);
        if (state.invalidChars > 0 || state.remainingChars > 0) line = QString::fromLatin1(raw);
        if (first && line.startsWith(QChar(0xFEFF))) line.remove(0, 1);
        first = false;
        lines->append(line);
    }
    return true;
}

QString SmartLineValue(const QString& line) {
    const int colon = line.lastIndexOf(QLatin1Char(':'));
    return line.mid(colon + 1).trimmed();
}

int Utf8FitLength(const QByteArray& utf8, std::size_t capacity) {
    if (capacity == 0) return 0;
    int n = utf8.size();
    if (static_cast<std::size_t>(n) <= capacity - 1) return n;
    // With capacity 4, "abé" has 4 bytes: n starts at 3, inside "é", and steps back to 2.
    n = static_cast<int>(capacity - 1);
    // Step back over continuation bytes so that the cut falls before a whole character.
    while (n > 0 && (static_cast<unsigned char>(utf8.at(n)) & 0xC0) == 0x80) --n;
    return n;
}
