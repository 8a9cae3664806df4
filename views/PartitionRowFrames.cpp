/*
 * Rebuilds the partition page from prepared texts and sizes: the old widgets go first, then the
 * ring gets its slices, then one frame is built per row. The page's arrays only point at the
 * current frames and labels, so they are emptied along with the deletion and filled again by the
 * frame builder. The lists inside PartitionRowWidgets carry the widgets from one rebuild to the
 * next. NoPartitionData is set while the slices are loaded and later decides whether the "No
 * Partition Found" label is added.
 */
#include "views/PartitionRowFrames.h"

#include "app/AppState.h"
#include "ui/UiScale.h"
#include "views/DiskPartition.h"
#include "views/DonutChart.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char kText[] = "QLabel {color : #474747;}";
const char kBlank[] = "QLabel {color : #64778b;}";
const char kPercent[] = "QLabel {color : #1F82F9;}";

// The label kinds in the order of the page's label arrays.
enum LabelKind { PartitionCaption, StatusCaption, Name, Health, SpaceCaption, Blank, FreeOf, Percent, Separator };

}  // namespace

QFrame* BuildPartitionRowFrame(DiskPartition* page, int slot, const PartitionRowTexts& texts) {
    auto* frame = new QFrame(page->m_pRowsWidget);
    frame->setStyleSheet(QStringLiteral(".QFrame{ border: 1px solid #e0d0e0;}"));
    frame->setFixedHeight(Scaled(50));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Raised);
    // A row whose slot lies outside the arrays still gets a complete frame; it is just not
    // recorded, so code that goes through the arrays does not reach it.
    const bool kept = slot >= 0 && slot < DiskPartition::kMaxRows;
    if (kept) page->m_pRowFrame[slot] = frame;

    const QFont semiBold(QStringLiteral("Segoe UI SemiBold"), 10);
    const QFont regular(QStringLiteral("Segoe UI"), 10);
    // The kind is the first index into the page's label arrays, so reordering LabelKind would move
    // labels to other places there.
    auto label = [&](LabelKind kind, const QString& text, const QFont& font, const char* style, bool centred) {
        auto* l = new QLabel(text, frame);
        l->setFont(font);
        l->setStyleSheet(QLatin1String(style));
        l->setFixedHeight(Scaled(16));
        if (centred) l->setAlignment(Qt::AlignCenter);
        if (kept) page->m_pRowLabels[kind][slot] = l;
        return l;
    };

    auto* left = new QGridLayout;
    left->addWidget(label(PartitionCaption, DiskPartition::tr("Partition"), semiBold, kText, false), 0, 0);
    left->addWidget(label(StatusCaption, DiskPartition::tr("Status"), semiBold, kText, false), 0, 1);
    left->addWidget(label(Name, texts.Name, regular, kText, false), 1, 0);
    left->addWidget(label(Health, texts.Health, regular, kText, false), 1, 1);
    auto* right = new QGridLayout;
    right->addWidget(label(SpaceCaption, DiskPartition::tr("Space"), semiBold, kText, true), 0, 0);
    // The empty label fills the cell above the percentage, which keeps the percentage level with
    // the free-of text in the second line.
    right->addWidget(label(Blank, QString(), semiBold, kBlank, false), 0, 1);
    right->addWidget(label(FreeOf, texts.FreeOf, regular, kText, true), 1, 0);
    right->addWidget(label(Percent, texts.Percent, semiBold, kPercent, true), 1, 1);

    auto* separator = new QLabel(frame);
    separator->setFixedSize(Scaled(1), Scaled(32));
    separator->setPixmap(QPixmap(QStringLiteral(":/images/line.png")));
    separator->setScaledContents(true);
    if (kept) page->m_pRowLabels[Separator][slot] = separator;

    auto* leftBox = new QHBoxLayout;
    leftBox->addLayout(left);
    leftBox->addWidget(separator);
    auto* row = new QHBoxLayout(frame);
    row->addLayout(leftBox);
    row->addLayout(right);
    return frame;
}

