#pragma once
// The shared look of the panels and warning dialogs: title band, grey border, white window,
// picture paths by image tier and the button faces.
#include <QColor>
#include <QFont>
#include <QString>

#include <vector>

class QFrame;
class QLabel;
class QPushButton;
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
// wider or taller than the label's contents: a substitute for a missing design font may run
// larger, and the fonts may follow a larger scale than the layout.
void FitFont(QLabel* label, const QFont& designed);
// FitFont from the font the code last gave `label` (a font this fitting set is not taken for it).
void FitFont(QLabel* label);
// The same for buttons' one-line captions, each within its button's fixed width; the buttons of
// the group, which stand together, all take the smallest of their fitted fonts.
void FitButtonFonts(const std::vector<QPushButton*>& group);
// Lays out text labels standing one below the other, in this order, from their table geometry: a
// label whose text needs more height than the table gives grows, a label is moved down below the
// text above it, a line that does not wrap keeps to its width, and while the last text would
// reach below `bottom` every font of the column is stepped down a point (no lower than 6). The
// table's geometry changes only where a text needs the room (fonts larger than the layout's
// scale, as after the main window lowered the scale to fit the screen).
void FlowTextColumn(const std::vector<QLabel*>& column, int bottom);
// A label that shows outside strings (disk model, serial): plain text, never rich text or links.
void PlainTextLabel(QLabel* label);

}  // namespace DialogStyle
