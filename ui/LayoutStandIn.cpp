/*
 * Turns design-pixel tables into widget geometry. ApplyRows gets the language bit from
 * CurrentLang, picks each row's rectangle with ValueFor and multiplies it by gApp.UiScale through
 * Scaled. Nothing is cached, so tables must be applied again after a change of scale or language.
 */
#include "ui/LayoutStandIn.h"

#include "app/GlobalApp.h"
#include "ui/Languages.h"

#include <QWidget>

namespace layout {

int Scaled(int v) {
    return static_cast<int>(static_cast<float>(v) * gApp.UiScale);
}

QString DpiImageTier() {
    // Compared after a round trip through six significant digits, as the scale is printed.
    const float s = QString::number(gApp.UiScale, 'g', 6).toFloat();
    // Between 1 and 1.5 only the exact value 1.25 has a tier: 1.1 gives an empty string, but
    // SnapScale would raise it to 1.25 and so to "120-DPI". From 1.5 upwards, 1.75 for instance,
    // the largest tier serves.
    if (s == 1.0f) return QStringLiteral("96-DPI");
    if (s == 1.25f) return QStringLiteral("120-DPI");
    if (s >= 1.5f) return QStringLiteral("144-DPI");
    return QString();
}

float SnapScale(float scale) {
    if (scale > 1.0f && scale < 1.25f) return 1.25f;
    if (scale > 1.25f && scale < 1.5f) return 1.5f;
    return scale;
}

Lang CurrentLang() {
    // Lang's bits follow the "LanguageType" numbering.
    return static_cast<Lang>(1u << CurrentUiLanguage());
}

QRect ValueFor(const LayoutRow& row, Lang lang) {
    for (const LangRect& v : row.values) {
        if (v.langs & lang) return v.rect;
    }
    return QRect();
}

void ApplyRows(QWidget* window, const std::vector<LayoutRow>& rows) {
    const Lang lang = CurrentLang();
    for (const LayoutRow& row : rows) {
        QWidget* w = *row.widget ? window->findChild<QWidget*>(QString::fromLatin1(row.widget)) : window;
        if (!w) continue;
        // With no variant for the language the rectangle is all zero and is still applied, so a
        // Size row would shrink the widget to nothing.
        const QRect r = ValueFor(row, lang);
        const int x = Scaled(r.x()), y = Scaled(r.y()), width = Scaled(r.width()), height = Scaled(r.height());
        if (row.ops & Geometry) w->setGeometry(x, y, width, height);
        if (row.ops & Size) w->setFixedSize(width, height);
        if (row.ops & Width) w->setFixedWidth(width);
        if (row.ops & Height) w->setFixedHeight(height);
        if (row.ops & Position) w->move(x, y);
    }
}

}  // namespace layout
