#pragma once
// The About box: product and version, the running system, the support link and the licence
// document of the interface language. Frameless, dragged by its title band; Escape is ignored.
#include "ui/FramelessDrag.h"
#include "ui/LayoutRows.h"
#include "ui_AboutDialog.h"

#include <QDialog>

class QGridLayout;
class QLabel;

class AboutDlg : public StripDragWindow<QDialog>, public Ui_AboutDialog {
    Q_OBJECT
public:
    explicit AboutDlg(QWidget* parent);

    // The per-language geometry in 96-DPI pixels.
    static const std::vector<layout::LayoutRow> LayoutTable;

public slots:
    void OpenLicense();

protected:
    void changeEvent(QEvent* event) override;

private:
    void ApplyLayout();
    void BuildTitleBar();
    void ApplyDialogStyle();
    void ShowSystemInfo();
    void ShowSupportLink();

    QGridLayout* m_pTitleLayout = nullptr;
    QGridLayout* m_pBodyLayout = nullptr;
    QGridLayout* m_pMainLayout = nullptr;
    QLabel* m_pCaptionLabel = nullptr;
};
