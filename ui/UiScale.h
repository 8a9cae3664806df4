#pragma once
// The display scale of every fixed layout and the image set that goes with it.
#include <QString>

// The splash's snapping: a scale strictly between 1 and 1.25 becomes 1.25, one strictly between
// 1.25 and 1.5 becomes 1.5; any other scale stays.
float SnapUiScale(float scale);

// A 96-DPI pixel value at `scale`: multiplied in single precision, truncated toward zero.
int ScaleValue(int value, float scale);

// ScaleValue at gApp.UiScale.
int Scaled(int value);

// The image set for `scale` ("96-DPI", "120-DPI" or "144-DPI"), or empty when the scale is
// none of 1, 1.25 or at least 1.5. The scale is first rounded to six significant digits.
QString DpiImageTier(float scale);

// DpiImageTier at gApp.UiScale.
QString CurrentImageTier();

// The resource path of a page picture in `tier`: ":/images/<file>" for the 96-DPI set and
// ":/images/Resources/<tier>/<file>" for the others; empty for no tier.
QString TieredImagePath(const QString& tier, const QString& file);
