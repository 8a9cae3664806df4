// The four warnings: size and image set by display factor, per-language geometry, their answers,
// Escape and dragging.
#include "TrayFixture.h"
#include "resources/TrayPictures.h"
#include "tray/TrayWarnings.h"
#include "ui/Languages.h"

#include <QSettings>
#include <QtTest>

namespace {

// Stores the resize switch in the tray's own settings file and syncs it at once. The tests call
// this before they build a dialog, since the switch decides the factor it is laid out with.
void SetResize(bool on) {
    QSettings own(platform::TraySettingsFilePath(), QSettings::IniFormat);
    own.setValue("ResizeAppforDPI", on);
    own.sync();
}

// Finds the child by its object name, which must exist in the dialog because the result is used
// unchecked.
QRect Geometry(QWidget* dialog, const char* name) { return dialog->findChild<QWidget*>(name)->geometry(); }

}  // namespace

// The tests build real dialogs and read their public widgets. The settings, the language, the DPI
// variable and the mute flag are shared by all of them, so init() and cleanup() put back what
// would change a later layout.
class TrayWarningsTest : public QObject {
    Q_OBJECT
    trayfixture::TrayWorld world;

private slots:
    // The pictures come from a compiled-in resource, which has to be registered before the first
    // dialog looks one up.
    void initTestCase() { VkInitTrayResources(); }
    // Runs before every test and row, because several of them leave German, Spanish or Japanese
    // selected.
    void init() { SetUiLanguage(LanguageEnglish); }
    // Runs after a failed test too, so neither the display variable nor the stored switch can
    // scale the dialogs of the next one.
    void cleanup() {
        qunsetenv("VARNEL_DPI");
        SetResize(false);
    }

