#pragma once
// Small files of made-up system tables (/sys attributes, mount tables) for tests.
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Writes `data` to `path`, making its folders.
inline void Write(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(data);
}
