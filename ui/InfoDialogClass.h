#pragma once
// The information panel: header, two lines set by the owner, and OK, which hides it.
#include "ui/FramelessDrag.h"
#include "ui_InfoDialogClass.h"

#include <QWidget>

class InfoDialogClass : public OffsetDragWindow<QWidget>, public Ui::InfoDialog {
    Q_OBJECT
public:
    explicit InfoDialogClass(QWidget* parent = nullptr);
    // The table's geometry for the current language, the two lines flowed above OK.
    void ApplyLayout();
    void setVisible(bool visible) override;

public slots:
    void OnOk();

protected:
    void changeEvent(QEvent* event) override;
};
