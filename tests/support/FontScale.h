#pragma once
// The layout scales worth checking under this process's fonts. The fonts follow the display's DPI
// ($QT_FONT_DPI), fixed when the application starts; the layouts follow gApp.UiScale, which the
// main window may lower one step below the fonts' scale to fit the screen.
#include <QGuiApplication>
#include <QList>
#include <QScreen>

inline float FontScale() { return float(QGuiApplication::primaryScreen()->logicalDotsPerInch() / 96.0); }

// 1, 1.25 and 1.5, less those more than one step below the fonts' scale.
inline QList<float> LayoutScales() {
    QList<float> scales;
    for (float s : {1.0f, 1.25f, 1.5f})
        if (s >= FontScale() - 0.3f) scales << s;
    return scales;
}
