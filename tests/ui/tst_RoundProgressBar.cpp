/*
 * Checks the round gauge through its numbers, its centre text and the pixels it paints. The pixel
 * tests depend on the shared set-up: the sampled points fit a 210 by 210 gauge with its null
 * position at -135, so changing the size or angle there means choosing new points. Colours are
 * compared exactly, which works only for points inside evenly coloured areas, away from smoothed
 * edges.
 */
#include "ui/QRoundProgressBar.h"

#include <QtTest>

namespace {
// Exposes the centre text and the painted picture of a gauge.
class Gauge : public QRoundProgressBar {
public:
    using QRoundProgressBar::QRoundProgressBar;
    QString Text() const { return formatValueText(value()); }
    // Renders straight into an image, so the gauge is never shown and no window system affects the
    // colours. The white fill gives pixels the gauge leaves alone a known value.
    QImage Picture() {
        QImage image(size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        render(&image);
        return image;
    }
};

// The Clone Disk page's set-up of the gauge.
void SetUpForClone(Gauge& g) {
    g.setMinimum(0);
    g.setMaximum(100);
    // The value is set after the range because the gauge clamps it to the current bounds.
    g.setValue(0);
    g.setNullPosition(-135);
    g.setDecimals(0);
    g.setGeometry(0, 0, 210, 210);
    QPalette pal = g.palette();
    pal.setColor(QPalette::Window, Qt::white);
    g.setPalette(pal);
}

const QRgb kBlue = qRgb(0, 156, 226);
const QRgb kTrack = qRgb(235, 237, 238);
}  // namespace

class RoundProgressBarTest : public QObject {
    Q_OBJECT
private slots:
    void defaults() {
        Gauge g;
        QCOMPARE(g.minimum(), 0.0);
        QCOMPARE(g.maximum(), 100.0);
        QCOMPARE(g.value(), 25.0);
        QCOMPARE(g.nullPosition(), 90.0);
        QCOMPARE(g.decimals(), 1);
        QCOMPARE(g.Text(), QStringLiteral("25.0%\nComplete"));
        QCOMPARE(g.minimumSizeHint(), QSize(32, 32));
        QVERIFY(g.hasHeightForWidth());
        QCOMPARE(g.heightForWidth(77), 77);
    }

    // Each step runs on a fresh gauge (range 0 to 100, value 25) after the given set-up calls.
    void setters_data() {
        QTest::addColumn<QString>("calls");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        // The first character picks the setter (v value, m minimum, M maximum, d decimals; case
        // matters) and the rest is its integer argument, so "v150" means setValue(150).
        QTest::newRow("value above max") << "v150" << 0.0 << 100.0 << 100.0 << 1;
        QTest::newRow("value below min") << "v-5" << 0.0 << 100.0 << 0.0 << 1;
        // Setting the maximum to -10 while the minimum is 0 gives the range -10 to 0, and the old
        // value 25 is then clamped to 0.
        QTest::newRow("max below min swaps") << "M-10" << -10.0 << 0.0 << 0.0 << 1;
        // Here 150 passes the maximum of 100, so the range becomes 100 to 150 and 25 is raised to
        // 100.
        QTest::newRow("min above max swaps") << "m150" << 100.0 << 150.0 << 100.0 << 1;
        QTest::newRow("min clamps value") << "m40" << 40.0 << 100.0 << 40.0 << 1;
        QTest::newRow("max clamps value") << "M20" << 0.0 << 20.0 << 20.0 << 1;
        QTest::newRow("negative decimals ignored") << "d-1" << 0.0 << 100.0 << 25.0 << 1;
        QTest::newRow("decimals") << "d3" << 0.0 << 100.0 << 25.0 << 3;
    }
    void setters() {
        QFETCH(QString, calls);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, value);
        QFETCH(int, decimals);
        Gauge g;
        const int n = calls.mid(1).toInt();
        switch (calls.at(0).toLatin1()) {
        case 'v': g.setValue(n); break;
        case 'm': g.setMinimum(n); break;
        case 'M': g.setMaximum(n); break;
        case 'd': g.setDecimals(n); break;
        }
        QCOMPARE(g.minimum(), min);
        QCOMPARE(g.maximum(), max);
        QCOMPARE(g.value(), value);
        QCOMPARE(g.decimals(), decimals);
    }

    void text() {
        Gauge g;
        SetUpForClone(g);
        QCOMPARE(g.Text(), QStringLiteral("0%\nComplete"));
        g.setValue(42);
        QCOMPARE(g.Text(), QStringLiteral("42%\nComplete"));
    }

    // At 99 only the start dot is drawn; at 100 the arc is complete and the end dot appears.
    void dots() {
        Gauge g;
        SetUpForClone(g);
        // Measured from the centre (105, 105), the dots lie about 97 pixels out on the two lower
        // diagonals: (-69, 68) and (67, 69). The gap between the arc's ends is at the bottom.
        const QPoint startDot(36, 173), endDot(172, 174);
        QImage empty = g.Picture();
        QVERIFY(empty.pixel(startDot) != kBlue);
        QCOMPARE(empty.pixel(endDot), kTrack);

        g.setValue(99);
        QImage at99 = g.Picture();
        QCOMPARE(at99.pixel(startDot), kBlue);
        QCOMPARE(at99.pixel(endDot), kTrack);
        QCOMPARE(at99.pixel(105, 10), kBlue);  // the arc passes the top

        g.setValue(100);
        QImage at100 = g.Picture();
        QCOMPARE(at100.pixel(startDot), kBlue);
        QCOMPARE(at100.pixel(endDot), kBlue);
        QCOMPARE(at100.pixel(105, 105), qRgb(255, 255, 255));  // inner disc
    }

    // An empty range shows 0 and no arc instead of dividing by zero.
    void emptyRange() {
        Gauge g;
        SetUpForClone(g);
        // Minimum and maximum are now both 0, so the 5 set next is clamped to 0.
        g.setMaximum(0);
        g.setValue(5);
        QCOMPARE(g.value(), 0.0);
        QCOMPARE(g.Text(), QStringLiteral("0%\nComplete"));
        QImage image = g.Picture();
        // These two points are blue at 99 in the test above, so they show that neither the start
        // dot nor the arc was drawn.
        QVERIFY(image.pixel(36, 173) != kBlue);
        QVERIFY(image.pixel(105, 10) != kBlue);
    }
};

QTEST_MAIN(RoundProgressBarTest)
#include "tst_RoundProgressBar.moc"
