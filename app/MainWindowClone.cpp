// The main window's part of a clone: the warnings before it, its start after the check of both
// disks, and the window's state while it runs and when it ends.
#include "app/MainWindow.h"

#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "disk/DriveList.h"
#include "tools/CloneCheck.h"
#include "tools/CloneDisk.h"
#include "tools/ScanState.h"
#include "tools/ThreadDriveClone.h"
#include "ui/CloneWarning.h"
#include "ui/DestinitionWarning.h"
#include "ui/InfoDialogClass.h"
#include "ui/LocalizedLayout.h"
#include "ui/MyButton.h"
#include "ui/QRoundProgressBar.h"
#include "views/ViewState.h"

namespace {

// Covers just the five page buttons; the callers switch the drive box themselves, and
// OnCloningStart hides the back button separately.
void SetNavigationEnabled(MainWindow& w, bool enabled) {
    for (MyButton* button : {w.m_pDiskStatusButton, w.m_pSmartStatusButton, w.m_pDiskPartitionButton,
                             w.m_pScanDiskButton, w.m_pCloneDiskButton})
        button->setEnabled(enabled);
}

// The Clone Disk navigation button held down, the four others up.
void HoldCloneButton(MainWindow& w) {
    for (MyButton* up : {w.m_pDiskStatusButton, w.m_pSmartStatusButton, w.m_pDiskPartitionButton, w.m_pScanDiskButton})
        up->setDown(false);
    w.m_pCloneDiskButton->setDown(true);
}

// An empty list has current index -1, for which itemData gives an invalid QVariant and toInt gives
// 0, so 0 stands for "no disk" in the ids compared below.
int EntryData(const QComboBox* list) { return list->itemData(list->currentIndex(), Qt::UserRole).toInt(); }

}  // namespace

// The index argument is ignored: the choice is read from the shared DestinationIndex, which must
// already hold the new position when this slot runs. Position 0 means no target.
void MainWindow::OnTargetChangeIndex(int) {
    CloneDisk* page = m_pCloneDisk;
    const bool chosen = DestinationIndex != 0;
    for (QLabel* line : {page->TargetSLbl, page->TargetFrmLbl, page->TargetModelLbl, page->TargetCpaLbl, page->TargetSectorLBl})
        line->setVisible(chosen);
    if (!chosen) return;
    // These stay hidden even with a target chosen; ExtraLbl appears again once OnCloningStart has
    // a clone running.
    for (QLabel* hidden : {page->TargetDiskNoLbl, page->TargetInterfaceLbl, page->ExtraLbl}) hidden->hide();
    CloneButton->setEnabled(true);
}

// Starts no copying. It fills the warning from both lists, records the ids behind the names shown,
// and then opens either that warning or, without a target, the notice about the missing
// destination.
void MainWindow::OnCloneStart() {
    HoldCloneButton(*this);
    CloneDisk* page = m_pCloneDisk;
    m_pCloneWarning->SourceNameLbl->setText(tr("Source disk:     ") + page->SourceComboBox->currentText());
    m_pCloneWarning->DestinationNameLbl->setText(tr("Destination disk:    ") + page->DestinationComboBox->currentText());
    CenterOnRect(m_pCloneWarning, geometry());
    // The disks the warning names are the ones the start may clone.
    page->m_WarnedSourceId = EntryData(page->SourceComboBox);
    // Position 0 counts as id 0 whatever data its entry carries. OnCloningStart derives its target
    // id by the same rule, which keeps the two comparable.
    page->m_WarnedTargetId = DestinationIndex != 0 ? EntryData(page->DestinationComboBox) : 0;
    if (DestinationIndex != 0) {
        m_pCloneWarning->show();
        return;
    }
    m_pCloneWarning->hide();
    // Built on first need and kept, with the connection made in the same branch; connecting on
    // each call would run the slot several times per click.
    if (!m_pDestinationWarning) {
        m_pDestinationWarning = new DestinitionWarning(nullptr);
        connect(m_pDestinationWarning->CloseButton, &QPushButton::clicked, this, &MainWindow::OnCloseDestinitionWarning);
    }
    CenterOnRect(m_pDestinationWarning, geometry());
    m_pDestinationWarning->show();
}

void MainWindow::OnCloseDestinitionWarning() {
    if (m_pDestinationWarning) m_pDestinationWarning->hide();
}

void MainWindow::OnCloningCancel() { m_pCloneWarning->hide(); }

