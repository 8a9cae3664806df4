#pragma once
// The picture manifest: one row per resource path the programs load.
#include <QList>
#include <QMap>
#include <QString>

struct PictureRow {
    QString path;                  // resource path, ":/images/..."
    QString source;                // SVG file under the source folder
    QMap<QString, QString> params; // template parameters given after '?' in the source column
    int width = 0;
    int height = 0;
    int frames = 1;                // more than one: an animated GIF
    int line = 0;                  // line number in the manifest, for messages
};

// Reads a manifest: columns path, source[?key=value&...], width, height, frames, separated by
// blanks; '#' at the start of a line begins a comment. Returns false with a message on the
// first malformed row.
bool ReadManifest(const QString &fileName, QList<PictureRow> &rows, QString &error);

// The file name inside a resource tree for a resource path (":/images/x.png" -> "images/x.png").
QString ResourceFileName(const QString &path);
