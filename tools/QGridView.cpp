/*
 * Paints a scan as a grid of square cells and names the sectors under the mouse in a tooltip.
 * SetProgress and ResetProgress store the position and request a repaint; paintEvent then rebuilds
 * the picture from that position, GridTotalSectors and the shared BadSectorList. The tooltip takes
 * another path: a mouse move becomes a cell number, then sectors counted from the start given to
 * SetRange in steps of SectorsPerStep.
 */
#include "tools/QGridView.h"

#include "tools/ScanRange.h"
#include "tools/ScanState.h"
#include "ui/UiScale.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

const QColor QGridView::ProcessedColour(82, 175, 255);
const QColor QGridView::CurrentColour(126, 126, 126);
const QColor QGridView::BadColour(255, 0, 0);
const QColor QGridView::LineColour(224, 224, 224);

QGridView::QGridView(QWidget* parent)
    : QWidget(parent), m_CellSize(Scaled(20)), m_ToolTipCellSize(Scaled(20)), m_SizeHintSide(Scaled(50)) {
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Without tracking, move events would arrive only while a button is held, and hovering would
    // show no tooltip.
    setMouseTracking(true);
    QPalette pal = palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base})
        pal.setColor(role, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
}

QGridView::~QGridView() = default;

void QGridView::ResetProgress(int) {
    m_Progress = 0;
    update();
}

void QGridView::SetSizeHint(int side) {
    if (OperationAbortRequested) return;
    m_SizeHintSide = side;
    updateGeometry();
    // A parent's layout applies the new hint itself; without one the widget has to resize itself.
    if (!parentWidget() || !parentWidget()->layout()) resize(sizeHint());
}

// Needs no repaint, because only the tooltip reads the range.
void QGridView::SetRange(qint64 start, qint64 end) {
    m_RangeStart = start;
    m_RangeEnd = end;
}

void QGridView::SetProgress(qint64 sectors) {
    m_Progress = sectors;
    update();
}

QSize QGridView::sizeHint() const { return QSize(m_SizeHintSide, m_SizeHintSide); }

int QGridView::CellAt(const QPoint& pos) const {
    if (pos.x() < 0 || pos.y() < 0 || m_ToolTipCellSize <= 0) return -1;
    const qint64 d = qint64(pos.y() / m_ToolTipCellSize) * m_ToolTipColumns + pos.x() / m_ToolTipCellSize;
    return d < Cells ? int(d) : -1;
}

QString QGridView::CellToolTip(int cell) const {
    const qint64 perStep = SectorsPerStep;
    const qint64 start = m_RangeStart + cell * perStep;
    // The last cell ends at the range's end, so it takes up whatever the equal steps leave over or
    // overshoot.
    const qint64 end = cell == Cells - 1 ? m_RangeEnd : start + perStep;
    return tr("Start Sector of current block: ") + QString::number(start) + QLatin1Char('\n') +
           tr("End Sector of current block: ") + QString::number(end) + QLatin1Char('\n') +
           tr("Current Block Size : ") + QString::number(BlockSizeMb(perStep)) + tr(" MB");
}

void QGridView::mouseMoveEvent(QMouseEvent* event) {
    const int cell = CellAt(mapFromGlobal(event->globalPos()));
    if (cell < 0) QToolTip::hideText();
    else QToolTip::showText(event->globalPos(), CellToolTip(cell), this);
}

void QGridView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const int c = m_CellSize;
    const int w = Scaled(500), h = Scaled(320);
    // A zero cell size would divide by zero below and keep the line loops from advancing.
    if (c <= 0) return;
    const qint64 total = GridTotalSectors;
    if (total > 0) {
        // At scale 1 this gives 500 × 320 / (20 × 20) = 400 cells. Capping at the total keeps
        // perCell at least 1. Division rounds down: 1000 sectors give 2 per cell, so 500 cells'
        // worth of progress, cut to 425 for painting.
        const qint64 cells = std::min<qint64>(qint64(w) * h / (qint64(c) * c), total);
        const qint64 perCell = total / cells;
        const int columns = w / c;
        QRect last;
        // Processed cells in row order, the last of them grey while the scan is not through. Cells
        // past the 400th lie below the area; no more are painted than can be seen.
        const qint64 done = std::min<qint64>(m_Progress / perCell, cells + columns);
        int x = 0, y = 0, column = 0;
        for (qint64 i = 0; i < done; ++i) {
            last = QRect(x, y, c, c);
            p.fillRect(last, ProcessedColour);
            x += c;
            if (++column == columns) {
                column = 0;
                x = 0;
                y += c;
            }
        }
        // A finished scan fills its last row to the right edge: 30 sectors leave five cells in row
        // two, and the remaining 400 pixels turn blue.
        if (m_Progress == total) p.fillRect(QRect(x, y, w - x, c), ProcessedColour);
        else if (done > 0) p.fillRect(last, CurrentColour);

        // Bad sectors; the newest one is still being read while it lies at or past the progress.
        qint64 lastBad = -1;
        // Acquire loads allow walking the list without a lock while another thread appends with
        // release stores.
        for (const BadSectorNode* node = BadSectorList.head.load(std::memory_order_acquire); node;
             node = node->next.load(std::memory_order_acquire)) {
            const qint64 index = qint64(node->sector) / perCell;
            lastBad = qint64(node->sector);
            // Beyond the paintable cells the rectangle is null, so both fills draw nothing.
            last = index < cells + columns ? QRect(int(index % columns) * c, int(index / columns) * c, c, c) : QRect();
            p.fillRect(last, BadColour);
        }
        if (m_Progress != 0 && lastBad >= m_Progress) p.fillRect(last, CurrentColour);
    }

    // Drawn last, so the lines stay visible over the filled cells.
    p.setPen(QPen(LineColour, 1));
    for (int x = 0; x <= w; x += c) p.drawLine(x, 0, x, h);
    for (int y = 0; y <= h; y += c) p.drawLine(0, y, w, y);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w, h);
}
