/*
 * Builds the settings page and keeps its texts, geometry and enabled states in step with the
 * language, the unit and the switches. The constructor creates the form's widgets, places them
 * from one layout table, then styles, fills and connects them. A language picked in the band's
 * menu goes through ChangeLanguage; the LanguageChange event that Qt sends for a new translator
 * reaches changeEvent, which renews texts and geometry. A change in the unit box passes both
 * threshold values through SwitchUnit and writes the results back. gApp supplies the scale, the
 * menu's switches and the update flag.
 */
#include "app/Settings.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>

#include <utility>

#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "app/Thresholds.h"
#include "help/HelpPages.h"
#include "help/QCheckUpdate.h"
#include "platform/Paths.h"
#include "ui/DialogStyle.h"
#include "ui/Languages.h"
#include "ui/LayoutRows.h"
#include "ui/UiScale.h"

using namespace layout;

namespace {

// The entry for the remaining languages; in each row below it stands last, after the rectangles
// for particular languages.
LangRect All(int x, int y, int w, int h) { return {AllLangs, {x, y, w, h}}; }

// The unit box and the threshold boxes stand 5 unscaled pixels right of their table x.
const char* const kShiftedRight[] = {"degreeComboBox", "WarningSpinBox", "ShutDownSpinBox"};

// Rectangles are x, y, width, height in unscaled pixels. A row splits by language where a text
// needs more room: WarningTemp is 295 wide in French and Spanish, 201 otherwise. The row with the
// empty name has a size and no position, and its 350 by 330 must stay equal to the frame's.
const std::vector<LayoutRow> kLayout = {
    {"degreeComboBox", Size | Position, {All(195, 170, 37, 22)}},
    {"HeaderLabel", Size | Position, {All(1, 1, 348, 29)}},
    {"GeneraLabel", Size | Position,
     {{DE, {20, 78, 281, 24}}, {DU | BR, {20, 78, 281, 23}}, All(20, 78, 281, 21)}},
    {"TempLabel", Size | Position, {All(20, 138, 281, 21)}},
    {"logSizeLbl_2", Size | Position,
     {{EN | CN | KO, {30, 170, 145, 20}}, {FR, {30, 170, 153, 20}}, All(30, 170, 141, 20)}},
    {"logSizeLbl_3", Size | Position,
     {{EN | CN | KO, {30, 220, 145, 20}}, {FR | ES, {30, 220, 153, 20}}, All(30, 220, 141, 20)}},
    {"logSizeLbl_4", Size | Position,
     {{EN | CN | KO, {30, 245, 145, 20}}, {FR | ES, {30, 245, 153, 20}}, {IT, {30, 245, 150, 20}},
      All(30, 245, 141, 20)}},
    {"TrayChkBox", Size | Position,
     {{EN | DE | ES | CN | KO, {30, 105, 201, 20}}, {IT, {30, 105, 280, 20}}, All(30, 105, 250, 20)}},
    {"WarningTemp", Size | Position, {{FR | ES, {30, 195, 295, 20}}, All(30, 195, 201, 20)}},
    {"CloseButton", Size | Position, {All(305, 1, 45, 29)}},
    {"OkButton", Size | Position, {All(280, 293, 51, 23)}},
    {"line", Size | Position, {All(10, 280, 330, 3)}},
    {"WarningSpinBox", Size | Position, {All(195, 220, 45, 22)}},
    {"ShutDownSpinBox", Size | Position, {All(195, 245, 45, 22)}},
    {"label", Size | Position, {{EN | CN | KO, {30, 300, 171, 16}}, All(30, 300, 200, 16)}},
    {"", Size, {All(0, 0, 350, 330)}},
    {"frame", Size | Position, {All(0, 0, 350, 330)}},
};

// Changes one role in a copy of the widget's own palette, so its other colours survive.
void SetTextColour(QWidget* w, const QColor& colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    w->setPalette(pal);
}

// The band's four buttons in their order: tooltip, and the picture of each state of the face
// (the first is the normal state, the second the hover state), then any further rule.
struct BandButton {
    // A pointer to member lets this static table name a button before any page exists:
    // CreateButtonBand stores the new button through it, and RetranslatePage reads it back.
    QPushButton* Settings::*member;
    // Untranslated source text; the NOOP macro only marks it for the translators under the context
    // "Settings", and RetranslatePage looks it up with tr.
    const char* tooltip;
    // Position decides the first two entries, whose first string is not read; from the third on,
    // that string becomes the pseudo-state. In a Qt style sheet the later of two equally specific
    // rules wins, so "pressed" has to follow "hover" to show while the mouse is over the button.
    std::vector<std::pair<const char*, const char*>> states;
    const char* tail;
};
// The order here is the order of the buttons in the band.
const BandButton kBandButtons[] = {
    {&Settings::m_pSettingsButton, QT_TRANSLATE_NOOP("Settings", "Settings"),
     {{"", "img_SettingSelected.png"}, {"hover", "img_SettingSelected.png"}, {"pressed", "img_SettingSelected.png"},
      {"checked", "img_SettingSelected.png"}},
     ""},
    {&Settings::m_pUpdateButton, QT_TRANSLATE_NOOP("Settings", "Check for Updates"),
     {{"", "img_Update.png"}, {"hover", "img_Update.png"}, {"pressed", "img_UpdateSelected.png"},
      {"checked", "img_UpdateSelected.png"}},
     ""},
    {&Settings::m_pLanguageButton, QT_TRANSLATE_NOOP("Settings", "Languages"),
     {{"", "img_Language.png"}, {"hover", "img_Language.png"}, {"pressed", "img_LanguageSelected.png"},
      {"disabled", "img_LanguageDisable.png"}},
     "QPushButton::menu-indicator{image:none;}"},
    {&Settings::m_pHelpButton, QT_TRANSLATE_NOOP("Settings", "View Varnel Kestrix help document"),
     {{"", "img_Help.png"}, {"hover", "img_Help.png"}, {"pressed", "img_HelpSelected.png"}}, ""},
};

// A band button's face in `tier`; none outside the tiers.
QString BandButtonSheet(const BandButton& b, const QString& tier) {
    // The tier is a folder in the picture's path, so without one no url can be formed and the
    // button keeps its default face.
    if (tier.isEmpty()) return QString();
    QString sheet;
    for (size_t i = 0; i < b.states.size(); ++i) {
        const QString url = QStringLiteral("url(:/images/Preferences/") + tier + QLatin1Char('/') +
                            QLatin1String(b.states[i].second) + QLatin1Char(')');
        // For tier T the update button's third entry gives "QPushButton:pressed { border-image:
        // url(:/images/Preferences/T/img_UpdateSelected.png);}".
        if (i == 0) sheet += QStringLiteral("QPushButton{border-image: ") + url + QLatin1Char('}');
        else if (i == 1) sheet += QStringLiteral("QPushButton:hover { border-image: ") + url + QLatin1Char('}');
        else sheet += QStringLiteral("QPushButton:") + QLatin1String(b.states[i].first) +
                      QStringLiteral(" { border-image: ") + url + QStringLiteral(";}");
    }
    // Only the language button has a tail: it removes the arrow Qt draws on a button with a menu.
    return sheet + QLatin1String(b.tail);
}

// The tier serves only the arrow's picture and must not be empty, which StyleControls checks
// before calling. The colour goes into the sheet as it stands, so it must be valid style sheet
// text such as "#474747".
QString UnitBoxSheet(const QString& tier, const char* textColour) {
    return QStringLiteral("QComboBox {color: ") + QLatin1String(textColour) +
           QStringLiteral(";border-radius: 0px;;background: white;}"
                          "QComboBox::drop-down {subcontrol-origin: padding;subcontrol-position: top right;width: 15px;"
                          "border-left-width: 1px;border-left-color: #E0DFE1;border-left-style: solid;"
                          "border-top-right-radius: 0px;border-bottom-right-radius: 0px;background: #FFFFFF;}"
                          "QComboBox::down-arrow {image: url(:/images/Resources/") +
           tier +
           QStringLiteral("/img_DownArrow.png);}"
                          "QComboBox QAbstractItemView { background: white; selection-background-color: #616161; }"
                          "QComboBox { border: 1px solid gray; } ");
}

// Needs no picture and hence no tier; the callers differ only in the text colour.
QString ThresholdBoxSheet(const char* textColour) {
    return QStringLiteral("QSpinBox {color: ") + QLatin1String(textColour) +
           QStringLiteral(";border-radius: 0px;;background: white;selection-background-color: #616161;}"
                          "QSpinBox::drop-down {subcontrol-origin: padding;subcontrol-position: top right;width: 15px;"
                          "border-left-width: 1px;border-left-color: #E0DFE1;border-left-style: solid;"
                          "border-top-right-radius: 0px;border-bottom-right-radius: 0px;background: #FFFFFF;}"
                          "QSpinBox::down-button{width:18;}QSpinBox::up-button{width:18;}"
                          "QSpinBox QAbstractItemView { background: white; }QSpinBox { border: 1px solid gray; } ");
}

}  // namespace

