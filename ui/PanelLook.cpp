/*
 * Applies the common look of the small panels to widgets that the caller owns; the functions keep
 * no state of their own. Faces and pictures follow the image tier current at the call, and the
 * fixed size follows the display scale, so a later change of either shows only after another call.
 */
#include "ui/PanelLook.h"

#include "ui/DialogStyle.h"
#include "ui/LayoutRows.h"
#include "ui/UiScale.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace PanelLook {

void Header(QLabel* header, const QString& text, bool semiBold) {
    DialogStyle::TitleBand(header);
    header->setText(text);
    header->setFont(semiBold ? QFont(QStringLiteral("Segoe UI SemiBold"), 10) : QFont(QStringLiteral("Segoe UI"), 10, QFont::Normal));
}

void Frame(QWidget* panel, QFrame* frame) {
    panel->setWindowFlags(Qt::FramelessWindowHint);
    DialogStyle::WhiteWindow(panel);
    DialogStyle::GreyBorder(frame);
}

void TextLine(QLabel* line, int points, bool bold, bool wrap) {
    line->setStyleSheet(DialogStyle::BlackLabel);
    line->setFont(QFont(QStringLiteral("Segoe UI"), points, bold ? QFont::Bold : QFont::Normal));
    line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    line->setWordWrap(wrap);
}

void PictureAndSize(QWidget* panel, QLabel* picture, Picture which) {
    const QString tier = CurrentImageTier();
    const QString path = which == Picture::Question
                             ? DialogStyle::TierPicture(tier, QStringLiteral("img_Question.png"))
                             : DialogStyle::TierPicture(tier, QStringLiteral("img_SelectRegion.png"), true);
    // An empty path leaves the label's present pixmap alone; a pixmap made from an empty path
    // would clear it.
    if (!path.isEmpty()) picture->setPixmap(QPixmap(path));
    panel->setFixedSize(Scaled(400), Scaled(140));
}

void Button(QPushButton* button) {
    // setStyleSheet replaces the whole sheet, so face and caption rules have to be joined and set
    // in one call.
    button->setStyleSheet(DialogStyle::BigButtonFace(CurrentImageTier()) + DialogStyle::BlackCaption);
}

int SecondLinePoints() {
    return CurrentUiLanguage() == UiLang::Hindi ? 9 : 8;
}

}  // namespace PanelLook
