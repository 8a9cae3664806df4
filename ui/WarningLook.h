#pragma once
// Construction steps shared by the clone, destination and self-test warnings.
#include <QString>

class QDialog;
class QLabel;
class QPushButton;

namespace WarningLook {

// Frameless, titled "Varnel Kestrix" by the caller, white window.
void Window(QDialog* dialog, const QString& title);
// The title band: colours, text, "Segoe UI Semibold" 10.
void TitleBand(QLabel* band, const QString& text);
// A text widget: black, with its font.
void Text(QLabel* label, int points, bool bold);
// Snaps UiScale once more as at start-up and returns the image tier of the result.
QString ResnapAndTier();
// The look of a one-button notice (destination and self-test): title band, a bold first and a plain
// second line, the close button's face by tier and the selection picture.
void Notice(QLabel* band, QLabel* line1, QLabel* line2, QPushButton* close, QLabel* image, const QString& title);

}  // namespace WarningLook