// The order matters: ids are read again, checked, compared with the warned ones and passed to the
// thread, and the window changes to its running state only after the thread has accepted the
// request.
void MainWindow::OnCloningStart() {
    CloneDisk* page = m_pCloneDisk;
    InfoDialogClass* panel = page->m_pInfoDialog;
    CenterOnRect(panel, geometry());
    m_pCloneWarning->hide();
    // With a clone or another operation under way the warning just closes and nothing is started
    // or reported.
    if (page->m_Cloning || OperationRunning) return;

    // Both disks from the entries' data in the current lists; the lists must still name the disks
    // the warning named.
    const int sourceId = EntryData(page->SourceComboBox);
    const int targetId = DestinationIndex != 0 ? EntryData(page->DestinationComboBox) : 0;
    CloneDisks disks;
    CloneProblem problem = CheckCloneDisks(uint16_t(sourceId), uint16_t(targetId), nullptr, &disks);
    // A problem found by the check takes precedence. Otherwise a change on either side counts:
    // warned ids 1 and 2 against 1 and 3 now give TargetChanged, and so does a different source.
    if (problem == CloneProblem::None && (sourceId != page->m_WarnedSourceId || targetId != page->m_WarnedTargetId))
        problem = CloneProblem::TargetChanged;
    if (problem != CloneProblem::None) {
        const CloneMessage message = CloneProblemMessage(problem);
        panel->HeaderLabel->setText(message.header);
        panel->label->setText(message.line1);
        panel->label_2->setText(message.line2);
        panel->show();
        return;
    }

    gApp.CurrentDriveNode = FindDiskNode(sourceId);
    page->m_SourceSectors = qint64(disks.sourceSectors);
    // Progress and abort flag are reset before StartClone; resetting them afterwards could erase a
    // stop requested for the new run.
    page->m_ZeroedSectors = 0;
    OperationAbortRequested = false;
    CloneRequest request;
    request.sourceItemId = uint16_t(sourceId);
    request.targetItemId = uint16_t(targetId);
    request.target = disks.target;
    // A refused start leaves here, before m_Cloning is set and before any button or label changes.
    if (!page->m_pCloneThread->StartClone(request)) return;
    page->m_Cloning = true;

    // The list type is spelled out because the widgets have different classes, from which a plain
    // braced list could not deduce one element type.
    for (QWidget* hidden : std::initializer_list<QWidget*>{ScanButton, m_pBackButton, StopTestButton, CloneButton})
        hidden->hide();
    StopButton->setEnabled(true);
    StopButton->show();
    DriveCombobox->setEnabled(false);
    SetNavigationEnabled(*this, false);
    // Must follow the disabling, since Qt releases a held button when it is disabled; the held
    // button is how the window tells which page is current.
    HoldCloneButton(*this);

    for (QWidget* hidden : std::initializer_list<QWidget*>{
             page->m_pSpacer, page->DisknLbl, page->FirmWareLbl, page->InterfaceLBL, page->ModelNLbl, page->CapacityLbl,
             page->SectorLbl, page->TargetModelLbl, page->TargetFrmLbl, page->TargetCpaLbl, page->TargetSectorLBl,
             page->TargetDiskNoLbl, page->TargetInterfaceLbl, page->SourceComboBox, page->DestinationComboBox})
        hidden->hide();
    for (QWidget* shown : std::initializer_list<QWidget*>{page->ExtraLbl, page->ProgressLabel, page->TimeLabel,
                                                         page->TimeLabel2, page->TimeSpaceLbl_2, page->TimeSpaceLbl})
        shown->show();
    QRoundProgressBar* gauge = page->m_pProgressBar;
    gauge->setMinimum(0);
    gauge->setMaximum(100);
    // Clears the value a previous clone left on the gauge before it is shown.
    gauge->setValue(0);
    gauge->setNullPosition(-135);
    gauge->setDecimals(0);
    gauge->setGeometry(0, 0, 210, 210);
    gauge->show();
}

// Releases the drive box only; the navigation and the Stop button are restored by the two finish
// slots.
void MainWindow::OnCloningProcesFailed() { DriveCombobox->setEnabled(true); }

void MainWindow::OnCloningFinish() {
    m_pCloneDisk->TimeLabel2->hide();
    m_pCloneDisk->TimeLabel->clear();
    CenterOnRect(m_pCloneDisk->m_pInfoDialog, geometry());
    StopButton->hide();
    // The Clone button belongs to the bottom bar of its own page, so it stays hidden while the
    // Scan Disk button is held down.
    CloneButton->setVisible(!m_pScanDiskButton->isDown());
    DriveCombobox->setEnabled(true);
    SetNavigationEnabled(*this, true);
}

void MainWindow::OnFinishDiskCloning() {
    StopButton->hide();
    SetNavigationEnabled(*this, true);
    // Has to come after SetNavigationEnabled, which enables all five buttons: during a self-test
    // this one and the drive box are locked again.
    m_pScanDiskButton->setEnabled(!SelfTestRunning);
    DriveCombobox->setEnabled(!SelfTestRunning);
    HoldCloneButton(*this);
    CloneButton->setVisible(!m_pScanDiskButton->isDown());
}

void MainWindow::OnComboboxIndexChange(int index) {
    // Ignores -1, which would clear the drive box, and rows past its end. setCurrentIndex emits
    // currentIndexChanged but not activated, so slots on activated do not run from here.
    if (index >= 0 && index < DriveCombobox->count() && index != DriveCombobox->currentIndex())
        DriveCombobox->setCurrentIndex(index);
}
