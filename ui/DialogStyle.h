#pragma once
// The shared look of the panels and warning dialogs: title band, grey border, white window,
// picture paths by image tier and the button faces.
#include <QColor>
#include <QFont>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace DialogStyle {

// ":/images/Resources/<tier>/<file>", or ":/images/<file>" for tier 96 when `untieredAt96`;
// empty when `tier` is empty (no tier: the caller sets no picture).
QString TierPicture(const QString& tier, const QString& file, bool untieredAt96 = false);

// Border-image faces for the normal, hover, disabled and pressed states (`sizeRule` is
// appended to each state, e.g. "width: 75px; height:32px"); a single blank without a tier.
QString ButtonFace(const QString& tier, const QString& normal, const QString& hover, bool untieredAt96,
                   const QString& sizeRule = QString());
// The big button of the panels and OK buttons: img_BigButton with img_BigButtonActive on hover.
QString BigButtonFace(const QString& tier);

extern const QString BlackCaption;  // "QPushButton {color : #000000;}"
extern const QString WhiteCaption;  // "QPushButton {color : #ffffff;}"
extern const QString BlackLabel;    // "QLabel {color : #000000;}"

// Light grey-blue band with black text, centred, filled.
void TitleBand(QLabel* band);
// One-pixel grey border; `disabled` is the border colour of the disabled group.
void GreyBorder(QFrame* frame, const QColor& disabled = QColor(150, 150, 150));
// White window background in every colour group, filled.
void WhiteWindow(QWidget* window);
// Sets `label`'s font to `designed`, stepped down a point at a time while its one-line text is
// wider than the label's contents: a substitute for a missing design font may run wider.
void FitFont(QLabel* label, const QFont& designed);
// A label that shows outside strings (disk model, serial): plain text, never rich text or links.
void PlainTextLabel(QLabel* label);

}  // namespace DialogStyle
