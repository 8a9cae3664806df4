#pragma once
// The modal save-file dialog of the report and the page image, behind a seam that tests fill
// with a name of their own.
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

struct SaveQuestion {
    QWidget* Parent = nullptr;
    QString Caption;
    QString SuggestedName;
    QString Filter;
    // Added by the dialog to a name typed without a suffix ("pdf", "jpg"), so that its overwrite
    // question covers the file that is really written.
    QString DefaultSuffix;
};

// Returns the chosen file name, or empty when the user cancelled. The framework's modal save-file
// dialog unless a test has put its own answer here.
extern std::function<QString(const SaveQuestion&)> AskSaveFileName;

// A disk's string as part of a suggested file name: "/" and control characters become "_", so
// it never names another folder.
QString SafeFileNamePart(const QString& text);

// `name` ending in one of `suffixes` (".pdf"; ".jpg", ".jpeg"), in any letter case; else with the
// first appended.
QString WithSuffix(const QString& name, const QStringList& suffixes);
