#pragma once
// Construction steps shared by the four confirmation and information panels.
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace PanelLook {

enum class Picture { Question, Information };

// Header colours, text and font (`semiBold`: "Segoe UI SemiBold" 10, else "Segoe UI" 10).
void Header(QLabel* header, const QString& text, bool semiBold);
// Frameless, white, grey border.
void Frame(QWidget* panel, QFrame* frame);
// A text line: black, left and vertically centred, with its font.
void TextLine(QLabel* line, int points, bool bold, bool wrap);
// The picture of the tier (none without a tier) and the panel's fixed 400 × 140 at the scale.
void PictureAndSize(QWidget* panel, QLabel* picture, Picture which);
// Big-button face of the tier with black captions.
void Button(QPushButton* button);
// Line 2's size: 9 points in Hindi, else 8.
int SecondLinePoints();

}  // namespace PanelLook
