// The Scan Disk page's start button and the end of a surface scan: the choice between the surface
// scan and the drive's self-tests, and the frame around a running scan.
#include "app/MainWindow.h"
#include "tools/ScanDisk.h"
#include "tools/ScanState.h"
#include "ui/MyButton.h"
#include "views/ViewState.h"

#include <initializer_list>

namespace {

// The five page buttons, the Scan Disk button held down and the other four not.
void HoldScanDiskButton(MainWindow& w, bool enabled) {
    for (MyButton* button : {w.m_pDiskStatusButton, w.m_pSmartStatusButton, w.m_pDiskPartitionButton,
                             w.m_pScanDiskButton, w.m_pCloneDiskButton}) {
        button->setEnabled(enabled);
        button->setDown(button == w.m_pScanDiskButton);
    }
}

}  // namespace

void MainWindow::OnScanStart() {
    ScanDisk* page = m_pScanDisk;
    if (page->radioButton->isChecked()) {
        SurfaceScanChosen = true;
        SelfTestRunning = false;
        OnShowScanDisk();
    }
    if (page->radioButton_2->isChecked() || page->radioButton_3->isChecked()) {
        SelfTestChosen = true;
        page->ModelVal->clear();
        page->SerialNumVal->clear();
        page->frame_3->hide();
        page->ScanDiskLbl->hide();
        SelfTestRunning = false;
        DetailsforSelftest();
        OnCheckShortTest1();
    }

    if (SurfaceScanChosen) {
        page->frame_4->show();
        page->frame->show();
        // The menu and help buttons stay usable during a scan; the top bar has no others here.
        OperationAbortRequested = false;
        ScanButton->hide();
        m_pBackButton->hide();
        StopTestButton->hide();
        // A confirmed stop disabled it until that scan ended.
        StopButton->setEnabled(true);
        StopButton->show();
        DriveCombobox->setEnabled(false);
        HoldScanDiskButton(*this, false);
        page->StartSurfaceScan();
        ScanPageBusy = true;
        SurfaceScanChosen = false;
    } else if (SelfTestChosen) {
        OnStartShortSelfTest();
        SelfTestChosen = false;
    }
}

void MainWindow::OnFinishScanDisk() {
    m_pMenuButton->setEnabled(true);
    m_pHelpButton->setEnabled(true);
    ScanButton->show();
    m_pBackButton->show();
    StopButton->hide();
    ScanButton->setEnabled(true);
    DriveCombobox->setEnabled(true);
    HoldScanDiskButton(*this, true);
}
