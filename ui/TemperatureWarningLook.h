#pragma once
// Construction steps shared by the shut-down and temperature warnings. They use one picture
// and one button face at every scale.
#include <QString>

class QDialog;
class QFrame;
class QLabel;
class QPushButton;

namespace TemperatureWarningLook {

// The big-button face with the given size rule in every state (empty: none), black caption.
QString ButtonStyle(const QString& sizeRule);

struct Parts {
    QDialog* dialog;
    QFrame* mainFrame;
    QLabel* title;
    QLabel* mediaName;
    QLabel* warning;
    QLabel* text;
    QLabel* bigText;
    QLabel* image;
};

// Frameless, white, titled; the grey border of the frame.
void Window(const Parts& parts, const QString& title);
// Fonts, colours, texts and the picture.
void Style(const Parts& parts);
// The big "Warning" at its designed size, or smaller when the text would be clipped.
void FitWarningWord(const Parts& parts);
// The texts that follow the language.
void Texts(const Parts& parts, const QString& title, const QString& warning, const QString& text,
           const QString& bigText);

}  // namespace TemperatureWarningLook
