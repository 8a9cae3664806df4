/*
 * Draws weighted slices as a ring with the disk's number in the middle. AddSlice keeps the total
 * that SpanOf turns into angles; RenderChart paints the ring into an image, and paintEvent copies
 * that image and adds the caption. A change to the slices therefore shows after RenderChart and a
 * repaint, not by itself. The view holds plain pointers to its data and style and deletes neither,
 * so both must outlive its drawing.
 */
#include "views/DonutChart.h"

#include "app/AppState.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace {

const QColor kPalette[13] = {
    {29, 207, 250}, {0, 140, 249},  {16, 164, 193}, {51, 181, 229}, {170, 102, 204}, {153, 204, 0}, {255, 187, 51},
    {255, 68, 68},  {0, 153, 204},  {153, 51, 204}, {102, 153, 0},  {255, 136, 0},   {204, 0, 0}};
const QColor kPlaceholderGrey(188, 188, 188);
const QColor kCaptionColour(47, 47, 47);

}  // namespace

DonutChartData::~DonutChartData() { Clear(); }

void DonutChartData::AddSlice(double value, const QString& label, const QString& text) {
    m_Slices.append(new DonutSlice{label, value, text});
    m_Total = 0;
    for (const DonutSlice* slice : m_Slices) m_Total += slice->value;
}

void DonutChartData::Clear() {
    qDeleteAll(m_Slices);
    m_Slices.clear();
    m_Total = 0;
}

int DonutChartData::SpanOf(double value) const {
    // Without a positive total there is no sweep; a quotient an int cannot hold is none either.
    if (!(m_Total > 0)) return 0;
    // Qt counts pie angles in sixteenths of a degree, so a full turn is 5760. Values 100 and 300
    // give 1440 and 4320, which is 90 and 270 degrees. Fractions are cut off, so seven equal
    // slices of 822 leave 6 units open.
    const double span = value * 5760.0 / m_Total;
    if (!std::isfinite(span) || std::fabs(span) >= 2147483647.0) return 0;
    return static_cast<int>(span);
}

DonutSlice DonutChartData::SliceAt(int index) const { return *m_Slices.at(index); }

QColor DonutChartData::SliceColour(int index) const { return m_bUsePalette ? kPalette[index % 13] : m_BaseColour; }

QRectF DonutRingSquare(int w, int h) {
    // An area of 150 by 143 gives a square of side 143 at x 3, y 0.
    const int s = std::min(w, h);
    return QRectF((w - s) / 2, (h - s) / 2, s, s);
}

DonutChartView::DonutChartView(DonutChartData* data, DonutChartStyle* style, QWidget* parent)
    : QWidget(parent), m_pData(data), m_pStyle(style) {}

DonutChartView::~DonutChartView() { delete m_pImage; }

void DonutChartView::RenderChart() {
    delete m_pImage;
    m_pImage = new QImage(width(), height(), QImage::Format_ARGB32);
    QPainter painter(m_pImage);
    painter.save();
    painter.fillRect(m_pImage->rect(), Qt::white);
    if (m_pData && m_pData->SliceCount() > 0) DrawSlices(&painter);
    painter.restore();
    painter.end();
}

void DonutChartView::DrawSlices(QPainter* painter) {
    if (!m_pData) return;
    const int w = width(), h = height();
    const int xOffset = (m_pStyle && !m_pStyle->ChartAtLeft()) ? w / 2 + 10 : 10;
    // A width of 1 would make an empty pixmap that cannot be painted on.
    if (w / 2 <= 0 || h <= 0) return;
    QPixmap area(w / 2, h);
    area.fill(Qt::white);
    QPainter p(&area);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF ring = DonutRingSquare(area.width(), area.height());
    const int s = std::min(area.width(), area.height());
    const int half = s / 2;
    const QRectF hole((area.width() - half) / 2, (area.height() - half) / 2, half, half);
    p.setPen(Qt::transparent);
    const int inset = m_pData->Inset();
    // Angle 0 is at three o'clock and positive spans run counter-clockwise.
    int start = 0;
    // A total that is not above 0 draws no slices.
    if (m_pData->Total() > 0) {
        for (int i = 0; i < m_pData->SliceCount(); ++i) {
            p.setBrush(NoPartitionData ? kPlaceholderGrey : m_pData->SliceColour(i));
            const QRectF square = ring.adjusted(inset, inset, -inset, -inset);
            const int span = m_pData->SpanOf(m_pData->SliceAt(i).value);
            p.drawPie(square, start, span);
            start += span;
        }
    }
    // The white disc turns the pies into a ring: a side of 143 with an inset of 20 gives pies 103
    // across and a hole of 71, so the band is 16 wide.
    p.setBrush(Qt::white);
    p.drawEllipse(hole);
    p.end();
    painter->drawPixmap(xOffset, 0, area);
}

// The empty body leaves the press accepted, so it does not go on to the parent widget.
void DonutChartView::mousePressEvent(QMouseEvent*) {}

void DonutChartView::paintEvent(QPaintEvent* event) {
    // The same square and 10-pixel shift as for a chart drawn at the left put the caption in the
    // hole.
    const QRectF caption = DonutRingSquare(width() / 2, height()).translated(10, 0);
    QWidget::paintEvent(event);
    if (!m_pData || m_pData->SliceCount() == 0) return;
    QPainter painter(this);
    if (m_pImage) painter.drawImage(0, 0, *m_pImage);
    painter.setFont(QFont(QStringLiteral("Segoe UI"), 8));
    painter.setPen(kCaptionColour);
    painter.drawText(caption, Qt::AlignCenter, tr("Disk ") + QString::number(SelectedDiskIndex));
}

void DonutChartView::resizeEvent(QResizeEvent*) { RenderChart(); }
