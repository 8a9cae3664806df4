#include "ui/DialogStyle.h"

#include "ui/UiScale.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>

namespace DialogStyle {

const QString BlackCaption = QStringLiteral("QPushButton {color : #000000;}");
const QString WhiteCaption = QStringLiteral("QPushButton {color : #ffffff;}");
const QString BlackLabel = QStringLiteral("QLabel {color : #000000;}");

QString TierPicture(const QString& tier, const QString& file, bool untieredAt96) {
    if (untieredAt96) return TieredImagePath(tier, file);
    if (tier.isEmpty()) return QString();
    return QStringLiteral(":/images/Resources/") + tier + '/' + file;
}

QString ButtonFace(const QString& tier, const QString& normal, const QString& hover, bool untieredAt96,
                   const QString& sizeRule) {
    if (tier.isEmpty()) return QStringLiteral(" ");
    const QString rule = sizeRule.isEmpty() ? QString() : ';' + sizeRule;
    auto state = [&](const QString& selector, const QString& file) {
        return selector + QStringLiteral("border-image: url(") + TierPicture(tier, file, untieredAt96) + ')' + rule + '}';
    };
    return state(QStringLiteral("QPushButton{"), normal) + state(QStringLiteral("QPushButton:hover { "), hover) +
           state(QStringLiteral("QPushButton:disabled { "), normal) + state(QStringLiteral("QPushButton:pressed { "), normal);
}

QString BigButtonFace(const QString& tier) {
    return ButtonFace(tier, QStringLiteral("img_BigButton.png"), QStringLiteral("img_BigButtonActive.png"), true);
}

namespace {
void SetInAllGroups(QPalette& pal, QPalette::ColorRole role, const QColor& colour) {
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setBrush(g, role, colour);
}
}  // namespace

void TitleBand(QLabel* band) {
    QPalette pal = band->palette();
    SetInAllGroups(pal, QPalette::Window, QColor(237, 240, 243));
    SetInAllGroups(pal, QPalette::WindowText, Qt::black);
    band->setPalette(pal);
    band->setAutoFillBackground(true);
    band->setAlignment(Qt::AlignCenter);
}

void GreyBorder(QFrame* frame, const QColor& disabled) {
    QPalette pal = frame->palette();
    pal.setBrush(QPalette::Active, QPalette::WindowText, QColor(150, 150, 150));
    pal.setBrush(QPalette::Inactive, QPalette::WindowText, QColor(150, 150, 150));
    pal.setBrush(QPalette::Disabled, QPalette::WindowText, disabled);
    frame->setPalette(pal);
}

void WhiteWindow(QWidget* window) {
    QPalette pal = window->palette();
    SetInAllGroups(pal, QPalette::Window, Qt::white);
    window->setPalette(pal);
    window->setAutoFillBackground(true);
}

void FitFont(QLabel* label, const QFont& designed) {
    // Measured through the label: its font resolves against the parent's before it is drawn.
    QFont font = designed;
    label->setFont(font);
    while (font.pointSize() > 6 && label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width()) {
        font.setPointSize(font.pointSize() - 1);
        label->setFont(font);
    }
}

void PlainTextLabel(QLabel* label) {
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setOpenExternalLinks(false);
}

}  // namespace DialogStyle
