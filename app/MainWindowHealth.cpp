// The main window's half of the health views: the Disk Status details with the header's serial
// line and verdict, the minute's temperature, the attribute tree's fill with the day's history,
// and the attribute graph.
#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "app/MainWindow.h"
#include "disk/DriveList.h"
#include "disk/Health.h"
#include "disk/SmartReport.h"
#include "disk/SmartctlRuns.h"
#include "ui/MyButton.h"
#include "ui/UiScale.h"
#include "views/AttributeGraph.h"
#include "views/DiskDetails.h"
#include "views/DiskStatus.h"
#include "views/HealthGauges.h"
#include "views/SmartAttributes.h"
#include "views/SmartHistory.h"
#include "views/SmartStatus.h"
#include "views/Verdict.h"
#include "views/ViewState.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QTreeWidget>

namespace {

int CurrentItemData(const MainWindow& w) {
    return w.DriveCombobox->itemData(w.DriveCombobox->currentIndex(), Qt::UserRole).toInt();
}

// The header row's serial line and verdict, shown with their captions.
void ShowHeaderVerdict(MainWindow& w) {
    const VerdictLook verdict = VerdictLookOf(ReportVerdict);
    w.ResultLabel->setStyleSheet(verdict.StyleSheet);
    w.ResultLabel->setText(verdict.Text);
    for (QLabel* header : {w.SerialNumLabel, w.SerialNumValLabel, w.SmartStatusLabel, w.ResultLabel}) header->show();
}

}  // namespace

void MainWindow::UpdateDiskStatus() {
    const int row = DriveCombobox->currentIndex();
    const int item = CurrentItemData(*this);
    gApp.CurrentDriveNode = nullptr;
    // A fresh cache: a list without an attribute never shows the previous disk's values.
    DiskStatusDetails = ReadDetailCache(item - kDiskItemBase, AtaAttributeList.First, DiskHealthPercent);
    SelectDriveByRow(row);
    const DiskDetailInputs in = CurrentDetailInputs(item, gApp.CurrentDriveNode);
    const DiskDetailFields fields = UpdatedDiskDetails(item, in, DiskStatusDetails, ReportModelNumber,
                                                       ReportFirmwareVersion, ReportSerialNumber);
    m_pDiskStatus->ShowDetails(fields);
    if (fields.HeaderLine) SerialNumValLabel->setText(*fields.HeaderLine);
    if (fields.InterfaceType) InterfaceText = *fields.InterfaceType;
    ShowHeaderVerdict(*this);
}

void MainWindow::GetSmartTemprature() {
    // The refresh shares the report tool's lists with the worker and the reload: it waits its turn.
    if (m_bRefreshing || m_SmartThread.isRunning() || !m_pDiskStatusButton->isDown()) return;
    const QString unit = TemperatureUnit();
    const int item = CurrentItemData(*this);
    SelectDriveByRow(DriveCombobox->currentIndex());
    // A row without a disk has nothing to read.
    if (!gApp.CurrentDriveNode) return;
    ReadSmartReport(item - kDiskItemBase);
    const int celsius = GetCurrentTemperature();
    m_pDiskStatus->m_pTemperatureValue->setText(TemperatureValueText(celsius, unit));
    SetGaugePicture(m_pDiskStatus->tempratureLbl, TemperaturePicturePath(celsius, CurrentImageTier()));
}

void MainWindow::ShowSmartAttributes() {
    const QVector<AttributeRow> rows =
        AttributeRows(gApp.IsNvmeDisk, AtaAttributeList.First, NvmeHealthList.First, TemperatureUnit());
    // The day's values are written before the first row's graph is drawn, so it shows today's point.
    RecordSmartHistory(SmartHistoryFolder(), ReportSerialNumber, QDateTime::currentDateTime(), rows);
    m_pSmartStatus->FillAttributeTree(rows, true);
    // The header's verdict now belongs to the report just read, not to the disk shown before.
    ShowHeaderVerdict(*this);
    if (QTreeWidgetItem* first = m_pSmartStatus->m_pAttributeTree->topLevelItem(0)) GraphWithAttributes(first, 0);
}

void MainWindow::GraphWithAttributes(QTreeWidgetItem* item, int) {
    if (!item) return;
    const bool nvme = gApp.IsNvmeDisk;
    const QString rowKey = item->text(HistoryKeyColumn(nvme));
    const QString displayName = item->text(1);
    if (ReportSerialNumber.isEmpty()) {
        // The selected disk's own summary serial, never one another disk left behind.
        SummarySerial = SummarySerialOf(FindDiskInfo(CurrentItemData(*this)));
        ReportSerialNumber = SummarySerial;
    }
    const HistoryFiles files = HistoryFilesFor(SmartHistoryFolder(), ReportSerialNumber);
    const AttributeGraphData data = ReadAttributeGraph(files, nvme, rowKey, TemperatureUnit(), QDate::currentDate());
    m_pSmartStatus->GraphLabel->setText(GraphCaption(displayName));
    GraphAttributeName = displayName;
    if (!GraphView) return;
    // The view lets go of its previous chart without deleting it.
    QtCharts::QChart* previous = GraphView->chart();
    GraphView->setChart(BuildAttributeChart(data, gApp.UiScale));
    delete previous;
}
