/*
 * Turns the bytes of an INI text into a flat map from names to texts, and such a map back into
 * bytes. Reading decodes the bytes, cuts them into logical lines, then unescapes names and values
 * by separate rules; a section header sets the prefix that the names after it get, up to the next
 * header. Writing groups the map by the part of the name before its first '/', then escapes names
 * and values into ASCII. The escaping functions must stay the inverse of the unescaping ones, or
 * texts change on a round trip.
 */
#include "platform/IniText.h"

#include <QStringList>
#include <QTextCodec>

namespace platform {

namespace {

// One invalid sequence makes the whole text be read again as Latin-1, where each byte is the
// character of the same number. The bytes C3 A9 are thus one letter in valid UTF-8, but two
// characters once an invalid byte stands anywhere else.
QString Decode(const QByteArray& bytes) {
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars > 0 ? QString::fromLatin1(bytes) : text;
}

// Returns 0 to 15, or -1 for anything but an ASCII hex digit; callers test for the negative result
// before they use the value.
int HexDigit(QChar c) {
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

// Drops blanks at the end of `s`, none before position `keep`.
void ChopTrailingBlanks(QString& s, int keep) {
    // `keep` is a length, not an index: for an item "a", escaped tab, blank it is 2, so the blank
    // goes and the tab stays.
    int n = s.size();
    while (n > keep && (s.at(n - 1) == QLatin1Char(' ') || s.at(n - 1) == QLatin1Char('\t'))) --n;
    s.truncate(n);
}

// A key or section name: "%XX" and "%UXXXX" stand for a character, a backslash for '/'.
QString UnescapeKey(const QString& key) {
    QString out;
    // The header has no step because each branch moves `i` by its own width: one character, three
    // for "%XX" or six for "%UXXXX".
    for (int i = 0; i < key.size();) {
        const QChar c = key.at(i);
        if (c == QLatin1Char('\\')) {
            out += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c == QLatin1Char('%') && i + 1 < key.size()) {
            const bool wide = key.at(i + 1) == QLatin1Char('U');
            const int first = i + (wide ? 2 : 1), digits = wide ? 4 : 2;
            // A '%' with too few characters after it, or with one that is no hex digit, is no
            // error: it is copied as it stands and the scan goes on behind it, so "%4" stays "%4".
            if (first + digits <= key.size()) {
                int value = 0;
                bool ok = true;
                for (int k = first; k < first + digits && ok; ++k) {
                    const int d = HexDigit(key.at(k));
                    ok = d >= 0;
                    // With `d` at -1 the value is meaningless, but `ok` is false by then and it is
                    // not used. For "%41" it runs 4, then 4 * 16 + 1 = 65, an 'A'.
                    value = value * 16 + d;
                }
                if (ok) {
                    out += QChar(ushort(value));
                    i = first + digits;
                    continue;
                }
            }
        }
        out += c;
        ++i;
    }
    return out;
}

// Whatever could mean something to ParseIniText ('=', ';', quotes, brackets, blanks, a real
// backslash) comes out as a hex escape, so a written name needs no quoting. A blank becomes "%20",
// U+20AC becomes "%U20AC", and a character beyond 16 bits is written as its two surrogate halves.
QByteArray EscapeKey(const QString& key) {
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    for (const QChar c : key) {
        const ushort u = c.unicode();
        if (u == '/') out += '\\';
        else if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '-' || u == '.')
            out += char(u);
        else if (u <= 0xFF) out += '%', out += hex[u >> 4], out += hex[u & 15];
        else out += "%U", out += hex[u >> 12], out += hex[(u >> 8) & 15], out += hex[(u >> 4) & 15], out += hex[u & 15];
    }
    return out;
}

// A value: quotes, backslash escapes ("\n", "\x41", "\101", "\\"), plain blanks trimmed outside
// quotes (an escaped "\t" stays); unquoted commas separate the items of a list, which reads as its
// items joined by ", ".
QString UnescapeValue(const QString& s) {
    QStringList items;
    QString item;
    bool list = false, quoted = false, itemQuoted = false;
    int i = 0, keep = 0;  // item[keep - 1] came from an escape: blanks up to it stay
    const int n = s.size();
    auto skipBlanks = [&] {
        while (i < n && (s.at(i) == QLatin1Char(' ') || s.at(i) == QLatin1Char('\t'))) ++i;
    };
    skipBlanks();
    while (i < n) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('\\')) {
            // A lone backslash at the end of the value is dropped.
            if (++i >= n) break;
            const QChar e = s.at(i++);
            static const char simple[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'},  {'n', '\n'},
                                             {'r', '\r'}, {'t', '\t'}, {'v', '\v'},  {'"', '"'},
                                             {'?', '?'},   {'\'', '\''}, {'\\', '\\'}};
            bool done = false;
            for (const auto& pair : simple)
                if (!done && e == QLatin1Char(pair[0])) item += QLatin1Char(pair[1]), done = true;
            // Set for an unknown escape too, so blanks before it also count as kept.
            keep = item.size();
            if (done) continue;
            const int base = e == QLatin1Char('x') ? 16 : (e >= QLatin1Char('0') && e <= QLatin1Char('7')) ? 8 : 0;
            if (base == 0) continue;  // an unknown escape is dropped, as is a line continuation
            // The first octal digit was already taken as `e`, so it starts the value: "\101" runs
            // 1, 8, 65. For hex the 'x' adds nothing, and the digits start from 0.
            uint value = base == 8 ? uint(e.unicode() - '0') : 0;
            // "\x" without a hex digit adds no character; what follows is read as ordinary text.
            if (base == 16 && (i >= n || HexDigit(s.at(i)) < 0)) continue;
            // The number of digits is not limited: "\x41b" is the single character U+041B.
            // EscapeValue has to allow for this.
            while (i < n) {
                const int d = HexDigit(s.at(i));
                if (d < 0 || d >= base) break;
                // The test comes before the multiplication, so the value reaches at most 0xFFFF *
                // 16 + 15, which fits a uint; digits after that are consumed without being added.
                if (value <= 0xFFFF) value = value * uint(base) + uint(d);  // long runs saturate
                ++i;
            }
            item += QChar(ushort(value > 0xFFFF ? 0xFFFF : value));
            keep = item.size();
        } else if (c == QLatin1Char('"')) {
            ++i;
            itemQuoted = true;
            quoted = !quoted;
            // Text after a closing quote still belongs to the same item, without the blanks
            // between them: "a" in quotes, a blank and b read as "ab".
            if (!quoted) skipBlanks();
        } else if (c == QLatin1Char(',') && !quoted) {
            // An item that had quotes is not trimmed, since its last blanks may have stood inside
            // them.
            if (!itemQuoted) ChopTrailingBlanks(item, keep);
            list = true;
            items << item;
            item.clear();
            itemQuoted = false;
            keep = 0;
            ++i;
            skipBlanks();
        } else {
            item += c;
            ++i;
        }
    }
    if (!itemQuoted) ChopTrailingBlanks(item, keep);
    // Without an unquoted comma the item is the whole value. A comma at the end still makes a
    // list, with an empty last item: "a," reads as "a, ".
    if (!list) return item;
    items << item;
    return items.join(QStringLiteral(", "));
}

