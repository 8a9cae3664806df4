/*
 * Drags a window by keeping the pointer at the offset recorded on the press. The press handler
 * arms the shared flag, moves act only while it is set and the left button is held, and a release
 * clears it. The offset itself belongs to the caller, who must pass the same one to press and
 * move.
 */
#include "ui/FramelessDrag.h"

#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "ui/LayoutRows.h"
#include "ui/UiScale.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRect>
#include <QWidget>

namespace FramelessDrag {

void OffsetPress(QWidget* window, QPoint& offset, QMouseEvent* event, QPoint* anchor) {
    if (event->button() != Qt::LeftButton) return;
    DragArmed = true;
    offset = event->globalPos() - window->frameGeometry().topLeft();
    if (anchor) *anchor = event->pos();
}

void OffsetMove(QWidget* window, const QPoint& offset, QMouseEvent* event, const QPoint* anchor) {
    // The band is tested against the stored press point, not the pointer's present place, so a
    // drag goes on wherever the pointer travels. At scale 1.25 the limit is 32.5: a press at y 32
    // drags, one at 33 does not.
    const bool inBand = static_cast<float>(offset.y()) <= 26.0f * gApp.UiScale;
    if (inBand && DragArmed && (event->buttons() & Qt::LeftButton)) {
        window->move(event->globalPos() - (anchor ? *anchor : offset));
        event->accept();
    }
}

void OffsetRelease(QMouseEvent*) {
    DragArmed = false;
}

bool IsInTitleStrip(const QPoint& point) {
    // At scale 1.25 this is 1000 by 37 pixels, so y 36 is inside and 37 outside.
    return QRect(0, 0, Scaled(800), Scaled(30)).contains(point);
}

void StripPress(QWidget* window, QPoint& offset, QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Disarmed first, so a press below the strip cannot move the window with an old offset.
    DragArmed = false;
    if (IsInTitleStrip(event->pos())) {
        DragArmed = true;
        offset = event->globalPos() - window->frameGeometry().topLeft();
    }
}

void StripMove(QWidget* window, const QPoint& offset, QMouseEvent* event) {
    if (DragArmed && (event->buttons() & Qt::LeftButton)) {
        window->move(event->globalPos() - offset);
        event->accept();
    }
}

void StripRelease() {
    DragArmed = false;
}

void RefuseEscape(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        event->accept();
}

}  // namespace FramelessDrag
