#pragma once
// The block map of the surface scan: the disk as 400 equal blocks in 25 columns by 16 rows of square
// cells. Read blocks are blue, the block being read grey, blocks holding an unreadable sector red,
// the rest white; hovering over a cell shows its sector range. It only draws: the page gives it the
// progress and the range, and the rest comes from the scan state (ScanState.h).
#include <QColor>
#include <QWidget>

class QGridView : public QWidget {
    Q_OBJECT
public:
    static constexpr int Cells = 400;
    static const QColor ProcessedColour, CurrentColour, BadColour, LineColour;

    explicit QGridView(QWidget* parent = nullptr);
    ~QGridView() override;

    // Progress 0 and a repaint; the argument is not used.
    void ResetProgress(int);
    // The side of the square size hint; kept while a stop is requested. A map outside a layout takes
    // it as its size, as a shown child without a layout does.
    void SetSizeHint(int side);
    // The sector range the tooltip shows.
    void SetRange(qint64 start, qint64 end);
    // Sectors processed (the page gives step x SectorsPerCell); requests a repaint.
    void SetProgress(qint64 sectors);
    qint64 Progress() const { return m_Progress; }

    QSize sizeHint() const override;

    // The block under a point of the widget, counted by the tooltip's cell size and 25 columns (a
    // point right of the grid names a block of a later row); -1 when it is no block.
    int CellAt(const QPoint& pos) const;
    // The tooltip of a block: its start and end sector (exclusive) and the block size.
    QString CellToolTip(int cell) const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    qint64 m_Progress = 0;
    qint64 m_RangeStart = 0;
    qint64 m_RangeEnd = 0;
    int m_CellSize;
    int m_ToolTipCellSize;
    int m_ToolTipColumns = 25;
    int m_SizeHintSide;
};
