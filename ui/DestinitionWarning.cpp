/*
 * Tells the user to pick a target disk, in a box whose size depends on the language. Both lines
 * are fixed translations set here, so fitting after construction and after a language change is
 * enough and no work is needed on show.
 */
#include "ui/DestinitionWarning.h"

#include "ui/DialogStyle.h"
#include "ui/LayoutRows.h"
#include "ui/WarningLook.h"

#include <QEvent>

using namespace layout;

namespace {
// The languages whose longer texts need the wider box.
constexpr unsigned kWide = DE | FR | IT | ES | DU | BR;

// The kWide box is 20 pixels wider and 10 higher, and CloseButton moves by the same amounts (306
// to 326, 102 to 112), which keeps its margins of 14 on the right and 12 below. Change these
// entries together.
const std::vector<LayoutRow> kLayout = {
    {"", Size, {{kWide, {0, 0, 420, 150}}, {AllLangs, {0, 0, 400, 140}}}},
    {"MainFrame", Size, {{kWide, {0, 0, 420, 150}}, {AllLangs, {0, 0, 400, 140}}}},
    {"CenterTitleLabel", Size, {{kWide, {2, 2, 416, 26}}, {AllLangs, {2, 2, 396, 26}}}},
    {"CloseButton", Size | Position, {{kWide, {326, 112, 80, 26}}, {AllLangs, {306, 102, 80, 26}}}},
    {"ImageLbl", Size | Position, {{AllLangs, {5, 34, 67, 67}}}},
    {"WarningTxtLbl", Size | Position, {{kWide, {86, 36, 337, 37}}, {AllLangs, {86, 36, 311, 37}}}},
    {"WarningTxtLbl_2", Size | Position,
     {{kWide, {86, 77, 337, 30}}, {HI, {86, 77, 311, 25}}, {AllLangs, {86, 77, 311, 20}}}},
};
}  // namespace

DestinitionWarning::DestinitionWarning(QWidget* parent) : OffsetDragWindow<QDialog>(parent) {
    setupUi(this);
    ApplyLayout();
    WarningLook::Window(this, tr("Varnel Kestrix"));
    ApplyDialogStyle();
    // ApplyDialogStyle has changed fonts and texts since ApplyLayout measured them.
    FitTexts();
}

void DestinitionWarning::ApplyLayout() {
    ApplyRows(this, kLayout);
    FitTexts();
}

void DestinitionWarning::FitTexts() {
    DialogStyle::FlowTextColumn({WarningTxtLbl, WarningTxtLbl_2}, CloseButton->y());
}

void DestinitionWarning::SetTexts() {
    CenterTitleLabel->setText(tr("Clone Disk"));
    WarningTxtLbl->setText(tr("Select target disk."));
    WarningTxtLbl_2->setText(tr("Select target disk to start cloning process."));
}

void DestinitionWarning::ApplyDialogStyle() {
    WarningLook::Notice(CenterTitleLabel, WarningTxtLbl, WarningTxtLbl_2, CloseButton, ImageLbl, tr("Clone Disk"));
    SetTexts();
}

void DestinitionWarning::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        // Goes between retranslateUi, which restores the form's strings, and ApplyLayout, which
        // measures the new ones.
        SetTexts();
        ApplyLayout();
    }
    QDialog::changeEvent(event);
}