Settings::Settings(QWidget* parent) : OffsetDragWindow<QWidget>(parent) {
    // Must come first: every later step uses the widgets created here.
    setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    DialogStyle::WhiteWindow(this);
    ApplyLayout();
    // The casts give the list one element type. Hidden widgets still exist, and SetupSettingsPage
    // goes on to fill, style and connect several of them, so they cannot simply be dropped from
    // the form.
    for (QWidget* unused : {static_cast<QWidget*>(StartupChkBox), static_cast<QWidget*>(LogChkBox),
                            static_cast<QWidget*>(LanguageComBooBox), static_cast<QWidget*>(GeneraLabel_2),
                            static_cast<QWidget*>(BrowsButton_2), static_cast<QWidget*>(PathlineEdit),
                            static_cast<QWidget*>(SizeLimitChkBox), static_cast<QWidget*>(logSizeLbl),
                            static_cast<QWidget*>(LogLImitSpinBox), static_cast<QWidget*>(degreeComboBox_2),
                            static_cast<QWidget*>(degreeComboBox_3), static_cast<QWidget*>(label)})
        unused->hide();
    SetupSettingsPage();
}

// The order matters in two places: the band is created before the texts are set, and the unit box
// is filled before its signal is connected.
void Settings::SetupSettingsPage() {
    CloseButton->hide();

    QPalette title = HeaderLabel->palette();
    title.setColor(QPalette::WindowText, Qt::black);
    // Takes the application's window colour, so the title band does not depend on the page's own
    // background.
    title.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    HeaderLabel->setPalette(title);
    // A plain label does not paint its Window colour by itself; without this the palette entry
    // above would not show.
    HeaderLabel->setAutoFillBackground(true);
    HeaderLabel->setAlignment(Qt::AlignCenter);
    HeaderLabel->setFont(QFont(QStringLiteral("Segoe UI SemiBold"), 10));

    // Has to precede RetranslatePage, which sets tooltips through the four button pointers; they
    // are null until this call.
    CreateButtonBand();

    for (QLabel* heading : {GeneraLabel, GeneraLabel_2, TempLabel}) {
        SetTextColour(heading, Qt::black);
        heading->setFont(QFont(QStringLiteral("Segoe UI"), 12));
    }
    for (QLabel* grey : {label, logSizeLbl}) SetTextColour(grey, QColor(110, 119, 139));

    PathlineEdit->setStyleSheet(QStringLiteral(
        "color: #64778b;background-color: white;selection-color: gray;selection-background-color: solid gray;"));
    // Only a starting text; OnSelectLogPath replaces it when a file is chosen.
    PathlineEdit->setText(platform::DefaultLogPath());

    const QFont small(QStringLiteral("Segoe UI"), 8);
    for (QWidget* w : std::initializer_list<QWidget*>{TrayChkBox, logSizeLbl_2, WarningTemp, logSizeLbl_3, logSizeLbl_4, OkButton})
        w->setFont(small);
    for (QWidget* w : std::initializer_list<QWidget*>{StartupChkBox, TrayChkBox, logSizeLbl_2, logSizeLbl_3, logSizeLbl_4,
                                                      LogChkBox, SizeLimitChkBox, WarningTemp})
        SetTextColour(w, QColor(47, 47, 47));
    RetranslatePage(false);

    StyleControls();

    LogLImitSpinBox->setMinimum(10);
    LogLImitSpinBox->setValue(100);

    // The Celsius defaults whatever unit is stored: showing the page loads the stored values.
    const ThresholdPair celsius = ThresholdDefaults(UnitCelsius, BootDiskIsHdd);
    WarningSpinBox->setValue(celsius.warning);
    ShutDownSpinBox->setValue(celsius.shutDown);

    const QString degree(QChar(0x00B0));
    // The item order is part of the logic: ChangeWarningTemperature passes the box's index to
    // SwitchUnit, which compares it with UnitCelsius and UnitFahrenheit. The first item added to
    // an empty box also moves its index from -1 to 0, which would emit the signal connected at the
    // end.
    for (QComboBox* unit : {degreeComboBox, degreeComboBox_2, degreeComboBox_3}) {
        unit->addItem(degree + QLatin1Char('C'));
        unit->addItem(degree + QLatin1Char('F'));
    }
    // The boxes start exactly on their lower limits, 50 and 60 with a hard disk as boot disk, 65
    // and 75 otherwise, so raising the minimums here moves no value.
    WarningSpinBox->setMinimum(celsius.warning);
    ShutDownSpinBox->setMinimum(celsius.shutDown);
    for (QWidget* w : std::initializer_list<QWidget*>{WarningSpinBox, ShutDownSpinBox, degreeComboBox}) w->setFont(small);

    for (const char* language : {"English", "German", "French", "Italian", "Spanish", "Dutch", "Portuguese Brazil",
                                 "Hindi", "Chinese"})
        LanguageComBooBox->addItem(QLatin1String(language));

    DialogStyle::GreyBorder(frame);

    connect(BrowsButton_2, &QPushButton::clicked, this, &Settings::OnSelectLogPath);
    connect(CloseButton, &QPushButton::clicked, this, &Settings::CloseWindow);
    // stateChanged fires on a change only, so connecting these slots does not itself set the
    // enabled state of the dependent boxes.
    connect(LogChkBox, &QCheckBox::stateChanged, this, &Settings::OnLogEventStateChanged);
    connect(SizeLimitChkBox, &QCheckBox::stateChanged, this, &Settings::SizeLimittStateChanged);
    connect(WarningTemp, &QCheckBox::stateChanged, this, &Settings::WarningTempStateChanged);
    connect(m_pUpdateButton, &QPushButton::clicked, this, &Settings::OnCheckUpdate);
    connect(m_pHelpButton, &QPushButton::clicked, this, &Settings::OnOpenSettingsHelp);
    // Last: filling the unit box above switches no units.
    connect(degreeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Settings::ChangeWarningTemperature);
}

