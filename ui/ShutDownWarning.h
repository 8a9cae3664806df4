#pragma once
// The warning for a disk at the shut-down temperature: Ok hides it, ShutDown runs the action
// that the owner gives (the main window's system shut-down).
#include "ui/FramelessDrag.h"
#include "ui_ShutDownWarning.h"

#include <QDialog>

#include <functional>

class ShutDownWarning : public OffsetDragWindow<QDialog>, public Ui::SmartShutdownDialog {
    Q_OBJECT
public:
    explicit ShutDownWarning(QWidget* parent = nullptr);
    void ApplyLayout();
    void ApplyDialogStyle();

    // What ShutDown does; nothing until the owner sets it.
    void SetShutDownAction(std::function<void()> action);

public slots:
    void OnOk();
    void OnDontShowClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetTexts();
    std::function<void()> m_ShutDownAction;
};
