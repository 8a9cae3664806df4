#pragma once
// Chooses a language as the Settings page's language menu does: the page's slot of that language.
#include "app/Settings.h"
#include "ui/Languages.h"

inline bool ChooseLanguage(Settings* page, int type) {
    // By LanguageType.
    static const char* const languageSlots[LanguageCount] = {
        "OnChangeEnglishLanguage", "OnChangeGermanLanguage",   "OnChangeFrenchLanguage",   "OnChangeItalianLanguage",
        "OnChangeSpanishLanguage", "OnChangeJapneaseLanguage", "OnChangeChineaseLanguage", "OnChangeKoreanLanguage",
        "OnChangeDutchLanguage",   "OnChangeBrazilLanguage",   "OnChangeHindiLanguage"};
    return type >= 0 && type < LanguageCount && QMetaObject::invokeMethod(page, languageSlots[type]);
}
