/*
 * Builds the fixed-size notice that a disk can't run a self-test. A table places the widgets,
 * WarningLook styles them, and the two text lines are then flowed above the button. Because that
 * flow depends on fonts and texts, the layout runs again after styling and after each language
 * change.
 */
#include "ui/SelfTestNotSupported.h"

#include "ui/DialogStyle.h"
#include "ui/LayoutRows.h"
#include "ui/WarningLook.h"

#include <QEvent>

using namespace layout;

namespace {
const std::vector<LayoutRow> kLayout = {
    {"", Size, {{AllLangs, {0, 0, 400, 140}}}},
    {"MainFrame", Size, {{AllLangs, {0, 0, 400, 140}}}},
    {"CenterTitleLabel", Size, {{AllLangs, {2, 2, 396, 26}}}},
    {"CloseButton", Size | Position, {{AllLangs, {295, 100, 95, 27}}}},
    {"ImageLbl", Size | Position, {{AllLangs, {8, 35, 67, 67}}}},
    {"WarningTxtLbl", Size | Position, {{AllLangs, {86, 35, 311, 30}}}},
    {"WarningTxtLbl_2", Size | Position, {{AllLangs, {86, 58, 300, 42}}}},
};
}  // namespace

SelfTestNotSupported::SelfTestNotSupported(QWidget* parent) : OffsetDragWindow<QDialog>(parent) {
    setupUi(this);
    ApplyLayout();
    WarningLook::Window(this, tr("Varnel Kestrix"));
    ApplyDialogStyle();
    ApplyLayout();  // once more, with the fonts and texts set
}

void SelfTestNotSupported::ApplyLayout() {
    ApplyRows(this, kLayout);
    // In the table the first line reaches from 35 to 65 while the second starts at 58. The flow
    // has to follow the rows to set the lines one below the other, and it takes the button's new
    // top as its limit.
    DialogStyle::FlowTextColumn({WarningTxtLbl, WarningTxtLbl_2}, CloseButton->y());
}

void SelfTestNotSupported::SetTexts() {
    CenterTitleLabel->setText(tr("Drive Test"));
    WarningTxtLbl->setText(tr("Self-test not supported."));
    WarningTxtLbl_2->setText(tr("Selected disk doesn't support self test."));
}

// This places nothing, so ApplyLayout has to follow for the lines to be flowed with the new fonts
// and texts.
void SelfTestNotSupported::ApplyDialogStyle() {
    WarningLook::Notice(CenterTitleLabel, WarningTxtLbl, WarningTxtLbl_2, CloseButton, ImageLbl, tr("Drive Test"));
    SetTexts();
}

void SelfTestNotSupported::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        SetTexts();
        ApplyLayout();
    }
    QDialog::changeEvent(event);
}
