#pragma once
// The panel that asks before leaving the Scan Disk page while its results are on screen.
#include "ui/FramelessDrag.h"
#include "ui_ScanSwitchClass.h"

#include <QWidget>

class ScanSwitchClass : public OffsetDragWindow<QWidget>, public Ui::ScanSwitchWgt {
    Q_OBJECT
public:
    explicit ScanSwitchClass(QWidget* parent = nullptr);
    void ApplyLayout();

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetTexts();
    // Both lines one below the other, each as high as its text, above the buttons.
    void FitTexts();
};
