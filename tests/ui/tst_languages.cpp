// Language flags, the 22 translators of the program folder and the run-time switch of the Settings page.
#include "app/GlobalApp.h"
#include "app/Settings.h"
#include "platform/SettingsFile.h"
#include "ui/Languages.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Source text looked up in the "main" context. It must equal the catalogue's entry exactly, since
// a lookup that finds nothing returns this English text.
const char* const Refusal = "Varnel Kestrix already running. Cannot start more than one instance of the application.";

// Follows the table's member pointers into the flags. The tests expect 1, as a switch must clear
// the old flag as well as set the new one.
int FlagsSet() {
    int n = 0;
    for (const LanguageEntry& e : kLanguages) n += gApp.UiLanguage.*e.flag ? 1 : 0;
    return n;
}

// Opens the key anew on each call, so it sees what the last switch stored.
QString StoredLanguageType() {
    return platform::SettingsKey(gApp.SettingsKeyPath).value(QStringLiteral("LanguageType")).toString();
}

// Counts the language-change events a widget receives.
class Listener : public QWidget {
public:
    int changes = 0;
protected:
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::LanguageChange) ++changes;
        QWidget::changeEvent(e);
    }
};

}  // namespace

class LanguagesTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // One page serves all tests because its menu texts are fixed at construction. The current
    // language therefore carries over from one test to the next, and tests that depend on a
    // starting language choose it first.
    Settings* page = nullptr;

    // Triggers the menu action as a user's choice would. Qt posts the language change to top-level
    // windows, so the posted events are delivered here and callers can check texts and counts at
    // once.
    void Choose(int type) {
        page->m_LanguageActions[type]->trigger();
        QCoreApplication::sendPostedEvents();
    }

