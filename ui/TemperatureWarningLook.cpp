/*
 * Applies fonts, colours, border, picture and texts to a warning dialog through the widget
 * pointers in Parts, which it neither owns nor checks for null. The functions keep no state, so a
 * caller may run the text and fitting steps again after a language change. Fitting belongs after
 * the texts and the layout.
 */
#include "ui/TemperatureWarningLook.h"

#include "ui/DialogStyle.h"

#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPixmap>

namespace TemperatureWarningLook {

QString ButtonStyle(const QString& sizeRule) {
    const QString rule = sizeRule.isEmpty() ? QStringLiteral(";") : ';' + sizeRule;
    // The body carries its own closing brace, and the size rule gets a leading semicolon to end
    // the border-image entry: "width: 75px" becomes ";width: 75px}".
    const QString normal = QStringLiteral("border-image: url(:/images/img_BigButton.png)") + rule + '}';
    const QString hover = QStringLiteral("border-image: url(:/images/img_BigButtonActive.png)") + rule + '}';
    // Pressed stands after hover so that it wins while the mouse is over the button; the face then
    // drops back to the normal picture during a click.
    return QStringLiteral("QPushButton{") + normal + QStringLiteral("QPushButton:hover { ") + hover +
           QStringLiteral("QPushButton:disabled { ") + normal + QStringLiteral("QPushButton:pressed { ") + normal +
           DialogStyle::BlackCaption;
}

void Window(const Parts& p, const QString& title) {
    p.dialog->setWindowFlags(Qt::FramelessWindowHint);
    p.dialog->setWindowTitle(title);
    DialogStyle::WhiteWindow(p.dialog);
    DialogStyle::GreyBorder(p.mainFrame, QColor(118, 116, 108));
}

void Style(const Parts& p) {
    DialogStyle::TitleBand(p.title);
    p.title->setFont(QFont(QStringLiteral("Segoe UI"), 12));
    p.warning->setFont(QFont(QStringLiteral("Segoe UI SemiBold"), 26));
    p.warning->setStyleSheet(DialogStyle::BlackLabel);
    p.warning->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    for (QLabel* label : {p.mediaName, p.text, p.bigText}) {
        label->setFont(QFont(QStringLiteral("Segoe UI"), 12));
        label->setWordWrap(true);
    }
    // The media line is meant for a drive's name: plain text only.
    DialogStyle::PlainTextLabel(p.mediaName);
    p.text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    p.bigText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    p.image->setPixmap(QPixmap(QStringLiteral(":/images/img_warning.png")));
    p.image->setScaledContents(true);
}

void FitWarningWord(const Parts& p) {
    // Starts from 26 points on each call, so a short word can regain its full size after a longer
    // one had shrunk it.
    DialogStyle::FitFont(p.warning, QFont(QStringLiteral("Segoe UI SemiBold"), 26));
}

void Texts(const Parts& p, const QString& title, const QString& warning, const QString& text,
           const QString& bigText) {
    p.title->setText(title);
    p.warning->setText(warning);
    p.warning->setStyleSheet(DialogStyle::BlackLabel);
    p.text->setText(text);
    p.bigText->setText(bigText);
}

}  // namespace TemperatureWarningLook
