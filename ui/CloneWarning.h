#pragma once
// The warning shown before a clone starts; the owner fills the source and target lines and
// wires Start and Cancel.
#include "ui/FramelessDrag.h"
#include "ui_CloneWarning.h"

#include <QDialog>

class CloneWarning : public OffsetDragWindow<QDialog>, public Ui::CloningWarningDialog {
    Q_OBJECT
public:
    explicit CloneWarning(QWidget* parent = nullptr);
    void ApplyLayout();
    void ApplyDialogStyle();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetTexts();
    // The text lines take the height their texts need, one below the other, above the buttons.
    void FitTexts();
};
