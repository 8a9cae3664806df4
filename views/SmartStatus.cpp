/*
 * Builds the SMART Status page and fills its attribute tree with the rows from AttributeRows. The
 * constructor's order is binding: setupUi makes the form's widgets, InitPage creates the tree and
 * the graph view and lays them out, and SetupAttributeTree then styles that tree.
 * FillAttributeTree serves both a fresh read and RefillAttributeTree, which redraws from the
 * record lists already in memory. Disk kind, record lists and verdict are kept outside the tree,
 * so a language change can rebuild everything without asking the disk again.
 */
#include "views/SmartStatus.h"

#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "disk/DriveList.h"
#include "disk/SmartReport.h"
#include "ui/DialogStyle.h"
#include "ui/LayoutRows.h"
#include "ui/UiScale.h"
#include "views/DiskDetails.h"
#include "views/ScrollBarStyle.h"
#include "views/SmartAttributes.h"
#include "views/Verdict.h"
#include "views/ViewState.h"

#include <QChartView>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace layout;

namespace {

// Only TreeStringLbl has sizes by language, from 97 wide for FR to 191 for CN. Language flags
// combine, so DU, BR and HI share one entry.
const std::vector<LayoutRow> kLayout = {
    {"SerialNunValueLbl", Size, {{AllLangs, {0, 0, 210, 25}}}},
    {"SerialNumberLbl", Size, {{AllLangs, {0, 0, 116, 25}}}},
    {"CapacityLbl", Size, {{AllLangs, {0, 0, 116, 25}}}},
    {"CapcityValLbl", Size, {{AllLangs, {0, 0, 190, 25}}}},
    {"InterfaceLbl", Size, {{AllLangs, {0, 0, 116, 25}}}},
    {"InterfaceValLbl", Size, {{AllLangs, {0, 0, 190, 25}}}},
    {"DitaledFrame", Size, {{AllLangs, {0, 0, 450, 96}}}},
    {"ImageLabel", Size, {{AllLangs, {0, 0, 218, 96}}}},
    {"TreeStringLbl", Size,
     {{EN, {0, 0, 112, 21}}, {DE, {0, 0, 113, 21}}, {FR, {0, 0, 97, 21}}, {IT, {0, 0, 105, 21}},
      {ES, {0, 0, 117, 21}}, {JA, {0, 0, 133, 21}}, {CN, {0, 0, 191, 21}}, {KO, {0, 0, 100, 21}},
      {DU | BR | HI, {0, 0, 110, 21}}}},
};

const char kIdentityStyle[] = "QLabel {color : #64778b;}";
const char kBlackStyle[] = "QLabel {color : #000000;}";

// The header texts of the disk kind: twelve for ATA, three for NVMe (`withKey` adds its key column).
QStringList HeaderTexts(bool nvme, bool withKey) {
    return nvme ? TreeHeaderTexts(kNvmeTreeColumns, withKey ? 4 : 3) : TreeHeaderTexts(kAtaTreeColumns, 12);
}

// A column's width in pixels: scaled by the display unless the table gives plain pixels.
int ScaledSectionWidth(const TreeColumn& column) { return column.Scaled ? Scaled(column.Width) : column.Width; }

}  // namespace

QString AttributeHeaderStyle(float scale, UiLang language) {
    // Passing the scale through six significant digits removes float noise: 1.2500001 becomes
    // "1.25" and then exactly 1.25f. The equality tests below rely on this.
    const float s = QString::number(double(scale), 'g', 6).toFloat();
    const bool narrow = language == UiLang::Italian || language == UiLang::Korean;
    // 0 means no font size rule: a scale between the listed steps, such as 1.75, keeps the default
    // size of the header. From 2.5 upward one size serves all scales.
    int size = 0;
    if (s == 1.0f) size = 14;
    else if (s == 1.25f) size = narrow ? 17 : 18;
    else if (s == 1.5f) size = narrow ? 21 : 22;
    else if (s == 2.0f) size = narrow ? 24 : 25;
    else if (s >= 2.5f) size = narrow ? 27 : 28;
    QString sheet = QStringLiteral("QHeaderView::section{color : #000000}");
    if (size) sheet += QStringLiteral("QHeaderView::section{font-size: %1px; }").arg(size);
    return sheet + QStringLiteral(".QTreeWidget{ border: 1px solid #e0d0e0;}");
}

