#pragma once
// The Settings page of the main window. So far it holds the language button and its menu.
#include <QWidget>

class QAction;
class QEvent;
class QMenu;
class QPushButton;

class Settings : public QWidget {
    Q_OBJECT
public:
    explicit Settings(QWidget* parent = nullptr);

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

protected:
    void changeEvent(QEvent* event) override;

private:
    void ChangeLanguage(int type);
    void RetranslatePage();
};
