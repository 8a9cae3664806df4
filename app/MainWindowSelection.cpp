// The drive selection and what follows it: the page shown follows the chosen disk, the S.M.A.R.T.
// worker's result fills the status pages, and a device change rebuilds the disk lists.
#include "app/AppState.h"
#include "app/CloneArgument.h"
#include "app/GlobalApp.h"
#include "app/LogFolder.h"
#include "app/MainWindow.h"
#include "app/TrayMonitorControl.h"
#include "disk/BootDisk.h"
#include "disk/CommandRunner.h"
#include "disk/DiskInfo.h"
#include "disk/DriveList.h"
#include "disk/Health.h"
#include "disk/SelectDrive.h"
#include "disk/SmartReport.h"
#include "disk/SmartReportParser.h"
#include "disk/SmartctlRuns.h"
#include "platform/SettingsFile.h"
#include "tools/CloneDisk.h"
#include "tools/ScanDisk.h"
#include "tools/ScanState.h"
#include "ui/MyButton.h"
#include "ui/UiScale.h"
#include "views/DiskDetails.h"
#include "views/DiskPartition.h"
#include "views/DiskStatus.h"
#include "views/HealthGauges.h"
#include "views/PartitionRowFrames.h"
#include "views/SmartStatus.h"
#include "views/Verdict.h"
#include "views/ViewState.h"

#include <QChartView>
#include <QMovie>
#include <QTreeWidget>

namespace {

// The row chosen in DriveCombobox decides which disk the open page shows, and the page button held
// down decides which page that is. For the two status pages OnActivatedDriveCombo starts a read on
// m_SmartThread, whose signal brings control back to OnInitializeSmart to parse the report and
// fill the page; the other pages are filled at once. OnRefresh works the same way through
// m_RefreshThread and OnInitialize, which refills the lists, picks a row and activates it. A row's
// item data is kDiskItemBase plus the disk's index, and a smaller value stands for no readable
// disk.
QString Latin1Field(const char* field, size_t size) { return QString::fromLatin1(field, int(qstrnlen(field, size))); }
// The length stops at the first NUL or at the array's size, so a field that fills its array
// without a terminator is not read past its end.
QString Utf8Field(const char* field, size_t size) { return QString::fromUtf8(field, int(qstrnlen(field, size))); }

QString CapacityOf(const DriveListNode* node) { return node ? Latin1Field(node->CapacityText, sizeof node->CapacityText) : QString(); }

// The interface type of an inventory node, "ATA Disk" when it gives none.
QString InterfaceOf(const DiskInfoNode* info) {
    const QString type = Utf8Field(info->InterfaceType, sizeof info->InterfaceType);
    return type.isEmpty() ? MainWindow::tr("ATA Disk") : type;
}

}  // namespace

namespace {

void HideHeaderDetails(MainWindow& w) {
    for (QLabel* header : {w.SerialNumLabel, w.SerialNumValLabel, w.InterfaceTypeLabel, w.CapacityValLabel,
                           w.SmartStatusLabel, w.ResultLabel})
        header->hide();
}

// The busy display: the animation of the image tier (another scale keeps the loaded one) and a text.
void ShowBusy(MainWindow& w, const QString& text) {
    w.GifFrame->show();
    const QString tier = CurrentImageTier();
    if (!tier.isEmpty()) {
        if (!w.m_pBusyMovie) w.m_pBusyMovie = new QMovie(&w);
        // QMovie::start does nothing on a movie that is already running, so without this stop a
        // second call would not start the new file.
        w.m_pBusyMovie->stop();
        w.m_pBusyMovie->setFileName(QStringLiteral(":/images/Resources/") + tier + QStringLiteral("/img_Scan.gif"));
    }
    w.label->setText(text);
    // With no image tier and no movie from an earlier call there is nothing to animate, and the
    // text stands alone.
    if (!w.m_pBusyMovie) return;
    w.Giflabel->setMovie(w.m_pBusyMovie);
    w.m_pBusyMovie->start();
}

void EndBusy(MainWindow& w) {
    // The movie is created by the first ShowBusy that finds an image tier, so it can still be null
    // here.
    if (w.m_pBusyMovie) w.m_pBusyMovie->stop();
    w.GifFrame->hide();
}

// The Disk Status page's details when there is no disk to read.
void ClearDiskStatusDetails(DiskStatus* page) {
    for (QLabel* value : {page->DisknumberValLbl, page->ModelNumValLbl, page->FrimvareVersValLbl, page->InterFaceValLbl,
                          page->SerialValLbl, page->SectorValLbl, page->DiskLifeValue, page->PowerOnTimeValue,
                          page->StartStopValue})
        value->clear();
}

void ClearSmartStatusDisk(SmartStatus* page) {
    for (QLabel* value : {page->SerialNunValueLbl, page->CapcityValLbl, page->InterfaceValLbl, page->SmartResultLabel})
        value->clear();
    page->m_pAttributeTree->clear();
}

// Texts are kept in row order, so an index found in the list can be used as a row of the box.
QStringList RowTexts(const QComboBox* box) {
    QStringList texts;
    for (int row = 0; row < box->count(); ++row) texts << box->itemText(row);
    return texts;
}

}  // namespace

