// The Settings page on its own: the form as the constructor and its set-up leave it, the unit
// switch of the threshold boxes, the small slots and the language change.
#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "app/Settings.h"
#include "tests/support/LanguageChange.h"
#include "tests/support/ProgramLanguage.h"
#include "ui/Fonts.h"
#include "ui/Languages.h"
#include "ui/UiScale.h"

#include <QDir>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

// Builds a Settings page directly and compares its widgets with fixed texts, numbers and
// rectangles. The page takes its looks and limits from globals (the scale, the UI language, the
// kind of boot disk), so a test sets those first, then constructs the page, then drives it through
// its check boxes, its unit box or ChangeLanguage. Qt Test calls init before each test function
// and each data row, which undoes the scale, language and disk kind the previous one left.
// Functions ending in _data only fill the table that the function of the same name fetches by
// column name, so names and types must agree in both.
class SettingsFormTest : public QObject {
    Q_OBJECT
private slots:
    // Font substitutions are not reset here, so a test that changes them has to put them back
    // itself, as captionsFit does.
    void init() {
        gApp.UiScale = 1.0f;
        SetUiLanguage(LanguageEnglish);
        BootDiskIsHdd = false;
        // As start-up sets them: every language offered, the menu on its button.
        gApp.LanguageMenuEnabled = true;
        // The entry's available member is a pointer to member: it picks which flag inside
        // gApp.LanguageAvailable belongs to the language, so a new table entry is switched on here
        // without further code.
        for (const LanguageEntry& e : kLanguages) gApp.LanguageAvailable.*e.available = true;
    }

