// The ring chart's sweeps, colours, drawing and caption. Also built under AddressSanitizer and
// UndefinedBehaviorSanitizer: a total of 0 or a sweep no int holds must not reach a conversion.
#include "app/AppState.h"
#include "views/DonutChart.h"

#include <QImage>
#include <QtTest>

#include <cmath>

namespace {

// How many pixels of `area` in the image are darker than mid grey.
int DarkPixels(const QImage& image, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += qGray(image.pixel(x, y)) < 128;
    return n;
}

// The chart as the page sets it up (inset 20, palette on), 600 by 286, with `values` as slices.
struct PageChart {
    DonutChartData data;
    DonutChartStyle style;
    DonutChartView view{&data, &style};

    explicit PageChart(const QList<double>& values, bool atLeft = true) {
        data.SetInset(20);
        data.SetUsePalette(true);
        style.SetChartAtLeft(atLeft);
        view.resize(600, 286);
        for (double v : values) data.AddSlice(v, QString(), QString());
        view.RenderChart();
    }
    QColor At(int x, int y) const { return QColor(view.CachedImage()->pixel(x, y)); }
};

// Where the caption stands: the middle of the hole.
const QRect kCaptionArea(110, 120, 100, 46);

}  // namespace

class DonutChartTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        NoPartitionData = false;
        SelectedDiskIndex = 0;
    }

    // Sweeps in sixteenths of a degree: each slice truncated on its own; no total, no sweep.
    void ringSpans_data() {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<int>>("spans");
        QTest::newRow("one") << QList<double>{465.8} << QList<int>{5760};
        QTest::newRow("three equal") << QList<double>{1, 1, 1} << QList<int>{1920, 1920, 1920};
        QTest::newRow("seven equal") << QList<double>{2, 2, 2, 2, 2, 2, 2} << QList<int>{822, 822, 822, 822, 822, 822, 822};
        QTest::newRow("one and three") << QList<double>{1, 3} << QList<int>{1440, 4320};
        QTest::newRow("total 0") << QList<double>{0, 0} << QList<int>{0, 0};
        QTest::newRow("total below 0") << QList<double>{-5} << QList<int>{0};
        QTest::newRow("no int holds it") << QList<double>{1e18, -1e18 + 1} << QList<int>{0, 0};
    }
    void ringSpans() {
        QFETCH(QList<double>, values);
        QFETCH(QList<int>, spans);
        DonutChartData data;
        for (double v : values) data.AddSlice(v, QString(), QString());
        QCOMPARE(data.SliceCount(), values.size());
        for (int i = 0; i < values.size(); ++i) QCOMPARE(data.SpanOf(data.SliceAt(i).value), spans.at(i));
        data.Clear();
        QCOMPARE(data.SliceCount(), 0);
        QCOMPARE(data.Total(), 0.0);
    }

    void ringPaletteWrapsAfterThirteen() {
        DonutChartData data;
        data.SetBaseColour(QColor(255, 0, 0));
        QCOMPARE(data.SliceColour(0), QColor(255, 0, 0));
        data.SetUsePalette(true);
        QCOMPARE(data.SliceColour(0), QColor(29, 207, 250));
        QCOMPARE(data.SliceColour(12), QColor(204, 0, 0));
        QCOMPARE(data.SliceColour(13), data.SliceColour(0));
    }

    void ringSquareOfTheLeftHalf() {
        QCOMPARE(DonutRingSquare(300, 286), QRectF(7, 0, 286, 286));
        QCOMPARE(DonutRingSquare(300, 286).adjusted(20, 20, -20, -20).width(), 246.0);
    }

    // 600 by 286: ring square (7, 0) 286 in the left half, drawn 10 right; inset square 246 from
    // x 37; hole 143 from x 88; white outside. Grey while the placeholder is shown.
    void ringDrawing() {
        PageChart chart({12});
        const QImage* image = chart.view.CachedImage();
        QVERIFY(image);
        QCOMPARE(image->size(), QSize(600, 286));
        QCOMPARE(image->format(), QImage::Format_ARGB32);
        const QColor first(29, 207, 250), white(Qt::white), grey(188, 188, 188);
        QCOMPARE(chart.At(34, 143), white);   // inside the ring square, outside the inset
        QCOMPARE(chart.At(40, 143), first);
        QCOMPARE(chart.At(85, 143), first);
        QCOMPARE(chart.At(91, 143), white);   // the hole
        QCOMPARE(chart.At(160, 143), white);
        QCOMPARE(chart.At(229, 143), white);
        QCOMPARE(chart.At(235, 143), first);
        QCOMPARE(chart.At(280, 143), first);
        QCOMPARE(chart.At(160, 22), first);
        QCOMPARE(chart.At(160, 17), white);
        QCOMPARE(chart.At(590, 143), white);
        NoPartitionData = true;
        chart.view.RenderChart();
        QCOMPARE(chart.At(40, 143), grey);
        QCOMPARE(chart.At(280, 143), grey);
        chart.view.show();
        chart.view.resize(400, 200);
        QCOMPARE(chart.view.CachedImage()->size(), QSize(400, 200));
    }

    // Fourteen slices: the fourteenth in palette colour 0 again (the chart at the right here, so
    // the slices are read in the right half).
    void fourteenthSliceTakesTheFirstColour() {
        PageChart chart(QVector<double>(14, 1.0).toList(), false);
        // Slice 13 spans the angles 13 × 411 to 14 × 411 sixteenths (about 334 to 360 degrees):
        // just below three o'clock, inside the ring.
        const QPointF centre(300 + 10 + 7 + 143, 143);
        const double angle = qDegreesToRadians(-(13.5 * 411) / 16.0);
        const QPoint p = (centre + QPointF(100 * std::cos(angle), 100 * std::sin(angle))).toPoint();
        QCOMPARE(chart.At(p.x(), p.y()), QColor(29, 207, 250));
        QCOMPARE(chart.At(40, 143), QColor(Qt::white));  // the left half stays white
    }

    // Every volume of size 0: no slice, no fault; the caption is still drawn in the hole.
    void totalOfZeroDrawsNoSlice() {
        PageChart chart({0, 0});
        QCOMPARE(chart.At(40, 143), QColor(Qt::white));
        QCOMPARE(chart.At(280, 143), QColor(Qt::white));
        QVERIFY(DarkPixels(chart.view.grab().toImage(), kCaptionArea) > 0);
    }

    // The caption "Disk n" stands in the hole while there are slices; without slices nothing.
    void captionInTheHole() {
        PageChart chart({});
        QCOMPARE(DarkPixels(chart.view.grab().toImage(), kCaptionArea), 0);
        chart.data.AddSlice(1, QString(), QString());
        chart.view.RenderChart();
        SelectedDiskIndex = 3;
        const int three = DarkPixels(chart.view.grab().toImage(), kCaptionArea);
        QVERIFY(three > 0);
        SelectedDiskIndex = 12;
        QVERIFY(DarkPixels(chart.view.grab().toImage(), kCaptionArea) > three);  // one digit more
    }
};

QTEST_MAIN(DonutChartTest)
#include "tst_donutchart.moc"
