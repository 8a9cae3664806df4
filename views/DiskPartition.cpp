/*
 * Builds a page with one disk's serial number and capacity beside a ring chart, above a scroll
 * area for rows, and rewrites its texts when the language changes. InitPage places the chart view
 * in the layouts, so CreateDonutChart has to create that view before calling it. UpdateDiskHeader
 * takes the disk from the shared SelectedDiskIndex and also stores the drive node it finds in
 * gApp.CurrentDriveNode, so a language change touches that shared state too.
 */
#include "views/DiskPartition.h"

#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "disk/DiskInfo.h"
#include "disk/DriveList.h"
#include "disk/ToolReport.h"
#include "ui/DialogStyle.h"
#include "ui/LayoutRows.h"
#include "ui/UiScale.h"
#include "views/DiskDetails.h"
#include "views/DonutChart.h"
#include "views/ScrollBarStyle.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace layout;

namespace {

// Height rows carry a width of 0 and fix the height alone, leaving the width to the layouts; the
// Size row fixes both, 450 by 96.
const std::vector<LayoutRow> kLayout = {
    {"SerialNunValueLbl", Height, {{AllLangs, {0, 0, 0, 20}}}},
    {"SerialNumberLbl", Height, {{AllLangs, {0, 0, 0, 20}}}},
    {"CapacityLbl", Height, {{AllLangs, {0, 0, 0, 20}}}},
    {"CapcityValLbl", Height, {{AllLangs, {0, 0, 0, 20}}}},
    {"InterfaceLbl", Height, {{AllLangs, {0, 0, 0, 20}}}},
    {"InterfaceValLbl", Height, {{AllLangs, {0, 0, 0, 20}}}},
    {"DitaledFrame", Size, {{AllLangs, {0, 0, 450, 96}}}},
    {"DiskPartitionLbl", Height, {{AllLangs, {0, 0, 0, 25}}}},
    {"TreeStringLbl", Height, {{AllLangs, {0, 0, 0, 40}}}},
};

const char kDetailStyle[] = "QLabel {color : #474747;}";
const char kTitleStyle[] = "QLabel {color : #000000;}";

}  // namespace

DiskPartition::DiskPartition(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    DialogStyle::WhiteWindow(this);
    ApplyLayout();
    CreateDonutChart();
}

// Deleting the chart here also takes it out of its parent widget, so ~QWidget does not delete it a
// second time. The view frees just its own image, which leaves the data and the style to this
// destructor.
DiskPartition::~DiskPartition() {
    delete m_pDonutChart;  // before the data and style it draws
    m_pDonutChart = nullptr;
    delete m_pDonutData;
    delete m_pDonutStyle;
    m_listSliceValues.clear();
}

void DiskPartition::ApplyLayout() { ApplyEntries(this, kLayout); }

void DiskPartition::CreateDonutChart() {
    m_pRowsLayout = new QVBoxLayout;
    m_pDonutData = new DonutChartData;
    m_pDonutData->SetBaseColour(QColor(255, 0, 0));
    m_pDonutData->SetInset(20);
    m_pDonutData->SetUsePalette(true);
    m_pDonutStyle = new DonutChartStyle;
    m_pDonutStyle->SetChartAtLeft(true);
    m_pDonutChart = new DonutChartView(m_pDonutData, m_pDonutStyle);
    // At scale 1 the view is at least 300 by 143. DrawSlices uses half the width, so the ring gets
    // an area of 150 by 143 and a square of side 143.
    m_pDonutChart->setMinimumHeight(Scaled(143));
    m_pDonutChart->setMinimumWidth(Scaled(300));
    InitPage();
}

