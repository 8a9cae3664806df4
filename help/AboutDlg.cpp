/*
 * Builds a frameless window from the generated form: a title band on top, and below it a picture
 * on the left and the text panel on the right. The constructor fixes the order, since the title
 * band and the body grid must exist before the main grid takes them in. Geometry comes from
 * LayoutTable, which is applied once at construction and again after a language change. System
 * name, version and support link are filled in from the functions of AboutTexts, and the licence
 * button opens the document found by LicensePath.
 */
#include "help/AboutDlg.h"

#include "app/GlobalApp.h"
#include "help/AboutTexts.h"
#include "help/TitleBand.h"
#include "platform/Documents.h"
#include "platform/SettingsFile.h"
#include "ui/DialogStyle.h"
#include "ui/Languages.h"
#include "ui/UiScale.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>

using namespace layout;

namespace {
// One rectangle for all languages; in rows with special cases it stands last, after the entries
// for single languages.
LangRect All(int x, int y, int w, int h) { return {AllLangs, {x, y, w, h}}; }

// The dotted rule beside a section header: one pixel high, x and width by language.
LayoutRow DottedRule(const char* name, int y) {
    // Each span becomes a rectangle at the caller's y. For line1, with y = 80, the DE entry gives
    // {175, 80, 185, 1}.
    const struct { unsigned langs; int x, w; } spans[] = {
        {DE, 175, 185}, {FR, 208, 160}, {IT | DU | BR, 205, 160}, {ES, 195, 172}, {CN, 134, 210},
        {JA, 148, 200}, {KO, 162, 180}, {HI, 200, 160}, {AllLangs, 162, 200}};
    LayoutRow row{name, Geometry | Size, {}};
    for (const auto& s : spans) row.values.push_back({s.langs, {s.x, y, s.w, 1}});
    return row;
}
}  // namespace

// y is the same in every language; x, width and height vary.
const std::vector<LayoutRow> AboutDlg::LayoutTable = {
    {"", Size, {All(0, 0, 602, 368)}},
    {"LabelPixmap", Geometry | Size, {All(0, 30, 215, 335)}},
    {"frame", Geometry | Size, {All(216, 30, 385, 335)}},
    {"MainFrame", Size, {All(0, 0, 602, 368)}},
    {"label_18", Geometry | Size, {{CN | KO, {24, 15, 311, 25}}, All(24, 15, 310, 20)}},
    {"label_20", Geometry | Size,
     {{DE, {24, 70, 145, 20}}, {FR | DU | BR | HI, {24, 70, 400, 20}}, {IT, {24, 70, 180, 20}}, {ES, {24, 70, 220, 20}},
      All(24, 70, 141, 20)}},
    DottedRule("line1", 80),
    {"label_6", Geometry | Size, {{DE, {24, 115, 80, 16}}, All(24, 115, 90, 16)}},
    {"label_17", Geometry | Size,
     {{DE, {140, 115, 220, 16}}, {FR | DU | BR | HI, {120, 115, 250, 18}}, {IT | ES, {120, 115, 250, 16}},
      {CN | KO, {133, 115, 250, 16}}, {JA, {115, 115, 250, 16}}, All(115, 115, 250, 18)}},
    {"label_16", Geometry | Size,
     {{DE, {24, 160, 145, 20}}, {FR | DU | BR | HI, {24, 160, 453, 20}}, {IT, {24, 160, 180, 20}}, {ES, {24, 160, 270, 20}},
      All(24, 160, 128, 20)}},
    DottedRule("line2", 170),
    {"label_22", Geometry | Size, {{DE, {24, 185, 70, 16}}, All(24, 185, 90, 16)}},
    {"OSLabel", Geometry | Size,
     {{DE, {140, 185, 235, 16}}, {FR | DU | BR | HI, {120, 185, 255, 16}}, {IT | ES, {120, 185, 250, 16}},
      {CN | KO, {133, 185, 211, 16}}, All(115, 185, 266, 16)}},
    {"label_15", Geometry | Size, {{DE, {24, 205, 70, 16}}, All(24, 205, 90, 16)}},
    {"VersionLabel", Geometry | Size,
     {{DE, {140, 205, 150, 16}}, {FR | DU | BR | HI, {120, 205, 210, 16}}, {IT | ES, {120, 205, 250, 16}},
      {CN | KO, {133, 205, 180, 16}}, All(115, 205, 180, 16)}},
    {"SupportBtn", Geometry | Size,
     {{DE | IT, {24, 239, 300, 22}}, {FR | DU | BR | HI, {24, 239, 270, 22}}, {ES, {24, 239, 210, 22}},
      {CN, {20, 239, 65, 30}}, {KO, {24, 239, 160, 31}}, All(24, 239, 181, 22)}},
    {"LicenseButton", Geometry | Size,
     {{DE, {24, 281, 170, 26}}, {FR | IT | DU | HI, {24, 281, 171, 26}}, {ES, {24, 281, 164, 26}},
      {JA, {24, 281, 175, 26}}, {BR, {22, 281, 182, 26}}, All(24, 281, 160, 26)}},
    {"CloseButton", Geometry | Size,
     {{DE, {210, 281, 83, 26}}, {FR | IT | DU | HI, {211, 281, 83, 26}}, {ES, {204, 281, 83, 26}},
      {JA | BR, {215, 281, 83, 26}}, All(200, 281, 83, 26)}},
};

