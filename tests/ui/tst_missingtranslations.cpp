// A program folder without translation files: the switch still changes flags and "LanguageType".
// The language menu switched off hides its button.
#include "app/GlobalApp.h"
#include "app/Settings.h"
#include "platform/SettingsFile.h"
#include "ui/Languages.h"

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

class MissingTranslationsTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void switchWorksWithoutFiles() {
        qputenv("VARNEL_SETTINGS", dir.filePath(QStringLiteral("settings.ini")).toUtf8());
        qputenv("VARNEL_PROGRAM_DIR", dir.path().toUtf8());
        gApp.SettingsKeyPath = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Varnel Morrow\\Varnel Kestrix");
        SetUiLanguage(LanguageEnglish);
        for (const LanguageEntry& e : kLanguages) gApp.LanguageAvailable.*e.available = true;
        gApp.LanguageMenuEnabled = false;
        LoadLanguageTranslators();
        for (const QTranslator& t : gApp.LanguageTranslators) QVERIFY(t.isEmpty());

        Settings page;
        // With the menu switched off the button is hidden; the actions still work.
        QVERIFY(page.m_pLanguageButton->isHidden());
        QVERIFY(!page.m_pLanguageButton->menu());
        page.m_LanguageActions[LanguageJapanese]->trigger();
        QVERIFY(gApp.UiLanguage.Japanese);
        QVERIFY(!gApp.UiLanguage.English);
        QVERIFY(page.m_LanguageActions[LanguageJapanese]->isChecked());
        QCOMPARE(platform::SettingsKey(gApp.SettingsKeyPath).value(QStringLiteral("LanguageType")).toString(),
                 QStringLiteral("5"));
        QCOMPARE(page.m_pLanguageButton->toolTip(), QStringLiteral("Languages"));
    }
};

QTEST_MAIN(MissingTranslationsTest)
#include "tst_missingtranslations.moc"