DriveListNode* MainWindow::ReadableRowDisk() const {
    const int row = DriveCombobox->currentIndex();
    if (DriveCombobox->itemData(row, Qt::UserRole).toInt() < kDiskItemBase) return nullptr;
    return FindDiskNodeByRow(gApp.DriveListHead, m_DriveNumbers, row, uint8_t(FixedDisk), uint8_t(RemovableDisk));
}

// The argument is ignored and the row is read from DriveCombobox, so a caller sets the row first
// and may pass any number. The report fields and gauges are reset before anything else, so the
// last disk's values do not stand beside the new one while its read is under way.
void MainWindow::OnActivatedDriveCombo(int) {
    ReportSerialNumber.clear();
    ReportFirmwareVersion.clear();
    ReportModelNumber.clear();
    m_pDiskStatus->m_pTemperatureValue->setText(TemperatureValueText(0, TemperatureUnit()));
    DiskPerformanceText = QStringLiteral("0%");
    m_pDiskStatus->m_pHealthValue->setText(DiskPerformanceText);
    m_pDiskStatus->m_pPerformanceValue->setText(DiskPerformanceText);

    const int row = DriveCombobox->currentIndex();
    const int item = DriveCombobox->itemData(row, Qt::UserRole).toInt();
    // An item of kDiskItemBase + 2 gives index 2. A row without a disk gives a negative index,
    // which the status branch does not pass on, because it returns when disk is null.
    SelectedDiskIndex = item - kDiskItemBase;
    DriveListNode* const disk = ReadableRowDisk();

    if (m_pDiskStatusButton->isDown() || m_pSmartStatusButton->isDown()) {
        const bool smartPage = !m_pDiskStatusButton->isDown();
        // This runs at each activation of a status page; without UniqueConnection the connections
        // would pile up and OnInitializeSmart would run several times for one read.
        connect(&m_SmartThread, SIGNAL(OnLodingSmarInfo()), this, SLOT(OnInitializeSmart()), Qt::UniqueConnection);
        HideHeaderDetails(*this);
        if (!disk) {
            ClearDiskStatusDetails(m_pDiskStatus);
            if (smartPage) ClearSmartStatusDisk(m_pSmartStatus);
            return;
        }
        // The read goes on in the worker while this method returns; the page is filled later, when
        // OnInitializeSmart runs.
        m_SmartThread.StartSmartRead(SelectedDiskIndex);
        if (smartPage) UpdateDiskStatus();
        ShowBusy(*this, tr("Please wait. Getting SMART information..."));
    } else if (m_pScanDiskButton->isDown()) {
        HideHeaderDetails(*this);
        SelectDriveByRow(row);
        ScanDisk* page = m_pScanDisk;
        for (QLabel* value : {page->BadBlkValLbl, page->BlockSizeValLbl, page->ElapsedValLbl, page->ProcessedVal,
                              page->RemTimeValLbl})
            value->clear();
        // The node can be null or carry no Disk. The size and block labels are then left empty as
        // far as they are unknown, and no scan range is prepared.
        DriveListNode* node = gApp.CurrentDriveNode;
        page->DiskSizeValLbl->setText(CapacityOf(node));
        page->TotalBlkValLbl->setText(node && node->Disk ? QString::number(node->Disk->SectorCount) : QString());
        if (node && node->Disk) page->PrepareScanRange();
    } else if (m_pCloneDiskButton->isDown()) {
        // The launch argument is used for one activation of the Clone Disk page; after that the
        // user's own choice of row counts.
        const bool applyArgument = NamesCloneDisk(LaunchArgument) && !m_CloneArgumentApplied;
        QComboBox* source = m_pCloneDisk->SourceComboBox;
        if (applyArgument) {
            const int wanted = CloneSourceRow(RowTexts(source), CloneArgumentModel(LaunchArgument));
            if (wanted >= 0) {
                source->setCurrentIndex(wanted);
                // Both boxes have to move: the line after this block copies DriveCombobox's row to
                // the source box and would undo a change made to the source box alone. This relies
                // on the two boxes listing the disks in the same order.
                DriveCombobox->setCurrentIndex(wanted);
            }
        }
        source->setCurrentIndex(DriveCombobox->currentIndex());
        // Looked up again instead of using disk, because the launch argument may have moved the
        // row since then.
        if (ReadableRowDisk()) m_pCloneDisk->UpdateSourceDetails();
        HideHeaderDetails(*this);
        if (applyArgument) {
            // Set before the call below, so that an activation it might lead to finds the argument
            // already used.
            m_CloneArgumentApplied = true;
            OnCloneDiskPressImage();
        }
    } else if (m_pDiskPartitionButton->isDown()) {
        HideHeaderDetails(*this);
        SelectDriveByRow(row);
        DriveListNode* node = gApp.CurrentDriveNode;
        DiskPartition* page = m_pDiskPartition;
        page->CapcityValLbl->setText(CapacityOf(node));
        // Cleared ahead of the lookup, so a disk without an inventory node shows blanks and not
        // the last disk's details.
        page->InterfaceValLbl->clear();
        page->SerialNunValueLbl->clear();
        if (const DiskInfoNode* info = node ? FindDiskInfo(item) : nullptr) {
            page->InterfaceValLbl->setText(InterfaceOf(info));
            const QString serial = Utf8Field(info->SmartSerial, sizeof info->SmartSerial);
            page->SerialNunValueLbl->setText(serial.isEmpty() ? Utf8Field(info->Model, sizeof info->Model) : serial);
        }
        const PartitionRowOptions options = PageRowOptions(BitLockerMark(false), gApp.UiLanguage.Korean);
        ShowPartitionRows(page, BuildPartitionRows(VolumeCaptions(DiskLettersText(node)), LogicalDiskList, DiskInfoList, options),
                          {m_PartitionRowFrames, m_PartitionRowItems, m_PartitionRowCount});
    }
}

