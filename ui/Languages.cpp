/*
 * Keeps the interface language in two places: a flag in gApp that layout code reads, and the pair
 * of translators installed in the application. At start-up SetUiLanguage has to run before
 * LoadLanguageTranslators, which takes the current language from the flags. InstallLanguage leaves
 * the flags alone, so a run-time switch needs SetUiLanguage as well, before widgets handle the
 * LanguageChange event and lay themselves out again.
 */
#include "ui/Languages.h"

#include <QCoreApplication>
#include <QTranslator>

#include "app/AppState.h"
#include "platform/Paths.h"
#include "platform/SettingsFile.h"

// Rows must stay in LanguageType order, because the number is used as the index. The last column
// follows another order: German is language 1 but pair 0, English is language 0 but pair 4.
const LanguageEntry kLanguages[LanguageCount] = {
    {0, "EN", QT_TRANSLATE_NOOP("Settings", "English"), &UiLanguageFlags::English, &LanguageAvailableFlags::English, 4},
    {1, "DE", QT_TRANSLATE_NOOP("Settings", "German"), &UiLanguageFlags::German, &LanguageAvailableFlags::German, 0},
    {2, "FR", QT_TRANSLATE_NOOP("Settings", "French"), &UiLanguageFlags::French, &LanguageAvailableFlags::French, 1},
    {3, "IT", QT_TRANSLATE_NOOP("Settings", "Italian"), &UiLanguageFlags::Italian, &LanguageAvailableFlags::Italian, 2},
    {4, "ES", QT_TRANSLATE_NOOP("Settings", "Spanish"), &UiLanguageFlags::Spanish, &LanguageAvailableFlags::Spanish, 3},
    {5, "JA", QT_TRANSLATE_NOOP("Settings", "Japanese"), &UiLanguageFlags::Japanese, &LanguageAvailableFlags::Japanese, 5},
    {6, "CN", QT_TRANSLATE_NOOP("Settings", "Chinese"), &UiLanguageFlags::Chinese, &LanguageAvailableFlags::Chinese, 7},
    {7, "KO", QT_TRANSLATE_NOOP("Settings", "Korean"), &UiLanguageFlags::Korean, &LanguageAvailableFlags::Korean, 6},
    {8, "DU", QT_TRANSLATE_NOOP("Settings", "Dutch"), &UiLanguageFlags::Dutch, &LanguageAvailableFlags::Dutch, 8},
    {9, "BR", QT_TRANSLATE_NOOP("Settings", "Portuguese Brazil"), &UiLanguageFlags::Brazil, &LanguageAvailableFlags::Brazil, 9},
    {10, "HI", QT_TRANSLATE_NOOP("Settings", "Hindi"), &UiLanguageFlags::Hindi, &LanguageAvailableFlags::Hindi, 10},
};

namespace {

// The pair installed into the application, -1 before start-up has installed one.
int installedLanguage = -1;

bool IsLanguage(int type) { return type >= 0 && type < LanguageCount; }

// Indexes the table unchecked, so `type` must be valid. It also leaves TranslationDir at this
// language's folder. For type 9 the files are qt_br and LANG_BR.
void LoadPair(int type) {
    TranslationDir = TranslationFolder(type);
    FrameworkTranslator(type).load(QStringLiteral("qt_") + QString::fromLatin1(kLanguages[type].code).toLower(),
                                   TranslationDir);
    ProgramTranslator(type).load(QStringLiteral("LANG_") + QLatin1String(kLanguages[type].code), TranslationDir);
}

}  // namespace

int LanguageTypeFromValue(const QVariant& value) {
    bool ok = false;
    // Text that is no number clears `ok`. Thus " 7 " selects Korean, while "abc", an empty value
    // and "11" all select English.
    const int type = value.toString().trimmed().toInt(&ok);
    return ok && IsLanguage(type) ? type : LanguageEnglish;
}

void SetUiLanguage(int type) {
    // Replacing the whole set drops the previous choice; a German flag left behind would win over
    // a new Korean one in CurrentUiLanguage.
    gApp.UiLanguage = UiLanguageFlags();
    gApp.UiLanguage.*kLanguages[IsLanguage(type) ? type : LanguageEnglish].flag = true;
}

int CurrentUiLanguage() {
    for (const LanguageEntry& entry : kLanguages) {
        // English is passed over here, so any other flag set beside it takes precedence.
        if (entry.settingsNumber != LanguageEnglish && gApp.UiLanguage.*entry.flag) return entry.settingsNumber;
    }
    return LanguageEnglish;
}

QString TranslationFolder(int type) {
    return platform::ProgramDir() + QStringLiteral("/VKXTranslation/") + QLatin1String(kLanguages[type].code);
}

// Each pair takes two neighbouring slots, framework first: German's pair 0 is slots 0 and 1,
// Hindi's pair 10 is slots 20 and 21.
QTranslator& FrameworkTranslator(int type) { return gApp.LanguageTranslators[2 * kLanguages[type].translatorPair]; }

QTranslator& ProgramTranslator(int type) { return gApp.LanguageTranslators[2 * kLanguages[type].translatorPair + 1]; }

void LoadLanguageTranslators() {
    // English program texts first, then every other language that is not the start language,
    // then the start language's pair, each loaded and installed.
    static const int loadOrder[] = {LanguageFrench, LanguageGerman, LanguageItalian, LanguageSpanish,
                                    LanguageJapanese, LanguageKorean, LanguageChinese, LanguageDutch,
                                    LanguageBrazil, LanguageHindi};
    TranslationDir = TranslationFolder(LanguageEnglish);
    // English's framework translator is loaded only by the LoadPair call below, when English is
    // the start language.
    ProgramTranslator(LanguageEnglish).load(QStringLiteral("LANG_EN"), TranslationDir);
    const int current = CurrentUiLanguage();
    for (int type : loadOrder) {
        if (type != current) LoadPair(type);
    }
    // Loaded last, so TranslationDir ends at the start language's folder.
    LoadPair(current);
    InstallLanguage(current);
}

void InstallLanguage(int type) {
    if (!IsLanguage(type)) type = LanguageEnglish;
    for (int other = 0; other < LanguageCount; ++other) {
        if (other == type) continue;
        // Removing a translator that is not installed does nothing, so the loop needs no record of
        // the previous language.
        QCoreApplication::removeTranslator(&FrameworkTranslator(other));
        QCoreApplication::removeTranslator(&ProgramTranslator(other));
    }
    // The framework keeps a translator installed twice twice; a second pair would outlive one removal.
    if (installedLanguage == type) return;
    // Qt searches the latest installed translator first, so the program's texts take precedence
    // over the framework's.
    QCoreApplication::installTranslator(&FrameworkTranslator(type));
    QCoreApplication::installTranslator(&ProgramTranslator(type));
    installedLanguage = type;
}

// Changes only the stored setting, and writes `type` unchecked; LanguageTypeFromValue does the
// range check on reading.
void StoreLanguageType(int type) {
    platform::SettingsKey key(gApp.SettingsKeyPath);
    key.setValue(QStringLiteral("LanguageType"), QString::number(type));
}
