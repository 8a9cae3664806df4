/*
 * Assembles the title band from picture labels and nested grids, and gives the update dialogs
 * their common frame and window look. BuildTitleBand returns a layout that belongs to no widget
 * yet; StackTitleOverCentralFrame takes it into the frame's grid. With an empty image tier the
 * logo and the update picture are left out, while the geometry stays the same.
 */
#include "help/TitleBand.h"

#include "ui/DialogStyle.h"
#include "ui/UiScale.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

namespace {
QLabel* Picture(QWidget* owner, const QString& path) {
    auto* label = new QLabel(owner);
    // An empty path gives a label without a picture that still takes its place in the grid.
    if (!path.isEmpty()) label->setPixmap(QPixmap(path));
    label->setScaledContents(true);
    return label;
}

QGridLayout* Grid() {
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    return grid;
}
}  // namespace

TitleBand BuildTitleBand(QWidget* owner, const QString& logoPath, const QString& captionText, bool fillSides) {
    const QString tier = CurrentImageTier();
    const QString blank = DialogStyle::TierPicture(tier, QStringLiteral("img_BlankTitle.png"));

    auto* logo = Picture(owner, tier.isEmpty() ? QString() : logoPath);
    logo->setFixedSize(Scaled(16), Scaled(16));
    auto* leftBox = Picture(owner, blank);
    auto* rightBox = Picture(owner, blank);
    leftBox->setFixedSize(Scaled(26), Scaled(30));
    rightBox->setFixedSize(Scaled(26), Scaled(30));
    // This grid is the left box's own layout, so the logo becomes the box's child and is drawn
    // over the blank picture.
    auto* logoGrid = new QGridLayout(leftBox);
    logoGrid->setContentsMargins(0, 0, 0, 0);
    logoGrid->setSpacing(0);
    logoGrid->addWidget(logo, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // Unscaled, 16 for the logo and 10 here make up the box's width of 26.
    logoGrid->setColumnMinimumWidth(1, Scaled(10));
    logoGrid->setColumnStretch(1, 0);

    auto* caption = new QLabel(owner);
    caption->setFixedHeight(Scaled(30));
    caption->setAlignment(Qt::AlignCenter);
    caption->setText(captionText);
    caption->setFont(QFont(QStringLiteral("Segoe UI Semibold"), 10));
    QPalette palette = caption->palette();
    // Setting each colour group keeps the caption black on white when the window loses the focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, QPalette::WindowText, group == QPalette::Disabled ? QColor(120, 120, 120) : QColor(Qt::black));
        palette.setBrush(group, QPalette::Window, Qt::white);
    }
    caption->setPalette(palette);
    caption->setAutoFillBackground(fillSides);

    QGridLayout* row = Grid();
    if (fillSides) {
        auto* leftStrip = Picture(owner, blank);
        auto* rightStrip = Picture(owner, blank);
        leftStrip->setFixedHeight(Scaled(30));
        rightStrip->setFixedHeight(Scaled(30));
        row->addWidget(leftStrip, 0, 0);
        row->addWidget(rightStrip, 0, 4);
    }
    row->addWidget(leftBox, 0, 1);
    row->addWidget(caption, 0, 2);
    row->addWidget(rightBox, 0, 3);
    // The outer columns stretch equally even when they are empty, which keeps the boxes and the
    // caption centred.
    row->setColumnStretch(0, 1);
    row->setColumnStretch(4, 1);

    auto* rule = Picture(owner, DialogStyle::TierPicture(tier, QStringLiteral("img_Line.png")));
    // The rule stays one pixel high at each scale.
    rule->setFixedHeight(1);
    QGridLayout* ruleGrid = Grid();
    ruleGrid->addWidget(rule, 0, 0);

    TitleBand band;
    band.layout = Grid();
    band.layout->addLayout(row, 0, 0);
    band.layout->addLayout(ruleGrid, 1, 0);
    band.caption = caption;
    return band;
}

void StackTitleOverCentralFrame(QFrame* frame, QFrame* central, QGridLayout* title) {
    // The grid becomes the frame's layout, so the frame must not have one already.
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addLayout(title, 0, 0);
    auto* body = new QGridLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(central, 0, 0);
    // The empty row below the central frame takes the spare height, so the frame stays at the top.
    body->setRowStretch(1, 1);
    grid->addLayout(body, 1, 0);
}


void PrepareUpdateWindow(QDialog* dialog, QLabel* picture, QFrame* frame) {
    const QString tier = CurrentImageTier();
    if (!tier.isEmpty()) picture->setPixmap(QPixmap(DialogStyle::TierPicture(tier, QStringLiteral("img_SoftwareUpdate.png"))));
    // Changing the flags hides a visible window, so this belongs before show().
    dialog->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    dialog->setWindowTitle(QStringLiteral("Varnel Kestrix"));
    DialogStyle::WhiteWindow(dialog);
    DialogStyle::GreyBorder(frame);
}