SmartStatus::SmartStatus(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    DialogStyle::WhiteWindow(this);
    ApplyLayout();
    InitPage();
    SetupAttributeTree();
}

SmartStatus::~SmartStatus() {
    // The view is a child of this page and is deleted by the QWidget destructor after this body,
    // which would leave the pointer dangling. The ancestor test leaves it alone when it points to
    // a view outside this page.
    if (GraphView && isAncestorOf(GraphView)) GraphView = nullptr;
}

void SmartStatus::ApplyLayout() { ApplyEntries(this, kLayout); }

void SmartStatus::InitPage() {
    m_pTitleLabel = new QLabel(ImageLabel);
    m_pTitleLabel->setFixedHeight(Scaled(20));
    m_pSubtitleLabel = new QLabel(ImageLabel);
    m_pSubtitleLabel->setFixedHeight(Scaled(28));
    m_pSubtitleLabel->setAlignment(Qt::AlignTop);

    SerialNumberLbl->setText(tr("Serial Number"));
    CapacityLbl->setText(tr("Capacity"));
    InterfaceLbl->setText(tr("Interface Type"));
    // The identity labels stay hidden; their grid sits on the empty DitaledFrame.
    auto* identity = new QGridLayout(DitaledFrame);
    const QList<QPair<QLabel*, QLabel*>> rows = {
        {SerialNumberLbl, SerialNunValueLbl}, {InterfaceLbl, InterfaceValLbl}, {CapacityLbl, CapcityValLbl}};
    for (int r = 0; r < rows.size(); ++r) {
        DialogStyle::PlainTextLabel(rows[r].second);
        // A placeholder value; it is not translated into anything the user sees, as both labels of
        // the pair are hidden just below.
        rows[r].second->setText(tr("0"));
        for (QLabel* label : {rows[r].first, rows[r].second}) {
            label->setAlignment(Qt::AlignLeft);
            label->setStyleSheet(QLatin1String(kIdentityStyle));
            label->hide();
        }
        identity->addWidget(rows[r].first, r, 0);
        identity->addWidget(rows[r].second, r, 1);
    }
    m_pTitleLabel->hide();
    m_pSubtitleLabel->hide();
    ImageLabel->hide();
    SaveReportButton->hide();

    TreeStringLbl->setAlignment(Qt::AlignLeft);
    TreeStringLbl->setStyleSheet(QLatin1String(kBlackStyle));
    TreeStringLbl->setText(tr("SMART Status : "));
    DialogStyle::FitFont(TreeStringLbl, QFont(QStringLiteral("Segoe UI"), 13));
    SmartResultLabel->setFont(QFont(QStringLiteral("Segoe UI"), 13));
    // The cast drops the fraction: at scale 1.25 the height is 29.375, so 29.
    SmartResultLabel->setFixedHeight(static_cast<int>(23.5f * gApp.UiScale));
    GraphLabel->setAlignment(Qt::AlignLeft);
    GraphLabel->setFont(QFont(QStringLiteral("Segoe UI"), 13));
    GraphLabel->setStyleSheet(QLatin1String(kBlackStyle));

    // The tree and the graph view are created without a parent. They get this page as parent, and
    // with it their owner, once their layouts are joined to the page layout at the end of this
    // method.
    m_pAttributeTree = new QTreeWidget;
    m_pAttributeTree->setAlternatingRowColors(true);
    m_pAttributeTree->setFixedHeight(Scaled(126));
    GraphView = new QtCharts::QChartView;
    GraphView->setFixedSize(Scaled(700), Scaled(220));

    auto* verdict = new QHBoxLayout;
    verdict->setContentsMargins(Scaled(2), Scaled(2), Scaled(10), 0);
    verdict->addWidget(TreeStringLbl);
    verdict->addWidget(SmartResultLabel);
    auto* table = new QVBoxLayout;
    table->setSpacing(3);
    // Makes a new spacer on each call, because one widget can sit in only one place of a layout.
    auto gap = [this] {
        auto* label = new QLabel(this);
        label->setFixedHeight(Scaled(2));
        return label;
    };
    table->addWidget(gap());
    table->addWidget(m_pAttributeTree);
    table->addWidget(gap());
    table->addWidget(GraphLabel);
    table->addWidget(GraphView);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addLayout(verdict);
    column->addLayout(table);
    // Giving `this` installs the layout on the page, so adding the column below reparents the
    // widgets of the nested layouts too.
    auto* page = new QHBoxLayout(this);
    // The tree and the 700 × 220 graph keep their sizes in the main window's page area (722 × 421
    // at scale 1 in Japanese); the margins and spacings give way.
    page->setContentsMargins(Scaled(15), Scaled(5), Scaled(5), 0);
    page->addLayout(column);
}

