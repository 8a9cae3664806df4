#include "app/Settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QPushButton>

#include "app/GlobalApp.h"
#include "help/HelpPages.h"
#include "help/QCheckUpdate.h"
#include "ui/DialogStyle.h"
#include "ui/Languages.h"
#include "ui/LayoutRows.h"
#include "ui/UiScale.h"

using namespace layout;

namespace {

LangRect All(int x, int y, int w, int h) { return {AllLangs, {x, y, w, h}}; }

// The unit box and the threshold boxes stand 5 unscaled pixels right of their table x.
const char* const kShiftedRight[] = {"degreeComboBox", "WarningSpinBox", "ShutDownSpinBox"};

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

}  // namespace

Settings::Settings(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    DialogStyle::WhiteWindow(this);
    ApplyLayout();
    for (QWidget* unused : {static_cast<QWidget*>(StartupChkBox), static_cast<QWidget*>(LogChkBox),
                            static_cast<QWidget*>(LanguageComBooBox), static_cast<QWidget*>(GeneraLabel_2),
                            static_cast<QWidget*>(BrowsButton_2), static_cast<QWidget*>(PathlineEdit),
                            static_cast<QWidget*>(SizeLimitChkBox), static_cast<QWidget*>(logSizeLbl),
                            static_cast<QWidget*>(LogLImitSpinBox), static_cast<QWidget*>(degreeComboBox_2),
                            static_cast<QWidget*>(degreeComboBox_3), static_cast<QWidget*>(label)})
        unused->hide();
    m_pLanguageButton = new QPushButton(this);
    m_pLanguageButton->setObjectName(QStringLiteral("LanguageButton"));
    RetranslatePage();
}

void Settings::ApplyLayout() {
    ApplyRows(this, kLayout);
    const UiLang lang = CurrentUiLanguage();
    for (const LayoutRow& row : kLayout) {
        for (const char* name : kShiftedRight) {
            if (qstrcmp(row.widget, name) != 0) continue;
            const LayoutRect r = ValueFor(row, lang);
            QWidget* box = findChild<QWidget*>(QLatin1String(name));
            box->move(static_cast<int>(static_cast<float>(r.x) * gApp.UiScale + 5.0f), Scaled(r.y));
        }
    }
}

void Settings::CreateLanguageMenu() {
    for (const LanguageEntry& entry : kLanguages) {
        QAction* action = new QAction(QCoreApplication::translate("Settings", entry.menuText), nullptr);
        action->setCheckable(true);
        action->setChecked(false);
        m_LanguageActions[entry.settingsNumber] = action;
    }
    m_LanguageActions[static_cast<int>(CurrentUiLanguage())]->setChecked(true);

    m_pLanguageMenu = new QMenu(nullptr);
    for (const LanguageEntry& entry : kLanguages) {
        if (gApp.LanguageAvailable.*entry.available) m_pLanguageMenu->addAction(m_LanguageActions[entry.settingsNumber]);
    }
    if (gApp.LanguageMenuEnabled) m_pLanguageButton->setMenu(m_pLanguageMenu);
    else m_pLanguageButton->hide();

    // By LanguageType.
    static const char* const languageSlots[LanguageCount] = {
        SLOT(OnChangeEnglishLanguage()),  SLOT(OnChangeGermanLanguage()),   SLOT(OnChangeFrenchLanguage()),
        SLOT(OnChangeItalianLanguage()),  SLOT(OnChangeSpanishLanguage()),  SLOT(OnChangeJapneaseLanguage()),
        SLOT(OnChangeChineaseLanguage()), SLOT(OnChangeKoreanLanguage()),   SLOT(OnChangeDutchLanguage()),
        SLOT(OnChangeBrazilLanguage()),   SLOT(OnChangeHindiLanguage())};
    for (int type = 0; type < LanguageCount; ++type)
        connect(m_LanguageActions[type], SIGNAL(triggered()), this, languageSlots[type]);
}

void Settings::UpdateLanguageChecks() {
    for (QAction* action : m_LanguageActions) {
        if (action) action->setChecked(false);
    }
    if (QAction* current = m_LanguageActions[static_cast<int>(CurrentUiLanguage())]) current->setChecked(true);
}

void Settings::ChangeLanguage(int type) {
    SetUiLanguage(type);
    UpdateLanguageChecks();
    StoreLanguageType(type);
    InstallLanguage(type);
}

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

void Settings::RetranslatePage() { m_pLanguageButton->setToolTip(tr("Languages")); }

void Settings::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        RetranslatePage();
        ApplyLayout();
    }
    QWidget::changeEvent(event);
}

void Settings::OnCheckUpdate() {
    if (gApp.UpdateCheckRequested) return;
    gApp.UpdateCheckRequested = true;
    CheckUpdate();
}

void Settings::CheckUpdate() { new QCheckUpdate(this); }

void Settings::OnOpenSettingsHelp() { OpenHelpPage(); }
