#pragma once
// The tray monitor's four warnings. They carry the names of the main program's temperature
// warnings, so they live in the namespace tray, forms included.
#include "ui_TrayHealthWarning.h"
#include "ui_TrayPerformanceWarning.h"
#include "ui_TrayShutDownWarning.h"
#include "ui_TraySmartWarning.h"

#include <QDialog>
#include <QPoint>

class QMouseEvent;

namespace tray {

// Set by the temperature warning's Ignore from its check box; while set that warning stays away.
extern bool TemperatureWarningMute;

// The tray's own drag flag: any left press arms it, every release disarms it.
extern bool DragArmed;

// A frameless dialog moved by a left press within its top 26 pixels (unscaled).
class DraggedDialog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    QPoint m_DragOffset{0, 0};
};

class SmartWarning : public DraggedDialog, public Ui::SmartWarningDialog {
    Q_OBJECT
public:
    SmartWarning();
public slots:
    void OnOk();
};

class ShutDownWarning : public DraggedDialog, public Ui::SmartShutdownDialog {
    Q_OBJECT
public:
    ShutDownWarning();
public slots:
    void OnOk();
};

// What the health and performance warnings share: the disk they are about, Ignore with its
// silencing mark, and the two launches.
class CloneWarning : public DraggedDialog {
    Q_OBJECT
public:
    QString m_DiskModel;
public slots:
    void OnOk();
    void OnLaunchKestrixApplication();
    void OnLaunchMorrowApplication();

protected:
    // `mark` is the settings value the ticked box writes true.
    CloneWarning(const char* mark) : DraggedDialog(nullptr), m_Mark(mark) {}
    // Styles the form's widgets (after setupUi) and connects the three buttons.
    void Build(int recoverJapaneseWidth, const QString& title, const QString& text);

private:
    const char* m_Mark;
};

class HealthWarning : public CloneWarning, public Ui::HealthWarningDialog {
    Q_OBJECT
public:
    HealthWarning();
};

class PerformanceWarning : public CloneWarning, public Ui::PerformanceWarningDialog {
    Q_OBJECT
public:
    PerformanceWarning();
};

// The button sheets of an image set ("96", "120", "144" or empty): the light face, and the
// highlighted blue face with white text.
QString MediumButtonSheet(const QString& set);
QString BigButtonSheet(const QString& set);

}  // namespace tray