void SmartStatus::SetupAttributeTree() {
    m_pAttributeTree->setStyleSheet(AttributeHeaderStyle(gApp.UiScale, CurrentUiLanguage()));
    m_pAttributeTree->verticalScrollBar()->setStyleSheet(ScrollBarStyleSheet());
    m_pAttributeTree->setFocusPolicy(Qt::NoFocus);
    // Also sets the number of columns: setHeaderLabels adds missing ones but never takes any away.
    // A new tree has three for NVMe and twelve for ATA.
    m_pAttributeTree->setHeaderLabels(HeaderTexts(gApp.IsNvmeDisk, false));
    QHeaderView* header = m_pAttributeTree->header();
    header->setDefaultAlignment(Qt::AlignLeft);
    // The ATA widths of columns 0 to 10 for either disk kind.
    const int columns = m_pAttributeTree->columnCount();
    // The second bound keeps the loop within the columns that exist, since an NVMe tree may have
    // only three.
    for (int c = 0; c <= 10 && c < columns; ++c) header->resizeSection(c, Scaled(kAtaTreeColumns[c].Width));
    header->setFixedHeight(Scaled(28));
    // Column 7 holds the history key of an ATA row: hiding it keeps the text in the item without
    // showing it.
    for (int c = 7; c <= 11; ++c) m_pAttributeTree->setColumnHidden(c, true);
    m_pAttributeTree->setFrameShape(QFrame::NoFrame);
}

// Nothing is read from the disk. The tree must be emptied first because FillAttributeTree only
// appends. The unit is asked for again, so a changed temperature unit takes effect here.
void SmartStatus::RefillAttributeTree() {
    m_pAttributeTree->clear();
    FillAttributeTree(AttributeRows(gApp.IsNvmeDisk, AtaAttributeList.First, NvmeHealthList.First, TemperatureUnit()),
                      false);
}