void Settings::CreateButtonBand() {
    const QString tier = CurrentImageTier();
    QPalette band = ButtonLabel->palette();
    band.setColor(QPalette::Window, QColor(245, 245, 245));
    ButtonLabel->setPalette(band);
    ButtonLabel->setAutoFillBackground(true);
    ButtonLabel->setFixedSize(Scaled(348), Scaled(40));
    ButtonLabel->move(Scaled(1), Scaled(29));

    // Giving the label as parent installs the layout on it, and the label owns the buttons created
    // below.
    auto* row = new QHBoxLayout(ButtonLabel);
    for (const BandButton& b : kBandButtons) {
        QPushButton* button = new QPushButton(ButtonLabel);
        // Fills the page's own pointer for this button, such as m_pUpdateButton for the second
        // row.
        this->*b.member = button;
        button->setFixedSize(Scaled(24), Scaled(24));
        button->setStyleSheet(BandButtonSheet(b, tier));
        row->addWidget(button);
    }
    m_pLanguageButton->setObjectName(QStringLiteral("LanguageButton"));
    // Must follow the loop, since it attaches the menu to m_pLanguageButton or hides that button.
    CreateLanguageMenu();
    // The empty label takes the spare width and keeps the fixed-size buttons together at the left.
    // At scale 1 with four buttons shown, 96 for buttons, 40 for gaps and 27 for side margins
    // leave it 185 of the 348 pixels.
    row->addWidget(new QLabel(ButtonLabel));
    row->setSpacing(Scaled(10));
    row->setContentsMargins(Scaled(22), Scaled(3), Scaled(5), Scaled(2));
}

