/*
 * Shows a short message in a frameless modal box with a title band, a picture, a text field and an
 * OK button. Construction has a fixed order: the table gives the sizes, the title bar is built as
 * a loose layout, and the body step joins it with picture, text and button in one outer frame.
 * Mouse dragging and the Escape key are handed to FramelessDrag. GlobalApp::ShowSmallMessage is
 * the way in: it builds a box, fills in the text and waits until the box is closed.
 */
#include "ui/SmallMessageDlg.h"

#include "app/GlobalApp.h"
#include "ui/DialogStyle.h"
#include "ui/FramelessDrag.h"
#include "ui/LayoutRows.h"
#include "ui/UiScale.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QTextBlockFormat>
#include <QTextCursor>


namespace {
// One set for every language.
constexpr qint32 kLayout[18] = {397, 191, 16, 40, 72, 100, 89, 40, 301, 100, 0, 156, 395, 35, 301, 6, 81, 26};

// The picture stretches to whatever size the label gets, which lets one blank picture serve the
// narrow cells and the growing strips. With an empty path the label stays without a picture.
QLabel* PictureLabel(QWidget* parent, const QString& path) {
    auto* label = new QLabel(parent);
    if (!path.isEmpty()) label->setPixmap(QPixmap(path));
    label->setScaledContents(true);
    return label;
}
}  // namespace

SmallMessageDlg::SmallMessageDlg(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    FillLayoutTable();
    ApplyLayout();
    // Has to come before BuildMessageBody, which puts m_pTitleLayout into the outer frame.
    BuildTitleBar();
    BuildMessageBody();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(tr("Varnel Kestrix"));
}

void SmallMessageDlg::FillLayoutTable() {
    // Copies 18 values, so m_Layout needs room for at least that many.
    std::copy(std::begin(kLayout), std::end(kLayout), std::begin(m_Layout));
}

// Entries 0 and 1 are the size of the dialog; from entry 2 on, each widget has four entries for x,
// y, width and height. For textEdit, i is 1 and r starts at entry 6, which gives 89, 40, 301, 100
// before scaling.
void SmallMessageDlg::ApplyLayout() {
    setFixedSize(Scaled(m_Layout[0]), Scaled(m_Layout[1]));
    QWidget* widgets[] = {PixmapLabel, textEdit, BottomFrame, OkButton};
    for (int i = 0; i < 4; ++i) {
        const qint32* r = m_Layout + 2 + 4 * i;
        const int x = Scaled(r[0]), y = Scaled(r[1]), w = Scaled(r[2]), h = Scaled(r[3]);
        widgets[i]->setGeometry(x, y, w, h);
        // The fixed size is what lasts: once BuildMessageBody has put the widgets into layouts,
        // those decide the positions.
        widgets[i]->setFixedSize(w, h);
        widgets[i]->move(x, y);
    }
}

void SmallMessageDlg::BuildTitleBar() {
    const QString tier = CurrentImageTier();
    const QString blank = DialogStyle::TierPicture(tier, QStringLiteral("img_BlankTitle.png"));

    auto* logo = PictureLabel(this, DialogStyle::TierPicture(tier, QStringLiteral("Varnel-Smart-16.png"), true));
    logo->setFixedSize(Scaled(16), Scaled(16));
    auto* leftStrip = PictureLabel(this, blank);
    auto* rightStrip = PictureLabel(this, blank);
    leftStrip->setFixedHeight(Scaled(30));
    rightStrip->setFixedHeight(Scaled(30));
    auto* leftCell = PictureLabel(this, blank);
    auto* rightCell = PictureLabel(this, blank);
    leftCell->setFixedSize(Scaled(26), Scaled(30));
    rightCell->setFixedSize(Scaled(26), Scaled(30));
    // The logo sits in a grid inside the left cell, so the cell's blank picture shows behind it.
    auto* cellGrid = new QGridLayout(leftCell);
    cellGrid->addWidget(logo, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    cellGrid->setColumnMinimumWidth(1, Scaled(10));
    cellGrid->setColumnStretch(1, 0);
    cellGrid->setContentsMargins(0, 0, 0, 0);
    cellGrid->setSpacing(0);

    m_pCaption = new QLabel(this);
    m_pCaption->setFixedHeight(Scaled(30));
    m_pCaption->setAlignment(Qt::AlignCenter);
    m_pCaption->setText(tr("Update"));
    m_pCaption->setFont(QFont(QStringLiteral("Segoe UI Semibold"), 10));
    QPalette pal = m_pCaption->palette();
    // Setting each colour group keeps the caption black on white when the window loses focus; only
    // a disabled caption turns grey.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setBrush(g, QPalette::WindowText, g == QPalette::Disabled ? QColor(120, 120, 120) : QColor(Qt::black));
        pal.setBrush(g, QPalette::Base, Qt::white);
        pal.setBrush(g, QPalette::Window, Qt::white);
    }
    m_pCaption->setPalette(pal);
    // A child label doesn't paint its Window brush by itself, so without this the white background
    // wouldn't show.
    m_pCaption->setAutoFillBackground(true);

    auto* separator = PictureLabel(this, DialogStyle::TierPicture(tier, QStringLiteral("img_Line.png")));
    // The line stays one pixel high at every display scale.
    separator->setFixedHeight(1);
    auto* separatorGrid = new QGridLayout;
    separatorGrid->addWidget(separator, 0, 0);
    separatorGrid->setContentsMargins(0, 0, 0, 0);
    separatorGrid->setSpacing(0);

    auto* band = new QGridLayout;
    band->setContentsMargins(0, 0, 0, 0);
    band->setSpacing(0);
    band->addWidget(leftStrip, 0, 0);
    band->addWidget(leftCell, 0, 1);
    band->addWidget(m_pCaption, 0, 2);
    band->addWidget(rightCell, 0, 3);
    band->addWidget(rightStrip, 0, 4);
    // Only the two outer strips stretch. They share the spare width equally, and with cells of
    // equal width beside it the caption stays in the middle.
    band->setColumnStretch(0, 1);
    band->setColumnStretch(4, 1);

    // This layout has no parent until BuildMessageBody adds it to the frame's grid.
    m_pTitleLayout = new QGridLayout;
    m_pTitleLayout->setContentsMargins(0, 0, 0, 0);
    m_pTitleLayout->setSpacing(0);
    m_pTitleLayout->addLayout(band, 0, 0);
    m_pTitleLayout->addLayout(separatorGrid, 1, 0);

    const QString picture = DialogStyle::TierPicture(tier, QStringLiteral("img_SelectRegion.png"), true);
    if (!picture.isEmpty()) PixmapLabel->setPixmap(QPixmap(picture));
}

