/*
 * Turns the bytes of a version file into its lines and checksum, and ranks a version line against
 * the installed version. CompareVersionLine cuts both versions to a fixed length, parses them
 * strictly and compares number by number. Input that cannot be parsed counts as no update.
 */
#include "help/VersionFile.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextCodec>

QString CutVersionLine(const QString& line) {
    const int majorLength = line.indexOf('.');
    if (majorLength == 1) return line.left(7);
    if (majorLength == 2) return line.left(8);
    return QString();
}

// On false, `numbers` may already hold the leading parts.
bool ReadVersionNumbers(const QString& cut, std::array<int, 4>* numbers) {
    const QStringList parts = cut.split('.');
    if (parts.size() != 4) return false;
    for (int i = 0; i < 4; ++i) {
        const QString& part = parts.at(i);
        if (part.isEmpty()) return false;
        for (const QChar c : part)
            if (c < '0' || c > '9') return false;
        (*numbers)[i] = part.toInt();
    }
    return true;
}

VersionHit CompareVersionLine(const QString& line, const QString& installed) {
    std::array<int, 4> offered{}, current{};
    if (!ReadVersionNumbers(CutVersionLine(line), &offered) || !ReadVersionNumbers(CutVersionLine(installed), &current))
        return VersionHit::None;
    for (int i = 0; i < 4; ++i) {
        if (offered[i] == current[i]) continue;
        if (offered[i] < current[i]) return VersionHit::None;
        return i == 0 ? VersionHit::Major : VersionHit::Minor;
    }
    return VersionHit::None;
}

bool ReadVersionFile(const QByteArray& bytes, VersionFile* file, QString* why) {
    if (bytes.size() > kMaxVersionFileBytes) {
        *why = QStringLiteral("version file of %1 bytes, more than %2").arg(bytes.size()).arg(kMaxVersionFileBytes);
        return false;
    }
    QTextCodec::ConverterState state;
    QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    bool plain = state.invalidChars == 0;
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control && c != '\n' && c != '\r' && c != '\t') plain = false;
    if (!plain) {
        *why = QStringLiteral("version file is not text");
        return false;
    }
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    text.remove('\r');
    const QStringList lines = text.split('\n');
    *file = VersionFile();
    // value() gives an empty string for a line that does not exist, so a short file is still read
    // successfully.
    file->line1 = lines.value(0).trimmed();
    file->line2 = lines.value(1).trimmed();
    static const QRegularExpression checksum(QStringLiteral("^SHA256: ([0-9A-Fa-f]{64})$"));
    const QRegularExpressionMatch match = checksum.match(lines.value(2).trimmed());
    // A malformed checksum line leaves sha256 empty and does not fail the read.
    if (match.hasMatch()) file->sha256 = match.captured(1).toLower();
    return true;
}
