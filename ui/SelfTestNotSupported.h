#pragma once
// The notice shown when the selected disk supports no drive self-test.
#include "ui/FramelessDrag.h"
#include "ui_SelfTestNotSupported.h"

#include <QDialog>

class SelfTestNotSupported : public OffsetDragWindow<QDialog>, public Ui::SelftestNotSupportDialog {
    Q_OBJECT
public:
    explicit SelfTestNotSupported(QWidget* parent = nullptr);
    void ApplyLayout();
    void ApplyDialogStyle();

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetTexts();
};
