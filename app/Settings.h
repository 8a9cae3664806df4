#pragma once
// The Settings page of the main window: a frameless window with the temperature unit and
// thresholds, the warning and tray switches and the language button with its menu.
#include "ui_Settings.h"

#include <QWidget>

class QAction;
class QEvent;
class QMenu;
class QPushButton;

class Settings : public QWidget, public Ui_m_pSettingswgt {
    Q_OBJECT
public:
    // The form on a frameless white window, the layout for the interface language, and the
    // controls that stay hidden for the whole run hidden.
    explicit Settings(QWidget* parent = nullptr);

    // The page's geometry for the current language at the display scale.
    void ApplyLayout();

    // Builds the eleven language actions and the menu of the language button; called once.
    void CreateLanguageMenu();
    // Checks the action of the current language and unchecks the others.
    void UpdateLanguageChecks();

    QPushButton* m_pLanguageButton = nullptr;
    QAction* m_LanguageActions[11] = {};  // by LanguageType, without parent
    QMenu* m_pLanguageMenu = nullptr;     // without parent

public slots:
    void OnChangeChineaseLanguage();
    void OnChangeJapneaseLanguage();
    void OnChangeKoreanLanguage();
    void OnChangeEnglishLanguage();
    void OnChangeGermanLanguage();
    void OnChangeFrenchLanguage();
    void OnChangeSpanishLanguage();
    void OnChangeItalianLanguage();
    void OnChangeDutchLanguage();
    void OnChangeBrazilLanguage();
    void OnChangeHindiLanguage();
    // "Check for Updates": one check at a time, reported whatever its end.
    void OnCheckUpdate();
    void CheckUpdate();
    void OnOpenSettingsHelp();

protected:
    void changeEvent(QEvent* event) override;

private:
    void ChangeLanguage(int type);
    void RetranslatePage();
};
