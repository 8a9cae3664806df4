#include "ui/LayoutRows.h"

#include <QLabel>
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
    const int inside = window->width() - 2;  // within the one-pixel border
    for (QLabel* label : window->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        const int overhang = label->geometry().right() + 1 - inside;
        label->setContentsMargins(0, 0, overhang > 0 ? overhang : 0, 0);
    }
}

}  // namespace layout