private slots:
    void initTestCase() {
        // Set before anything is stored, so choices land in the temporary folder.
        qputenv("VARNEL_SETTINGS", dir.filePath(QStringLiteral("settings.ini")).toUtf8());
        gApp.SettingsKeyPath = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Varnel Morrow\\Varnel Kestrix");
        // Start as the program does with Korean saved.
        SetUiLanguage(LanguageTypeFromValue(QStringLiteral("7")));
        for (const LanguageEntry& e : kLanguages) gApp.LanguageAvailable.*e.available = true;
        gApp.LanguageMenuEnabled = true;
        LoadLanguageTranslators();
        // Built last, because the page takes its menu texts from the language and translators in
        // effect at this point.
        page = new Settings;
    }
    void cleanupTestCase() { delete page; }

    void storedValueSelectsOneLanguage_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("type");
        // An invalid QVariant stands for a value that was never stored.
        QTest::newRow("absent") << QVariant() << int(LanguageEnglish);
        QTest::newRow("0") << QVariant(QStringLiteral("0")) << int(LanguageEnglish);
        QTest::newRow("8") << QVariant(QStringLiteral("8")) << int(LanguageDutch);
        QTest::newRow("10") << QVariant(QStringLiteral("10")) << int(LanguageHindi);
        // The numbers run from 0 to 10, so 11 is the first one past the end and falls back to
        // English, as -1 does.
        QTest::newRow("11") << QVariant(QStringLiteral("11")) << int(LanguageEnglish);
        QTest::newRow("-1") << QVariant(QStringLiteral("-1")) << int(LanguageEnglish);
        QTest::newRow("not a number") << QVariant(QStringLiteral("German")) << int(LanguageEnglish);
    }
    void storedValueSelectsOneLanguage() {
        QFETCH(QVariant, stored);
        QFETCH(int, type);
        // Only the flags change in this test, and they are put back afterwards: the menu test
        // below still expects Korean to be current.
        const UiLanguageFlags saved = gApp.UiLanguage;
        SetUiLanguage(LanguageTypeFromValue(stored));
        QCOMPARE(FlagsSet(), 1);
        QCOMPARE(static_cast<int>(CurrentUiLanguage()), type);
        gApp.UiLanguage = saved;
    }

    // Every pair comes from <program folder>/VKXTranslation/<CODE>; Hindi has no framework catalogue.
    void translatorsHoldTheProgramFolderFiles() {
        for (const LanguageEntry& e : kLanguages) {
            QVERIFY2(!ProgramTranslator(e.settingsNumber).isEmpty(), e.code);
            const bool framework = e.settingsNumber != LanguageEnglish && e.settingsNumber != LanguageHindi;
            // Passes when exactly one side holds: English and Hindi must have an empty framework
            // translator, the other languages a filled one.
            QVERIFY2(FrameworkTranslator(e.settingsNumber).isEmpty() != framework, e.code);
        }
        // Checking the wording, not just that something was loaded, would reveal catalogues stored
        // under the wrong language.
        QCOMPARE(FrameworkTranslator(LanguageGerman).translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        QCOMPARE(FrameworkTranslator(LanguageBrazil).translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
        QCOMPARE(ProgramTranslator(LanguageHindi).translate("Settings", "Hindi"), QStringLiteral("हिन्दी"));
    }

    // The menu keeps the start language's texts and follows the current language with its check mark.
    void menuOffersElevenLanguagesInStartLanguage() {
        QCOMPARE(page->m_pLanguageButton->menu(), page->m_pLanguageMenu);
        const QList<QAction*> actions = page->m_pLanguageMenu->actions();
        QCOMPARE(actions.size(), 11);
        // The Korean word for English, since the page was built with Korean current.
        QCOMPARE(actions.at(0)->text(), QStringLiteral("영어"));
        QCOMPARE(actions.at(9)->text(), QStringLiteral("포르투갈어(브라질)"));
        QVERIFY(page->m_LanguageActions[LanguageKorean]->isChecked());

        Choose(LanguageDutch);
        // Checks every action, so a mark left behind on the previous language fails too.
        for (int t = 0; t < LanguageCount; ++t) QCOMPARE(page->m_LanguageActions[t]->isChecked(), t == LanguageDutch);
        // The mark has moved to Dutch, yet the texts are still Korean.
        QCOMPARE(actions.at(0)->text(), QStringLiteral("영어"));
        Choose(LanguageEnglish);
    }

    void switchInstallsOnlyTheChosenPair() {
        // Starts from English so that choosing German is a real change; choosing the language
        // already in use installs nothing.
        Choose(LanguageEnglish);
        Choose(LanguageGerman);
        QVERIFY(gApp.UiLanguage.German);
        QCOMPARE(FlagsSet(), 1);
        QCOMPARE(StoredLanguageType(), QStringLiteral("1"));
        // This lookup goes through the installed translators, unlike the direct calls on one
        // translator above.
        QVERIFY(QCoreApplication::translate("main", Refusal).startsWith(QStringLiteral("Varnel Kestrix wird bereits")));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));

        Choose(LanguageEnglish);
        QCOMPARE(StoredLanguageType(), QStringLiteral("0"));
        // With English chosen the lookup gives the source text back unchanged.
        QCOMPARE(QCoreApplication::translate("main", Refusal), QString::fromLatin1(Refusal));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        // Nothing of German is left installed: removing it finds nothing.
        QVERIFY(!QCoreApplication::removeTranslator(&ProgramTranslator(LanguageGerman)));
        QVERIFY(!QCoreApplication::removeTranslator(&FrameworkTranslator(LanguageGerman)));
    }

    // Choosing the current language again stores it but installs nothing a second time, so no
    // window is sent through another retranslation.
    void choosingTheCurrentLanguageAgainAddsNoSecondPair() {
        Choose(LanguageFrench);
        // Created after the first switch, whose events have already been delivered, so it counts
        // only what the repeated choice causes.
        Listener listener;
        Choose(LanguageFrench);
        QCOMPARE(StoredLanguageType(), QStringLiteral("2"));
        // A checkable action on its own would lose its mark when triggered a second time; the
        // current language has to keep it.
        QVERIFY(page->m_LanguageActions[LanguageFrench]->isChecked());
        QCOMPARE(listener.changes, 0);
        QVERIFY(QCoreApplication::translate("main", Refusal).startsWith(QStringLiteral("Varnel Kestrix est")));
        Choose(LanguageEnglish);
    }

    // The rows run in order on the same page, so each one switches away from the previous row's
    // language. Ending with English also tests the way back to the source text.
    void widgetTextFollowsTheSwitch_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("DE") << int(LanguageGerman) << QStringLiteral("Sprachen");
        QTest::newRow("JA") << int(LanguageJapanese) << QStringLiteral("言語");
        QTest::newRow("HI") << int(LanguageHindi) << QStringLiteral("भाषाएँ");
        QTest::newRow("EN") << int(LanguageEnglish) << QStringLiteral("Languages");
    }
    void widgetTextFollowsTheSwitch() {
        QFETCH(int, type);
        QFETCH(QString, tooltip);
        page->show();
        Choose(type);
        // The tooltip follows the switch, unlike the menu entries, which keep the start language.
        QCOMPARE(page->m_pLanguageButton->toolTip(), tooltip);
    }
};

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