// setupUi must come first because the later steps use the widgets it creates. BuildTitleBar sets
// m_pTitleLayout, which the main grid adds near the end.
AboutDlg::AboutDlg(QWidget* parent) : StripDragWindow<QDialog>(parent) {
    setupUi(this);
    ApplyLayout();
    BuildTitleBar();

    // Grids start without margins and spacing, so the picture, the panel and the title band touch
    // each other and the frame's edge without gaps.
    auto grid = [] {
        auto* g = new QGridLayout;
        g->setContentsMargins(0, 0, 0, 0);
        g->setSpacing(0);
        return g;
    };
    QGridLayout* pictureGrid = grid();
    pictureGrid->addWidget(LabelPixmap, 0, 0);
    QGridLayout* frameGrid = grid();
    frameGrid->addWidget(frame, 0, 0);
    m_pBodyLayout = grid();
    m_pBodyLayout->addLayout(pictureGrid, 0, 0);
    m_pBodyLayout->addLayout(frameGrid, 0, 1);

    ApplyDialogStyle();
    ShowSystemInfo();
    ShowSupportLink();
    connect(LicenseButton, &QPushButton::clicked, this, &AboutDlg::OpenLicense);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(tr("Varnel Kestrix"));

    // Title band in row 0, body in row 1. The grids are created without a parent; adding them to
    // one another and setting the outermost on MainFrame hands over their ownership, so nothing
    // deletes them by hand.
    m_pMainLayout = grid();
    m_pMainLayout->addLayout(m_pTitleLayout, 0, 0);
    m_pMainLayout->addLayout(m_pBodyLayout, 1, 0);
    MainFrame->setLayout(m_pMainLayout);
    // Closing deletes the object, so it has to be created with new, and a pointer kept by the
    // caller is invalid after the close.
    setAttribute(Qt::WA_DeleteOnClose);
}

