/*
 * Derives the parent folder of a log path from its text and creates it when missing.
 */
#include "app/LogFolder.h"

#include <QDir>
#include <QStringList>

QString LogFolderToMake(const QString& logPath) {
    if (!logPath.startsWith(QLatin1Char('/'))) return QString();
    QStringList parts = logPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // With one part, as in "/LogFile.txt", the folder would be the root itself.
    if (parts.size() < 2) return QString();
    parts.removeLast();
    return QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

void MakeLogFolder(const QString& logPath) {
    const QString folder = LogFolderToMake(logPath);
    if (!folder.isEmpty() && !QDir(folder).exists()) QDir().mkpath(folder);
}
