#pragma once
// The update offer: names the offered version and offers "Update" and "Cancel". Frameless and
// application-modal, dragged by its title band; Escape is ignored.
#include "ui/FramelessDrag.h"
#include "ui/LayoutRows.h"
#include "ui_ShowUpdateAvail.h"

#include <QDialog>

class QLabel;

class QShowUpdate : public StripDragWindow<QDialog>, public Ui::ShowUpdateAvail {
    Q_OBJECT
public:
    explicit QShowUpdate(QWidget* parent);

    static const std::vector<layout::LayoutRow> LayoutTable;

    // Appends the text of the hit the last check found, as plain text.
    void SetOfferText();

public slots:
    void DownloadApp();
    void CancelDownload();

protected:
    void changeEvent(QEvent* event) override;

private:
    void ApplyLayout();
    void SetProductLabel();

    QLabel* m_pCaptionLabel = nullptr;
};
