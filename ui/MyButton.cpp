#include "ui/MyButton.h"

#include <QFont>
#include <QMouseEvent>

// The page buttons take no keyboard focus: a space bar on a focused, checkable button would
// toggle it behind the owner's back and leave two page buttons down (or none).
MyButton::MyButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setAttribute(Qt::WA_MouseTracking);
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setIconSize(QSize(172, 40));
    setGeometry(0, 0, 172, 40);
}

void MyButton::mousePressEvent(QMouseEvent*) { emit OnPressPixmap(); }
void MyButton::mouseReleaseEvent(QMouseEvent*) { emit OnReleasePixmap(); }
void MyButton::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void MyButton::enterEvent(QEvent*) { emit ChangePixmap(); }
void MyButton::leaveEvent(QEvent*) { emit OnUpdatePixmap(); }

MyButton1::MyButton1(QWidget* parent) : QPushButton(parent) {
    setAttribute(Qt::WA_MouseTracking);
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setIconSize(QSize(32, 30));
    setFont(QFont(QStringLiteral("Segoe UI"), 11, QFont::Normal));
    setStyleSheet(QStringLiteral("text-align: left; padding-left: 10px; padding-right: 10px;"));
    setGeometry(0, 0, 172, 40);
    setStyleSheet(QStringLiteral("QPushButton{border-style:outset;border-width:0px;flat{border:none;}}"));
}

void MyButton1::mousePressEvent(QMouseEvent*) { emit OnPressPixmap1(); }
void MyButton1::mouseReleaseEvent(QMouseEvent*) { emit OnReleasePixmap1(); }
void MyButton1::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void MyButton1::enterEvent(QEvent*) { emit ChangePixmap1(); }
void MyButton1::leaveEvent(QEvent*) { emit OnUpdatePixmap1(); }
