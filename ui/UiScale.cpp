/*
 * Turns the display scale into pixel values and picture paths: the scale is snapped to a step,
 * pixel values are multiplied by it, and the picture set is chosen from it. Scaled and
 * CurrentImageTier read gApp.UiScale at the moment of the call, so results taken earlier do not
 * follow a change of scale.
 */
#include "ui/UiScale.h"

#include "app/GlobalApp.h"

float SnapUiScale(float scale) {
    if (scale > 1.0f && scale < 1.25f) return 1.25f;
    if (scale > 1.25f && scale < 1.5f) return 1.5f;
    return scale;
}

int ScaleValue(int value, float scale) {
    const float product = static_cast<float>(value) * scale;
    // Truncation, not rounding: 30 at 1.25 is 37.5 and gives 37.
    return static_cast<int>(product);
}

int Scaled(int value) { return ScaleValue(value, gApp.UiScale); }

QString DpiImageTier(float scale) {
    // A scale like 1.2500001 prints as "1.25", so the exact comparisons below can match.
    const float s = QString::number(double(scale), 'g', 6).toFloat();
    if (s == 1.0f) return QStringLiteral("96-DPI");
    if (s == 1.25f) return QStringLiteral("120-DPI");
    if (s >= 1.5f) return QStringLiteral("144-DPI");
    return QString();
}

QString CurrentImageTier() { return DpiImageTier(gApp.UiScale); }

QString TieredImagePath(const QString& tier, const QString& file) {
    if (tier.isEmpty()) return QString();
    if (tier == QLatin1String("96-DPI")) return QStringLiteral(":/images/") + file;
    return QStringLiteral(":/images/Resources/") + tier + '/' + file;
}
