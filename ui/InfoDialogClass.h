#pragma once
// The information panel: header, two lines set by the owner, and OK, which hides it.
#include "ui/FramelessDrag.h"
#include "ui_InfoDialogClass.h"

#include <QWidget>

class InfoDialogClass : public OffsetDragWindow<QWidget>, public Ui::InfoDialog {
    Q_OBJECT
public:
    explicit InfoDialogClass(QWidget* parent = nullptr);
    void ApplyLayout();

public slots:
    void OnOk();

protected:
    void changeEvent(QEvent* event) override;
};
