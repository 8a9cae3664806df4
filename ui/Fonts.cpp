/*
 * Gives QFont an ordered fallback list for the two family names the forms request; the start
 * language changes only the order.
 */
#include "ui/Fonts.h"

#include <QFont>
#include <QStringList>

#include "ui/Languages.h"

void SubstituteInterfaceFonts(int startLanguage) {
    QStringList cjk = {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK JP"),
                       QStringLiteral("Noto Sans CJK KR")};
    // Japanese yields JP, SC, KR and Korean KR, SC, JP; other languages keep SC first.
    if (startLanguage == LanguageJapanese) cjk.move(1, 0);
    if (startLanguage == LanguageKorean) cjk.move(2, 0);
    QStringList families = {QStringLiteral("Noto Sans")};
    if (startLanguage == LanguageHindi) families << QStringLiteral("Noto Sans Devanagari") << cjk;
    else families << cjk << QStringLiteral("Noto Sans Devanagari");
    // Substitution names are matched without regard to case, so "Segoe UI Semibold" is covered too.
    for (const char* name : {"Segoe UI", "Segoe UI SemiBold"}) {
        // insertSubstitutions appends to an existing list, so without this an earlier order would
        // persist.
        QFont::removeSubstitutions(QLatin1String(name));
        QFont::insertSubstitutions(QLatin1String(name), families);
    }
}