    // Runs in two stages: states, texts and values are read before the page is shown, positions in
    // the button band only after show().
    void formAfterConstruction() {
        Settings page;
        QCOMPARE(page.objectName(), QStringLiteral("m_pSettingswgt"));
        QVERIFY(page.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(page.palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(page.size(), QSize(350, 330));
        QCOMPARE(page.frame->geometry(), QRect(0, 0, 350, 330));
        // isHidden() reads the widget's own hidden flag. The page is not shown yet, so isVisible()
        // would be false for all its children and could not tell these from the shown ones below.
        for (QWidget* hidden : std::initializer_list<QWidget*>{
                 page.StartupChkBox, page.LogChkBox, page.LanguageComBooBox, page.GeneraLabel_2, page.BrowsButton_2,
                 page.PathlineEdit, page.SizeLimitChkBox, page.logSizeLbl, page.LogLImitSpinBox, page.degreeComboBox_2,
                 page.degreeComboBox_3, page.label, page.CloseButton})
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        for (QWidget* shown : std::initializer_list<QWidget*>{page.TrayChkBox, page.WarningTemp, page.degreeComboBox,
                                                              page.WarningSpinBox, page.ShutDownSpinBox, page.OkButton,
                                                              page.HeaderLabel, page.ButtonLabel})
            QVERIFY2(!shown->isHidden(), qPrintable(shown->objectName()));
        QVERIFY(page.OkButton->isDefault());
        QCOMPARE(page.LogLImitSpinBox->minimum(), 10);
        QCOMPARE(page.LogLImitSpinBox->value(), 99);
        QCOMPARE(page.PathlineEdit->text(), QDir::homePath() + QStringLiteral("/LogFile.txt"));

        // The first set-up's title has no leading blanks.
        QCOMPARE(page.HeaderLabel->text(), QStringLiteral("Settings"));
        QCOMPARE(page.TrayChkBox->text(), QStringLiteral("Show status in tray"));
        QCOMPARE(page.logSizeLbl_4->text(), QStringLiteral("Shutdown Temperature"));
        QCOMPARE(page.OkButton->text(), QStringLiteral("OK"));

        const QString degree(QChar(0x00B0));
        // The items carry text only and no user data, so a unit is known by its position: index 0
        // is Celsius, 1 is Fahrenheit. unitSwitch relies on this order.
        for (QComboBox* unit : {page.degreeComboBox, page.degreeComboBox_2, page.degreeComboBox_3}) {
            QCOMPARE(unit->count(), 2);
            QCOMPARE(unit->itemText(0), degree + "C");
            QCOMPARE(unit->itemText(1), degree + "F");
            QVERIFY(!unit->itemData(0).isValid());
        }
        QCOMPARE(page.degreeComboBox->currentIndex(), 0);
        QCOMPARE(page.LanguageComBooBox->count(), 9);

        // The band: settings, update, language and help buttons, the language one with its menu.
        page.show();
        // Applies the pending layout at once instead of waiting for an event, so the positions and
        // sizes read below are final.
        page.ButtonLabel->layout()->activate();
        QCOMPARE(page.ButtonLabel->geometry(), QRect(1, 29, 348, 40));
        // Listed in their order from left to right. The tooltips below pair up by index, and the
        // loop requires x to grow from one button to the next, so both lists must change together.
        const QList<QPushButton*> band = {page.m_pSettingsButton, page.m_pUpdateButton, page.m_pLanguageButton,
                                          page.m_pHelpButton};
        const QStringList tips = {"Settings", "Check for Updates", "Languages", "View Varnel Kestrix help document"};
        for (int i = 0; i < band.size(); ++i) {
            QCOMPARE(band[i]->parentWidget(), page.ButtonLabel);
            QCOMPARE(band[i]->size(), QSize(24, 24));
            QCOMPARE(band[i]->toolTip(), tips[i]);
            QVERIFY(band[i]->styleSheet().contains(":/images/Preferences/96-DPI/"));
            if (i > 0) QVERIFY(band[i]->x() > band[i - 1]->x());
        }
        QCOMPARE(page.m_pSettingsButton->x(), 22);
        QVERIFY(page.m_pLanguageButton->menu());
        QVERIFY(page.degreeComboBox->styleSheet().contains(":/images/Resources/96-DPI/img_DownArrow.png"));
    }

    // Outside the three image tiers no picture sheet is set.
    void noTierNoSheets() {
        gApp.UiScale = 1.1f;
        Settings page;
        for (QWidget* w : std::initializer_list<QWidget*>{page.m_pSettingsButton, page.m_pHelpButton, page.degreeComboBox,
                                                          page.WarningSpinBox})
            QVERIFY2(w->styleSheet().isEmpty(), qPrintable(w->objectName()));
        // The OK button's sheet does not depend on an image tier: it is set even at a scale where
        // the other boxes and buttons get none.
        QVERIFY(!page.OkButton->styleSheet().isEmpty());
    }

    // The unit box against the two threshold boxes: values and minimums after each switch.
    void unitSwitch_data() {
        QTest::addColumn<bool>("hdd");
        QTest::addColumn<int>("warning");   // the boxes' values before the switch
        QTest::addColumn<int>("shutDown");
        QTest::addColumn<int>("index");     // the unit box's new index
        QTest::addColumn<QList<int>>("after");   // warning, shut-down, their minimums
        // Fahrenheit is C × 9 / 5 + 32: 50 gives 122 and 60 gives 140. The minimums are the
        // converted defaults, not the converted current values.
        QTest::newRow("HDD defaults to F") << true << 50 << 60 << 1 << QList<int>{122, 140, 122, 140};
        // 90 becomes 194, but 100 would become 212 and stops at the boxes' maximum of 200, while
        // the minimums stay at 122 and 140.
        QTest::newRow("HDD 90/100 to F, 212 held") << true << 90 << 100 << 1 << QList<int>{194, 200, 122, 140};
        // Going back does not convert. The boxes hold 194 and 200 after the first switch and fall
        // to the defaults 50 and 60, not to 90 and about 93.
        QTest::newRow("HDD F back to C: defaults") << true << 90 << 100 << 0 << QList<int>{50, 60, 50, 60};
        QTest::newRow("other defaults to F") << false << 65 << 75 << 1 << QList<int>{149, 167, 149, 167};
        QTest::newRow("other F back to C: defaults") << false << 80 << 90 << 0 << QList<int>{65, 75, 65, 75};
        // Index -1 clears the selection. The values stay as they were and both minimums drop to 0.
        QTest::newRow("no item: only the minimums go") << true << 70 << 80 << -1 << QList<int>{70, 80, 0, 0};
    }
    void unitSwitch() {
        QFETCH(bool, hdd);
        QFETCH(int, warning);
        QFETCH(int, shutDown);
        QFETCH(int, index);
        QFETCH(QList<int>, after);
        BootDiskIsHdd = hdd;
        Settings page;
        // Set while the page is still in Celsius, so a row's values must not lie below the disk
        // kind's defaults, or the box would raise them to its minimum before the switch.
        page.WarningSpinBox->setValue(warning);
        page.ShutDownSpinBox->setValue(shutDown);
        // A new page already stands at index 0, and a combo box reports only a real change of
        // index. Without this step through Fahrenheit the next line would do nothing.
        if (index == 0) page.degreeComboBox->setCurrentIndex(1);   // from °F
        page.degreeComboBox->setCurrentIndex(index);
        // The round brackets keep the list's commas inside one macro argument; the preprocessor
        // does not group by braces.
        QCOMPARE(QList<int>({page.WarningSpinBox->value(), page.ShutDownSpinBox->value(), page.WarningSpinBox->minimum(),
                             page.ShutDownSpinBox->minimum()}),
                 after);
        // The maximum is the same 200 in both units and also with no item selected.
        QCOMPARE(page.WarningSpinBox->maximum(), 200);
        QCOMPARE(page.ShutDownSpinBox->maximum(), 200);
    }

    // The boxes start at the Celsius defaults with those as minimums; lower values are held.
    void celsiusMinimumsByBootDisk_data() {
        QTest::addColumn<bool>("hdd");
        QTest::addColumn<int>("warning");
        QTest::addColumn<int>("shutDown");
        QTest::newRow("HDD") << true << 50 << 60;
        QTest::newRow("other") << false << 65 << 75;
    }
    void celsiusMinimumsByBootDisk() {
        QFETCH(bool, hdd);
        QFETCH(int, warning);
        QFETCH(int, shutDown);
        BootDiskIsHdd = hdd;
        Settings page;
        QCOMPARE(page.WarningSpinBox->value(), warning);
        QCOMPARE(page.ShutDownSpinBox->value(), shutDown);
        // 10 is below both minimums, so the spin boxes hold it there: on an HDD they read 50 and
        // 60 again, otherwise 65 and 75.
        page.WarningSpinBox->setValue(10);
        page.ShutDownSpinBox->setValue(10);
        QCOMPARE(page.WarningSpinBox->value(), warning);
        QCOMPARE(page.ShutDownSpinBox->value(), shutDown);
    }

    void smallSlots() {
        Settings page;
        // A page that was not shown counts as hidden already, so without this the check after
        // CloseWindow would pass whatever the slot did.
        page.show();
        // Checked first so that unchecking is a real change: a check box sends no toggle signal
        // when set to the state it already has. The pairs below do the same.
        page.WarningTemp->setChecked(true);
        page.WarningTemp->setChecked(false);
        QVERIFY(!page.WarningSpinBox->isEnabled() && !page.ShutDownSpinBox->isEnabled());
        page.WarningTemp->setChecked(true);
        QVERIFY(page.WarningSpinBox->isEnabled() && page.ShutDownSpinBox->isEnabled());

        // This box and the log box are hidden on the page, but setChecked still runs their slots,
        // so their effect on the dependent fields can be tested.
        page.SizeLimitChkBox->setChecked(true);
        page.SizeLimitChkBox->setChecked(false);
        QVERIFY(!page.LogLImitSpinBox->isEnabled());
        page.LogChkBox->setChecked(true);
        page.LogChkBox->setChecked(false);
        QVERIFY(!page.PathlineEdit->isEnabled() && !page.BrowsButton_2->isEnabled());
        page.LogChkBox->setChecked(true);
        QVERIFY(page.PathlineEdit->isEnabled() && page.BrowsButton_2->isEnabled());

        page.CloseWindow();
        QVERIFY(page.isHidden());
    }

    // Every text in the new language, the title with its two blanks; the unit items stay.
    void languageChange_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("texts");   // title, tray switch, OK, update tooltip
        QTest::newRow("DE") << "DE" << int(LanguageGerman)
                            << QStringList{"  Einstellungen", "Status im Infobereich anzeigen", "OK",
                                           "Nach Aktualisierungen suchen"};
        QTest::newRow("JA") << "JA" << int(LanguageJapanese)
                            << QStringList{"  設定", "通知領域に状態を表示", "OK", "更新プログラムの確認"};
        // Changing to the language already in use still counts as a change: the title gains its
        // two blanks, unlike the one left by the constructor.
        QTest::newRow("EN") << "EN" << int(LanguageEnglish)
                            << QStringList{"  Settings", "Show status in tray", "OK", "Check for Updates"};
    }
    void languageChange() {
        QFETCH(QString, code);
        QFETCH(int, type);
        QFETCH(QStringList, texts);
        Settings page;
        // Loads the texts for this scope. It has to come before ChangeLanguage, which puts the
        // loaded texts on the page.
        ScopedProgramLanguage language(qPrintable(code));
        QVERIFY(language.IsLoaded());
        ChangeLanguage(&page, type);
        QCOMPARE(QStringList({page.HeaderLabel->text(), page.TrayChkBox->text(), page.OkButton->text(),
                              page.m_pUpdateButton->toolTip()}),
                 texts);
        QVERIFY(!page.logSizeLbl_3->text().isEmpty());
        QVERIFY(!page.m_pHelpButton->toolTip().isEmpty());
        // Still two items: a language change must not append a second pair of units or replace the
        // first.
        QCOMPARE(page.degreeComboBox->count(), 2);
        QCOMPARE(page.degreeComboBox->itemText(1), QString(QChar(0x00B0)) + "F");
    }

    // Every caption shows whole in its box, in every language at every scale, after a language
    // change too (the title's blanks). The fonts follow the scale as the program's font DPI
    // (96 × scale) makes them; a check box's text stands right of its indicator.
    void captionsFit() {
        for (const LanguageEntry& language : kLanguages) {
            ScopedProgramLanguage texts(language.code);
            QVERIFY(texts.IsLoaded());
            // Fonts and UI language are set before the page is built, so that its captions are
            // measured in the fonts this language uses.
            SubstituteInterfaceFonts(language.settingsNumber);
            SetUiLanguage(language.settingsNumber);
            for (float scale : {1.0f, 1.25f, 1.5f}) {
                gApp.UiScale = scale;
                Settings page;
                ChangeLanguage(&page, language.settingsNumber);
                // Room the style takes for a check box's square and the gap before its text, in
                // unscaled pixels; it is scaled where it is added below.
                const int indicator = page.style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                                      page.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
                // Text is stored beside its widget because QWidget itself has no text() to call in
                // the loop. Taken after ChangeLanguage, so the title is measured with its blanks.
                const QList<QPair<QWidget*, QString>> captions = {
                    {page.HeaderLabel, page.HeaderLabel->text()},   {page.GeneraLabel, page.GeneraLabel->text()},
                    {page.TempLabel, page.TempLabel->text()},       {page.logSizeLbl_2, page.logSizeLbl_2->text()},
                    {page.logSizeLbl_3, page.logSizeLbl_3->text()}, {page.logSizeLbl_4, page.logSizeLbl_4->text()},
                    {page.TrayChkBox, page.TrayChkBox->text()},     {page.WarningTemp, page.WarningTemp->text()},
                    {page.OkButton, page.OkButton->text()}};
                for (const auto& caption : captions) {
                    QFont font = caption.first->font();
                    // Points to pixels at the scaled DPI: 9 pt at 1.25 is 9 × 96 × 1.25 / 72 = 15
                    // pixels. This works on a copy, so the widget's own font is untouched, and it
                    // needs a font set in points, as pointSizeF() is -1 otherwise.
                    font.setPixelSize(qRound(font.pointSizeF() * 96 * scale / 72));
                    int needed = QFontMetrics(font).horizontalAdvance(caption.second);
                    // The cast gives null for labels and the button, so only check boxes are
                    // charged for the indicator.
                    if (qobject_cast<QCheckBox*>(caption.first)) needed += ScaleValue(indicator, scale);
                    QVERIFY2(needed <= caption.first->width(),
                             qPrintable(QStringLiteral("%1 at %2: \"%3\" needs %4 of %5")
                                            .arg(language.code)
                                            .arg(scale)
                                            .arg(caption.second)
                                            .arg(needed)
                                            .arg(caption.first->width())));
                }
            }
        }
        SetUiLanguage(LanguageEnglish);
        // init does not restore substitutions, so later tests would otherwise run with the last
        // language's fonts.
        SubstituteInterfaceFonts(LanguageEnglish);
    }

    // The unit and threshold boxes stand 5 unscaled pixels right of their table x.
    void rows_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<float>("scale");
        QTest::addColumn<QRect>("unitBox");
        QTest::addColumn<QSize>("tray");
        QTest::addColumn<QSize>("general");
        QTest::newRow("EN") << int(LanguageEnglish) << 1.0f << QRect(200, 170, 37, 22) << QSize(201, 20) << QSize(281, 21);
        QTest::newRow("IT") << int(LanguageItalian) << 1.0f << QRect(200, 170, 37, 22) << QSize(280, 20) << QSize(281, 21);
        QTest::newRow("JA") << int(LanguageJapanese) << 1.0f << QRect(200, 170, 37, 22) << QSize(250, 20) << QSize(281, 21);
        // The x is scaled and cut first, then the 5 added: 195 × 1.25 = 243.75, cut to 243, gives
        // 248. At 1.5 it is 292 + 5 = 297. The general heading's height is not simply the English
        // 21 scaled, which would be 26 here, so take it per row.
        QTest::newRow("DE 1.25") << int(LanguageGerman) << 1.25f << QRect(248, 212, 46, 27) << QSize(251, 25)
                                 << QSize(351, 30);
        QTest::newRow("BR 1.5") << int(LanguageBrazil) << 1.5f << QRect(297, 255, 55, 33) << QSize(375, 30)
                                << QSize(421, 34);
    }
    void rows() {
        QFETCH(int, language);
        QFETCH(float, scale);
        QFETCH(QRect, unitBox);
        QFETCH(QSize, tray);
        QFETCH(QSize, general);
        gApp.UiScale = scale;
        Settings page;
        // No texts are loaded for the language here: this test looks only at the positions and
        // sizes that depend on it.
        ChangeLanguage(&page, language);
        QCOMPARE(page.degreeComboBox->geometry(), unitBox);
        // Both threshold boxes share the unit box's left edge, so the three form one column.
        QCOMPARE(page.WarningSpinBox->x(), unitBox.x());
        QCOMPARE(page.ShutDownSpinBox->x(), unitBox.x());
        QCOMPARE(page.TrayChkBox->size(), tray);
        QCOMPARE(page.GeneraLabel->size(), general);
        QCOMPARE(page.size(), QSize(int(350 * scale), int(330 * scale)));
        // Products are cut, not rounded: at 1.25 the width 51 gives 63.75 and so 63, the height 23
        // gives 28.75 and so 28. Rounding in the page would fail here by a pixel.
        QCOMPARE(page.OkButton->geometry(),
                 QRect(int(280 * scale), int(293 * scale), int(51 * scale), int(23 * scale)));
        QCOMPARE(page.ButtonLabel->geometry(), QRect(int(1 * scale), int(29 * scale), int(348 * scale), int(40 * scale)));
    }
};

// Supplies main() with the application object that widgets need. The include after it brings in
// the moc output, required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(SettingsFormTest)
#include "tst_settingsform.moc"
