/*
 * Builds a frameless question panel with two lines of text and two buttons. The constructor places
 * the widgets from a per-language table, sets looks and texts, and fits the text lines last. A
 * language change sets the texts and runs the layout again.
 */
#include "ui/ScanSwitchClass.h"

#include "ui/DialogStyle.h"
#include "ui/LayoutRows.h"
#include "ui/PanelLook.h"

#include <QEvent>

using namespace layout;

namespace {
// InfoLbl has no AllLangs entry: its sets together name all eleven interface languages, so a
// further language needs an entry of its own.
const std::vector<LayoutRow> kLayout = {
    {"HeaderLabel", Size | Position, {{AllLangs, {1, 1, 398, 26}}}},
    {"frame", Size | Position, {{AllLangs, {0, 0, 400, 140}}}},
    {"label", Size | Position, {{EN | CN | KO, {86, 77, 311, 20}}, {HI, {90, 77, 311, 22}}, {AllLangs, {90, 77, 311, 20}}}},
    {"label_2", Geometry, {{AllLangs, {8, 34, 67, 67}}}},
    {"InfoLbl", Size | Position,
     {{EN | CN | KO, {86, 36, 311, 40}}, {DE | FR | IT | ES, {90, 36, 311, 40}}, {JA, {90, 42, 311, 40}},
      {DU, {90, 42, 305, 43}}, {BR, {90, 42, 312, 43}}, {HI, {90, 42, 302, 45}}}},
    {"YesButton", Size | Position, {{AllLangs, {218, 102, 80, 26}}}},
    {"NoButton", Size | Position, {{AllLangs, {306, 102, 80, 26}}}},
};
}  // namespace

ScanSwitchClass::ScanSwitchClass(QWidget* parent) : OffsetDragWindow<QWidget>(parent) {
    setupUi(this);
    ApplyLayout();
    PanelLook::Header(HeaderLabel, tr("Scan Disk"), true);
    PanelLook::Frame(this, frame);
    PanelLook::TextLine(InfoLbl, 10, true, true);
    PanelLook::TextLine(label, PanelLook::SecondLinePoints(), false, true);
    SetTexts();
    PanelLook::PictureAndSize(this, label_2, PanelLook::Picture::Question);
    PanelLook::Button(YesButton);
    PanelLook::Button(NoButton);
    // The fit inside ApplyLayout ran before the fonts and texts were set, so it has to be done
    // again here.
    FitTexts();
}

void ScanSwitchClass::ApplyLayout() {
    ApplyRows(this, kLayout);
    FitTexts();
}

// The top of YesButton is the lower limit of the column, so the rows must have placed the button
// first.
void ScanSwitchClass::FitTexts() { DialogStyle::FlowTextColumn({InfoLbl, label}, YesButton->y()); }

void ScanSwitchClass::SetTexts() {
    HeaderLabel->setText(tr("Scan Disk"));
    InfoLbl->setText(tr("Scan results will be lost if you move away from this screen. "));
    label->setText(tr("Do you want to move away from this screen?"));
}

void ScanSwitchClass::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts the form's own strings back, so SetTexts follows it; the layout comes
        // last because its fit depends on the new texts.
        retranslateUi(this);
        SetTexts();
        ApplyLayout();
    }
    QWidget::changeEvent(event);
}