// The three picture buttons use files outside the tier folders, so they are styled before the tier
// is looked at.
void Settings::StyleControls() {
    OkButton->setStyleSheet(QStringLiteral("QPushButton{border-image: url(:/images/img_ButtonNormal.png)}"
                                           "QPushButton:hover { border-image: url(:/images/img_ButtonHover.png)}"
                                           "QPushButton:disabled { border-image: url(:/images/img_ButtonNormal.png)}"
                                           "QPushButton:pressed { border-image: url(:/images/img_ButtonNormal.png)}") +
                            DialogStyle::WhiteCaption);
    CloseButton->setStyleSheet(QStringLiteral("QPushButton{border-image: url(:/images/img_CloseDis.png)}"
                                              "QPushButton:hover { border-image: url(:/images/img_ClosePress.png)}"
                                              "QPushButton:disabled { border-image: url(:/images/img_CloseDis.png)}"
                                              "QPushButton:pressed { border-image: url(:/images/img_Close.png)}"));
    BrowsButton_2->setStyleSheet(QStringLiteral("QPushButton{border-image: url(:/images/img_BlowesImage.png)}"
                                                "QPushButton:hover { border-image: url(:/images/img_BlowesHov.png)}"
                                                "QPushButton:disabled { border-image: url(:/images/img_BlowesImage.png)}"
                                                "QPushButton:pressed { border-image: url(:/images/img_BlowesImage.png)}"));

    const QString tier = CurrentImageTier();
    // Without a tier the boxes, including the spin boxes that need no picture, all keep their
    // default look.
    if (tier.isEmpty()) return;
    degreeComboBox->setStyleSheet(UnitBoxSheet(tier, "#474747"));
    WarningSpinBox->setStyleSheet(ThresholdBoxSheet("#474747"));
    ShutDownSpinBox->setStyleSheet(ThresholdBoxSheet("#474747"));
    LanguageComBooBox->setStyleSheet(UnitBoxSheet(tier, "#64778b"));
    LogLImitSpinBox->setStyleSheet(ThresholdBoxSheet("#64778b"));
    degreeComboBox_2->setStyleSheet(UnitBoxSheet(tier, "#000000"));
    degreeComboBox_3->setStyleSheet(UnitBoxSheet(tier, "#000000"));
}

