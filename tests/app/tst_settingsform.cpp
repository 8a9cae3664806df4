// The Settings page's form as the constructor leaves it: a frameless white window, the widgets
// laid out for the interface language at the display scale, and the unused controls hidden.
#include "app/GlobalApp.h"
#include "app/Settings.h"
#include "tests/support/LanguageChange.h"
#include "ui/Languages.h"

#include <QtTest>

class SettingsFormTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        gApp.UiScale = 1.0f;
        SetUiLanguage(LanguageEnglish);
    }

    void formAfterConstruction() {
        Settings page;
        QCOMPARE(page.objectName(), QStringLiteral("m_pSettingswgt"));
        QVERIFY(page.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(page.palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(page.size(), QSize(350, 330));
        QCOMPARE(page.frame->geometry(), QRect(0, 0, 350, 330));
        for (QWidget* hidden : std::initializer_list<QWidget*>{
                 page.StartupChkBox, page.LogChkBox, page.LanguageComBooBox, page.GeneraLabel_2, page.BrowsButton_2,
                 page.PathlineEdit, page.SizeLimitChkBox, page.logSizeLbl, page.LogLImitSpinBox, page.degreeComboBox_2,
                 page.degreeComboBox_3, page.label})
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        for (QWidget* shown : std::initializer_list<QWidget*>{page.TrayChkBox, page.WarningTemp, page.degreeComboBox,
                                                              page.WarningSpinBox, page.ShutDownSpinBox, page.OkButton,
                                                              page.HeaderLabel, page.ButtonLabel})
            QVERIFY2(!shown->isHidden(), qPrintable(shown->objectName()));
        QCOMPARE(page.ShutDownSpinBox->minimum(), 50);
        QCOMPARE(page.WarningSpinBox->minimum(), 40);
        QCOMPARE(page.LogLImitSpinBox->maximum(), 99);
        QVERIFY(page.OkButton->isDefault());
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
        ChangeLanguage(&page, language);
        QCOMPARE(page.degreeComboBox->geometry(), unitBox);
        QCOMPARE(page.WarningSpinBox->x(), unitBox.x());
        QCOMPARE(page.ShutDownSpinBox->x(), unitBox.x());
        QCOMPARE(page.TrayChkBox->size(), tray);
        QCOMPARE(page.GeneraLabel->size(), general);
        QCOMPARE(page.size(), QSize(int(350 * scale), int(330 * scale)));
        QCOMPARE(page.OkButton->geometry(),
                 QRect(int(280 * scale), int(293 * scale), int(51 * scale), int(23 * scale)));
    }
};

QTEST_MAIN(SettingsFormTest)
#include "tst_settingsform.moc"
