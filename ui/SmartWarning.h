#pragma once
// The warning for a disk past the warning temperature: Ok hides it, "Don't Show this again"
// silences it through the settings value "DontShow".
#include "ui/FramelessDrag.h"
#include "ui_SmartWarning.h"

#include <QDialog>

class SmartWarning : public OffsetDragWindow<QDialog>, public Ui::SmartWarningDialog {
    Q_OBJECT
public:
    explicit SmartWarning(QWidget* parent = nullptr);
    void ApplyLayout();
    void ApplyDialogStyle();

public slots:
    void OnOk();
    void OnDontShowClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetTexts();
};
