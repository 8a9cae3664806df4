// The main window's lifetime: its fit to the screen, the close requests and the exit prompt.
#include "app/MainWindow.h"

#include "app/ExitRules.h"
#include "app/GlobalApp.h"
#include "app/Startup.h"
#include "app/TrayMonitorControl.h"
#include "platform/Display.h"
#include "platform/KeepAwake.h"
#include "tools/CloneDisk.h"
#include "tools/ScanState.h"
#include "ui/CloseWgt.h"
#include "ui/InfoDialogClass.h"
#include "ui/MyButton.h"
#include "views/ViewState.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace {

// The primary screen's available area; $VARNEL_WORKAREA stands for it as it does at start-up.
QRect ScreenArea() {
    if (qEnvironmentVariableIsSet("VARNEL_WORKAREA")) return platform::PrimaryMonitor().workArea;
    const QList<QScreen*> screens = QGuiApplication::screens();
    return screens.isEmpty() ? QRect() : screens.first()->availableGeometry();
}

void CentreOn(QWidget* widget, const QWidget* window) {
    widget->move(window->x() + (window->width() - widget->width()) / 2,
                 window->y() + (window->height() - widget->height()) / 2);
}

}  // namespace

void MainWindow::FitMainWindowToScreen() {
    const QRect area = ScreenArea();
    if (gApp.UiScale == 1.0f || (width() <= area.width() && height() <= area.height())) return;
    gApp.UiScale = FitDisplayScale(gApp.UiScale, area);
    // The window takes the lowered scale's size, as everything built after it does.
    ApplyLayout();
}

HeldPage MainWindow::HeldPageNow() const {
    if (m_pCloneDiskButton && m_pCloneDiskButton->isDown()) return HeldPage::CloneDisk;
    if (m_pScanDiskButton && m_pScanDiskButton->isDown()) return HeldPage::ScanDisk;
    return HeldPage::Other;
}

void MainWindow::HandleCloseRequest(CloseRequest request) {
    const CloseOutcome outcome = DecideClose(request, HeldPageNow(), OperationRunning, SelfTestRunning);
    switch (outcome.kind) {
    case CloseOutcome::Quit:
        QCoreApplication::quit();
        return;
    case CloseOutcome::Nothing:
        return;
    case CloseOutcome::Notice: {
        InfoDialogClass* panel = m_pCloneDisk->m_pInfoDialog;
        CentreOn(panel, this);
        panel->HeaderLabel->setText(tr(outcome.notice->header));
        panel->label->setText(tr(outcome.notice->line));
        panel->label_2->setText(tr(outcome.notice->advice));
        panel->show();
        return;
    }
    case CloseOutcome::ExitPrompt:
        if (outcome.releaseKeepAwake) platform::ReleaseSystemAwake();
        if (outcome.centrePrompt) CentreOn(m_pCloseWgt, this);
        m_pCloseWgt->show();
        return;
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    HandleCloseRequest(CloseRequest::SystemClose);
}

void MainWindow::OnClose() { HandleCloseRequest(CloseRequest::CloseButton); }

void MainWindow::Onyes() { HandleCloseRequest(CloseRequest::ExitYes); }

void MainWindow::OnNo() {
    m_pCloseWgt->hide();
    // The program goes on: a request that the system close gave up is taken again.
    platform::KeepSystemAwake();
}

void MainWindow::OnMinimized() { showMinimized(); }

void MainWindow::OnSystemShutDown() { RunSystemShutDown(); }
