#pragma once
// Moving frameless windows with the left mouse button, and the message boxes' key rule.
// Every window shares the process-wide DragArmed flag: a release anywhere disarms a drag.
#include <QPoint>

class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace FramelessDrag {

// Offset kind: any left press arms; a move drags only when the press lay within the top
// 26 × UiScale pixels of the window. `anchor`, when given, is subtracted instead of the
// offset on a move and receives the press position in window coordinates (main window).
void OffsetPress(QWidget* window, QPoint& offset, QMouseEvent* event, QPoint* anchor = nullptr);
void OffsetMove(QWidget* window, const QPoint& offset, QMouseEvent* event, const QPoint* anchor = nullptr);
void OffsetRelease(QMouseEvent* event);

// The title strip (0, 0) int(800 × UiScale) × int(30 × UiScale), edges exclusive at the far side.
bool IsInTitleStrip(const QPoint& point);

// Title-strip kind: only a left press inside the strip arms. The caller runs the
// framework's widget handler as these functions' comments say.
void StripPress(QWidget* window, QPoint& offset, QMouseEvent* event);  // before QWidget's handler
void StripMove(QWidget* window, const QPoint& offset, QMouseEvent* event);  // after QWidget's handler
void StripRelease();  // after QWidget's handler

// Escape is refused (left unaccepted), every other key accepted; the dialog's own key
// handling is never reached, so neither Escape nor Enter closes the window.
void RefuseEscape(QKeyEvent* event);

}  // namespace FramelessDrag

#include <QMouseEvent>

// A window base with the offset kind's three handlers and its drag offset.
template <class Base>
class OffsetDragWindow : public Base {
public:
    using Base::Base;

protected:
    void mousePressEvent(QMouseEvent* event) override { FramelessDrag::OffsetPress(this, m_DragOffset, event); }
    void mouseReleaseEvent(QMouseEvent* event) override { FramelessDrag::OffsetRelease(event); }
    void mouseMoveEvent(QMouseEvent* event) override { FramelessDrag::OffsetMove(this, m_DragOffset, event); }

    QPoint m_DragOffset{0, 0};
};

#include <QKeyEvent>

// A window base with the title-strip kind's three handlers, its drag offset and the key rule.
template <class Base>
class StripDragWindow : public Base {
public:
    using Base::Base;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        FramelessDrag::StripPress(this, DragOffset, event);
        Base::QWidget::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        Base::QWidget::mouseMoveEvent(event);
        FramelessDrag::StripMove(this, DragOffset, event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        Base::QWidget::mouseReleaseEvent(event);
        FramelessDrag::StripRelease();
    }
    void keyPressEvent(QKeyEvent* event) override { FramelessDrag::RefuseEscape(event); }

    QPoint DragOffset{0, 0};
};
