#pragma once
// Small helpers of the widget tests: language and scale set-up, synthesised mouse events.
#include "app/GlobalApp.h"
#include "ui/LayoutRows.h"
#include "ui/Languages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

// Sets the one language flag of `lang` (a single bit of layout::Lang).
inline void SetLanguage(layout::Lang lang) {
    int type = 0;
    while ((1u << type) != unsigned(lang)) ++type;
    SetUiLanguage(type);
}

inline void SendMouse(QWidget* w, QEvent::Type type, const QPoint& local, Qt::MouseButton button,
                      Qt::MouseButtons held) {
    QMouseEvent e(type, local, w->mapToGlobal(local), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Presses at `press`, moves by `delta` with the button held, releases; returns how far the window moved.
inline QPoint Drag(QWidget* w, const QPoint& press, const QPoint& delta, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint before = w->pos();
    SendMouse(w, QEvent::MouseButtonPress, press, button, button);
    SendMouse(w, QEvent::MouseMove, press + delta, Qt::NoButton, button);
    const QPoint moved = w->pos() - before;
    SendMouse(w, QEvent::MouseButtonRelease, press + delta, button, Qt::NoButton);
    return moved;
}

// Shows `w`, lets it settle, saves its picture as `path` and hides it again.
inline void SaveShot(QWidget* w, const QString& path) {
    w->show();
    QApplication::processEvents();
    w->grab().save(path);
    w->hide();
}
