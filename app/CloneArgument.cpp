/*
 * Picks the wanted disk model out of a start argument and finds its row in a list of texts.
 */
#include "app/CloneArgument.h"

bool NamesCloneDisk(const QString& argument) { return argument.contains(QLatin1String("CloneDisk"), Qt::CaseInsensitive); }

QString CloneArgumentModel(const QString& argument) {
    if (!NamesCloneDisk(argument)) return QString();
    const QStringList parts = argument.split(QStringLiteral("####"), Qt::SkipEmptyParts);
    return parts.size() >= 2 ? parts.at(1) : QString();
}

int CloneSourceRow(const QStringList& rowTexts, const QString& model) {
    if (model.isEmpty()) return -1;
    for (int row = 0; row < rowTexts.size(); ++row) {
        // Works on a copy, since remove edits in place; "AB 10 X" then matches the model "AB10X".
        QString text = rowTexts.at(row);
        if (text.remove(QLatin1Char(' ')) == model) return row;
    }
    return -1;
}
