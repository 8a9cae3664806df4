#pragma once
// The exit confirmation panel; its Yes and No reach the main window's slots.
#include "ui/FramelessDrag.h"
#include "ui_CloseWgt.h"

#include <QWidget>

class CloseWgt : public OffsetDragWindow<QWidget>, public Ui::m_pCloseWgt {
    Q_OBJECT
public:
    explicit CloseWgt(QWidget* parent = nullptr);
    void ApplyLayout();

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetTexts();
    // The question, one line that does not wrap, sized to its label.
    void FitTexts();
};
