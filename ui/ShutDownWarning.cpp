/*
 * Builds the warning that a disk has reached its shutdown temperature, with one button to dismiss
 * it and one to shut down. TemperatureWarningLook supplies look and texts and gets the dialog's
 * widgets as one bundle; a per-language table supplies the positions. The layout runs again once
 * fonts and texts are set, since the flow of the text lines depends on them. The shutdown itself
 * is a callback that the owner hands over, and the dialog hides rather than being destroyed.
 */
#include "ui/ShutDownWarning.h"

#include "app/GlobalApp.h"
#include "platform/SettingsFile.h"
#include "ui/DialogStyle.h"
#include "ui/LayoutRows.h"
#include "ui/TemperatureWarningLook.h"

#include <QEvent>

using namespace layout;

namespace {
// Rows that the design sizes in one direction only also take the rest of their design
// rectangle, so that the dialog keeps its arrangement at every scale.
const std::vector<LayoutRow> kLayout = {
    {"", Size, {{AllLangs, {0, 0, 680, 321}}}},
    {"CenterTitleLabel", Size | Position, {{AllLangs, {2, 2, 676, 30}}}},
    {"MainFrame", Size | Position, {{AllLangs, {0, 0, 680, 321}}}},
    {"ImageLbl", Size | Position, {{AllLangs, {8, 90, 100, 100}}}},
    {"MediaNameLbl", Size | Position, {{AllLangs, {117, 44, 511, 40}}}},
    {"OkButton", Size | Position, {{AllLangs, {560, 280, 103, 20}}}},
    {"ShutDownButton", Size | Position, {{AllLangs, {440, 280, 103, 20}}}},
    {"WarningBigLbl", Size | Position, {{AllLangs, {117, 170, 510, 91}}}},
    {"WarningLbl", Size | Position,
     {{EN | DU | BR | HI, {117, 105, 130, 61}}, {DE, {117, 105, 145, 61}}, {FR, {117, 105, 235, 61}},
      {IT, {117, 105, 108, 61}}, {ES, {117, 105, 190, 61}}, {JA, {117, 105, 68, 61}}, {CN, {117, 105, 60, 61}},
      {KO, {117, 105, 70, 61}}}},
    {"WarningTxtLbl", Size | Position,
     {{EN | DU | BR | HI, {260, 100, 367, 61}}, {DE, {274, 100, 367, 61}}, {FR, {360, 100, 300, 61}},
      {IT, {230, 100, 367, 61}}, {ES, {320, 100, 300, 61}}, {JA | KO, {196, 100, 367, 61}},
      {CN, {186, 100, 367, 61}}}},
};
}  // namespace

ShutDownWarning::ShutDownWarning(QWidget* parent) : OffsetDragWindow<QDialog>(parent) {
    setupUi(this);
    // The members are filled by position; the braced lists in the other methods repeat this order
    // and have to change along with it.
    const TemperatureWarningLook::Parts parts{this,         MainFrame,     CenterTitleLabel, MediaNameLbl,
                                              WarningLbl,   WarningTxtLbl, WarningBigLbl,    ImageLbl};
    TemperatureWarningLook::Window(parts, tr("Varnel Kestrix"));
    ApplyLayout();
    ApplyDialogStyle();
    TemperatureWarningLook::FitWarningWord(parts);
    ApplyLayout();  // once more, with the fonts and texts set
    connect(OkButton, &QPushButton::clicked, this, &ShutDownWarning::OnOk);
    connect(ShutDownButton, &QPushButton::clicked, this, [this] {
        // The member is read at the click, so an action set after construction still takes effect.
        // The test is needed because calling an empty std::function throws. This handler doesn't
        // hide the dialog.
        if (m_ShutDownAction) m_ShutDownAction();
    });
    hide();
}

void ShutDownWarning::ApplyLayout() {
    ApplyRows(this, kLayout);
    // Runs after the rows because it needs the button's new top as the lower limit, 280 at the
    // design scale.
    DialogStyle::FlowTextColumn({WarningTxtLbl, WarningBigLbl}, OkButton->y());
}

void ShutDownWarning::ApplyDialogStyle() {
    TemperatureWarningLook::Style({this, MainFrame, CenterTitleLabel, MediaNameLbl, WarningLbl, WarningTxtLbl,
                                   WarningBigLbl, ImageLbl});
    // The texts are set here but not laid out, so a caller that restyles the dialog has to call
    // ApplyLayout afterwards.
    SetTexts();
    const QString face = TemperatureWarningLook::ButtonStyle(QString());
    OkButton->setStyleSheet(face);
    ShutDownButton->setStyleSheet(face);
}

void ShutDownWarning::SetTexts() {
    TemperatureWarningLook::Texts({this, MainFrame, CenterTitleLabel, MediaNameLbl, WarningLbl, WarningTxtLbl,
                                   WarningBigLbl, ImageLbl},
                                  tr("Shutdown Warning"), tr("Warning"),
                                  tr("Hard Disk's temperature has reached the shutdown value."),
                                  tr("It is advisable to shutdown the system immediately."));
}

// Replaces any earlier action; an empty function makes the button do nothing again.
void ShutDownWarning::SetShutDownAction(std::function<void()> action) { m_ShutDownAction = std::move(action); }

// Hiding keeps the instance with its texts and its action for the next showing.
void ShutDownWarning::OnOk() { hide(); }

// This class only writes the flag and still appears whenever it is shown, so heeding the flag is
// up to the code that shows it.
void ShutDownWarning::OnDontShowClicked() {
    platform::SettingsKey key(gApp.SettingsKeyPath);
    key.setValue(QStringLiteral("ShutDownDontShow"), true);
    hide();
}

void ShutDownWarning::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts the form's own strings back, so the title and texts are set after it.
        // The rows come next, as the column of the warning word changes with the language, from 60
        // wide in Chinese to 235 in French; the word is fitted once its text and column are in
        // place.
        retranslateUi(this);
        setWindowTitle(tr("Varnel Kestrix"));
        SetTexts();
        ApplyLayout();
        TemperatureWarningLook::FitWarningWord({this, MainFrame, CenterTitleLabel, MediaNameLbl, WarningLbl,
                                                WarningTxtLbl, WarningBigLbl, ImageLbl});
    }
    QDialog::changeEvent(event);
}
