// The navigation column: the looks of the five page buttons and the back button, their presses,
// the five page-show operations, the prompt before leaving a busy Scan Disk page, and the stop
// confirmation of a running scan, clone or self-test.
#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "app/MainWindow.h"
#include "app/MainWindowLooks.h"
#include "disk/DriveList.h"
#include "tools/CloneDisk.h"
#include "tools/ScanDisk.h"
#include "tools/ScanState.h"
#include "ui/ConfarmetionClass.h"
#include "ui/InfoDialogClass.h"
#include "ui/LocalizedLayout.h"
#include "ui/MyButton.h"
#include "ui/ScanSwitchClass.h"
#include "ui/UiScale.h"
#include "views/DiskPartition.h"
#include "views/DiskStatus.h"
#include "views/SmartStatus.h"
#include "views/ViewState.h"

namespace {

// These values index PageButton's array, kPagePictures and m_PendingPage, and ShowPage switches on
// them. A new or moved page has to change in all of these together, since nothing checks that the
// orders agree.
enum Page { DiskStatusPage, SmartStatusPage, DiskPartitionPage, ScanDiskPage, CloneDiskPage, PageCount };

const char kBlue[] = "QPushButton {color : rgb(42,129,229);}";
const char kBlack[] = "QPushButton {color : rgb(0,0,0);}";
const char kBackStyle[] = "QPushButton{border-style:outset;border-width:0px;flat{border:none;}}";

// The shared pictures of the navigation's mouse looks.
const char kPlain[] = "img_DiskStatusNor.png";
const char kPlainAfterChange[] = "img_CloneDiskNormal.png";
const char kHover[] = "img_DiskStatusHo.png";
const char kSelected[] = "img_DiskStatusSel.png";

// Each page button's own plain and selected pictures, in page order.
struct PagePictures {
    const char* plain;
    const char* selected;
};
// RestyleFor and a confirmed clone stop use these; the mouse looks use the shared pictures above.
// Resource names are case-sensitive, so a change of case here would name another file.
const PagePictures kPagePictures[PageCount] = {
    {"img_DiskStatusNor.png", "img_DiskStatusSel.png"},   {"img_SmartStatusNor.png", "img_SmartStatusSel.png"},
    {"img_DiskPartitionNor.png", "img_DiskPartitionSel.png"}, {"img_ScanDiskNo.png", "img_ScanDiskSel.png"},
    {"img_CloneDiskNormal.png", "img_CLoneDiskSel.png"},
};

// Outside the image tiers the picture part is empty and the colour rule alone remains, so the
// button still shows its state by its text.
QString Face(const char* picture, bool blue) {
    return MainWindowLooks::NavigationImagePart(CurrentImageTier(), QLatin1String(picture)) +
           QLatin1String(blue ? kBlue : kBlack);
}

// The page is not range-checked: it must be 0 to 4, never PageCount.
MyButton* PageButton(MainWindow& w, int page) {
    MyButton* const buttons[PageCount] = {w.m_pDiskStatusButton, w.m_pSmartStatusButton, w.m_pDiskPartitionButton,
                                          w.m_pScanDiskButton, w.m_pCloneDiskButton};
    return buttons[page];
}

bool ScanPageIsBusy() { return ScanPageBusy || SelfTestPageBusy; }

void SetBackLook(MainWindow& w, const char* icon, bool blue) {
    w.m_pBackButton->setIcon(QIcon(QLatin1String(icon)));
    w.m_pBackButton->setStyleSheet(QLatin1String(kBackStyle) + QLatin1String(blue ? kBlue : kBlack));
}

// The target page's button selected with its own picture, the other four plain with theirs.
void RestyleFor(MainWindow& w, int target) {
    for (int page = 0; page < PageCount; ++page) {
        const bool selected = page == target;
        PageButton(w, page)->setStyleSheet(Face(selected ? kPagePictures[page].selected : kPagePictures[page].plain, selected));
    }
}

// Holds `target` down and releases the other four.
void HoldDown(MainWindow& w, int target) {
    // The down state doubles as the record of the current page: Hover, Leave, OnShowCloneDisk,
    // OnStop and HeldPageNow read it. Changing it therefore changes more than the look.
    for (int page = 0; page < PageCount; ++page) PageButton(w, page)->setDown(page == target);
}

void Hover(MyButton* button) { button->setStyleSheet(Face(button->isDown() ? kSelected : kHover, true)); }

void Leave(MyButton* button) { button->setStyleSheet(button->isDown() ? Face(kSelected, true) : Face(kPlain, false)); }

void Release(MainWindow& w, int released) {
    PageButton(w, released)->setStyleSheet(Face(kSelected, true));
    for (int page = 0; page < PageCount; ++page)
        if (page != released) PageButton(w, page)->setDown(false);
}

void ShowPage(MainWindow& w, int page) {
    switch (page) {
    case DiskStatusPage: w.OnShowDiskStatus(); break;
    case SmartStatusPage: w.OnShowSmartStatus(); break;
    case DiskPartitionPage: w.OnShowDiskPartition(); break;
    case ScanDiskPage: w.OnShowScanDisk(); break;
    case CloneDiskPage: w.OnShowCloneDisk(); break;
    }
}

// While the Scan Disk page is busy the press only records its page and asks.
void AskBeforeLeaving(MainWindow& w) {
    // show() returns at once, so the caller must return too; the answer arrives later in
    // OnSwitchConfirm or OnSwitchCancel.
    CenterOnRect(w.m_pScanSwitch, w.geometry());
    w.m_pScanSwitch->show();
}

// The page asked for while the Scan Disk page is busy, alone among the marks.
void RecordPending(MainWindow& w, int page) {
    // OnSwitchConfirm takes the first mark in page order, so an older mark on a lower page would
    // win over the new one if it were left set.
    std::fill(std::begin(w.m_PendingPage), std::end(w.m_PendingPage), false);
    w.m_PendingPage[page] = true;
}

// One press either changes the page at once or, while a scan or self-test page is busy, just
// leaves a mark and a question. In that second case the page, the down states and SectorsPerCell
// are left alone here until OnSwitchConfirm.
void Press(MainWindow& w, int page) {
    if (page == CloneDiskPage && w.m_pCloneDisk->isVisible()) return;
    if (page == DiskStatusPage) RecordPending(w, page);  // busy or not
    if (ScanPageIsBusy()) {
        RecordPending(w, page);
        AskBeforeLeaving(w);
        return;
    }
    SectorsPerCell = 0;
    for (int other = 0; other < PageCount; ++other)
        PageButton(w, other)->setStyleSheet(other == page ? Face(kSelected, true) : Face(kPlainAfterChange, false));
    // The down states have to move before the page is shown: OnShowCloneDisk hides CloneButton
    // while the Scan Disk button is down, so coming from that page in the other order would leave
    // the clone page without it.
    HoldDown(w, page);
    ShowPage(w, page);
}

// Shows `page` alone among the five pages.
void ShowOnly(MainWindow& w, QWidget* page) {
    for (QWidget* p : std::initializer_list<QWidget*>{w.m_pDiskStatus, w.m_pSmartStatus, w.m_pDiskPartition, w.m_pScanDisk,
                                                      w.m_pCloneDisk})
        if (p != page) p->hide();
    page->show();
}

void HideControls(std::initializer_list<QWidget*> controls) {
    for (QWidget* c : controls) c->hide();
}

}  // namespace

