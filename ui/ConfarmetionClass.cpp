/*
 * Shows a confirmation with two text lines supplied by its owner. Construction can lay out just
 * the form's placeholder texts, so the real fitting happens in showEvent, once the owner's lines
 * are in. Text changed while the panel is visible needs another ApplyLayout call.
 */
#include "ui/ConfarmetionClass.h"

#include "ui/DialogStyle.h"
#include "ui/LayoutRows.h"
#include "ui/PanelLook.h"

#include <QEvent>

using namespace layout;

namespace {
const std::vector<LayoutRow> kLayout = {
    {"HeaderLabel", Size | Position, {{AllLangs, {1, 1, 398, 26}}}},
    {"frame", Size | Position, {{AllLangs, {0, 0, 400, 140}}}},
    {"label", Size | Position,
     {{EN, {86, 77, 311, 20}}, {FR | IT | CN | KO, {80, 77, 311, 20}}, {DE | JA | DU | BR | HI, {80, 77, 290, 20}},
      {ES, {80, 77, 317, 20}}}},
    {"label_2", Geometry, {{AllLangs, {8, 34, 67, 67}}}},
    {"InfoLbl", Size | Position,
     {{EN, {86, 36, 311, 37}}, {DE | DU, {80, 36, 290, 38}}, {FR | IT | CN | KO, {80, 36, 311, 35}},
      {ES, {80, 36, 317, 35}}, {JA, {80, 36, 290, 35}}, {BR, {80, 36, 290, 39}}, {HI, {80, 36, 290, 40}}}},
    {"YesButton", Size | Position, {{AllLangs, {218, 102, 80, 26}}}},
    {"NoButton", Size | Position, {{AllLangs, {306, 102, 80, 26}}}},
};
}  // namespace

ConfarmetionClass::ConfarmetionClass(QWidget* parent) : OffsetDragWindow<QWidget>(parent) {
    setupUi(this);
    ApplyLayout();
    PanelLook::Header(HeaderLabel, tr("Information"), true);
    PanelLook::Frame(this, frame);
    PanelLook::TextLine(InfoLbl, 10, true, true);
    PanelLook::TextLine(label, 8, false, true);
    PanelLook::PictureAndSize(this, label_2, PanelLook::Picture::Question);
    PanelLook::Button(YesButton);
    PanelLook::Button(NoButton);
}

void ConfarmetionClass::ApplyLayout() {
    ApplyRows(this, kLayout);
    // The column is given from top to bottom, unlike the table: InfoLbl sits at y 36, label at 77.
    // If InfoLbl needs 60 pixels its text ends at 96, so label's text moves down to 96; at 13
    // pixels high it would end at 109, past the buttons at 102, and both lines shrink.
    DialogStyle::FlowTextColumn({InfoLbl, label}, YesButton->y());
}

void ConfarmetionClass::showEvent(QShowEvent* event) {
    ApplyLayout();  // the owner has set both lines
    QWidget::showEvent(event);
}

void ConfarmetionClass::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        ApplyLayout();
    }
    QWidget::changeEvent(event);
}