// Runs at construction and on each language change, so it must stay repeatable: it sets geometry
// and colours and creates nothing.
void AboutDlg::ApplyLayout() {
    ApplyRows(this, LayoutTable);
    for (QLabel* label : {label_18, label_20, label_6, label_17, label_16, label_22, OSLabel, label_15, VersionLabel}) {
        // The label's own palette is copied, changed and set back, which keeps the colour roles
        // not named here.
        QPalette palette = label->palette();
        palette.setBrush(QPalette::Active, QPalette::WindowText, Qt::black);
        palette.setBrush(QPalette::Inactive, QPalette::WindowText, Qt::black);
        palette.setBrush(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
        label->setPalette(palette);
    }
}

// Two parts of the band are kept: the layout for the constructor's main grid, and the caption for
// changeEvent, which has to translate it again.
void AboutDlg::BuildTitleBar() {
    const TitleBand band = BuildTitleBand(
        this, DialogStyle::TierPicture(CurrentImageTier(), QStringLiteral("Varnel-Smart-16.png"), true), tr("About"), false);
    m_pTitleLayout = band.layout;
    m_pCaptionLabel = band.caption;
}

void AboutDlg::ApplyDialogStyle() {
    // The casts give both list elements one type, without which the loop's initializer list could
    // not be deduced.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(MainFrame)}) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, QColor(253, 253, 253));
        palette.setColor(QPalette::Base, QColor(253, 253, 253));
        w->setPalette(palette);
    }
    DialogStyle::GreyBorder(MainFrame, QColor(118, 116, 108));
    QPalette panel = frame->palette();
    panel.setColor(QPalette::Window, QColor(243, 243, 243));
    panel.setColor(QPalette::Base, QColor(243, 243, 243));
    frame->setPalette(panel);

    const QString tier = CurrentImageTier();
    // Without an image tier the buttons drop their style sheets and keep the native look, and the
    // picture and the dotted rules are left as they are.
    if (tier.isEmpty()) {
        CloseButton->setStyleSheet(QString());
        LicenseButton->setStyleSheet(QString());
        return;
    }
    LabelPixmap->setPixmap(QPixmap(DialogStyle::TierPicture(tier, QStringLiteral("img_AboutPixmap.png"))));
    const QPixmap dot(DialogStyle::TierPicture(tier, QStringLiteral("img_Dot.png")));
    line1->setPixmap(dot);
    line2->setPixmap(dot);
    // Normal, hover and pressed states all get the same picture, so the button's face does not
    // change under the mouse.
    auto face = [](const QString& picture) {
        const QString image = QStringLiteral("border-image: url(") + picture + QStringLiteral(");");
        return QStringLiteral("QPushButton{") + image + QStringLiteral("}QPushButton:hover{") + image +
               QStringLiteral("}QPushButton:pressed{") + image + '}';
    };
    CloseButton->setStyleSheet(face(DialogStyle::TierPicture(tier, QStringLiteral("img_MediumButton.png"))));
    LicenseButton->setStyleSheet(face(DialogStyle::TierPicture(tier, QStringLiteral("img_BigButtonActive.png"), true)));
}

void AboutDlg::ShowSystemInfo() {
    const SystemInfoTexts texts = ReadSystemInfo();
    OSLabel->setText(texts.name);
    VersionLabel->setText(texts.version);
    DialogStyle::PlainTextLabel(OSLabel);
    DialogStyle::PlainTextLabel(VersionLabel);
}

void AboutDlg::ShowSupportLink() {
    // The language code is the settings group, so with the code EN the keys read are
    // EN/SupportName and EN/SupportLink.
    const QString group = QLatin1String(kLanguages[static_cast<int>(CurrentUiLanguage())].code);
    const platform::SettingsKey key(gApp.SettingsKeyPath);
    // The format is fixed to rich text because SupportLinkText escapes the name even when it
    // returns no link; shown as plain text, an ampersand would appear as its entity.
    SupportBtn->setTextFormat(Qt::RichText);
    SupportBtn->setText(SupportLinkText(key.ReadText(group + QStringLiteral("/SupportName")),
                                        key.ReadText(group + QStringLiteral("/SupportLink"))));
    // The label opens the address itself, so no slot is connected for a click.
    SupportBtn->setOpenExternalLinks(true);
}

// The path is checked first, so a missing document leads to a message naming the expected file
// instead of an attempt to open it.
void AboutDlg::OpenLicense() {
    const QString path = LicensePath();
    if (!QFileInfo(path).isFile()) {
        QMessageBox::information(this, tr("Varnel Kestrix"), tr("The licence agreement could not be found:\n%1").arg(path));
        return;
    }
    platform::OpenLocalDocument(path);
}

// retranslateUi covers only the form's own texts, so the caption made by BuildTitleBar is set
// separately. The layout is applied again because positions and widths differ by language. The
// event then goes on to QDialog.
void AboutDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        m_pCaptionLabel->setText(tr("About"));
        ApplyLayout();
    }
    QDialog::changeEvent(event);
}