// Runs when the worker signals the end of its read. The user may have changed pages meanwhile, so
// the buttons are looked at again; if neither status page is open the report is not parsed, and
// only the settings are read and the busy display ended.
void MainWindow::OnInitializeSmart() {
    gApp.SettingsKeyPathCopy = gApp.SettingsKeyPath;
    const platform::SettingsKey key(gApp.SettingsKeyPathCopy);
    const QString unit = key.ReadText(QStringLiteral("TempValue"));
    MakeLogFolder(key.ReadText(QStringLiteral("LogSavePath")));

    const bool statusPage = m_pDiskStatusButton->isDown();
    const bool smartPage = !statusPage && m_pSmartStatusButton->isDown();
    if (statusPage || smartPage) {
        // The worker's own report, read under its lock: a read in progress is waited for.
        const QString report = WorkerSmartReportPath();
        // The lock lasts to the end of this block, so that detection and parsing see the same
        // report.
        ReportLock lock(report);
        DetectNvmeReport(report);
        ParseSmartReport(report);
    }

    if (statusPage) {
        const int t = GetCurrentTemperature();
        if (TraySwitchOn())
            StartTrayMonitorIfNeeded();  // an unanswered check skips the tray step alone
        else
            StopTrayMonitor(StopLine::DiskStatusRefresh);
        TemperatureText = ShowTemperatureGauge(m_pDiskStatus, t, unit);
        // A temperature of 0 counts as no SMART reading: 41 gives true, 0 gives false.
        SmartPassed = t != 0;
        CalculateDiskPerformance(m_pDiskStatus);
        CalculateDiskHealth(m_pDiskStatus);
        UpdateDiskStatus();
    } else if (smartPage) {
        // The figures go to the Disk Status page's widgets even though the SMART Status page is
        // the one shown.
        CalculateDiskPerformance(m_pDiskStatus);
        CalculateDiskHealth(m_pDiskStatus);
        SmartStatus* page = m_pSmartStatus;
        page->m_pTitleLabel->setStyleSheet(QStringLiteral("QLabel {color : white;}"));
        page->m_pTitleLabel->setFont(QFont(QStringLiteral("Segoe UI SemiBold"), 12));
        page->m_pTitleLabel->setText(tr("SMART Status"));
        page->GraphLabel->clear();

        SelectDriveByRow(DriveCombobox->currentIndex());
        const DriveListNode* node = gApp.CurrentDriveNode;
        const int t = GetCurrentTemperature();
        SmartPassed = t != 0;
        if (GraphView) {
            if (SmartPassed)
                GraphView->show();
            else
                GraphView->close();
        }
        const VerdictLook verdict = VerdictLookOf(ReportVerdict);
        page->SmartResultLabel->setStyleSheet(verdict.StyleSheet);
        page->SmartResultLabel->setText(verdict.Text);

        page->InterfaceValLbl->clear();
        page->SerialNunValueLbl->clear();
        const int item = DriveCombobox->itemData(DriveCombobox->currentIndex(), Qt::UserRole).toInt();
        if (const DiskInfoNode* info = node ? FindDiskInfo(item) : nullptr) {
            InterfaceText = InterfaceOf(info);
            page->InterfaceValLbl->setText(InterfaceText);
            InterfaceTypeLabel->setText(InterfaceText);
            page->SerialNunValueLbl->setText(Utf8Field(info->Model, sizeof info->Model));
        }
        // Has to follow the inventory block, since it replaces the text set there with the serial
        // from the parsed report; a removable disk keeps the inventory text.
        if (node && node->Kind != RemovableDisk) page->SerialNunValueLbl->setText(ReportSerialNumber.trimmed());
        page->CapcityValLbl->setText(CapacityOf(node));
        page->m_pAttributeTree->clear();
        if (node) ShowSmartAttributes();
    }
    EndBusy(*this);
}

