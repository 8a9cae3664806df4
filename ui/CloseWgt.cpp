/*
 * Asks for confirmation before exit in a 400 by 140 panel whose question is shrunk until it fits
 * its label. Fitting measures the current text and font, so it has to follow whatever sets them.
 */
#include "ui/CloseWgt.h"

#include "ui/DialogStyle.h"
#include "ui/LayoutRows.h"
#include "ui/PanelLook.h"

#include <QEvent>

using namespace layout;

namespace {
const std::vector<LayoutRow> kLayout = {
    {"HeaderLabel", Size | Position, {{AllLangs, {1, 1, 398, 26}}}},
    {"frame", Size | Position, {{AllLangs, {0, 0, 400, 140}}}},
    {"label", Size | Position, {{AllLangs, {86, 36, 311, 37}}}},
    {"InageLbl", Size | Position, {{AllLangs, {5, 34, 67, 67}}}},
    {"YesButton", Size | Position, {{AllLangs, {218, 102, 80, 26}}}},
    {"NoButton", Size | Position, {{AllLangs, {306, 102, 80, 26}}}},
};
}  // namespace

CloseWgt::CloseWgt(QWidget* parent) : OffsetDragWindow<QWidget>(parent) {
    setupUi(this);
    ApplyLayout();
    PanelLook::Header(HeaderLabel, tr("Exit"), false);
    PanelLook::Frame(this, frame);
    PanelLook::TextLine(label, 10, false, false);
    SetTexts();
    InageLbl->setScaledContents(true);
    PanelLook::PictureAndSize(this, InageLbl, PanelLook::Picture::Question);
    PanelLook::Button(YesButton);
    PanelLook::Button(NoButton);
    // ApplyLayout measured the form's own text and font; the styling and SetTexts have replaced
    // them since, so the question is fitted again.
    FitTexts();
}

void CloseWgt::ApplyLayout() {
    ApplyRows(this, kLayout);
    FitTexts();
}

// Starts from the designed font remembered on the label, so a shorter translation can grow back.
void CloseWgt::FitTexts() { DialogStyle::FitFont(label); }

void CloseWgt::SetTexts() {
    HeaderLabel->setText(tr("Exit"));
    label->setText(tr("Are you sure you want to exit?"));
}

void CloseWgt::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        // Must follow retranslateUi, which puts the form's strings back.
        SetTexts();
        ApplyLayout();
    }
    QWidget::changeEvent(event);
}
