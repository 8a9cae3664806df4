#pragma once
// The interface font: the forms and pages ask for "Segoe UI" and "Segoe UI SemiBold", which this
// platform does not have.

// Substitutes both names with Noto Sans, followed by the Noto faces of the CJK scripts (the one of
// `startLanguage`, a LanguageType, first so its glyph variants win) and of Devanagari.
void SubstituteInterfaceFonts(int startLanguage);
