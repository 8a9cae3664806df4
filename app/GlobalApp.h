#pragma once
// The one application-state object and its members: paths, settings key, display scale,
// language flags, translators and the heads of the drive list.
#include <QObject>
#include <QString>
#include <QTranslator>

#include <atomic>

struct DriveListNode;

// One flag per interface language; exactly one is set once start-up has read "LanguageType".
struct UiLanguageFlags {
    bool German = false;
    bool French = false;
    bool Italian = false;
    bool Spanish = false;
    bool Japanese = false;
    bool Chinese = false;
    bool Korean = false;
    bool English = false;
    bool Dutch = false;
    bool Brazil = false;
    bool Hindi = false;
};

// Which languages are offered, in language-menu order.
struct LanguageAvailableFlags {
    bool English = false;
    bool German = false;
    bool French = false;
    bool Italian = false;
    bool Spanish = false;
    bool Japanese = false;
    bool Chinese = false;
    bool Korean = false;
    bool Dutch = false;
    bool Brazil = false;
    bool Hindi = false;
};

class GlobalApp : public QObject {
    Q_OBJECT
public:
    GlobalApp();

    // The modal small message box (kind 0: plain text; kind 1: text after two empty paragraphs).
    void ShowSmallMessage(const QString& text, int kind);

    DriveListNode* DriveListTail = nullptr;
    DriveListNode* DriveListHead = nullptr;
    DriveListNode* CurrentDriveNode = nullptr;
    DriveListNode* CloneTargetNode = nullptr;
    quint8 FixedDiskCount = 0;
    quint8 RemovableDiskCount = 0;
    quint16 NextVolumeId = 0;
    QString UserName;
    QString SettingsKeyPathCopy;
    float UiScale = 0.0f;
    QString ApplicationDir;
    QString ProductKeyPath;
    QString SystemDir;
    QString SmartctlTempPath;
    QString SettingsKeyPath;
    std::atomic<bool> UpdateCheckRequested{false};
    UiLanguageFlags UiLanguage;
    LanguageAvailableFlags LanguageAvailable;
    bool LanguageMenuEnabled = false;
    std::atomic<bool> IsNvmeDisk{false};
    // For German, French, Italian, Spanish, English, Japanese, Korean, Chinese, Dutch, Brazil and
    // Hindi in this order: the framework's translator ("qt_") followed by the program's ("LANG_").
    QTranslator LanguageTranslators[22];
};

// The one object, constructed before main and destroyed after it.
extern GlobalApp gApp;
