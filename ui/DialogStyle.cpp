/*
 * Produces the button style sheets and palettes of the dialogs, and makes texts fit by shrinking
 * fonts and growing labels. The fitting functions share two properties stored on each widget, the
 * designed font and the fitted one, so a later fit starts from the designed size instead of
 * shrinking an already shrunk font. They measure the widget as it is, so text, font and size must
 * be set before they are called.
 */
#include "ui/DialogStyle.h"

#include "app/GlobalApp.h"
#include "ui/UiScale.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVariant>

#include <algorithm>
#include <limits>

namespace DialogStyle {

// These are built during static initialisation, so static objects in other source files must not
// depend on them.
const QString BlackCaption = QStringLiteral("QPushButton {color : #000000;}");
const QString WhiteCaption = QStringLiteral("QPushButton {color : #ffffff;}");
const QString BlackLabel = QStringLiteral("QLabel {color : #000000;}");

// Tier "120" with img_Warning.png gives ":/images/Resources/120/img_Warning.png". Without
// untieredAt96 an empty tier gives an empty path, which callers must check.
QString TierPicture(const QString& tier, const QString& file, bool untieredAt96) {
    if (untieredAt96) return TieredImagePath(tier, file);
    if (tier.isEmpty()) return QString();
    return QStringLiteral(":/images/Resources/") + tier + '/' + file;
}

QString ButtonFace(const QString& tier, const QString& normal, const QString& hover, bool untieredAt96,
                   const QString& sizeRule) {
    if (tier.isEmpty()) return QStringLiteral(" ");
    // The leading semicolon ends the border-image declaration that the size rule is appended to.
    const QString rule = sizeRule.isEmpty() ? QString() : ';' + sizeRule;
    auto state = [&](const QString& selector, const QString& file) {
        return selector + QStringLiteral("border-image: url(") + TierPicture(tier, file, untieredAt96) + ')' + rule + '}';
    };
    // Qt lets the last of equally specific rules win, so pressed must stay after hover: a button
    // pressed under the mouse then shows the normal picture.
    return state(QStringLiteral("QPushButton{"), normal) + state(QStringLiteral("QPushButton:hover { "), hover) +
           state(QStringLiteral("QPushButton:disabled { "), normal) + state(QStringLiteral("QPushButton:pressed { "), normal);
}

QString BigButtonFace(const QString& tier) {
    return ButtonFace(tier, QStringLiteral("img_BigButton.png"), QStringLiteral("img_BigButtonActive.png"), true);
}

namespace {
// Covers the three groups so the colour stays the same when the window loses focus or the widget
// is disabled.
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
    // A child label does not paint its Window colour unless it fills its background.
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

namespace {
const char kDesignedFont[] = "vkDesignedFont";
const char kFittedFont[] = "vkFittedFont";

// The font the code gave `w`: its current one, unless that is the one a fitting left on it.
QFont DesignedFontOf(const QWidget* w) {
    // Designed 24, fitted 18: while the widget still has 18 this returns 24. If code has since set
    // 10, the fonts differ and 10 becomes the designed font.
    const QVariant fitted = w->property(kFittedFont);
    if (fitted.isValid() && fitted.value<QFont>() == w->font()) return w->property(kDesignedFont).value<QFont>();
    return w->font();
}

void SetFittedFont(QWidget* w, const QFont& designed, const QFont& fitted) {
    w->setFont(fitted);
    w->setProperty(kDesignedFont, designed);
    // Read back from the widget, because setFont resolves the font against the parent's;
    // DesignedFontOf compares with that resolved font.
    w->setProperty(kFittedFont, w->font());
}

// Six points is the floor: 10 less 3 gives 7, 10 less 9 gives 6. Expects a font sized in points,
// since a pixel-sized one reports -1.
QFont Smaller(QFont font, int points) {
    font.setPointSize(std::max(6, font.pointSize() - points));
    return font;
}

// The height `label`'s text takes at the label's width (0 without text).
int TextHeight(QLabel* label, int width) {
    if (label->text().isEmpty()) return 0;
    label->setMinimumSize(0, 0);  // a label's hints never go below its minimum size
    return label->wordWrap() ? label->heightForWidth(width) : label->sizeHint().height();
}
}  // namespace

void FitFont(QLabel* label, const QFont& designed) {
    // Measured through the label: its font resolves against the parent's before it is drawn.
    QFont font = designed;
    label->setFont(font);
    const auto tooLarge = [label] {
        // The huge rectangle and the absence of a wrap flag measure the text unwrapped.
        const QSize text = label->fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), 0, label->text()).size();
        return text.width() > label->contentsRect().width() || text.height() > label->contentsRect().height();
    };
    while (font.pointSize() > 6 && tooLarge()) {
        font.setPointSize(font.pointSize() - 1);
        label->setFont(font);
    }
    SetFittedFont(label, designed, font);
}