void MainWindow::OnShowHoverImage() { Hover(m_pDiskStatusButton); }
void MainWindow::OnShowNormalImage() { Leave(m_pDiskStatusButton); }
void MainWindow::OnShowPressImage() { Press(*this, DiskStatusPage); }
void MainWindow::OnShowReleaseImageImage() { Release(*this, DiskStatusPage); }
void MainWindow::OnSmartHoverImage() { Hover(m_pSmartStatusButton); }
void MainWindow::OnSmartNormalImage() { Leave(m_pSmartStatusButton); }
void MainWindow::OnSmartPressImage() { Press(*this, SmartStatusPage); }
void MainWindow::OnSmartReleaseImageImage() { Release(*this, SmartStatusPage); }
void MainWindow::OnDiskPartitionHoverImage() { Hover(m_pDiskPartitionButton); }
void MainWindow::OnDiskPartitionNormalImage() { Leave(m_pDiskPartitionButton); }
void MainWindow::OnDiskPartitionPressImage() { Press(*this, DiskPartitionPage); }
void MainWindow::OnDiskPartReleaseImageImage() { Release(*this, DiskPartitionPage); }
void MainWindow::OnScanDiskHoverImage() { Hover(m_pScanDiskButton); }
void MainWindow::OnScanDiskNormalImage() { Leave(m_pScanDiskButton); }
void MainWindow::OnScanDiskPressImage() { Press(*this, ScanDiskPage); }
void MainWindow::OnScanDiskReleaseImageImage() { Release(*this, ScanDiskPage); }
void MainWindow::OnCloneDiskHoverImage() { Hover(m_pCloneDiskButton); }
void MainWindow::OnCloneDiskNormalImage() { Leave(m_pCloneDiskButton); }
void MainWindow::OnCloneDiskPressImage() { Press(*this, CloneDiskPage); }
void MainWindow::OnCloneDiskReleaseImageImage() { Release(*this, CloneDiskPage); }

