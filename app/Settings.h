#pragma once
// The Settings page of the main window: a frameless window with the temperature unit and
// thresholds, the warning and tray switches and the band of the settings, update, language and
// help buttons; moved by dragging its title band.
#include "ui/FramelessDrag.h"
#include "ui_Settings.h"

#include <QWidget>

class QAction;
class QEvent;
class QMenu;
class QPushButton;

class Settings : public OffsetDragWindow<QWidget>, public Ui_m_pSettingswgt {
    Q_OBJECT
public:
    // The form on a frameless white window, the layout for the interface language, the controls
    // that stay hidden for the whole run hidden, then SetupSettingsPage. BootDiskIsHdd must be
    // known: it decides the threshold boxes' defaults and minimums.
    explicit Settings(QWidget* parent = nullptr);

    // The page's geometry for the current language at the display scale.
    void ApplyLayout();

    // Texts, fonts, colours and style sheets, the button band with the language menu, the unit
    // items, the Celsius defaults in the threshold boxes and the connections. Run once.
    void SetupSettingsPage();

    // Builds the eleven language actions and the menu of the language button; called once, by
    // SetupSettingsPage.
    void CreateLanguageMenu();
    // Checks the action of the current language and unchecks the others.
    void UpdateLanguageChecks();

    QPushButton* m_pSettingsButton = nullptr;
    QPushButton* m_pUpdateButton = nullptr;
    QPushButton* m_pLanguageButton = nullptr;
    QPushButton* m_pHelpButton = nullptr;
    QAction* m_LanguageActions[11] = {};  // by LanguageType, without parent
    QMenu* m_pLanguageMenu = nullptr;     // without parent

public slots:
    // Hides the page.
    void CloseWindow();
    // The log path and its browse button follow the log switch (both stay hidden).
    void OnLogEventStateChanged(int state);
    // The log size box follows its switch (hidden).
    void SizeLimittStateChanged(int state);
    // The threshold boxes are enabled while the alarm is ticked.
    void WarningTempStateChanged(int state);
    // A file-save dialog for the log path (its button stays hidden).
    void OnSelectLogPath();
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
    void OnOpenSettingsHelp();
    // The unit switch of the unit box: the threshold boxes' values and minimums in the new unit.
    void ChangeWarningTemperature();
    void CheckUpdate();

protected:
    void changeEvent(QEvent* event) override;

private:
    void ChangeLanguage(int type);
    // Every text and tooltip the page sets; the title has two leading blanks after a language
    // change, none at the first set-up.
    void RetranslatePage(bool languageChange);
    void CreateButtonBand();
    void StyleControls();
};