// Adding the rows to the frame's grid also makes the frame the parent of their widgets, so they
// are drawn on top of it and not hidden beneath.
void SmallMessageDlg::BuildMessageBody() {
    auto* messageRow = new QGridLayout;
    messageRow->addWidget(PixmapLabel, 0, 0);
    messageRow->addWidget(textEdit, 0, 1);
    messageRow->setColumnStretch(1, 1);
    messageRow->setContentsMargins(Scaled(10), 0, Scaled(5), 0);
    messageRow->setSpacing(0);

    auto* buttonRow = new QGridLayout(BottomFrame);
    buttonRow->addWidget(OkButton, 0, 1);
    // The empty first column takes the spare width and pushes the button to the right, up to the
    // margin.
    buttonRow->setColumnStretch(0, 1);
    buttonRow->setContentsMargins(0, 0, Scaled(10), 0);
    buttonRow->setSpacing(Scaled(2));

    m_pOuterFrame = new QFrame(this);
    // Reads the dialog's size, so ApplyLayout must have run: 397 by 191 at a scale of 1.
    m_pOuterFrame->setFixedSize(size());
    m_pOuterFrame->setFrameShape(QFrame::Box);
    m_pOuterFrame->setFrameShadow(QFrame::Plain);
    DialogStyle::GreyBorder(m_pOuterFrame);
    auto* frameGrid = new QGridLayout(m_pOuterFrame);
    frameGrid->setContentsMargins(0, 0, 0, 0);
    frameGrid->setSpacing(0);
    frameGrid->addLayout(m_pTitleLayout, 0, 0);
    // Row 1 is a fixed gap below the title. The empty row 3 takes the spare height and holds the
    // button row at the bottom.
    frameGrid->setRowMinimumHeight(1, Scaled(10));
    frameGrid->setRowStretch(1, 0);
    frameGrid->addLayout(messageRow, 2, 0);
    frameGrid->setRowStretch(3, 1);
    frameGrid->addWidget(BottomFrame, 4, 0);

    const QString tier = CurrentImageTier();
    if (tier.isEmpty()) {
        OkButton->setStyleSheet(QString());
    } else {
        const QString url = QStringLiteral("url(:/images/Resources/") + tier + QStringLiteral("/img_MediumButtonActive.png)");
        // Hover and pressed repeat the normal picture, so the button looks the same in all three
        // states. Without a tier there is no picture to name, and the empty sheet leaves the
        // button its default face.
        OkButton->setStyleSheet(QStringLiteral("QPushButton{border-image: ") + url +
                                QStringLiteral("}QPushButton:hover { border-image: ") + url +
                                QStringLiteral("}QPushButton:pressed { border-image: ") + url + QStringLiteral(";}"));
    }
}

void SmallMessageDlg::mousePressEvent(QMouseEvent* event) {
    FramelessDrag::StripPress(this, m_DragOffset, event);
    QWidget::mousePressEvent(event);
}

void SmallMessageDlg::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    FramelessDrag::StripMove(this, m_DragOffset, event);
}

void SmallMessageDlg::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    FramelessDrag::StripRelease();
}

// QDialog's own handler, which rejects the dialog on Escape, isn't called from here; the helper
// alone handles the key.
void SmallMessageDlg::keyPressEvent(QKeyEvent* event) {
    FramelessDrag::RefuseEscape(event);
}

void SmallMessageDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        m_pCaption->setText(tr("Update"));
        // The table is the same for each language, so this brings back the same design sizes. The
        // layouts and the outer frame stay as they were built.
        FillLayoutTable();
        ApplyLayout();
    }
    QDialog::changeEvent(event);
}

// The message goes in as plain text: what callers pass never becomes markup.
void GlobalApp::ShowSmallMessage(const QString& text, int kind) {
    // The box lives on the stack: each call builds a new one, and it is destroyed after exec
    // returns.
    SmallMessageDlg box(nullptr);
    QTextCursor cursor = box.textEdit->textCursor();
    cursor.movePosition(QTextCursor::Start);
    box.textEdit->clear();
    box.textEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cursor.insertBlock();
    // The cleared document still has one empty block, so the text starts in the third block for a
    // kind below 2 and in the second for the others.
    if (kind < 2) cursor.insertBlock();
    QTextCharFormat format;
    format.setFont(QFont(QStringLiteral("Segoe UI"), 10, QFont::Normal));
    cursor.insertText(text, format);
    box.exec();
}