    void factorSizesAndImageSet_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("resize");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("picture");
        // Resizing is off, so 144 DPI is ignored and the factor stays 1, with the 96 set and a
        // picture 100 pixels wide.
        QTest::newRow("1: the usual case") << 144 << false << QSize(636, 321) << "96" << 100;
        // 120 / 96 is 1.25: 636 becomes 795, and 321 becomes 401.25, which is cut to 401.
        QTest::newRow("1.25") << 120 << true << QSize(795, 401) << "120" << 125;
        // 321 × 1.5 is 481.5 and the expected height is 481, so sizes are cut and not rounded.
        QTest::newRow("1.5") << 144 << true << QSize(954, 481) << "144" << 150;
    }
    void factorSizesAndImageSet() {
        QFETCH(int, dpi);
        QFETCH(bool, resize);
        QFETCH(QSize, size);
        QFETCH(QString, set);
        QFETCH(int, picture);
        qputenv("VARNEL_DPI", QByteArray::number(dpi));
        SetResize(resize);
        tray::HealthWarning health;
        tray::SmartWarning smart;
        // The casts give the braced list one element type; the two dialogs are of different
        // classes.
        for (QDialog* d : {static_cast<QDialog*>(&health), static_cast<QDialog*>(&smart)}) {
            QCOMPARE(d->size(), size);
            QCOMPARE(d->windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
        }
        // The picture's own width shows which set was loaded: 100, 125 or 150 pixels for the three
        // factors.
        QCOMPARE(health.ImageLbl->pixmap()->width(), picture);
        QVERIFY(health.OkButton->styleSheet().contains(":/images/" + set + "/img_MediumButton.png"));
        QVERIFY(health.RecoverData->styleSheet().contains(":/images/" + set + "/img_BigButtonActive.png"));
        // The caption colour has to come after the picture rule, at the very end of the style
        // sheet.
        QVERIFY(health.RecoverData->styleSheet().endsWith("QPushButton {color : #ffffff;}"));
        QVERIFY(smart.ShutDownButton->styleSheet().contains(":/images/" + set + "/img_BigButton.png"));
    }

    // A display below 96 DPI counts as 96, as Windows' logical DPI: the 96 set, never no pictures.
    void belowNinetySixTakesTheFirstSet() {
        // 72 / 96 would give 0.75, for which no picture set exists, so the factor has to be held
        // at 1.
        qputenv("VARNEL_DPI", "72");
        SetResize(true);
        tray::ShutDownWarning d;
        // The pointer is null when a label has no picture at all, so it is tested before it is
        // used.
        QVERIFY(d.ImageLbl->pixmap() && !d.ImageLbl->pixmap()->isNull());
        QVERIFY(d.OkButton->styleSheet().contains(":/images/96/"));
    }

    void languageGeometry_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QRect>("ok");
        QTest::addColumn<QRect>("clone");
        QTest::addColumn<QRect>("recoverHealth");
        QTest::addColumn<QRect>("recoverPerformance");
        // The buttons stand in a row with gaps of 10: recover ends at 390, clone runs from 400 to
        // 500, and OK starts at 510.
        QTest::newRow("English") << int(LanguageEnglish) << QRect(510, 260, 100, 32) << QRect(400, 260, 100, 32)
                                 << QRect(280, 260, 110, 32) << QRect(280, 260, 110, 32);
        // Longer German captions need wider buttons: recover runs from 230 to 395, clone from 400
        // to 524, and OK from 530 to 623, still inside the 636 of the dialog.
        QTest::newRow("German") << int(LanguageGerman) << QRect(530, 260, 93, 32) << QRect(400, 260, 124, 32)
                                << QRect(230, 260, 165, 32) << QRect(230, 260, 165, 32);
        // The recover button is 112 wide in the health warning and 110 in the performance warning;
        // in the other rows the two dialogs agree.
        QTest::newRow("Japanese: the one differing cell")
            << int(LanguageJapanese) << QRect(512, 260, 100, 32) << QRect(360, 260, 143, 32)
            << QRect(240, 260, 112, 32) << QRect(240, 260, 110, 32);
        QTest::newRow("Korean keeps English buttons") << int(LanguageKorean) << QRect(510, 260, 100, 32)
                                                      << QRect(400, 260, 100, 32) << QRect(280, 260, 110, 32)
                                                      << QRect(280, 260, 110, 32);
    }
    // The language is chosen before the dialogs are built, as they take their layout from it in
    // construction.
    void languageGeometry() {
        QFETCH(int, language);
        QFETCH(QRect, ok);
        QFETCH(QRect, clone);
        QFETCH(QRect, recoverHealth);
        QFETCH(QRect, recoverPerformance);
        SetUiLanguage(language);
        tray::HealthWarning health;
        tray::PerformanceWarning performance;
        QCOMPARE(health.OkButton->geometry(), ok);
        QCOMPARE(health.CloneButton->geometry(), clone);
        QCOMPARE(health.RecoverData->geometry(), recoverHealth);
        QCOMPARE(performance.RecoverData->geometry(), recoverPerformance);
        QCOMPARE(Geometry(&health, "MainFrame").size(), QSize(636, 321));
        // The title starts 2 pixels in from the top left corner of the dialog.
        QCOMPARE(Geometry(&health, "CenterTitleLabel").topLeft(), QPoint(2, 2));
    }

    // The two temperature warnings have layouts of their own: in the same language the title is 30
    // high in one and 32 in the other.
    void temperatureWarningsLayout() {
        SetUiLanguage(LanguageGerman);
        tray::ShutDownWarning shutDown;
        tray::SmartWarning smart;
        QCOMPARE(shutDown.ShutDownButton->geometry(), QRect(385, 260, 112, 32));
        QCOMPARE(shutDown.CenterTitleLabel->height(), 30);
        QCOMPARE(smart.CenterTitleLabel->height(), 32);
        SetUiLanguage(LanguageSpanish);
        // A new dialog is built after the change of language; the German ones above are not used
        // to check the Spanish layout.
        tray::SmartWarning spanish;
        QCOMPARE(spanish.WarningTxtLbl->geometry(), QRect(155, 131, 457, 64));
        QCOMPARE(spanish.DontShowLabel->geometry(), QRect(50, 266, 208, 24));
    }

    // All four dialogs exist at once, so that an answer given in one can be seen to leave the
    // others' records alone.
    void answers() {
        // Both entries start from a known value, because the settings are shared with the other
        // tests.
        world.Set("HealthDontShow", false);
        world.Set("PerformanceDontShow", false);
        tray::HealthWarning health;
        tray::PerformanceWarning performance;
        tray::SmartWarning smart;
        tray::ShutDownWarning shutDown;

        health.show();
        health.OkButton->click();  // unticked: nothing written
        QVERIFY(!health.isVisible());
        QCOMPARE(world.Get("HealthDontShow").toBool(), false);
        health.show();
        health.CheckBox->setChecked(true);
        health.OkButton->click();
        QVERIFY(!health.isVisible());
        QCOMPARE(world.Get("HealthDontShow").toBool(), true);
        QCOMPARE(world.Get("PerformanceDontShow").toBool(), false);
        // This dialog is not shown first: click() emits the button's signal whether or not the
        // button is visible.
        performance.CheckBox->setChecked(true);
        performance.OkButton->click();
        QCOMPARE(world.Get("PerformanceDontShow").toBool(), true);

        smart.show();
        // The SMART warning keeps its answer in a variable, and OK copies the box in both
        // directions: ticked sets the mute, unticked clears it. The second click also leaves the
        // flag false for the tests that follow.
        smart.CheckBox->setChecked(true);
        smart.OkButton->click();
        QVERIFY(tray::TemperatureWarningMute && !smart.isVisible());
        smart.CheckBox->setChecked(false);
        smart.OkButton->click();
        QVERIFY(!tray::TemperatureWarningMute);

        shutDown.show();
        shutDown.ShutDownButton->click();  // only the controller's shut-down hears it
        QVERIFY(shutDown.isVisible());
        shutDown.OkButton->click();
        QVERIFY(!shutDown.isVisible());
    }

    // The box is ticked before Escape is pressed, so a dialog that treated Escape like OK would be
    // caught by the written value.
    void escapeHidesAndWritesNothing() {
        world.Set("HealthDontShow", false);
        tray::HealthWarning health;
        health.show();
        QVERIFY(QTest::qWaitForWindowExposed(&health));
        health.CheckBox->setChecked(true);
        QTest::keyClick(&health, Qt::Key_Escape);
        QVERIFY(!health.isVisible());
        QCOMPARE(world.Get("HealthDontShow").toBool(), false);
        tray::SmartWarning smart;
        smart.show();
        smart.CheckBox->setChecked(true);
        QTest::keyClick(&smart, Qt::Key_Escape);
        // This relies on the flag being false beforehand, as answers() leaves it.
        QVERIFY(!smart.isVisible() && !tray::TemperatureWarningMute);
    }

    // Presses, moves and releases twice, once inside the top band at y = 10 and once below it at y
    // = 100. Only the first may move the window.
    void dragsByItsTopBand() {
        tray::PerformanceWarning d;
        d.move(100, 100);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const QPoint start = d.pos();
        QTest::mousePress(&d, Qt::LeftButton, {}, QPoint(300, 10));
        // Built by hand so that the event says the left button is held while no button changes in
        // this event, as in a real drag.
        QMouseEvent move(QEvent::MouseMove, QPoint(340, 30), d.mapToGlobal(QPoint(340, 30)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&d, &move);
        QTest::mouseRelease(&d, Qt::LeftButton, {}, QPoint(340, 30));
        // The pointer went from (300, 10) to (340, 30), so the window must follow by exactly (40,
        // 20).
        QCOMPARE(d.pos(), start + QPoint(40, 20));
        const QPoint moved = d.pos();
        QTest::mousePress(&d, Qt::LeftButton, {}, QPoint(300, 100));  // below the band
        QMouseEvent below(QEvent::MouseMove, QPoint(340, 130), d.mapToGlobal(QPoint(340, 130)), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&d, &below);
        QTest::mouseRelease(&d, Qt::LeftButton, {}, QPoint(340, 130));
        // Compared with the place after the first drag, not with the start, so the second drag
        // must add nothing.
        QCOMPARE(d.pos(), moved);
    }
};

QTEST_MAIN(TrayWarningsTest)
#include "tst_TrayWarnings.moc"
