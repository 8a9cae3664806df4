/*
 * Draws a round progress gauge with the percentage in its centre. The setters keep the range
 * ordered and the value inside it, then ask for a repaint. paintEvent turns the value into an
 * angle and paints background, track, value pie, inner disc and text into an image, which then
 * goes to the widget. That order matters: the white disc covers the middle of the pie so that a
 * ring remains, and the text stands on the disc.
 */
#include "ui/QRoundProgressBar.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <utility>

namespace {
const QColor kTrack(235, 237, 238);
const QColor kArc(0, 156, 226);
const QColor kText(111, 111, 111);
}  // namespace

QRoundProgressBar::QRoundProgressBar(QWidget* parent) : QWidget(parent) {}

// A minimum above the maximum swaps the two: with a range of 0 to 100, setMinimum(150) gives 100
// to 150, and a value of 25 is then raised to 100.
void QRoundProgressBar::setMinimum(double v) {
    m_Minimum = v;
    if (m_Minimum > m_Maximum) std::swap(m_Minimum, m_Maximum);
    ClampValue();
    update();
}

void QRoundProgressBar::setMaximum(double v) {
    m_Maximum = v;
    if (m_Minimum > m_Maximum) std::swap(m_Minimum, m_Maximum);
    ClampValue();
    update();
}

void QRoundProgressBar::ClampValue() {
    if (m_Minimum > m_Value)
        m_Value = m_Minimum;
    else if (m_Value > m_Maximum)
        m_Value = m_Maximum;
}

// A value outside the range is stored as the nearer limit. The early return compares the argument
// before clamping, so a second 150 on a range of 0 to 100 stores 100 again and still repaints.
void QRoundProgressBar::setValue(int v) {
    if (v == m_Value) return;
    if (v < m_Minimum)
        m_Value = m_Minimum;
    else if (v > m_Maximum)
        m_Value = m_Maximum;
    else
        m_Value = v;
    update();
}

// The angle is in degrees, counted counter-clockwise from three o'clock as QPainterPath::arcTo
// takes it.
void QRoundProgressBar::setNullPosition(double angle) {
    if (angle == m_NullPosition) return;
    m_NullPosition = angle;
    update();
}

void QRoundProgressBar::setDecimals(int count) {
    if (count < 0 || count == m_Decimals) return;
    m_Decimals = count;
    onFormatChanged();
}

QSize QRoundProgressBar::minimumSizeHint() const { return QSize(32, 32); }
int QRoundProgressBar::heightForWidth(int w) const { return w; }
bool QRoundProgressBar::hasHeightForWidth() const { return true; }

double QRoundProgressBar::Percent(double value) const {
    const double range = m_Maximum - m_Minimum;
    if (range == 0) return 0;
    return (value - m_Minimum) / range * 100;
}

void QRoundProgressBar::paintEvent(QPaintEvent*) {
    const int side = std::min(width(), height());
    const QRectF baseRect(1, 1, side - 2, side - 2);

    // A new QImage has undefined pixels, so paintBackground has to fill all of it before the other
    // steps draw.
    QImage buffer(side, side, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&buffer);
    p.setRenderHint(QPainter::Antialiasing);
    paintBackground(p, buffer.rect());
    paintTrack(p, baseRect);
    // The full range spans 270 degrees: 25 on a range of 0 to 100 is 25 percent and gives 67.5
    // degrees.
    paintValueArc(p, baseRect, m_Value, Percent(m_Value) * 270 / 100);
    const QRectF inner = innerRect(baseRect, side);
    paintInnerDisc(p, inner);
    paintValueText(p, inner, m_Value);
    p.end();

    QPainter widgetPainter(this);
    widgetPainter.fillRect(baseRect, palette().window());
    widgetPainter.drawImage(0, 0, buffer);
}

void QRoundProgressBar::paintBackground(QPainter& p, const QRectF& baseRect) {
    p.fillRect(baseRect, palette().window());
}

