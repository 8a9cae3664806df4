/*
 * Builds the four warning dialogs the tray controller shows, and handles their buttons and
 * dragging. Each constructor calls setupUi and then a shared Build, which sets colours, fonts,
 * texts and pictures and places the widgets by a table of rows per language. The two temperature
 * warnings use the free Build directly; the health and performance warnings go through
 * CloneWarning, which adds the clone and recovery buttons. The buttons hide a dialog rather than
 * destroy it, so the controller can show it again. The controller also connects the two shut-down
 * buttons.
 */
#include "tray/TrayWarnings.h"

#include "app/GlobalApp.h"
#include "platform/SettingsFile.h"
#include "tray/Launchers.h"
#include "tray/TrayStart.h"
#include "ui/LayoutRows.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPixmap>

using namespace layout;

namespace tray {

// Set by the OK button of SmartWarning and read by the controller before it shows that dialog; it
// is not stored, so it ends with the process.
bool TemperatureWarningMute = false;
// Shared by all the dialogs: set by a left press, cleared by the release of any button.
bool DragArmed = false;

// Keeps the distance from the window's corner to the pointer: a press at (150, 110) on a window at
// (100, 100) stores (50, 10), and a move to (170, 130) then puts the window at (120, 120).
void DraggedDialog::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    DragArmed = true;
    m_DragOffset = event->globalPos() - frameGeometry().topLeft();
}

void DraggedDialog::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !DragArmed) m_DragOffset = event->pos();
    DragArmed = false;
}

void DraggedDialog::mouseMoveEvent(QMouseEvent* event) {
    // Dragging works from the top 27 pixel rows alone, counted 0 to 26 and not scaled; a press
    // lower down is armed but moves nothing.
    if (!DragArmed || !(event->buttons() & Qt::LeftButton) || m_DragOffset.y() > 26) return;
    move(event->globalPos() - m_DragOffset);
    event->accept();
}