// Works in two passes: the table places everything, then the three shifted boxes are moved again.
// It therefore has to run as a whole after each language change, and setupUi must have created the
// widgets first.
void Settings::ApplyLayout() {
    ApplyRows(this, kLayout);
    const UiLang lang = CurrentUiLanguage();
    for (const LayoutRow& row : kLayout) {
        for (const char* name : kShiftedRight) {
            // Compares the text of the names, not their addresses.
            if (qstrcmp(row.widget, name) != 0) continue;
            const LayoutRect r = ValueFor(row, lang);
            // The result is used at once, so each name in kShiftedRight must stay an object name
            // in the form.
            QWidget* box = findChild<QWidget*>(QLatin1String(name));
            // The 5 is added after scaling and the sum is cut to a whole pixel: x 195 at scale
            // 1.25 gives 243.75 + 5 = 248.75, so 248.
            box->move(static_cast<int>(static_cast<float>(r.x) * gApp.UiScale + 5.0f), Scaled(r.y));
        }
    }
}

// An action is created for each entry of kLanguages, even one that the menu leaves out, because
// the connections below and UpdateLanguageChecks go through the whole array.
void Settings::CreateLanguageMenu() {
    for (const LanguageEntry& entry : kLanguages) {
        QAction* action = new QAction(QCoreApplication::translate("Settings", entry.menuText), nullptr);
        action->setCheckable(true);
        action->setChecked(false);
        // Stored by settings number but read by LanguageType below, so the two numberings must
        // agree and the table must fill every slot of the array.
        m_LanguageActions[entry.settingsNumber] = action;
    }
    m_LanguageActions[static_cast<int>(CurrentUiLanguage())]->setChecked(true);

    m_pLanguageMenu = new QMenu(nullptr);
    for (const LanguageEntry& entry : kLanguages) {
        // entry.available is a pointer to member that picks this language's flag in
        // gApp.LanguageAvailable.
        if (gApp.LanguageAvailable.*entry.available) m_pLanguageMenu->addAction(m_LanguageActions[entry.settingsNumber]);
    }
    // setMenu does not take ownership of the menu. With the menu switched off the button is hidden
    // and the layout closes the gap, while the menu and its actions still exist.
    if (gApp.LanguageMenuEnabled) m_pLanguageButton->setMenu(m_pLanguageMenu);
    else m_pLanguageButton->hide();

    // By LanguageType.
    static const char* const languageSlots[LanguageCount] = {
        SLOT(OnChangeEnglishLanguage()),  SLOT(OnChangeGermanLanguage()),   SLOT(OnChangeFrenchLanguage()),
        SLOT(OnChangeItalianLanguage()),  SLOT(OnChangeSpanishLanguage()),  SLOT(OnChangeJapneaseLanguage()),
        SLOT(OnChangeChineaseLanguage()), SLOT(OnChangeKoreanLanguage()),   SLOT(OnChangeDutchLanguage()),
        SLOT(OnChangeBrazilLanguage()),   SLOT(OnChangeHindiLanguage())};
    // SLOT yields text that Qt resolves at run time, so a renamed slot still compiles and fails
    // with only a warning here. triggered() comes from a user's choice and not from setChecked, so
    // updating the ticks cannot start another language change.
    for (int type = 0; type < LanguageCount; ++type)
        connect(m_LanguageActions[type], SIGNAL(triggered()), this, languageSlots[type]);
}