void QRoundProgressBar::paintTrack(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kTrack, 17, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    p.setBrush(kTrack);
    // drawArc counts in sixteenths of a degree. The arc starts at 317 degrees and runs 266
    // counter-clockwise to 223, which leaves a gap of 94 degrees centred on the bottom. The inset
    // of 8 makes room for the outer half of the 17 wide pen.
    p.drawArc(QRect(int(r.x() + 8), int(r.y() + 8), int(r.width() - 16), int(r.height() - 15)), 317 * 16, 266 * 16);
}

void QRoundProgressBar::paintValueArc(QPainter& p, const QRectF& r, double value, double arcLength) {
    if (value == m_Minimum) return;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(r.center());
    // arcTo takes positive lengths as counter-clockwise, so the minus sign makes the pie grow
    // clockwise.
    path.arcTo(r, m_NullPosition, -arcLength);
    path.lineTo(r.center());
    p.setBrush(kArc);
    p.setPen(QPen(kArc, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawPath(path);

    // Fixed positions made for the 210 × 210 gauge with its start at −135 degrees.
    p.setPen(QPen(kArc, 8, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawArc(QRect(32, 169, 8, 8), -135 * 16, 185 * 16);
    // The end dot appears only above 99 percent; with integer values on a range of 0 to 100 that
    // means at 100.
    if (Percent(value) > 99) p.drawEllipse(QRect(171, 167, 8, 8));
}

QRectF QRoundProgressBar::innerRect(const QRectF&, double side) const {
    // For a side of 210 the disc is 176.4 wide and starts at 16.8, which sets the thickness of the
    // visible ring.
    const double innerSize = 0.84 * side;
    const double d = (side - innerSize) / 2;
    return QRectF(d, d, innerSize, innerSize);
}

void QRoundProgressBar::paintInnerDisc(QPainter& p, const QRectF& inner) {
    p.setPen(QPen(Qt::white, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.setBrush(Qt::white);
    p.drawEllipse(inner);
    p.setPen(QPen(Qt::white, 0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
}

// Compares the distance from centre to corner with the radius: a block of 60 by 80 just fits a
// diameter of 100, as 30² + 40² = 50².
bool QRoundProgressBar::FitsInCircle(const QSizeF& size, double diameter) {
    const double w = size.width() / 2, h = size.height() / 2, r = diameter / 2;
    return w * w + h * h <= r * r;
}

QFont QRoundProgressBar::valueTextFont(const QRectF& inner) const {
    // The gauge keeps its unscaled size while the fonts follow the display scale.
    QFont font(QStringLiteral("Segoe UI"), 14);
    // Measuring the text of the maximum, not of the current value, keeps the font size steady
    // while the percentage grows.
    const QString longest = formatValueText(m_Maximum);
    while (font.pointSize() > 6 &&
           !FitsInCircle(QFontMetricsF(font).boundingRect(inner, Qt::AlignCenter, longest).size(), inner.width()))
        font.setPointSize(font.pointSize() - 1);
    return font;
}

void QRoundProgressBar::paintValueText(QPainter& p, const QRectF& inner, double value) {
    p.setFont(valueTextFont(inner));
    p.setPen(kText);
    p.drawText(inner, Qt::AlignCenter, formatValueText(value));
}

QString QRoundProgressBar::formatValueText(double value) const {
    QString text = m_Format;
    // Only "%p" is replaced, so "%p%" keeps its last percent sign: 25 percent with one decimal
    // becomes "25.0%".
    if (m_PercentInFormat)
        text.replace(QStringLiteral("%p"), QString::number(Percent(value), 'f', m_Decimals));
    return text + QLatin1Char('\n') + tr("Complete");
}

void QRoundProgressBar::onFormatChanged() {
    m_PercentInFormat = m_Format.contains(QStringLiteral("%p"), Qt::CaseSensitive);
    update();
}
