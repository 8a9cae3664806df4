#include "ui/InfoDialogClass.h"

#include "ui/DialogStyle.h"
#include "ui/LayoutRows.h"
#include "ui/PanelLook.h"

#include <QEvent>

#include <algorithm>

using namespace layout;

namespace {
const std::vector<LayoutRow> kLayout = {
    {"HeaderLabel", Size | Position, {{AllLangs, {1, 1, 398, 26}}}},
    {"frame", Size | Position, {{AllLangs, {0, 0, 400, 140}}}},
    {"InageLbl", Size | Position, {{AllLangs, {5, 34, 67, 67}}}},
    {"label", Size | Position,
     {{EN, {86, 36, 311, 37}}, {FR | IT | CN, {80, 36, 311, 37}}, {DE | DU, {80, 36, 311, 38}},
      {ES, {80, 36, 317, 37}}, {JA | KO | BR, {80, 36, 290, 37}}, {HI, {80, 36, 290, 38}}}},
    {"label_2", Size | Position, {{EN, {86, 77, 311, 22}}, {HI, {80, 77, 312, 30}}, {AllLangs, {80, 77, 312, 29}}}},
    {"OkButton", Size | Position,
     {{EN | BR, {306, 102, 80, 26}}, {HI, {309, 105, 80, 26}}, {AllLangs, {307, 103, 80, 26}}}},
};
// Where `line`'s word-wrapped, vertically centred text stands in the panel.
QRect TextRect(const QLabel* line) {
    const QRect c = line->contentsRect().translated(line->pos());
    QRect text = line->fontMetrics().boundingRect(QRect(c.x(), c.y(), c.width(), 100000), Qt::TextWordWrap, line->text());
    text.moveTop(c.y() + (c.height() - text.height()) / 2);
    return text;
}
}  // namespace

InfoDialogClass::InfoDialogClass(QWidget* parent) : OffsetDragWindow<QWidget>(parent) {
    setupUi(this);
    ApplyLayout();
    PanelLook::Header(HeaderLabel, tr("Information"), true);
    PanelLook::Frame(this, frame);
    PanelLook::TextLine(label, 10, true, true);
    PanelLook::TextLine(label_2, PanelLook::SecondLinePoints(), false, true);
    InageLbl->setScaledContents(true);
    PanelLook::PictureAndSize(this, InageLbl, PanelLook::Picture::Information);
    PanelLook::Button(OkButton);
    connect(OkButton, &QPushButton::clicked, this, &InfoDialogClass::OnOk);
}

void InfoDialogClass::ApplyLayout() {
    ApplyRows(this, kLayout);
    DialogStyle::FlowTextColumn({label, label_2}, OkButton->y());
    // A second line that reaches OK even in the smallest fonts moves up into the room line 1's
    // text leaves.
    if (label_2->text().isEmpty()) return;
    const int over = TextRect(label_2).bottom() + 1 - OkButton->y();
    if (over <= 0) return;
    const int above = label->text().isEmpty() ? HeaderLabel->geometry().bottom() + 1 : TextRect(label).bottom() + 1;
    label_2->move(label_2->x(), label_2->y() - std::min(over, std::max(0, TextRect(label_2).top() - above)));
}

void InfoDialogClass::setVisible(bool visible) {
    // The owner has set the lines, also when it shows the panel again while it is open.
    if (visible) {
        ensurePolished();  // measured with the fonts it is drawn with
        ApplyLayout();
    }
    OffsetDragWindow<QWidget>::setVisible(visible);
}

void InfoDialogClass::OnOk() { hide(); }

void InfoDialogClass::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        ApplyLayout();
    }
    QWidget::changeEvent(event);
}
