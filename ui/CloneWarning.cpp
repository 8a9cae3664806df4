/*
 * Builds the clone warning and keeps its texts clear of the buttons in a 636 by 321 box. The
 * constructor places the widgets from a per-language table, then styles them and sets the texts;
 * fonts and label heights are fitted last because they depend on all of that. The owner fills the
 * disk lines after construction, so the layout runs again on every show. A language change repeats
 * texts, layout and fitting in that order, without restyling.
 */
#include "ui/CloneWarning.h"

#include "ui/DialogStyle.h"
#include "ui/LayoutRows.h"
#include "ui/WarningLook.h"

#include <QEvent>

using namespace layout;

namespace {
// The boxes of WarningTxtLbl (y 160 to 235, or 245 for DU) and WarningTxtLbl_2 (from 210) overlap;
// FitTexts goes by where the text ends. A first text needing 90 pixels ends at 250, so the second
// starts there, and if it then passes the buttons at 260 the whole column shrinks.
const std::vector<LayoutRow> kLayout = {
    {"", Size, {{AllLangs, {0, 0, 636, 321}}}},
    {"MainFrame", Size, {{AllLangs, {0, 0, 636, 321}}}},
    {"CenterTitleLabel", Size, {{AllLangs, {2, 2, 633, 32}}}},
    {"CancelButton", Size | Position, {{AllLangs, {510, 260, 100, 32}}}},
    {"DestinationNameLbl", Size | Position, {{AllLangs, {155, 131, 490, 30}}}},
    {"ImageLbl", Size | Position, {{AllLangs, {30, 60, 100, 100}}}},
    {"SourceNameLbl", Size | Position, {{AllLangs, {155, 102, 457, 30}}}},
    {"StartButton", Size | Position, {{AllLangs, {400, 260, 100, 32}}}},
    {"WarningLbl", Size | Position,
     {{EN | IT | JA | CN | KO, {155, 53, 135, 50}}, {DE, {155, 53, 140, 50}}, {FR, {155, 53, 215, 50}},
      {ES, {155, 53, 190, 50}}, {DU, {155, 53, 220, 50}}, {BR | HI, {155, 53, 200, 50}}}},
    {"WarningTxtLbl", Size | Position, {{DU, {155, 160, 456, 85}}, {AllLangs, {155, 160, 456, 75}}}},
    {"WarningTxtLbl_2", Size | Position, {{AllLangs, {155, 210, 456, 30}}}},
};
}  // namespace

CloneWarning::CloneWarning(QWidget* parent) : OffsetDragWindow<QDialog>(parent) {
    setupUi(this);
    ApplyLayout();
    WarningLook::Window(this, tr("Varnel Kestrix"));
    ApplyDialogStyle();
    // WarningLbl is outside the text column, so it is shrunk separately, after ApplyDialogStyle
    // has put it back to 24 points.
    DialogStyle::FitFont(WarningLbl, QFont(QStringLiteral("Segoe UI SemiBold"), 24));
    FitTexts();
}

void CloneWarning::ApplyLayout() {
    ApplyRows(this, kLayout);
    FitTexts();
}

void CloneWarning::FitTexts() {
    DialogStyle::FlowTextColumn({SourceNameLbl, DestinationNameLbl, WarningTxtLbl, WarningTxtLbl_2}, StartButton->y());
}

void CloneWarning::showEvent(QShowEvent* event) {
    ApplyLayout();  // the owner has filled the disk lines
    QDialog::showEvent(event);
}

void CloneWarning::SetTexts() {
    CenterTitleLabel->setText(tr("Clone Disk"));
    WarningLbl->setText(tr("Warning"));
    WarningTxtLbl->setText(tr("This action will create a clone of the source drive on the destination drive. Make sure "
                              "that source and destination disk selection is correct since this operation is irreversible."));
    WarningTxtLbl_2->setText(tr("Existing data on the destination disk will be lost."));
}

void CloneWarning::ApplyDialogStyle() {
    WarningLook::TitleBand(CenterTitleLabel, tr("Clone Disk"));
    WarningLook::Text(WarningLbl, 24, false);
    WarningLbl->setFont(QFont(QStringLiteral("Segoe UI SemiBold"), 24));
    WarningLook::Text(SourceNameLbl, 10, false);
    WarningLook::Text(DestinationNameLbl, 10, false);
    WarningLook::Text(WarningTxtLbl, 10, false);
    WarningLook::Text(WarningTxtLbl_2, 10, false);
    // The disk lines show a drive's own strings: never rich text.
    DialogStyle::PlainTextLabel(SourceNameLbl);
    DialogStyle::PlainTextLabel(DestinationNameLbl);
    SetTexts();

    const QString tier = WarningLook::ResnapAndTier();
    const QString size = QStringLiteral("width: 75px; height:32px");
    StartButton->setFont(QFont(QStringLiteral("Segoe UI"), 12));
    // The caption colour is a rule without a state, so it also holds while the button is hovered
    // or pressed.
    StartButton->setStyleSheet(DialogStyle::ButtonFace(tier, QStringLiteral("img_ButtonActive.png"),
                                                       QStringLiteral("img_ButtonActive.png"), false, size) +
                               DialogStyle::WhiteCaption);
    CancelButton->setFont(QFont(QStringLiteral("Segoe UI"), 12));
    CancelButton->setStyleSheet(DialogStyle::ButtonFace(tier, QStringLiteral("img_MediumButton.png"),
                                                        QStringLiteral("img_MediumButton.png"), false, size));
    const QString picture = DialogStyle::TierPicture(tier, QStringLiteral("img_Warning.png"));
    // A tier without pictures yields an empty path; ImageLbl then keeps what it had.
    if (!picture.isEmpty()) ImageLbl->setPixmap(QPixmap(picture));
}

void CloneWarning::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        SetTexts();
        ApplyLayout();
        // The label's width follows the language, 135 for EN but 220 for DU, so this comes after
        // ApplyLayout and starts from the full 24 points again.
        DialogStyle::FitFont(WarningLbl, QFont(QStringLiteral("Segoe UI SemiBold"), 24));
    }
    QDialog::changeEvent(event);
}
