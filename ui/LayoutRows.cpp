#include "ui/LayoutRows.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace layout {

LayoutRect ValueFor(const LayoutRow& row, UiLang lang) {
    for (const LangRect& v : row.values) {
        if (v.langs & Bit(lang)) return v.rect;
    }
    return LayoutRect();
}

namespace {

QWidget* RowWidget(QWidget* window, const LayoutRow& row) {
    return *row.widget ? window->findChild<QWidget*>(QString::fromLatin1(row.widget)) : window;
}

void ApplyRow(QWidget* w, const LayoutRow& row, UiLang lang) {
    const LayoutRect r = ValueFor(row, lang);
    if (row.ops & Geometry) ApplyGeometry(w, r);
    if (row.ops & Size) ApplySize(w, r);
    if (row.ops & Width) ApplyWidth(w, r);
    if (row.ops & Height) ApplyHeight(w, r);
    if (row.ops & Position) ApplyPosition(w, r);
}

}  // namespace

void ApplyEntries(QWidget* window, const std::vector<LayoutRow>& rows) {
    const UiLang lang = CurrentUiLanguage();
    for (const LayoutRow& row : rows) {
        if (QWidget* w = RowWidget(window, row)) ApplyRow(w, row, lang);
    }
}

void ApplyRows(QWidget* window, const std::vector<LayoutRow>& rows) {
    const UiLang lang = CurrentUiLanguage();
    // The width the window will have: its own row, else the frame laid at its origin (a panel
    // is given its size only after its layout, so its current width may still be the form's).
    int ownWidth = -1, frameWidth = -1;
    for (const LayoutRow& row : rows) {
        QWidget* w = RowWidget(window, row);
        if (!w) continue;
        ApplyRow(w, row, lang);
        if (w == window && (row.ops & (Geometry | Size | Width)))
            ownWidth = w->width();
        else if (w->pos() == QPoint(0, 0) && (row.ops & (Geometry | Size | Width)))
            frameWidth = std::max(frameWidth, w->width());
    }
    const int width = ownWidth >= 0 ? ownWidth : frameWidth >= 0 ? frameWidth : window->width();
    const int lastInside = width - 2;  // the last column within the one-pixel border
    for (QLabel* label : window->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        const int overhang = label->geometry().right() - lastInside;
        label->setContentsMargins(0, 0, overhang > 0 ? overhang : 0, 0);
    }
}

}  // namespace layout
