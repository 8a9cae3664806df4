#include "app/HeaderRow.h"

#include "ui/UiScale.h"
#include "ui_MainWindow.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace {

// Each label of the row, with the room after its text in 96-DPI pixels and whether it may be
// narrower than its text.
struct HeaderCell {
    QLabel* Ui_m_pMainWindow::*label;
    int gap;
    bool yields;
};
const HeaderCell kHeaderCells[] = {
    {&Ui_m_pMainWindow::SerialNumLabel, 2, false},    {&Ui_m_pMainWindow::SerialNumValLabel, 10, true},
    {&Ui_m_pMainWindow::InterfaceTypeLabel, 10, true}, {&Ui_m_pMainWindow::CapacityValLabel, 10, true},
    {&Ui_m_pMainWindow::SmartStatusLabel, 5, false},  {&Ui_m_pMainWindow::ResultLabel, 4, false},
};

// The narrowest a value label becomes.
constexpr int kValueMinimum = 40;

// Paints a plain-text label that is narrower than its text with the text's end elided.
class ElideWhenCut : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        auto* label = static_cast<QLabel*>(watched);
        const QRect room = label->contentsRect();
        const QFontMetrics metrics = label->fontMetrics();
        if (metrics.horizontalAdvance(label->text()) <= room.width()) return false;
        QPainter painter(label);
        const QString shown = metrics.elidedText(label->text(), Qt::ElideRight, room.width());
        label->style()->drawItemText(&painter, room, int(label->alignment()), label->palette(), label->isEnabled(),
                                     shown, label->foregroundRole());
        return true;
    }
};

}  // namespace

void FitHeaderRow(Ui_m_pMainWindow& form) {
    for (const HeaderCell& cell : kHeaderCells) {
        QLabel* label = form.*cell.label;
        label->setMinimumWidth(cell.yields ? Scaled(kValueMinimum) : 0);
        label->setMaximumWidth(QWIDGETSIZE_MAX);
        QSizePolicy policy = label->sizePolicy();
        policy.setHorizontalPolicy(cell.yields ? QSizePolicy::Maximum : QSizePolicy::Fixed);
        label->setSizePolicy(policy);
        label->setContentsMargins(0, 0, Scaled(cell.gap), 0);
        if (cell.yields) label->installEventFilter(new ElideWhenCut(label));
    }
}