// The actions are in no exclusive group, and a click toggles a checkable action by itself.
// Choosing the language already in use would clear its tick; clearing all and setting the current
// one restores it.
void Settings::UpdateLanguageChecks() {
    for (QAction* action : m_LanguageActions) {
        if (action) action->setChecked(false);
    }
    if (QAction* current = m_LanguageActions[static_cast<int>(CurrentUiLanguage())]) current->setChecked(true);
}

// The current language is set first because the ticks, and later ApplyLayout in changeEvent, read
// it back. Installing comes last, so the page is redrawn with the new number already in place.
void Settings::ChangeLanguage(int type) {
    SetUiLanguage(type);
    UpdateLanguageChecks();
    StoreLanguageType(type);
    InstallLanguage(type);
}

// One slot for each language, since triggered() as connected here carries no language number.
void Settings::OnChangeEnglishLanguage() { ChangeLanguage(LanguageEnglish); }
void Settings::OnChangeGermanLanguage() { ChangeLanguage(LanguageGerman); }
void Settings::OnChangeFrenchLanguage() { ChangeLanguage(LanguageFrench); }
void Settings::OnChangeItalianLanguage() { ChangeLanguage(LanguageItalian); }
void Settings::OnChangeSpanishLanguage() { ChangeLanguage(LanguageSpanish); }
void Settings::OnChangeJapneaseLanguage() { ChangeLanguage(LanguageJapanese); }
void Settings::OnChangeChineaseLanguage() { ChangeLanguage(LanguageChinese); }
void Settings::OnChangeKoreanLanguage() { ChangeLanguage(LanguageKorean); }
void Settings::OnChangeDutchLanguage() { ChangeLanguage(LanguageDutch); }
void Settings::OnChangeBrazilLanguage() { ChangeLanguage(LanguageBrazil); }
void Settings::OnChangeHindiLanguage() { ChangeLanguage(LanguageHindi); }