void FitFont(QLabel* label) { FitFont(label, DesignedFontOf(label)); }

// Gives the group one common size. Buttons that fit at 12, 10 and 9 points all end at 9, which is
// known after the first loop, hence the second. Widths are checked, heights are not.
void FitButtonFonts(const std::vector<QPushButton*>& group) {
    std::vector<QFont> designed;
    int points = std::numeric_limits<int>::max();
    for (QPushButton* button : group) {
        designed.push_back(DesignedFontOf(button));
        QFont font = designed.back();
        button->setFont(font);
        while (font.pointSize() > 6 && button->sizeHint().width() > button->width()) {
            font.setPointSize(font.pointSize() - 1);
            button->setFont(font);
        }
        points = std::min(points, font.pointSize());
    }
    for (size_t i = 0; i < group.size(); ++i) {
        QFont font = designed[i];
        font.setPointSize(std::min(points, font.pointSize()));
        SetFittedFont(group[i], designed[i], font);
    }
}

// Takes the labels from top to bottom, with `bottom` in the same coordinates as their positions.
// Their geometry on entry counts as the designed one, so run ApplyRows first to undo an earlier
// flow. Each pass takes one more point off the designed fonts, until the text ends above `bottom`
// or every label is at 6 points; in the latter case the text may still overrun.
void FlowTextColumn(const std::vector<QLabel*>& column, int bottom) {
    std::vector<QRect> table;
    std::vector<QFont> designed;
    for (QLabel* label : column) {
        table.push_back(label->geometry());
        designed.push_back(DesignedFontOf(label));
    }
    // At 120 dpi with a UiScale of 1, 1.25 exceeds 1.01 and the fonts count as larger; with a
    // UiScale of 1.25 they match.
    const bool largerFonts = !column.empty() && column.front()->logicalDpiY() / 96.0 > gApp.UiScale + 0.01;
    for (int step = 0;; ++step) {
        bool smallest = true;
        bool changed = false;  // a label above left its table geometry
        int textBottom = std::numeric_limits<int>::min();
        for (size_t i = 0; i < column.size(); ++i) {
            QLabel* label = column[i];
            QFont font = Smaller(designed[i], step);
            SetFittedFont(label, designed[i], font);
            // A line that does not wrap also keeps its width.
            while (!label->wordWrap() && font.pointSize() > 6 &&
                   label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width()) {
                // Shrinks this label alone; its designed font stays on record for the next pass.
                font = Smaller(font, 1);
                SetFittedFont(label, designed[i], font);
            }
            smallest = smallest && label->font().pointSize() <= 6;
            QRect r = table[i];
            const int needed = TextHeight(label, r.width());
            if (needed == 0) continue;
            if (needed > r.height()) r.setHeight(needed);
            // Where the label puts its text; moved down only as far as the text above reaches, when
            // that label grew or moved or the fonts are larger than the layout's scale (at matched
            // scales the table's own slight overlaps of line spacing stay as designed).
            const Qt::Alignment v = label->alignment() & Qt::AlignVertical_Mask;
            const int textTop = v & Qt::AlignTop      ? r.top()
                                : v & Qt::AlignBottom ? r.top() + r.height() - needed
                                                      : r.top() + (r.height() - needed) / 2;
            if ((changed || largerFonts) && textTop < textBottom) r.translate(0, textBottom - textTop);
            changed = changed || r != table[i];
            label->setFixedSize(r.size());
            label->move(r.topLeft());
            // The text keeps its offset within the box. With a box top of 100, text at 107 and the
            // text above ending at 112, the box moves to 105 and 16 pixels of text end at 128.
            textBottom = r.top() + (textTop - table[i].top()) + needed;
        }
        if (textBottom <= bottom || smallest) return;
        for (size_t i = 0; i < column.size(); ++i) {
            column[i]->setFixedSize(table[i].size());
            column[i]->move(table[i].topLeft());
        }
    }
}

// By default a QLabel guesses the format from its text, so a string containing "<b>" could be
// taken as markup.
void PlainTextLabel(QLabel* label) {
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setOpenExternalLinks(false);
}

}  // namespace DialogStyle