namespace {

// Each rule opens its brace in the selector text and closes it through `size`. The disabled and
// pressed rules follow the hover rule because the later of two matching rules wins, so a button
// pressed under the pointer shows its face again.
QString Sheet(const QString& set, const char* face, const char* hover) {
    if (set.isEmpty()) return QString();
    const QString size = QStringLiteral(";width: 75px; height:32px}");
    auto url = [&set](const char* name) {
        return QStringLiteral("border-image: url(:/images/%1/%2.png)").arg(set, QLatin1String(name));
    };
    return QStringLiteral("QPushButton{") + url(face) + size + QStringLiteral("QPushButton:hover { ") + url(hover) +
           size + QStringLiteral("QPushButton:disabled { ") + url(face) + size + QStringLiteral("QPushButton:pressed { ") +
           url(face) + size;
}

// The per-language geometry of the health and performance warnings; `recoverJa` is Japanese
// Recover Data's width, the one cell in which they differ.
std::vector<LayoutRow> CloneWarningRows(int recoverJa) {
    // Cells are x, y, width and height, and those for particular languages stand before the
    // AllLangs fallback. The three buttons share one line, so widening one needs a look at its
    // neighbours: in German, Recover Data ends at 230 + 165 = 395, Clone Disk runs from 400 to 524
    // and OK starts at 530.
    return {
        {"", Size, {{AllLangs, {0, 0, 636, 321}}}},
        {"CenterTitleLabel", Size, {{CN | KO, {0, 0, 632, 30}}, {AllLangs, {0, 0, 632, 32}}}},
        {"MainFrame", Size, {{AllLangs, {0, 0, 636, 321}}}},
        {"ImageLbl", Size | Position, {{AllLangs, {30, 60, 100, 100}}}},
        {"MediaNameLabel", Size | Position, {{AllLangs, {155, 102, 470, 30}}}},
        {"OkButton", Size | Position,
         {{DE, {530, 260, 93, 32}}, {FR | DU | BR, {544, 260, 84, 32}}, {JA, {512, 260, 100, 32}},
          {HI, {515, 260, 113, 32}}, {AllLangs, {510, 260, 100, 32}}}},
        {"CloneButton", Size | Position,
         {{DE, {400, 260, 124, 32}}, {FR | DU | BR, {421, 260, 120, 32}}, {ES, {402, 260, 100, 32}},
          {JA, {360, 260, 143, 32}}, {HI, {370, 260, 137, 32}}, {AllLangs, {400, 260, 100, 32}}}},
        {"RecoverData", Size | Position,
         {{DE, {230, 260, 165, 32}}, {FR | DU | BR, {248, 260, 169, 32}}, {ES, {277, 260, 118, 32}},
          {JA, {240, 260, recoverJa, 32}}, {HI, {200, 260, 162, 32}}, {AllLangs, {280, 260, 110, 32}}}},
        {"DontShowLabel", Size | Position,
         {{FR | DU | BR | HI, {36, 266, 205, 24}}, {IT, {50, 266, 205, 24}}, {ES, {50, 266, 208, 24}},
          {CN, {50, 266, 200, 22}}, {AllLangs, {50, 266, 200, 24}}}},
        {"CheckBox", Size | Position, {{FR | DU | BR | HI, {18, 267, 20, 23}}, {AllLangs, {30, 267, 20, 23}}}},
        {"WarningLbl", Size | Position,
         {{DE, {155, 53, 180, 50}}, {FR | DU | BR | HI, {155, 53, 220, 50}}, {IT, {155, 53, 200, 50}},
          {AllLangs, {155, 53, 135, 50}}}},
        {"WarningTxtLbl", Size | Position,
         {{DE, {155, 131, 465, 64}}, {FR | IT | DU | BR | HI, {155, 131, 456, 68}}, {AllLangs, {155, 131, 456, 64}}}},
        {"RecoverDataTxtLbl", Size | Position, {{DU | BR, {155, 195, 456, 45}}, {AllLangs, {155, 195, 456, 42}}}},
    };
}

// The rows the two temperature warnings share; each adds its own below.
std::vector<LayoutRow> TemperatureWarningRows(unsigned narrowTitle) {
    // `narrowTitle` is a mask of the languages whose title band is 30 high instead of 32. The OK
    // button and the warning text are placed differently in the two dialogs, so the callers append
    // those rows.
    return {
        {"", Size, {{AllLangs, {0, 0, 636, 321}}}},
        {"CenterTitleLabel", Size, {{narrowTitle, {0, 0, 632, 30}}, {AllLangs, {0, 0, 632, 32}}}},
        {"MainFrame", Size, {{AllLangs, {0, 0, 636, 321}}}},
        {"ImageLbl", Size | Position, {{AllLangs, {30, 60, 100, 100}}}},
        {"MediaNameLabel", Size | Position, {{AllLangs, {155, 102, 457, 30}}}},
        {"ShutDownButton", Size | Position,
         {{DE, {385, 260, 112, 32}}, {BR, {396, 260, 105, 32}}, {HI, {398, 260, 100, 32}},
          {AllLangs, {400, 260, 100, 32}}}},
        {"WarningLbl", Size | Position,
         {{DE, {155, 53, 180, 50}}, {FR | DU | BR | HI, {155, 53, 220, 50}}, {IT, {155, 53, 200, 50}},
          {AllLangs, {155, 53, 135, 50}}}},
    };
}

std::vector<LayoutRow> SmartWarningRows() {
    std::vector<LayoutRow> rows = TemperatureWarningRows(CN | KO);
    rows.push_back({"OkButton", Size | Position, {{HI, {508, 260, 114, 32}}, {AllLangs, {510, 260, 100, 32}}}});
    rows.push_back({"DontShowLabel", Size | Position,
                    {{FR | IT | DU | BR | HI, {50, 266, 205, 24}}, {ES, {50, 266, 208, 24}}, {CN, {50, 266, 200, 22}},
                     {AllLangs, {50, 266, 200, 24}}}});
    rows.push_back({"CheckBox", Size | Position, {{AllLangs, {30, 267, 20, 23}}}});
    rows.push_back({"WarningTxtLbl", Size | Position,
                    {{ES | JA | CN | KO, {155, 131, 457, 64}}, {AllLangs, {155, 131, 457, 68}}}});
    return rows;
}

std::vector<LayoutRow> ShutDownWarningRows() {
    // This dialog gets no rows for a check box or its label, and German joins the languages with
    // the lower title band.
    std::vector<LayoutRow> rows = TemperatureWarningRows(DE | CN | KO);
    rows.push_back({"OkButton", Size | Position, {{HI, {512, 260, 113, 32}}, {AllLangs, {510, 260, 100, 32}}}});
    rows.push_back({"WarningTxtLbl", Size | Position,
                    {{FR | DU | BR | HI, {155, 131, 457, 65}}, {IT, {155, 131, 457, 68}}, {AllLangs, {155, 131, 457, 64}}}});
    return rows;
}

// What every warning has.
struct Parts {
    QDialog* dialog;
    QLabel* title;
    QLabel* warning;
    QLabel* mediaName;
    QLabel* text;
    QLabel* image;
    QPushButton* ok;
};

void SetLabelFont(QLabel* label, const char* family, int points) {
    // A lookup by name may give null, and such a label is skipped here. Build uses the title,
    // warning, text and OK pointers unchecked, so those have to exist.
    if (!label) return;
    label->setFont(QFont(QLatin1String(family), points));
    label->setStyleSheet(QStringLiteral("QLabel {color : #000000;}"));
}

// Steps 3 to 7 of a warning's construction; returns the image set used.
QString Build(const Parts& p, const std::vector<LayoutRow>& rows, const QString& title, const QString& text) {
    // Without the system frame there is no title bar: the title label stands in for it, and
    // DraggedDialog moves the window.
    p.dialog->setWindowFlags(Qt::FramelessWindowHint);
    p.dialog->setWindowTitle(QCoreApplication::translate("tray::Warnings", "Varnel Kestrix"));
    QPalette palette = p.dialog->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white));
    p.dialog->setAutoFillBackground(true);
    p.dialog->setPalette(palette);

    // Taken once at construction, so a later change of the display's DPI does not resize a dialog
    // already built.
    const float factor = TrayDisplayFactor();
    gApp.UiScale = factor;  // the layout tables scale by the process's display scale
    ApplyRows(p.dialog, rows);

    p.title->setFont(QFont(QStringLiteral("Segoe UI SemiBold"), 10));
    QPalette band = p.title->palette();
    band.setColor(QPalette::Window, QColor(237, 240, 243));
    band.setColor(QPalette::WindowText, Qt::black);
    // A label does not fill its background by itself, so the band's colour would not show without
    // this.
    p.title->setAutoFillBackground(true);
    p.title->setPalette(band);
    p.title->setText(title);
    SetLabelFont(p.warning, "Segoe UI SemiBold", 24);
    p.warning->setText(QCoreApplication::translate("tray::Warnings", "Warning"));
    SetLabelFont(p.mediaName, "Segoe UI", 10);
    SetLabelFont(p.text, "Segoe UI", 10);
    p.text->setText(text);
    p.ok->setFont(QFont(QStringLiteral("Segoe UI"), 10));
    p.ok->setStyleSheet(MediumButtonSheet(TrayImageSet(factor)));

    const QString set = TrayImageSet(factor);
    if (!set.isEmpty()) p.image->setPixmap(QPixmap(QStringLiteral(":/images/%1/img_warning.png").arg(set)));
    return set;
}

