#pragma once
// The eleven interface languages: their table, the language flags of gApp, the 22 translators
// and the run-time switch.
#include <QString>
#include <QVariant>

#include "app/GlobalApp.h"

class QTranslator;

// The "LanguageType" numbers; every table of the program uses this numbering.
enum LanguageType : int {
    LanguageEnglish = 0,
    LanguageGerman,
    LanguageFrench,
    LanguageItalian,
    LanguageSpanish,
    LanguageJapanese,
    LanguageChinese,
    LanguageKorean,
    LanguageDutch,
    LanguageBrazil,
    LanguageHindi,
    LanguageCount
};

struct LanguageEntry {
    int settingsNumber;                          // "LanguageType"
    const char* code;                            // settings group, folder and file suffix ("EN")
    const char* menuText;                        // language menu entry, translated in context "Settings"
    bool UiLanguageFlags::*flag;                 // its flag in gApp.UiLanguage
    bool LanguageAvailableFlags::*available;     // its byte in gApp.LanguageAvailable
    int translatorPair;                          // its pair in gApp.LanguageTranslators
};

// Indexed by LanguageType.
extern const LanguageEntry kLanguages[LanguageCount];

// The language a stored "LanguageType" selects: its number when it is 0..10, else English.
int LanguageTypeFromValue(const QVariant& value);

// Clears all eleven flags and sets the one of `type` (English when `type` is out of range).
void SetUiLanguage(int type);

// The language whose flag is set; English when none is.
int CurrentUiLanguage();

// <program folder>/VKXTranslation/<CODE>
QString TranslationFolder(int type);

QTranslator& FrameworkTranslator(int type);  // "qt_" + code in lower case
QTranslator& ProgramTranslator(int type);    // "LANG_" + code

// Start-up: loads the translators of every language and installs the pair of the current one.
void LoadLanguageTranslators();

// Removes the other languages' translators and installs the pair of `type`, unless that pair is
// the one installed already.
void InstallLanguage(int type);

// Writes "LanguageType" into the settings key as the decimal text of `type`.
void StoreLanguageType(int type);
