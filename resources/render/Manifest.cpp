/*
 * Parses the picture manifest line by line into PictureRow records and checks each row before it
 * is appended. Paths, sources, sizes and frame counts are all checked here, and the first bad row
 * ends the reading through Fail, which puts file and line into the message. Rows read before the
 * failure stay in the caller's list. ResourceFileName turns an accepted path into a relative file
 * name.
 */
#include "resources/render/Manifest.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

QString ResourceFileName(const QString &path)
{
    return path.startsWith(QLatin1String(":/")) ? path.mid(2) : path;
}

static bool Fail(QString &error, const QString &fileName, int line, const QString &what)
{
    error = QStringLiteral("%1:%2: %3").arg(fileName).arg(line).arg(what);
    return false;
}

bool ReadManifest(const QString &fileName, QList<PictureRow> &rows, QString &error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return Fail(error, fileName, 0, file.errorString());
    QTextStream in(&file);
    QSet<QString> seen;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression safePath(QStringLiteral("^:/[A-Za-z0-9_./+-]+\\.(png|gif)$"));
    int line = 0;
    while (!in.atEnd()) {
        // Counted before blank and comment lines are skipped, so messages match the line numbers
        // of an editor.
        ++line;
        const QString text = in.readLine().trimmed();
        if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cols = text.split(blanks);
        if (cols.size() != 5)
            return Fail(error, fileName, line, QStringLiteral("expected 5 columns"));
        PictureRow row;
        row.line = line;
        row.path = cols[0];
        // The pattern lets dots through, so ".." needs its own test; the path later becomes a file
        // name below the output folder.
        if (!safePath.match(row.path).hasMatch() || row.path.contains(QLatin1String("..")))
            return Fail(error, fileName, line, QStringLiteral("bad resource path ") + row.path);
        if (seen.contains(row.path))
            return Fail(error, fileName, line, QStringLiteral("duplicate path ") + row.path);
        seen.insert(row.path);
        // "a.svg?delay=60&x=1" gives the source "a.svg" and the parameters delay and x.
        const int q = cols[1].indexOf(QLatin1Char('?'));
        row.source = q < 0 ? cols[1] : cols[1].left(q);
        if (row.source.contains(QLatin1String("..")) || row.source.startsWith(QLatin1Char('/')))
            return Fail(error, fileName, line, QStringLiteral("bad source ") + row.source);
        if (q >= 0) {
            for (const QString &pair : cols[1].mid(q + 1).split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
                const int eq = pair.indexOf(QLatin1Char('='));
                // Rejects a missing '=' and an empty key; an empty value passes, and a value may
                // itself contain '='. A repeated key keeps its last value.
                if (eq <= 0)
                    return Fail(error, fileName, line, QStringLiteral("bad parameter ") + pair);
                row.params.insert(pair.left(eq), pair.mid(eq + 1));
            }
        }
        bool okW, okH, okF;
        row.width = cols[2].toInt(&okW);
        row.height = cols[3].toInt(&okH);
        row.frames = cols[4].toInt(&okF);
        if (!okW || !okH || !okF || row.width <= 0 || row.height <= 0 || row.frames <= 0
            || row.width > 4096 || row.height > 4096 || row.frames > 256)
            return Fail(error, fileName, line, QStringLiteral("bad size or frame count"));
        const bool gif = row.path.endsWith(QLatin1String(".gif"));
        // The renderer picks the GIF writer by frame count, not by extension, so the two must
        // agree here.
        if (gif != (row.frames > 1))
            return Fail(error, fileName, line, QStringLiteral("GIFs and only GIFs have frames"));
        rows.append(row);
    }
    return true;
}
