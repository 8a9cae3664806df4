#pragma once
// The dialogs' layout tables as data: per entry its widget, what is set, and its values by
// language, applied in order through the shared layout operations.
#include "ui/LocalizedLayout.h"

#include <vector>

namespace layout {

// Language sets of a value, one bit per UiLang.
enum Lang : unsigned {
    EN = 1u << 0, DE = 1u << 1, FR = 1u << 2, IT = 1u << 3, ES = 1u << 4, JA = 1u << 5,
    CN = 1u << 6, KO = 1u << 7, DU = 1u << 8, BR = 1u << 9, HI = 1u << 10,
    AllLangs = (1u << 11) - 1
};

inline unsigned Bit(UiLang lang) { return 1u << static_cast<int>(lang); }

// What an entry sets on its widget, applied in this order.
enum Op : unsigned {
    Geometry = 1u << 0,  // setGeometry
    Size = 1u << 1,      // setFixedSize
    Width = 1u << 2,     // setFixedWidth
    Height = 1u << 3,    // setFixedHeight
    Position = 1u << 4   // move
};

// One value of an entry, for the languages in `langs`.
struct LangRect {
    unsigned langs;
    LayoutRect rect;  // 96-DPI design pixels
};

// One entry: the widget's object name (empty for the window itself), what is set, and its
// values; the first variant whose languages hold the current one applies.
struct LayoutRow {
    const char* widget;
    unsigned ops;
    std::vector<LangRect> values;
};

// The value of `row` for `lang` (all zero when no variant names it).
LayoutRect ValueFor(const LayoutRow& row, UiLang lang);

// Applies `rows` in order to `window` and its children at the current scale and language.
void ApplyEntries(QWidget* window, const std::vector<LayoutRow>& rows);

// ApplyEntries, then keeps the text of every label inside the window: a label that reaches past the right border
// gets a right margin of the overhang, so its words wrap where they can be seen.
void ApplyRows(QWidget* window, const std::vector<LayoutRow>& rows);

}  // namespace layout
