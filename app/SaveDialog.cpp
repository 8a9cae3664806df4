/*
 * Asks for a save name through a replaceable function and holds two string helpers that fit a name
 * for that use.
 */
#include "app/SaveDialog.h"

#include <QFileDialog>

std::function<QString(const SaveQuestion&)> AskSaveFileName = [](const SaveQuestion& q) {
    QFileDialog dialog(q.Parent, q.Caption, q.SuggestedName, q.Filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(q.DefaultSuffix);
    // value(0) yields an empty string if the list is empty.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
};

QString SafeFileNamePart(const QString& text) {
    QString safe = text;
    for (QChar& c : safe)
        if (c == QLatin1Char('/') || c.category() == QChar::Other_Control) c = QLatin1Char('_');
    return safe;
}

QString WithSuffix(const QString& name, const QStringList& suffixes) {
    for (const QString& suffix : suffixes)
        if (name.endsWith(suffix, Qt::CaseInsensitive)) return name;
    // An empty suffix list appends nothing.
    return name + suffixes.value(0);
}
