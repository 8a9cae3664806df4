#pragma once
// Display-scale arithmetic, image tier, current language and the row applier used by the
// dialogs' layout tables. Temporary: replaced by the shared layout module when it lands.
#include <QRect>
#include <QString>

#include <initializer_list>
#include <vector>

class QWidget;

namespace layout {

// int(v × UiScale), multiplied in 32-bit float and truncated toward zero.
int Scaled(int v);

// "96-DPI", "120-DPI", "144-DPI" or an empty string when the scale matches no tier.
QString DpiImageTier();

// Raises a scale strictly between 1 and 1.25 to 1.25 and one strictly between 1.25 and 1.5 to 1.5.
float SnapScale(float scale);

// The interface languages, numbered as "LanguageType".
enum Lang : unsigned {
    EN = 1u << 0, DE = 1u << 1, FR = 1u << 2, IT = 1u << 3, ES = 1u << 4, JA = 1u << 5,
    CN = 1u << 6, KO = 1u << 7, DU = 1u << 8, BR = 1u << 9, HI = 1u << 10,
    AllLangs = (1u << 11) - 1
};

// The language whose flag is set in gApp.UiLanguage; English when none of the others is.
Lang CurrentLang();

// What an entry sets on its widget, applied in this order.
enum Op : unsigned {
    Geometry = 1u << 0,  // setGeometry
    Size = 1u << 1,      // setFixedSize
    Width = 1u << 2,     // setFixedWidth
    Height = 1u << 3,    // setFixedHeight
    Position = 1u << 4   // move
};

// One value of an entry for the languages in `langs`.
struct LangRect {
    unsigned langs;
    QRect rect;  // 96-DPI design pixels
};

// One entry of a class's layout table: the widget (object name; empty for the window itself),
// what is set, and its values; the first variant whose languages hold the current one applies.
struct LayoutRow {
    const char* widget;
    unsigned ops;
    std::vector<LangRect> values;
};

// The rectangle of `row` for `lang` (an empty rectangle when no variant names it).
QRect ValueFor(const LayoutRow& row, Lang lang);

// Applies `rows` in order to `window` and its children at the current scale and language.
void ApplyRows(QWidget* window, const std::vector<LayoutRow>& rows);

}  // namespace layout
