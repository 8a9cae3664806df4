#pragma once
// Per-language 96-DPI geometry applied at the display scale, and centring of dialogs.
#include <QRect>

class QWidget;

// The interface languages, in the order of the "LanguageType" values.
enum class UiLang { English, German, French, Italian, Spanish, Japanese, Chinese, Korean, Dutch, Brazil, Hindi };

// The language whose flag is set in gApp.UiLanguage; English when no other flag is set.
UiLang CurrentUiLanguage();

// One entry of a layout table in 96-DPI pixels: a rectangle, of which each operation uses the
// components it needs (a size entry leaves x and y at 0).
struct LayoutRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// The operations of an applier, each scaling every component on its own at gApp.UiScale.
void ApplySize(QWidget* widget, const LayoutRect& entry);      // setFixedSize(w, h)
void ApplyHeight(QWidget* widget, const LayoutRect& entry);    // setFixedHeight(h)
void ApplyWidth(QWidget* widget, const LayoutRect& entry);     // setFixedWidth(w)
void ApplyPosition(QWidget* widget, const LayoutRect& entry);  // move(x, y)
void ApplyGeometry(QWidget* widget, const LayoutRect& entry);  // setGeometry(x, y, w, h)

// Moves `widget` so that its centre is on the centre of `rect`, at its current size; a widget
// larger than the rectangle reaches beyond it.
void CenterOnRect(QWidget* widget, const QRect& rect);