// The struct is passed by value, but its members are references: clearing, appending and setting
// the count all act on the caller's own lists and number.
void ShowPartitionRows(DiskPartition* page, const PartitionRows& rows, PartitionRowWidgets widgets) {
    for (QWidget* frame : widgets.frames) {
        delete frame;
        page->m_pRowsWidget->update();
    }
    for (QWidget* item : widgets.items) {
        // The page's pointer is dropped before the label is deleted, so it cannot be left pointing
        // at freed memory.
        if (item == page->m_pNoPartitionLabel) page->m_pNoPartitionLabel = nullptr;
        delete item;
        page->m_pRowsWidget->update();
    }
    widgets.frames.clear();
    widgets.items.clear();
    // The recorded labels were children of the deleted frames and died with them. Clearing all
    // slots also covers a new disk with fewer rows, whose upper slots are not written again.
    std::fill(std::begin(page->m_pRowFrame), std::end(page->m_pRowFrame), nullptr);
    for (auto& kind : page->m_pRowLabels) std::fill(std::begin(kind), std::end(kind), nullptr);
    NoPartitionData = false;
    page->m_listSliceValues.clear();
    for (int64_t size : rows.Slices) page->m_listSliceValues.append(size);

    // Slices are counted here, not rows, and the two can differ under the row options.
    const bool scroll = rows.Slices.size() >= 4;
    page->m_pRowsArea->setVerticalScrollBarPolicy(scroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    page->m_pRowsArea->verticalScrollBar()->setEnabled(scroll);

    page->m_pDonutData->Clear();
    for (int64_t size : rows.Slices) page->m_pDonutData->AddSlice(double(size), QString(), QString());
    if (rows.Slices.isEmpty()) {
        // A single slice is its own total, so it spans the whole circle: 12 of 12 is 5760
        // sixteenths of a degree.
        page->m_pDonutData->AddSlice(12, QString(), QString());
        NoPartitionData = true;
    }
    // The chart paints from a cached image, so the image is made anew after the slices are set and
    // before the repaint is requested.
    page->m_pDonutChart->RenderChart();
    page->m_pDonutChart->update();

    for (const PartitionRowTexts& texts : rows.Rows) {
        QFrame* frame = BuildPartitionRowFrame(page, texts.Slot, texts);
        widgets.frames.append(frame);
        page->m_pRowsLayout->addWidget(frame);
        page->m_pRowsLayout->setSpacing(Scaled(5));
        frame->show();  // now, not at the layout's deferred show: the height below counts it
    }
    widgets.rowCount = rows.RowCount;

    if (NoPartitionData) {
        auto* none = new QLabel;
        none->setFont(QFont(QStringLiteral("Segoe UI"), 13));
        none->setStyleSheet(QStringLiteral("QLabel {color : #000000;}"));
        none->setText(DiskPartition::tr("No Partition Found"));
        page->m_pNoPartitionLabel = none;
        page->m_pRowsLayout->addWidget(none);
        widgets.items.append(none);
    }

    // A widget takes only one layout, so the column is installed once; later rebuilds just refill
    // the rows layout inside it. The empty label with stretch 1 takes the spare height and keeps
    // the rows at the top.
    if (!page->m_pRowsWidget->layout()) {
        auto* column = new QVBoxLayout(page->m_pRowsWidget);
        column->addLayout(page->m_pRowsLayout);
        column->addWidget(new QLabel, 1);
        column->setSpacing(0);
        column->setContentsMargins(0, Scaled(5), Scaled(5), 0);
    }
    // 300 per counted row, raised to what the rows' layout needs: an explicit minimum below it
    // would squeeze the fixed-height frames on top of each other. 0 leaves the layout's own.
    const int height = widgets.rowCount * 300;
    // Measured last, when rows and layout are in place. Two counted rows ask for 600, and a larger
    // need of the layout wins.
    page->m_pRowsWidget->setMinimumHeight(height > 0 ? std::max(height, page->m_pRowsWidget->minimumSizeHint().height()) : 0);
    page->update();
}