void Highlight(QPushButton* button, const QString& set) {
    button->setFont(QFont(QStringLiteral("Segoe UI"), 10));
    button->setStyleSheet(BigButtonSheet(set));
}

void Plain(QPushButton* button, const QString& set) {
    button->setFont(QFont(QStringLiteral("Segoe UI"), 10));
    button->setStyleSheet(MediumButtonSheet(set));
}

// Looked up at each call, so the translators have to be installed before a dialog is built.
QString DontShowText() { return QCoreApplication::translate("tray::Warnings", "Don't show this again"); }

}  // namespace

QString MediumButtonSheet(const QString& set) { return Sheet(set, "img_MediumButton", "img_MediumButton"); }

QString BigButtonSheet(const QString& set) {
    return Sheet(set, "img_BigButton", "img_BigButtonActive") + QStringLiteral("QPushButton {color : #ffffff;}");
}

SmartWarning::SmartWarning() : DraggedDialog(nullptr) {
    setupUi(this);
    const QString set = Build({this, CenterTitleLabel, WarningLbl, MediaNameLabel, WarningTxtLbl, ImageLbl, OkButton},
                              SmartWarningRows(), tr("SMART Warning"),
                              tr("Your hard disk's temperature has exceeded threshold value. This may damage hard "
                                 "disk. It is advisable to shut down the system immediately."));
    SetLabelFont(DontShowLabel, "Segoe UI", 10);
    DontShowLabel->setText(DontShowText());
    Highlight(ShutDownButton, set);
    connect(OkButton, &QPushButton::clicked, this, &SmartWarning::OnOk);
}

