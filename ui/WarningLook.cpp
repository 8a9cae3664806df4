#include "ui/WarningLook.h"

#include "app/GlobalApp.h"
#include "ui/DialogStyle.h"
#include "ui/LayoutRows.h"
#include "ui/UiScale.h"

#include <QDialog>
#include <QFont>
#include <QLabel>

namespace WarningLook {

void Window(QDialog* dialog, const QString& title) {
    dialog->setWindowFlags(Qt::FramelessWindowHint);
    dialog->setWindowTitle(title);
    DialogStyle::WhiteWindow(dialog);
}

void TitleBand(QLabel* band, const QString& text) {
    DialogStyle::TitleBand(band);
    band->setText(text);
    band->setFont(QFont(QStringLiteral("Segoe UI Semibold"), 10));
}

void Text(QLabel* label, int points, bool bold) {
    label->setFont(QFont(QStringLiteral("Segoe UI"), points, bold ? QFont::Bold : QFont::Normal));
    label->setStyleSheet(DialogStyle::BlackLabel);
}

QString ResnapAndTier() {
    gApp.UiScale = SnapUiScale(gApp.UiScale);
    return CurrentImageTier();
}

}  // namespace WarningLook