// Appends to `out`, which already holds the name and earlier entries; `start` marks where this
// value begins, so that an opening quote can still be put in front of it.
void EscapeValue(const QString& text, QByteArray& out) {
    const int start = out.size();
    bool needsQuotes = false, hexBefore = false;
    // A leading '@' would mark a serialised form for the framework's reader: doubled, it stays text.
    if (text.startsWith(QLatin1Char('@'))) out += '@';
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == ';' || u == ',' || u == '=') needsQuotes = true;
        // The reader takes as many digits as follow an escape, so a hex digit right after one is
        // escaped as well: U+00E9 and 'a' become "\xe9\x61", where "\xe9a" would read as U+0E9A.
        // `hexBefore` stays set, because the next character meets the same problem.
        if (hexBefore && HexDigit(c) >= 0) {
            out += "\\x" + QByteArray::number(u, 16);
            continue;
        }
        hexBefore = false;
        switch (u) {
        // The reader takes this as an octal escape and would draw following digits into it, hence
        // the flag.
        case '\0': out += "\\0"; hexBefore = true; break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default:
            if (u <= 0x1F || u >= 0x7F) {
                out += "\\x" + QByteArray::number(u, 16);
                hexBefore = true;
            } else {
                out += char(u);
            }
        }
    }
    // Blanks at either end, a tab included, are kept by quotes: unquoted, the reader trims them.
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    // An unquoted ';' would start a comment and an unquoted ',' would make a list, which reads
    // back with a blank added after the comma.
    if (needsQuotes || (!text.isEmpty() && (blank(text.front()) || blank(text.back())))) {
        out.insert(start, '"');
        out += '"';
    }
}

