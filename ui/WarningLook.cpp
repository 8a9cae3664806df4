/*
 * Styles the widgets of the warning dialogs that callers pass in, without owning them. Notice
 * combines the smaller steps for a whole one-button window and, through ResnapAndTier, also
 * changes the program-wide scale.
 */
#include "ui/WarningLook.h"

#include "app/GlobalApp.h"
#include "ui/DialogStyle.h"
#include "ui/LayoutRows.h"
#include "ui/PanelLook.h"
#include "ui/UiScale.h"

#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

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
    // This writes the global scale, so later Scaled calls anywhere see the snapped value.
    // Repeating it is harmless to the result: 1.1 becomes 1.25, and 1.25 then stays.
    gApp.UiScale = SnapUiScale(gApp.UiScale);
    return CurrentImageTier();
}

void Notice(QLabel* band, QLabel* line1, QLabel* line2, QPushButton* close, QLabel* image, const QString& title) {
    TitleBand(band, title);
    Text(line1, 10, true);
    Text(line2, PanelLook::SecondLinePoints(), false);
    const QString tier = ResnapAndTier();
    close->setFont(QFont(QStringLiteral("Segoe UI"), 10));
    close->setStyleSheet(DialogStyle::BigButtonFace(tier) + DialogStyle::BlackCaption);
    const QString picture = DialogStyle::TierPicture(tier, QStringLiteral("img_SelectRegion.png"));
    // An empty path means there is no picture for this tier; the label then keeps the pixmap it
    // had instead of being blanked.
    if (!picture.isEmpty()) image->setPixmap(QPixmap(picture));
}

}  // namespace WarningLook
