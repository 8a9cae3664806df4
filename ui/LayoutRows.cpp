#include "ui/LayoutRows.h"

#include <QWidget>

namespace layout {

LayoutRect ValueFor(const LayoutRow& row, UiLang lang) {
    for (const LangRect& v : row.values) {
        if (v.langs & Bit(lang)) return v.rect;
    }
    return LayoutRect();
}

void ApplyRows(QWidget* window, const std::vector<LayoutRow>& rows) {
    const UiLang lang = CurrentUiLanguage();
    for (const LayoutRow& row : rows) {
        QWidget* w = *row.widget ? window->findChild<QWidget*>(QString::fromLatin1(row.widget)) : window;
        if (!w) continue;
        const LayoutRect r = ValueFor(row, lang);
        if (row.ops & Geometry) ApplyGeometry(w, r);
        if (row.ops & Size) ApplySize(w, r);
        if (row.ops & Width) ApplyWidth(w, r);
        if (row.ops & Height) ApplyHeight(w, r);
        if (row.ops & Position) ApplyPosition(w, r);
    }
}

}  // namespace layout