// `afterRead` marks the fill that follows a read of the disk. For ATA only that fill sets the
// widths and shows columns 3 to 6 again; a refill leaves them as they are.
void SmartStatus::FillAttributeTree(const QVector<AttributeRow>& rows, bool afterRead) {
    QTreeWidget* tree = m_pAttributeTree;
    tree->setFont(QFont(QStringLiteral("Segoe UI"), 10));
    tree->setIconSize(QSize(Scaled(12), Scaled(12)));
    // With no rows the headers and widths stay as they were. This also guarantees that a first
    // item exists for the selection at the end.
    if (rows.isEmpty()) return;
    const bool nvme = gApp.IsNvmeDisk;
    const int keyColumn = HistoryKeyColumn(nvme);
    const QSize hint(Scaled(12), Scaled(20));
    for (const AttributeRow& row : rows) {
        // Passing the tree to the constructor appends the item and makes the tree its owner.
        auto* item = new QTreeWidgetItem(tree);
        for (int c = 0; c < row.Cells.size(); ++c) {
            item->setText(c, row.Cells[c]);
            item->setToolTip(c, row.Cells[c]);
            item->setSizeHint(c, hint);
            // The key cell gets its text and tool tip but no alignment or colour, as it is not
            // meant for display.
            if (c == keyColumn) continue;
            item->setTextAlignment(c, Qt::AlignLeft);
            // Column 6 is the raw value of an ATA row and the only cell that can be red.
            item->setForeground(c, !nvme && c == 6 ? row.RawColour : kTreeTextColour);
        }
    }
    QHeaderView* header = tree->header();
    if (nvme) {
        // The refill too: an earlier ATA fill left columns 3 to 6 shown.
        tree->setHeaderLabels(HeaderTexts(true, afterRead));
        header->setDefaultAlignment(Qt::AlignLeft);
        // These widths are not scaled: the name column is 300 pixels at any display scale.
        for (int c = 0; c < 3; ++c) header->resizeSection(c, ScaledSectionWidth(kNvmeTreeColumns[c]));
        // Column 3 is the history key here; 4 to 6 can be left over from an ATA disk, because
        // setting fewer labels does not remove columns.
        for (int c = 3; c <= 6; ++c) tree->setColumnHidden(c, true);
        tree->scrollToTop();
    } else {
        tree->setHeaderLabels(HeaderTexts(false, false));
        if (afterRead) {
            header->setDefaultAlignment(Qt::AlignLeft);
            for (int c = 0; c <= 10; ++c) header->resizeSection(c, ScaledSectionWidth(kAtaTreeColumns[c]));
            // Undoes the hiding done by an earlier NVMe fill; without it value, worst, threshold
            // and raw would stay invisible after changing to an ATA disk.
            for (int c = 3; c <= 6; ++c) tree->setColumnHidden(c, false);
        }
    }
    if (afterRead) tree->scrollToTop();
    tree->setCurrentItem(tree->topLevelItem(0));
}

void SmartStatus::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Sets the form's own texts again, so the texts that this page sets itself have to follow
        // it.
        retranslateUi(this);
        m_pAttributeTree->setHeaderLabels(HeaderTexts(gApp.IsNvmeDisk, false));
        TreeStringLbl->setText(tr("SMART Status : "));
        SerialNumberLbl->setText(tr("Serial Number"));
        CapacityLbl->setText(tr("Capacity"));
        InterfaceLbl->setText(tr("Interface Type"));
        // Text and style are derived again from the stored verdict, which itself does not depend
        // on the language.
        const VerdictLook verdict = VerdictLookOf(ReportVerdict);
        SmartResultLabel->setStyleSheet(verdict.StyleSheet);
        SmartResultLabel->setText(verdict.Text);
        // The caption appears only for a passed disk; otherwise a text set earlier has to be
        // removed.
        if (SmartPassed)
            GraphLabel->setText(tr("Graph"));
        else
            GraphLabel->clear();
        // The cells hold names and status words that are already translated, so the rows must be
        // built anew.
        RefillAttributeTree();
        // Drive nodes are looked up by item data counted from 128: disk index 2 gives 130.
        gApp.CurrentDriveNode = FindDiskNode(SelectedDiskIndex + 128);
        SetupAttributeTree();
        ApplyLayout();
        // Comes after the new text and the size for the new language, since the font is fitted to
        // this label.
        DialogStyle::FitFont(TreeStringLbl, QFont(QStringLiteral("Segoe UI"), 13));
    }
    // The base class gets every event, the language change included.
    QWidget::changeEvent(event);
}
