#pragma once
// The Clone Disk page's round gauge: a grey ring open at the bottom, a blue arc growing
// clockwise from the null position, dots at its ends and the percentage with "Complete".
#include <QWidget>

class QRoundProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit QRoundProgressBar(QWidget* parent = nullptr);

    void setMinimum(double v);
    void setMaximum(double v);
    void setValue(int v);
    void setNullPosition(double angle);
    void setDecimals(int count);

    double minimum() const { return m_Minimum; }
    double maximum() const { return m_Maximum; }
    double value() const { return m_Value; }
    double nullPosition() const { return m_NullPosition; }
    int decimals() const { return m_Decimals; }

    QSize minimumSizeHint() const override;
    int heightForWidth(int w) const override;
    bool hasHeightForWidth() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

    virtual void paintBackground(QPainter& p, const QRectF& baseRect);
    virtual void paintTrack(QPainter& p, const QRectF& baseRect);
    virtual void paintValueArc(QPainter& p, const QRectF& baseRect, double value, double arcLength);
    virtual QRectF innerRect(const QRectF& baseRect, double side) const;
    virtual void paintInnerDisc(QPainter& p, const QRectF& innerRect);
    virtual void paintValueText(QPainter& p, const QRectF& innerRect, double value);
    virtual QString formatValueText(double value) const;
    virtual void onFormatChanged();

    // The centre text's font: "Segoe UI" 14, stepped down a point (to 6 at the least) while the
    // longest text, the one at the maximum, would reach outside the inner disc of `innerRect`.
    QFont valueTextFont(const QRectF& innerRect) const;
    // Whether a centred block of `size` stands inside the circle of `diameter`.
    static bool FitsInCircle(const QSizeF& size, double diameter);

private:
    // Share of the range done, in percent; 0 for an empty range instead of a division by zero.
    double Percent(double value) const;
    void ClampValue();

    double m_Minimum = 0;
    double m_Maximum = 100;
    double m_Value = 25;
    double m_NullPosition = 90;
    QString m_Format = QStringLiteral("%p%");
    int m_Decimals = 1;
    bool m_PercentInFormat = true;
};
