#pragma once
// Writes opaque frames as a looping animated GIF with one global palette.
#include <QImage>
#include <QList>
#include <QString>

bool WriteGif(const QString &fileName, const QList<QImage> &frames, int delayMs, QString &error);
