// Display scale snapping, the image tier, truncating scaling and centring.
#include "app/GlobalApp.h"
#include "ui/LocalizedLayout.h"
#include "ui/UiScale.h"

#include <QApplication>
#include <QWidget>
#include <QtTest>

// Checks the numbers behind widget placement: the display scale is snapped up to a step, the
// snapped scale picks an image set, and coordinates are multiplied by the scale and cut toward
// zero. The data-driven tests call plain functions with a value and a scale. The applier and
// language tests instead go through the global gApp, so they set its UiScale or UiLanguage before
// the call whose result they compare. Real QWidgets take the geometry but are not shown.
class UiScaleTest : public QObject {
    Q_OBJECT
private slots:
    void snapAndTier_data() {
        QTest::addColumn<float>("scale");
        QTest::addColumn<float>("snapped");
        QTest::addColumn<QString>("tier");  // of the snapped scale
        QTest::newRow("0.9") << 0.9f << 0.9f << "";
        QTest::newRow("1.0") << 1.0f << 1.0f << "96-DPI";
        QTest::newRow("1.1") << 1.1f << 1.25f << "120-DPI";
        QTest::newRow("1.25") << 1.25f << 1.25f << "120-DPI";
        // 1.2500001f is the next float after 1.25, so it already snaps to the following step, 1.5.
        // The snap must compare exactly; a tolerant comparison would give 1.25 here.
        QTest::newRow("a hair above 1.25") << 1.2500001f << 1.5f << "144-DPI";
        QTest::newRow("1.3") << 1.3f << 1.5f << "144-DPI";
        QTest::newRow("1.5") << 1.5f << 1.5f << "144-DPI";
        QTest::newRow("1.75") << 1.75f << 1.75f << "144-DPI";
        QTest::newRow("2.0") << 2.0f << 2.0f << "144-DPI";
    }
    void snapAndTier() {
        QFETCH(float, scale);
        QFETCH(float, snapped);
        QFETCH(QString, tier);
        QCOMPARE(SnapUiScale(scale), snapped);
        // The tier is taken from the snapped scale: 1.1 becomes 1.25 and finds 120-DPI, while an
        // unsnapped 1.1 finds no set.
        QCOMPARE(DpiImageTier(SnapUiScale(scale)), tier);
    }

    void tierOfUnsnappedScales_data() {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QString>("tier");
        // Six significant digits first: a hair off 1.25 or 1.5 still finds its set.
        QTest::newRow("hair above 1.25") << 1.2500001f << "120-DPI";
        QTest::newRow("hair below 1.5") << 1.4999999f << "144-DPI";
        // 1.2501 still differs from 1.25 at six significant digits, so it matches no set.
        QTest::newRow("1.2501") << 1.2501f << "";
        QTest::newRow("1.1") << 1.1f << "";
        QTest::newRow("0.75") << 0.75f << "";
    }
    void tierOfUnsnappedScales() {
        QFETCH(float, scale);
        QFETCH(QString, tier);
        QCOMPARE(DpiImageTier(scale), tier);
    }

    void truncatingScale_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("scaled");
        QTest::newRow("905 at 1.25") << 905 << 1.25f << 1131;
        QTest::newRow("600 at 1.25") << 600 << 1.25f << 750;
        // 26 x 1.25 = 32.5, cut to 32; rounding half up would give 33.
        QTest::newRow("26 at 1.25") << 26 << 1.25f << 32;
        QTest::newRow("37 at 1.5") << 37 << 1.5f << 55;
        QTest::newRow("905 at 1") << 905 << 1.0f << 905;
        QTest::newRow("905 at 0.75") << 905 << 0.75f << 678;
        // -37 x 1.5 = -55.5 becomes -55; rounding down would give -56.
        QTest::newRow("negative toward zero") << -37 << 1.5f << -55;
        // 1.1 is 1.10000002 in single precision: 10 x 1.1 = 11.0000002, not 10.99...
        QTest::newRow("10 at 1.1") << 10 << 1.1f << 11;
    }
    void truncatingScale() {
        QFETCH(int, value);
        QFETCH(float, scale);
        QFETCH(int, scaled);
        QCOMPARE(ScaleValue(value, scale), scaled);
    }

    void appliersScaleEachComponent() {
        QWidget w;
        gApp.UiScale = 1.25f;
        // x, y, width and height are scaled one by one: 101 gives 126.25 and so 126, 7 gives 8.75
        // and so 8.
        ApplyGeometry(&w, LayoutRect{101, 7, 905, 600});
        QCOMPARE(w.geometry(), QRect(126, 8, 1131, 750));
        ApplySize(&w, LayoutRect{0, 0, 37, 26});
        QCOMPARE(w.size(), QSize(46, 32));
        gApp.UiScale = 1.0f;
        ApplyPosition(&w, LayoutRect{15, 25, 0, 0});
        QCOMPARE(w.pos(), QPoint(15, 25));
    }

    void centerOnRect_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QPoint>("pos");
        // (905 - 400) / 2 = 252 plus left 100 is 352; (600 - 140) / 2 = 230 plus top 50 is 280.
        QTest::newRow("dialog on main window") << QSize(400, 140) << QRect(100, 50, 905, 600) << QPoint(352, 280);
        // Wider and taller than the rectangle: -3 / 2 is -1, -11 / 2 is -5.
        QTest::newRow("wider than the rectangle") << QSize(908, 611) << QRect(0, 0, 905, 600) << QPoint(-1, -5);
        // (905 - 1200) / 2 = -147.5, cut to -147; plus left 10 that is -137.
        QTest::newRow("much wider") << QSize(1200, 100) << QRect(10, 10, 905, 600) << QPoint(-137, 260);
    }
    void centerOnRect() {
        QFETCH(QSize, size);
        QFETCH(QRect, rect);
        QFETCH(QPoint, pos);
        QWidget w;
        w.setFixedSize(size);
        CenterOnRect(&w, rect);
        QCOMPARE(w.pos(), pos);
    }

    void languageFromFlags() {
        gApp.UiLanguage = UiLanguageFlags();
        QCOMPARE(CurrentUiLanguage(), UiLang::English);  // none set
        gApp.UiLanguage.Hindi = true;
        QCOMPARE(CurrentUiLanguage(), UiLang::Hindi);
        gApp.UiLanguage = UiLanguageFlags();
    }
};

QTEST_MAIN(UiScaleTest)
#include "tst_uiscale.moc"