// The device list is read by m_RefreshThread and the work continues in OnInitialize, which clears
// m_bRefreshing. QThread::start has no effect on a running thread, so a second call during a
// refresh starts no second one.
void MainWindow::OnRefresh() {
    if (OperationRunning) return;
    m_bRefreshing = true;
    ShowBusy(*this, tr("Please wait. Application Refreshing..."));
    label->setAlignment(Qt::AlignVCenter);
    connect(&m_RefreshThread, SIGNAL(OnLoadingDevices()), this, SLOT(OnInitialize()), Qt::UniqueConnection);
    m_RefreshThread.start(QThread::InheritPriority);
}

void MainWindow::OnInitialize() {
    // On the Clone Disk page the source the user chose stays, as long as its disk is still there.
    const int keptSource =
        m_pCloneDiskButton->isDown() ? m_pCloneDisk->SourceComboBox->currentData(Qt::UserRole).toInt() : 0;
    // The kept source is read before this call, since refilling the boxes replaces their rows and
    // the current choice.
    FillDriveLists();
    // A number text of "1" gives kDiskItemBase + 1; a text that is no number converts to 0 and so
    // points to disk 0.
    const int systemItem = kDiskItemBase + GetSystemDiskNumber().toInt();
    int chosen = -1;
    for (int row = 0; row < DriveCombobox->count(); ++row) {
        const int item = DriveCombobox->itemData(row, Qt::UserRole).toInt();
        // The kept source wins over the system disk and ends the search. With the system disk in
        // row 0 and the kept source in row 2, chosen is first 0 and then 2; if the kept disk is
        // gone, it stays 0.
        if (keptSource >= kDiskItemBase && item == keptSource) {
            chosen = row;
            break;
        }
        if (item == systemItem && chosen < 0) chosen = row;
    }
    if (chosen >= 0) {
        DriveCombobox->setCurrentIndex(chosen);
        m_pCloneDisk->SourceComboBox->setCurrentIndex(chosen);
    }
    // Setting a row from code does not emit QComboBox's activated signal, so the page is loaded by
    // a direct call.
    OnActivatedDriveCombo(0);
    EndBusy(*this);
    m_bRefreshing = false;
}