// Needs the band's buttons to exist. tr is called anew each time, so a second call picks up the
// translator installed meanwhile.
void Settings::RetranslatePage(bool languageChange) {
    HeaderLabel->setText(languageChange ? tr("  Settings") : tr("Settings"));
    GeneraLabel->setText(tr("General"));
    GeneraLabel_2->setText(tr("LOGS"));
    TempLabel->setText(tr("Temperature"));
    logSizeLbl->setText(tr("Max log size (KB)"));
    logSizeLbl_2->setText(tr("Show Temperature in"));
    logSizeLbl_3->setText(tr("Warning Temperature"));
    logSizeLbl_4->setText(tr("Shutdown Temperature"));
    TrayChkBox->setText(tr("Show status in tray"));
    WarningTemp->setText(tr("Enable Temperature Alarm"));
    OkButton->setText(tr("OK"));
    for (const BandButton& b : kBandButtons) (this->*b.member)->setToolTip(tr(b.tooltip));
}

void Settings::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts the form's own texts back, so the page's texts must be set after it.
        // The geometry follows because widths depend on the language: from English to French the
        // alarm switch grows from 201 to 295.
        retranslateUi(this);
        RetranslatePage(true);
        ApplyLayout();
    }
    // Events of every type, LanguageChange included, are passed on to the base class.
    QWidget::changeEvent(event);
}

// Only hides, so the controls keep their values for the next showing.
void Settings::CloseWindow() { hide(); }

void Settings::OnLogEventStateChanged(int) {
    const bool on = LogChkBox->isChecked();
    PathlineEdit->setEnabled(on);
    BrowsButton_2->setEnabled(on);
}

// Unchecked is 0 in Qt; a partly checked box would count as on.
void Settings::SizeLimittStateChanged(int state) { LogLImitSpinBox->setEnabled(state != 0); }

void Settings::WarningTempStateChanged(int state) {
    WarningSpinBox->setEnabled(state != 0);
    ShutDownSpinBox->setEnabled(state != 0);
}

void Settings::OnSelectLogPath() {
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Save log file"), QStringLiteral("Logfile.txt"), QStringLiteral("*.txt"));
    // An empty result means the dialog was cancelled, and the earlier path stays. Nothing is
    // written to the file here.
    if (!path.isEmpty()) PathlineEdit->setText(path);
}

void Settings::ChangeWarningTemperature() {
    // The old minimums have to go before new values are set, because a spin box holds its value
    // within its range. Going from Fahrenheit to Celsius with a hard disk, a minimum of 122 would
    // turn the new value 50 back into 122. Lowering a minimum leaves the current value alone, so
    // the values read next are still the user's.
    WarningSpinBox->setMinimum(0);
    ShutDownSpinBox->setMinimum(0);
    // With a hard disk, 55 and 65 switched to Fahrenheit give 131 and 149 with minimums 122 and
    // 140. Switching to Celsius ignores the current values and gives 50 and 60.
    const UnitSwitchResult r =
        SwitchUnit(degreeComboBox->currentIndex(), {WarningSpinBox->value(), ShutDownSpinBox->value()}, BootDiskIsHdd);
    WarningSpinBox->setValue(r.values.warning);
    ShutDownSpinBox->setValue(r.values.shutDown);
    // Raised only after the values are in place; SwitchUnit returns no value below its minimum.
    WarningSpinBox->setMinimum(r.minimums.warning);
    ShutDownSpinBox->setMinimum(r.minimums.shutDown);
}

void Settings::OnCheckUpdate() {
    if (gApp.UpdateCheckRequested) return;
    // Raised before the check begins, so another click returns at once for as long as the flag is
    // set.
    gApp.UpdateCheckRequested = true;
    CheckUpdate();
}

// No pointer is kept here; the page is handed to the object's constructor.
void Settings::CheckUpdate() { new QCheckUpdate(this); }

void Settings::OnOpenSettingsHelp() { OpenHelpPage(); }
