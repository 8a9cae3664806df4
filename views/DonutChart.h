#pragma once
// The ring chart of the Disk Partition page: the slice model, its one setting and the view that
// draws the slices into a cached image and the disk caption into the ring's hole.
#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

class QImage;
class QPainter;

struct DonutSlice {
    QString label;  // the caller's name of the slice; not drawn
    double value = 0;
    QString text;   // a second caller text; not drawn
};

class DonutChartData {
public:
    DonutChartData() = default;
    DonutChartData(const DonutChartData&) = delete;
    DonutChartData& operator=(const DonutChartData&) = delete;
    ~DonutChartData();

    // Appends a slice and sums the total again from the first slice.
    void AddSlice(double value, const QString& label, const QString& text);
    // Removes every slice; the total becomes 0.
    void Clear();
    // The sweep of `value` in sixteenths of a degree (5760 a full circle), truncated toward zero;
    // 0 while the total is not above 0.
    int SpanOf(double value) const;
    DonutSlice SliceAt(int index) const;
    int SliceCount() const { return m_Slices.size(); }
    double Total() const { return m_Total; }

    int Inset() const { return m_Inset; }
    void SetInset(int inset) { m_Inset = inset; }
    bool UsePalette() const { return m_bUsePalette; }
    void SetUsePalette(bool on) { m_bUsePalette = on; }
    QColor BaseColour() const { return m_BaseColour; }
    void SetBaseColour(const QColor& colour) { m_BaseColour = colour; }

    // The colour of slice `index` by the palette setting.
    QColor SliceColour(int index) const;

private:
    QList<DonutSlice*> m_Slices;  // owned, in drawing order
    int m_Inset = 0;              // pixels each slice's square is shrunk on every side
    bool m_bUsePalette = false;
    QColor m_BaseColour;
    double m_Total = 0;
};

class DonutChartStyle {
public:
    bool ChartAtLeft() const { return m_bChartAtLeft; }
    void SetChartAtLeft(bool atLeft) { m_bChartAtLeft = atLeft; }

private:
    bool m_bChartAtLeft = true;  // false draws the ring right of the widget's middle
};

// The square of the ring in a chart area of w by h: centred, as large as the area's shorter side.
QRectF DonutRingSquare(int w, int h);

class DonutChartView : public QWidget {
    Q_OBJECT
public:
    // Keeps the two pointers (not owned); no image until the first rendering.
    DonutChartView(DonutChartData* data, DonutChartStyle* style, QWidget* parent = nullptr);
    ~DonutChartView() override;

    // A new cached image of the widget's size: white, with the slices when there are any.
    void RenderChart();
    // Draws the ring into the cached image's painter.
    void DrawSlices(QPainter* painter);

    const QImage* CachedImage() const { return m_pImage; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DonutChartData* m_pData = nullptr;
    DonutChartStyle* m_pStyle = nullptr;
    QImage* m_pImage = nullptr;
};