void SmartWarning::OnOk() {
    // The box counts both ways: OK with an empty box also clears the mute.
    TemperatureWarningMute = CheckBox->isChecked();
    hide();
}

ShutDownWarning::ShutDownWarning() : DraggedDialog(nullptr) {
    setupUi(this);
    const QString set =
        Build({this, CenterTitleLabel, WarningLbl, MediaNameLabel, WarningTxtLbl, ImageLbl, OkButton},
              ShutDownWarningRows(), tr("Shut Down Warning"),
              tr("Hard Disk's temperature has reached the shut down value. It is advisable to shut down the system "
                 "immediately."));
    Highlight(ShutDownButton, set);
    connect(OkButton, &QPushButton::clicked, this, &ShutDownWarning::OnOk);
}

// Keeps no mark, so the dialog is back at the next tick while the temperature stays at the limit,
// unless a setting holds it back.
void ShutDownWarning::OnOk() { hide(); }

// Finds the widgets by object name, since it is the derived classes that call setupUi. They must
// have done so before, or the lookups give null and the first use fails.
void CloneWarning::Build(int recoverJapaneseWidth, const QString& title, const QString& text) {
    auto label = [this](const char* name) { return findChild<QLabel*>(QLatin1String(name)); };
    auto button = [this](const char* name) { return findChild<QPushButton*>(QLatin1String(name)); };
    QPushButton* clone = button("CloneButton");
    QPushButton* recover = button("RecoverData");
    // The qualified name is needed: inside the class, the member Build hides the free function.
    const QString set = tray::Build({this, label("CenterTitleLabel"), label("WarningLbl"), label("MediaNameLabel"),
                                     label("WarningTxtLbl"), label("ImageLbl"), button("OkButton")},
                                    CloneWarningRows(recoverJapaneseWidth), title, text);
    SetLabelFont(label("DontShowLabel"), "Segoe UI", 10);
    label("DontShowLabel")->setText(DontShowText());
    SetLabelFont(label("RecoverDataTxtLbl"), "Segoe UI", 10);
    label("RecoverDataTxtLbl")->setText(QCoreApplication::translate(
        "tray::Warnings", "To recover data from the failing drive, click the 'Recover Data' button."));
    clone->setText(QCoreApplication::translate("tray::Warnings", "Clone Disk"));
    recover->setText(QCoreApplication::translate("tray::Warnings", "Recover Data"));
    Plain(clone, set);
    Highlight(recover, set);
    connect(button("OkButton"), &QPushButton::clicked, this, &CloneWarning::OnOk);
    connect(clone, &QPushButton::clicked, this, &CloneWarning::OnLaunchKestrixApplication);
    connect(recover, &QPushButton::clicked, this, &CloneWarning::OnLaunchMorrowApplication);
}

void CloneWarning::OnOk() {
    // A ticked box is stored under this warning's own mark, "HealthDontShow" or
    // "PerformanceDontShow"; an empty box leaves the stored value alone. RecordTrayStart clears
    // both at the next start.
    if (findChild<QCheckBox*>(QStringLiteral("CheckBox"))->isChecked()) {
        platform::SettingsKey key(gApp.SettingsKeyPath);
        key.setValue(QLatin1String(m_Mark), true);
    }
    hide();
}

void CloneWarning::OnLaunchKestrixApplication() {
    hide();
    // Changes the member itself, so the model has to be set again before the next show.
    m_DiskModel.remove(QLatin1Char(' '));
    LaunchMainProgramForClone(m_DiskModel);
}

// Unlike the clone, the recovery program is not told which disk is meant.
void CloneWarning::OnLaunchMorrowApplication() {
    hide();
    LaunchRecoveryProgram();
}

HealthWarning::HealthWarning() : CloneWarning("HealthDontShow") {
    setupUi(this);
    // Called here and not in the base constructor, which runs before setupUi has made the widgets.
    // In Japanese, Recover Data ends at 240 + 112 = 352, which leaves 8 before Clone Disk at 360.
    Build(112, tr("Health Warning"),
          tr("Hard disk health is declining and may lead to permanent damage to the disk. To avoid any data loss, it "
             "is advisable to clone the disk."));
}

PerformanceWarning::PerformanceWarning() : CloneWarning("PerformanceDontShow") {
    setupUi(this);
    Build(110, tr("Performance Warning"),
          tr("Hard disk performance is declining and may lead to permanent damage to the disk. To avoid data loss, it "
             "is advisable to clone the disk."));
}

}  // namespace tray
