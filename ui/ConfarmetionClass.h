#pragma once
// The stop confirmation panel; the owner sets the header and both lines before showing it.
#include "ui/FramelessDrag.h"
#include "ui_ConfarmetionClass.h"

#include <QWidget>

class ConfarmetionClass : public OffsetDragWindow<QWidget>, public Ui::ConfermDlg {
    Q_OBJECT
public:
    explicit ConfarmetionClass(QWidget* parent = nullptr);
    void ApplyLayout();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
