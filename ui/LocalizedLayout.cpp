/*
 * Applies single design rectangles to widgets, multiplying each coordinate by the interface scale,
 * and reports the current language from gApp's flags. CenterOnRect alone works in real pixels and
 * does no scaling.
 */
#include "ui/LocalizedLayout.h"

#include "app/GlobalApp.h"
#include "ui/UiScale.h"

#include <QWidget>

UiLang CurrentUiLanguage() {
    const UiLanguageFlags& f = gApp.UiLanguage;
    // The first set flag in this order wins; English is never tested, being the result when no
    // other is set.
    if (f.German) return UiLang::German;
    if (f.French) return UiLang::French;
    if (f.Italian) return UiLang::Italian;
    if (f.Spanish) return UiLang::Spanish;
    if (f.Japanese) return UiLang::Japanese;
    if (f.Chinese) return UiLang::Chinese;
    if (f.Korean) return UiLang::Korean;
    if (f.Dutch) return UiLang::Dutch;
    if (f.Brazil) return UiLang::Brazil;
    if (f.Hindi) return UiLang::Hindi;
    return UiLang::English;
}

void ApplySize(QWidget* widget, const LayoutRect& e) { widget->setFixedSize(Scaled(e.w), Scaled(e.h)); }

void ApplyHeight(QWidget* widget, const LayoutRect& e) { widget->setFixedHeight(Scaled(e.h)); }

void ApplyWidth(QWidget* widget, const LayoutRect& e) { widget->setFixedWidth(Scaled(e.w)); }

void ApplyPosition(QWidget* widget, const LayoutRect& e) { widget->move(Scaled(e.x), Scaled(e.y)); }

void ApplyGeometry(QWidget* widget, const LayoutRect& e) {
    // Unlike the fixed sizes above, setGeometry stays bound by the widget's minimum and maximum
    // size.
    widget->setGeometry(Scaled(e.x), Scaled(e.y), Scaled(e.w), Scaled(e.h));
}

void CenterOnRect(QWidget* widget, const QRect& rect) {
    // Integer division truncates toward zero, so a difference of -3 gives -1.
    const int x = rect.x() + (rect.width() - widget->width()) / 2;
    // A widget larger than `rect` overhangs on both sides: height 140 in 100 starts 20 above it.
    const int y = rect.y() + (rect.height() - widget->height()) / 2;
    widget->move(x, y);
}