void DiskPartition::InitPage() {
    m_pRowsArea = new QScrollArea;
    m_pRowsArea->setFrameShape(QFrame::NoFrame);
    m_pRowsArea->setWidgetResizable(true);
    m_pRowsArea->setContentsMargins(0, 0, 0, 0);
    m_pRowsArea->verticalScrollBar()->setEnabled(true);
    m_pRowsArea->verticalScrollBar()->setStyleSheet(ScrollBarStyleSheet());
    m_pRowsWidget = new QFrame;
    m_pRowsArea->setWidget(m_pRowsWidget);

    SerialNumberLbl->setText(tr("Serial Number"));
    CapacityLbl->setText(tr("Capacity"));
    InterfaceLbl->setText(tr("Interface Type"));
    for (QLabel* caption : {SerialNumberLbl, CapacityLbl, InterfaceLbl}) {
        caption->setFont(QFont(QStringLiteral("Segoe UI SemiBold"), 10));
        caption->setStyleSheet(QLatin1String(kDetailStyle));
        caption->setAlignment(Qt::AlignLeft);
    }
    for (QLabel* value : {SerialNunValueLbl, CapcityValLbl, InterfaceValLbl}) {
        value->setFont(QFont(QStringLiteral("Segoe UI"), 10));
        value->setStyleSheet(QLatin1String(kDetailStyle));
        value->setAlignment(Qt::AlignLeft);
        DialogStyle::PlainTextLabel(value);
    }
    // This pair is left out of the header grid and stays hidden, though UpdateDiskHeader and
    // changeEvent still write its texts.
    InterfaceLbl->hide();
    InterfaceValLbl->hide();
    auto* header = new QGridLayout;
    header->addWidget(SerialNumberLbl, 0, 0);
    header->addWidget(SerialNunValueLbl, 0, 1);
    header->addWidget(CapacityLbl, 1, 0);
    header->addWidget(CapcityValLbl, 1, 1);
    // At scale 1 the two rows of 20, the spacing of 5 and this bottom margin of 50 make 95, which
    // fits the 96 that kLayout gives DitaledFrame.
    header->setContentsMargins(0, 0, 0, Scaled(50));
    header->setSpacing(Scaled(5));
    DitaledFrame->setLayout(header);
    DitaledFrame->setAlignment(Qt::AlignTop);

    auto* chartAndHeader = new QHBoxLayout;
    chartAndHeader->setContentsMargins(0, 0, 0, 0);
    chartAndHeader->addWidget(m_pDonutChart);
    chartAndHeader->addWidget(DitaledFrame);

    DiskPartitionLbl->setText(tr("Disk Partition"));
    TreeStringLbl->setText(tr("Partition Details"));
    for (QLabel* title : {DiskPartitionLbl, TreeStringLbl}) {
        title->setAlignment(Qt::AlignLeft);
        title->setFont(QFont(QStringLiteral("Segoe UI"), 13));
        title->setStyleSheet(QLatin1String(kTitleStyle));
    }

    auto* upper = new QVBoxLayout;
    auto* gap = new QLabel(this);
    gap->setFixedHeight(Scaled(10));
    upper->addWidget(gap);
    upper->addWidget(DiskPartitionLbl);
    upper->addLayout(chartAndHeader);
    upper->setSpacing(0);
    upper->setContentsMargins(0, 0, 0, 0);
    auto* lower = new QVBoxLayout;
    lower->addWidget(TreeStringLbl);
    lower->addWidget(m_pRowsArea);
    lower->setSpacing(0);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addLayout(upper);
    column->addLayout(lower);
    // Installing this layout on the page gives the chart and the scroll area, both created without
    // a parent, their parent widget.
    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(Scaled(25), Scaled(15), Scaled(25), 0);
    page->addLayout(column);
}

void DiskPartition::UpdateDiskHeader() {
    const int key = SelectedDiskIndex + kDiskItemBase;
    gApp.CurrentDriveNode = FindDiskNode(key);
    // Without a node the capacity label keeps its old text. qstrnlen bounds the read by the
    // member's size, so a text that fills it needs no terminating zero.
    if (const DriveListNode* node = gApp.CurrentDriveNode)
        CapcityValLbl->setText(QString::fromLatin1(node->CapacityText, int(qstrnlen(node->CapacityText, sizeof node->CapacityText))));
    if (const DiskInfoNode* info = FindDiskInfo(key)) {
        const QString type = FixedText(info->InterfaceType);
        const QString serial = FixedText(info->SmartSerial);
        // A disk with an empty serial shows its model here instead.
        SerialNunValueLbl->setText(serial.isEmpty() ? FixedText(info->Model) : serial);
        InterfaceValLbl->setText(type.isEmpty() ? tr("ATA Disk") : type);
    }
}

void DiskPartition::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi writes the form's own texts back into the labels, so the captions set from
        // code have to follow it.
        retranslateUi(this);
        SerialNumberLbl->setText(tr("Serial Number"));
        CapacityLbl->setText(tr("Capacity"));
        InterfaceLbl->setText(tr("Interface Type"));
        TreeStringLbl->setText(tr("Partition Details"));
        DiskPartitionLbl->setText(tr("Disk Partition"));
        // The interface text can be the translated "ATA Disk", so the header is filled again in
        // the new language.
        UpdateDiskHeader();
        ApplyLayout();
    }
    QWidget::changeEvent(event);
}