// The logical lines of the text: a line ends at a line break outside quotes, or at an unquoted
// ';', which starts a comment up to the line's end. A backslash takes the next character along.
QStringList LogicalLines(const QString& text) {
    // Quotes and escapes stay in the lines as written, for UnescapeValue to resolve. An open quote
    // carries the line across line breaks up to the next quote or the end of the text.
    QStringList lines;
    QString line;
    bool quoted = false, comment = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool lineBreak = c == QLatin1Char('\n') || c == QLatin1Char('\r');
        if (comment) {
            // The line before the comment was stored at the ';', so this break adds none.
            if (lineBreak) comment = false;
            continue;
        }
        // "\r\n" ends two lines, the second one empty; ParseIniText skips empty lines.
        if (lineBreak && !quoted) {
            lines << line;
            line.clear();
            continue;
        }
        if (c == QLatin1Char(';') && !quoted) {
            lines << line;
            line.clear();
            comment = true;
            continue;
        }
        line += c;
        if (c == QLatin1Char('"')) quoted = !quoted;
        else if (c == QLatin1Char('\\') && i + 1 < text.size()) line += text.at(++i);
    }
    lines << line;
    return lines;
}

}  // namespace

// Entries before the first header count as [General], and when a name occurs twice the last value
// wins.
IniValues ParseIniText(const QByteArray& bytes) {
    IniValues values;
    QString section;  // "" for [General], else "Group/"
    for (const QString& raw : LogicalLines(Decode(bytes))) {
        const QString line = raw.trimmed();
        if (line.isEmpty()) continue;
        if (line.startsWith(QLatin1Char('['))) {
            int end = line.indexOf(QLatin1Char(']'));
            // Without a ']' the rest of the line is the name: "[Disk" and "[Disk]" both give
            // "Disk", with `end` at 5. Text after the ']' is ignored.
            if (end < 0) end = line.size();
            const QString name = line.mid(1, end - 1).trimmed();
            // Compared before unescaping, so that "[%General]" can stand for a group that is
            // really called General and gives the prefix "General/".
            if (name.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0) section.clear();
            else if (name.compare(QLatin1String("%general"), Qt::CaseInsensitive) == 0) section = name.mid(1) + QLatin1Char('/');
            else section = UnescapeKey(name) + QLatin1Char('/');
            continue;
        }
        // Names never hold a plain '=' (it is written "%3D"): the first one ends the name.
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0) continue;
        // Trimmed before unescaping, so a blank written as "%20" at either end of the name stays.
        const QString name = UnescapeKey(line.left(equals).trimmed());
        if (name.isEmpty()) continue;
        QString value = UnescapeValue(line.mid(equals + 1));
        // Undoes the '@' that EscapeValue doubles: "@@x" becomes "@x", while a value with a single
        // '@' is left alone.
        if (value.startsWith(QLatin1String("@@"))) value.remove(0, 1);
        values.insert(section + name, value);
    }
    return values;
}

QByteArray WriteIniText(const IniValues& values) {
    // Section by section, [General] first, as the framework's writer lays them out.
    QMap<QString, QList<QPair<QString, QString>>> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const int slash = it.key().indexOf(QLatin1Char('/'));
        // A name without '/', or with its first one at either end, goes whole into [General],
        // since splitting it would leave an empty group or an empty name, and the parser skips
        // empty names. "A/B/C" goes to section "A" as "B/C", which is written "B\C".
        if (slash <= 0 || slash == it.key().size() - 1) sections[QString()].append({it.key(), it.value()});
        else sections[it.key().left(slash)].append({it.key().mid(slash + 1), it.value()});
    }
    QByteArray out;
    // QMap sorts its keys, so the empty one, [General], comes first.
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        if (!out.isEmpty()) out += '\n';
        if (it.key().isEmpty()) out += "[General]\n";
        else if (it.key().compare(QLatin1String("general"), Qt::CaseInsensitive) == 0) out += "[%" + it.key().toLatin1() + "]\n";
        else out += '[' + EscapeKey(it.key()) + "]\n";
        for (const auto& entry : it.value()) {
            out += EscapeKey(entry.first) + '=';
            EscapeValue(entry.second, out);
            out += '\n';
        }
    }
    return out;
}

}  // namespace platform
