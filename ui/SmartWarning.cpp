/*
 * Builds the disk temperature warning and keeps its texts and layout in step with the interface
 * language. The constructor creates the widgets and hands them as a bundle of pointers to the
 * TemperatureWarningLook helpers, while the design table here gives their places. Texts, layout
 * and the fitted size of the big word depend on the language, so a language change runs those
 * steps again without repeating ApplyDialogStyle. Both buttons hide the window rather than delete
 * it, so the same object can be shown again.
 */
#include "ui/SmartWarning.h"

#include "app/GlobalApp.h"
#include "platform/SettingsFile.h"
#include "ui/DialogStyle.h"
#include "ui/LayoutRows.h"
#include "ui/TemperatureWarningLook.h"

#include <QEvent>

using namespace layout;

namespace {
// As in the shut-down warning, one-direction rows take their whole design rectangle.
const std::vector<LayoutRow> kLayout = {
    {"", Size, {{AllLangs, {0, 0, 636, 321}}}},
    {"CenterTitleLabel", Size | Position, {{AllLangs, {2, 2, 632, 30}}}},
    {"MainFrame", Size | Position, {{AllLangs, {0, 0, 636, 321}}}},
    {"ImageLbl", Size | Position, {{AllLangs, {8, 90, 100, 100}}}},
    {"MediaNameLbl", Size | Position, {{AllLangs, {117, 44, 511, 40}}}},
    {"OkButton", Size | Position, {{AllLangs, {552, 280, 75, 32}}}},
    {"DontShowButton", Size | Position, {{CN, {8, 280, 150, 32}}, {AllLangs, {8, 280, 201, 32}}}},
    {"WarningBigLbl", Size | Position, {{AllLangs, {117, 170, 510, 91}}}},
    {"WarningLbl", Size | Position,
     {{EN | DU | BR | HI, {117, 100, 130, 61}}, {DE, {117, 100, 150, 61}}, {FR, {117, 100, 234, 61}},
      {IT, {117, 100, 108, 61}}, {ES, {117, 100, 198, 61}}, {JA, {117, 100, 68, 61}}, {CN, {117, 100, 60, 61}},
      {KO, {117, 100, 70, 61}}}},
    {"WarningTxtLbl", Size | Position,
     {{EN | DU | BR | HI, {256, 100, 367, 61}}, {DE, {272, 100, 367, 61}}, {FR, {356, 100, 300, 61}},
      {IT, {230, 100, 367, 61}}, {ES, {320, 100, 300, 61}}, {JA | CN, {190, 100, 367, 50}},
      {KO, {196, 100, 367, 50}}}},
};
}  // namespace

// setupUi must come first, because the parts bundle copies widget pointers that it creates. The
// big word is fitted after the first layout and after the texts, so its label already has its
// place and its wording by then.
SmartWarning::SmartWarning(QWidget* parent) : OffsetDragWindow<QDialog>(parent) {
    setupUi(this);
    const TemperatureWarningLook::Parts parts{this,         MainFrame,     CenterTitleLabel, MediaNameLbl,
                                              WarningLbl,   WarningTxtLbl, WarningBigLbl,    ImageLbl};
    TemperatureWarningLook::Window(parts, tr("Varnel Kestrix"));
    ApplyLayout();
    ApplyDialogStyle();
    TemperatureWarningLook::FitWarningWord(parts);
    ApplyLayout();  // once more, with the fonts and texts set
    connect(OkButton, &QPushButton::clicked, this, &SmartWarning::OnOk);
    connect(DontShowButton, &QPushButton::clicked, this, &SmartWarning::OnDontShowClicked);
    hide();
}

// Some rows differ by language: the English warning word spans x 117 to 247 and the text beside it
// starts at 256, while the French word reaches 351 and its text starts at 356. The text column is
// flowed afterwards, as it takes the y of OkButton from the rows just applied.
void SmartWarning::ApplyLayout() {
    ApplyRows(this, kLayout);
    DialogStyle::FlowTextColumn({WarningTxtLbl, WarningBigLbl}, OkButton->y());
}

void SmartWarning::ApplyDialogStyle() {
    TemperatureWarningLook::Style({this, MainFrame, CenterTitleLabel, MediaNameLbl, WarningLbl, WarningTxtLbl,
                                   WarningBigLbl, ImageLbl});
    SetTexts();
    OkButton->setStyleSheet(TemperatureWarningLook::ButtonStyle(QStringLiteral("width: 75px; height:32px")));
    DontShowButton->setStyleSheet(TemperatureWarningLook::ButtonStyle(QStringLiteral("width: 201px; height:32px")));
}

void SmartWarning::SetTexts() {
    TemperatureWarningLook::Texts({this, MainFrame, CenterTitleLabel, MediaNameLbl, WarningLbl, WarningTxtLbl,
                                   WarningBigLbl, ImageLbl},
                                  tr("SMART Warning"), tr("Warning"),
                                  tr("Hard Disk's temperature exceed the threshold value."),
                                  tr("Your hard disk's temperature has exceeded threshold value. This may damage hard "
                                     "disk. It is advisable to shutdown the system immediately."));
}

void SmartWarning::OnOk() { hide(); }

void SmartWarning::OnDontShowClicked() {
    platform::SettingsKey key(gApp.SettingsKeyPath);
    // Nothing in this class reads the value back, so whoever shows the window has to check it
    // first.
    key.setValue(QStringLiteral("DontShow"), true);
    hide();
}

void SmartWarning::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi can put the form's own strings back into the labels, so SetTexts has to
        // follow it. Fitting comes last because it needs the new word and its new width.
        retranslateUi(this);
        SetTexts();
        ApplyLayout();
        TemperatureWarningLook::FitWarningWord({this, MainFrame, CenterTitleLabel, MediaNameLbl, WarningLbl,
                                                WarningTxtLbl, WarningBigLbl, ImageLbl});
    }
    QDialog::changeEvent(event);
}
