#pragma once
// The warning shown when a clone is started without a target disk.
#include "ui/FramelessDrag.h"
#include "ui_DestinitionWarning.h"

#include <QDialog>

class DestinitionWarning : public OffsetDragWindow<QDialog>, public Ui::DestinitionWarningDailog {
    Q_OBJECT
public:
    explicit DestinitionWarning(QWidget* parent = nullptr);
    void ApplyLayout();
    void ApplyDialogStyle();

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetTexts();
    // Both lines one below the other above the button; line 2, which does not wrap, within its width.
    void FitTexts();
};