void MainWindow::OnBackTestHoverImage() { SetBackLook(*this, ":/images/img_BackButton2.png", true); }
void MainWindow::OnBackTestNormalImage() { SetBackLook(*this, ":/images/img_BackButton1.png", false); }
void MainWindow::OnBackTestReleaseImage() { OnBackTestNormalImage(); }

void MainWindow::OnBackTestPressImage() {
    // Set before the busy test, because OnSwitchConfirm reads it to tell a back press from a page
    // press.
    BackPressed = true;
    if (ScanPageIsBusy()) {
        // With these marks cleared, OnSwitchConfirm finds no other page and falls to its
        // BackPressed branch. The Scan Disk mark is left out, and if it is set, the confirmation
        // still ends in OnShowScanDisk.
        for (int page : {DiskStatusPage, SmartStatusPage, DiskPartitionPage, CloneDiskPage}) m_PendingPage[page] = false;
        AskBeforeLeaving(*this);
        return;
    }
    SetBackLook(*this, ":/images/img_BackButton3.png", false);
    OnShowScanDisk();
}

void MainWindow::OnShowDiskStatus() {
    ShowOnly(*this, m_pDiskStatus);
    HideControls({ScanButton, m_pBackButton, StopTestButton, ReportSaveButton, CloneButton, ScreenshotButton});
    OnActivatedDriveCombo(0);
}

void MainWindow::OnShowDiskPartition() {
    ShowOnly(*this, m_pDiskPartition);
    HideControls({ScanButton, m_pBackButton, StopTestButton, ReportSaveButton, CloneButton, ScreenshotButton});
    OnActivatedDriveCombo(0);
}

// The drive is handled first and the page shown last, the reverse of the two operations above. Of
// the five pages this is the one that shows the report and screenshot buttons.
void MainWindow::OnShowSmartStatus() {
    OnActivatedDriveCombo(0);
    ReportSaveButton->show();
    ScreenshotButton->show();
    HideControls({CloneButton, ScanButton, m_pBackButton, StopTestButton});
    ShowOnly(*this, m_pSmartStatus);
}

void MainWindow::OnShowCloneDisk() {
    ShowOnly(*this, m_pCloneDisk);
    HideControls({ScanButton, m_pBackButton, StopTestButton, ReportSaveButton, ScreenshotButton});
    CloneButton->setEnabled(true);
    CloneButton->setVisible(!m_pScanDiskButton->isDown());
    m_pCloneDisk->SourceComboBox->setCurrentIndex(DriveCombobox->currentIndex());
    // A row without a disk is never made the clone source.
    if (ReadableRowDisk()) m_pCloneDisk->UpdateSourceDetails();
}

// Brings the Scan Disk page back to its starting view. The busy flags are cleared without a
// question, so the callers Press, OnBackTestPressImage and OnSwitchConfirm test them or ask first.
void MainWindow::OnShowScanDisk() {
    ScanDisk* page = m_pScanDisk;
    auto hideOthers = [this] {
        HideControls({ReportSaveButton, CloneButton, ScreenshotButton, m_pDiskStatus, m_pSmartStatus, m_pDiskPartition,
                      m_pCloneDisk});
    };
    ScanPageBusy = false;
    SelfTestPageBusy = false;
    hideOthers();
    HideControls({page->ScanDiskLbl, page->TestHeadingLabel, page->frame, page->frame_3, page->frame_4, m_pBackButton});
    page->frame_2->raise();
    page->frame_2->show();
    ScanButton->show();
    DriveCombobox->setEnabled(true);
    StopTestButton->hide();
    SelfTestPanelShown = false;
    page->hide();
    page->frame_2->show();
    page->show();

    // With a surface scan chosen, frame_2 gives way to the scan's labels and counters; otherwise
    // frame_2, raised above, stays in view.
    if (page->radioButton->isChecked() && SurfaceScanChosen) {
        page->radioButton->setChecked(true);
        page->frame_2->hide();
        hideOthers();
        for (QWidget* counter : std::initializer_list<QWidget*>{
                 page->DiskSizeLbl, page->DiskSizeValLbl, page->TotalBlkLbl, page->TotalBlkValLbl, page->BlockSizeLbl,
                 page->BlockSizeValLbl, page->ProcessesLbl, page->ProcessedVal, page->BadBlkLbl, page->BadBlkValLbl,
                 page->TimeElapsedLbl, page->ElapsedValLbl, page->RemTimeValLbl, page->TimeReLbl, page->ScanDiskLbl,
                 page->ProcessNameLbl, page->BlueClrLbl, page->RedClrLBl, page->ProcesClrLl})
            counter->show();
        page->TestHeadingLabel->hide();
        ScanButton->show();
        HideControls({m_pBackButton, StopTestButton});
    }

    // The row is selected before CurrentDriveNode is tested. With no node the page still appears,
    // but ShowScanDiskInfo is skipped.
    SelectDriveByRow(DriveCombobox->currentIndex());
    page->radioButton->setChecked(true);
    if (gApp.CurrentDriveNode) page->ShowScanDiskInfo();
    page->show();
}

