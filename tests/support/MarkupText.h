#pragma once
// Whether `label` shows a text that looks like markup letter for letter: the width it asks for
// is that of a plain-text label with the same font and the same text.
#include <QLabel>

inline bool ShowsMarkupLiterally(QLabel* label) {
    const QString markup = QStringLiteral("<b>WWWW</b><br>WWWW");
    label->setText(markup);
    QLabel plain;
    plain.setFont(label->font());
    plain.setTextFormat(Qt::PlainText);
    plain.setText(markup);
    return label->sizeHint().width() == plain.sizeHint().width();
}
