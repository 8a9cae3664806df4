#include "app/Settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QPushButton>

#include "app/GlobalApp.h"
#include "ui/Languages.h"

Settings::Settings(QWidget* parent) : QWidget(parent) {
    m_pLanguageButton = new QPushButton(this);
    m_pLanguageButton->setObjectName(QStringLiteral("LanguageButton"));
    RetranslatePage();
}

void Settings::CreateLanguageMenu() {
    for (const LanguageEntry& entry : kLanguages) {
        QAction* action = new QAction(QCoreApplication::translate("Settings", entry.menuText), nullptr);
        action->setCheckable(true);
        action->setChecked(false);
        m_LanguageActions[entry.settingsNumber] = action;
    }
    m_LanguageActions[CurrentUiLanguage()]->setChecked(true);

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
    if (QAction* current = m_LanguageActions[CurrentUiLanguage()]) current->setChecked(true);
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
    if (event->type() == QEvent::LanguageChange) RetranslatePage();
    QWidget::changeEvent(event);
}