// Carries out the change that was asked for while the page was busy. The old results and times go
// first, then a marked page is preferred to a back press; with neither, the question just closes.
void MainWindow::OnSwitchConfirm() {
    FreeBadSectorList();
    m_pScanDisk->RemTimeValLbl->clear();
    m_pScanDisk->ElapsedValLbl->clear();
    m_pScanDisk->TimeReLbl->setText(QString());
    m_pScanDisk->TimeElapsedLbl->setText(QString());
    SectorsPerCell = 0;
    m_pScanSwitch->hide();

    // -1 stands for no mark. With just m_PendingPage[2] set, the loop ends with target 2, the Disk
    // Partition page.
    int target = -1;
    for (int page = 0; page < PageCount && target < 0; ++page)
        if (m_PendingPage[page]) target = page;
    if (target >= 0) {
        // ShowPage is called directly rather than through Press, and the flags are cleared before
        // it, so the question does not come up again.
        ScanPageBusy = false;
        SelfTestPageBusy = false;
        SelfTestPanelShown = false;
        DriveCombobox->setEnabled(true);
        RestyleFor(*this, target);
        HoldDown(*this, target);
        ShowPage(*this, target);
    } else if (BackPressed) {
        // Scan Disk is left out so that its button keeps the down state it had.
        for (int page : {DiskStatusPage, SmartStatusPage, DiskPartitionPage, CloneDiskPage}) PageButton(*this, page)->setDown(false);
        SetBackLook(*this, ":/images/img_BackButton3.png", false);
        OnShowScanDisk();
    }
}

void MainWindow::OnSwitchCancel() {
    // The page never changed, but the hover and release looks may have painted another button as
    // selected; this puts the blue back on Scan Disk.
    RestyleFor(*this, ScanDiskPage);
    m_pScanSwitch->hide();
}

void MainWindow::OnStop() {
    // Cleared so that a confirmed scan or clone stop does not run StopConfirm in OnStopConfirm.
    SelfTestStopRequested = false;
    // Nothing is stopped yet; the held button picks the wording. With neither button down the
    // panel opens with the texts it last had.
    if (m_pCloneDiskButton->isDown()) {
        m_pConfirm->HeaderLabel->setText(tr("Stop Clone"));
        m_pConfirm->InfoLbl->setText(tr("Cloning can not be resumed from the current stage."));
        m_pConfirm->label->setText(tr("Do you wish to abort the cloning?"));
    } else if (m_pScanDiskButton->isDown()) {
        m_pConfirm->HeaderLabel->setText(tr("Stop Scan"));
        m_pConfirm->InfoLbl->setText(tr("Scan can not be resumed from the current stage."));
        m_pConfirm->label->setText(tr("Do you wish to abort the scan?"));
    }
    CenterOnRect(m_pConfirm, geometry());
    m_pConfirm->show();
}

void MainWindow::OnStopCancel() {
    OperationAbortRequested = false;
    m_pConfirm->hide();
}

void MainWindow::OnStopConfirm() {
    ScanEstimateChunk = 0;
    ScanTimerTicks = 0;
    ScanEstimatedMs = 0;
    // The worker sees the request between transfers and clears OperationRunning when it ends;
    // until then every busy guard holds, and the stop is not offered twice.
    OperationAbortRequested = true;
    if (OperationRunning) StopButton->setEnabled(false);
    // The clone page is tested first, so StopConfirm is not reached while it is visible, even with
    // SelfTestStopRequested set.
    if (m_pCloneDisk->isVisible()) {
        m_pCloneDiskButton->setStyleSheet(Face(kPagePictures[CloneDiskPage].selected, true));
        m_pCloneDiskButton->setDown(true);
    } else if (SelfTestStopRequested) {
        StopConfirm();
    }
    // This places the dialog over the window without showing it.
    CenterOnRect(m_pScanDisk->m_pInfoDialog, geometry());
    m_pConfirm->hide();
}
