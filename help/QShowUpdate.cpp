/*
 * Sets up the update offer from its form, its layout table and a title band built in code, and
 * appends the offer text that the flags of the last check select. The buttons lead out of it:
 * Update hides it and opens the download dialog, Cancel deletes the local version file and closes.
 * On a language change the texts and the rows that depend on the language are set again.
 */
#include "help/QShowUpdate.h"

#include "help/QDownloadApp.h"
#include "help/TitleBand.h"
#include "help/UpdateFiles.h"
#include "ui/DialogStyle.h"
#include "ui/UiScale.h"

#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QTextCursor>

using namespace layout;

namespace {
LangRect All(int x, int y, int w, int h) { return {AllLangs, {x, y, w, h}}; }

// The three button states share one picture, so the button keeps its face when hovered or pressed.
QString UpdateButtonFace(const QString& tier, const char* picture) {
    const QString url = QStringLiteral("url(:/images/Resources/") + tier + '/' + QLatin1String(picture) + ')';
    return QStringLiteral("QPushButton{border-image: ") + url + QStringLiteral("}QPushButton:hover { border-image: ") + url +
           QStringLiteral("}QPushButton:pressed { border-image: ") + url + QStringLiteral(";}");
}
}  // namespace

// Both UpdateButton entries end at x = 367 (246 + 121 and 276 + 91), so the wider IT button grows
// to the left and the gap of 13 to CancelButton at 380 stays.
const std::vector<LayoutRow> QShowUpdate::LayoutTable = {
    {"", Size, {All(0, 0, 490, 400)}},
    {"frame", Size, {All(0, 0, 490, 400)}},
    {"CentralFrame", Size, {All(0, 0, 490, 357)}},
    {"CancelButton", Geometry | Size, {All(380, 300, 91, 31)}},
    {"UpdateButton", Geometry | Size, {{IT, {246, 300, 121, 31}}, All(276, 300, 91, 31)}},
    {"label", Geometry | Size, {All(150, 10, 321, 54)}},
    {"label_2", Geometry | Size, {All(0, 0, 490, 355)}},
    {"textEdit", Geometry | Size, {All(150, 70, 322, 181)}},
};

QShowUpdate::QShowUpdate(QWidget* parent) : StripDragWindow<QDialog>(parent) {
    setupUi(this);
    ApplyLayout();
    const QString tier = CurrentImageTier();
    PrepareUpdateWindow(this, label_2, frame);
    connect(UpdateButton, &QPushButton::clicked, this, &QShowUpdate::DownloadApp);
    connect(CancelButton, &QPushButton::clicked, this, &QShowUpdate::CancelDownload);
    SetOfferText();

    const TitleBand band = BuildTitleBand(this, QStringLiteral(":/images/Varnel-Smart-16.png"), tr("Update"), true);
    m_pCaptionLabel = band.caption;
    if (!tier.isEmpty()) {
        UpdateButton->setStyleSheet(UpdateButtonFace(tier, "img_MediumButtonActive.png"));
        CancelButton->setStyleSheet(UpdateButtonFace(tier, "img_MediumButton.png"));
    }
    StackTitleOverCentralFrame(frame, CentralFrame, band.layout);
    SetProductLabel();
}

void QShowUpdate::ApplyLayout() { ApplyRows(this, LayoutTable); }

void QShowUpdate::SetProductLabel() {
    label->setText(QStringLiteral("Varnel Kestrix"));
    QFont font(QStringLiteral("Segoe UI"), 10);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(DialogStyle::BlackLabel);
}

void QShowUpdate::SetOfferText() {
    QString text;
    // A minor hit wins when both flags are set; with neither, the text stays empty and nothing is
    // inserted.
    if (MinorUpdateFound)
        text = tr("A new minor update ") + OfferedUpdateVersion + tr(" is available. Click Update to proceed further.") + '\n';
    else if (MajorUpdateFound)
        text = tr("A new major release ") + OfferedMajorVersion + tr(" is available. Click Update to proceed further.") + '\n';
    // insertPlainText writes at the cursor, so it is moved to the end first to keep text already
    // there.
    textEdit->moveCursor(QTextCursor::End);
    textEdit->insertPlainText(text);
}

void QShowUpdate::DownloadApp() {
    // The place is read before hiding so that the download dialog can be centred on it.
    const QRect rect = geometry();
    hide();
    auto* download = new QDownloadApp(this);
    CenterOnRect(download, rect);
    download->show();
}

void QShowUpdate::CancelDownload() {
    QFile::remove(UpdateVersionFilePath);
    close();
}

void QShowUpdate::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi knows just the form's widgets; the caption was created in code and needs
        // its text set here.
        retranslateUi(this);
        m_pCaptionLabel->setText(tr("Update"));
        ApplyLayout();
        SetProductLabel();
    }
    QDialog::changeEvent(event);
}
