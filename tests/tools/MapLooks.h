#pragma once
// The looks of the block map's 400 cells in a picture of it.
#include "tools/QGridView.h"

#include <QColor>
#include <QImage>
#include <QString>

enum Look { White, Blue, Grey, Red };

inline Look LookOf(QRgb pixel) {
    const QColor c(pixel);
    if (c == QGridView::ProcessedColour) return Blue;
    if (c == QGridView::CurrentColour) return Grey;
    if (c == QGridView::BadColour) return Red;
    return c == QColor(Qt::white) ? White : Look(-1);
}

// The look of each of the 400 cells, taken at its centre, as a string of W, B, G, R.
inline QString CellLooks(const QImage& image, int cell) {
    QString looks;
    for (int i = 0; i < QGridView::Cells; ++i) {
        const QRgb pixel = image.pixel((i % 25) * cell + cell / 2, (i / 25) * cell + cell / 2);
        const int look = LookOf(pixel);
        looks += look < 0 ? QLatin1Char('?') : QLatin1Char("WBGR"[look]);
    }
    return looks;
}
