#include "app/SaveDialog.h"

#include <QFileDialog>

std::function<QString(const SaveQuestion&)> AskSaveFileName = [](const SaveQuestion& q) {
    return QFileDialog::getSaveFileName(q.Parent, q.Caption, q.SuggestedName, q.Filter);
};

QString SafeFileNamePart(const QString& text) {
    QString safe = text;
    for (QChar& c : safe)
        if (c == QLatin1Char('/') || c.category() == QChar::Other_Control) c = QLatin1Char('_');
    return safe;
}

QString WithSuffix(const QString& name, const QString& suffix) {
    return name.endsWith(suffix, Qt::CaseInsensitive) ? name : name + suffix;
}
