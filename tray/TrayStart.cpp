/*
 * Prepares the tray process: its scaling, its shared paths and its language.
 * SetUpTrayDisplayEnvironment has to run before the application object, because Qt reads these
 * variables when that object is created. RecordTrayStart runs after it and before the tray
 * controller, which relies on the settings path and the translators set up here. The display
 * factor is worked out on demand, and the image set follows from it.
 */
#include "tray/TrayStart.h"

#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "app/SettingsStore.h"
#include "platform/Display.h"
#include "platform/Paths.h"
#include "platform/SettingsFile.h"
#include "ui/Languages.h"

#include <QCoreApplication>
#include <QDebug>
#include <QVariant>
#include <QTranslator>

namespace tray {

bool ResizeAppForDpi() {
    // Read as text: the framework's reader would turn a serialised picture into one before the
    // application object exists, and abort.
    const QString own = platform::ReadIniFile(platform::TraySettingsFilePath()).value(QStringLiteral("ResizeAppforDPI"));
    // Empty text, "0" and "false" give false; other text gives true.
    return QVariant(own).toBool();
}

void SetUpTrayDisplayEnvironment() {
    if (ResizeAppForDpi()) return;
    qputenv("QT_SCALE_FACTOR", "1");
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "0");
    qputenv("QT_FONT_DPI", "96");
}

float TrayDisplayFactorFor(int dpi, bool resize) {
    // 110 dpi gives about 1.15 and is raised to 1.25; 144 gives 1.5 and 192 gives 2, both kept.
    float d = static_cast<float>(dpi) / 96.0f;
    if (d > 1.0f && d < 1.25f)
        d = 1.25f;
    else if (d > 1.25f && d < 1.5f)
        d = 1.5f;
    return resize ? d : 1.0f;
}

float TrayDisplayFactor() {
    // Without "ResizeAppforDPI" the factor is 1 whatever the screen: the display is not asked.
    const bool resize = ResizeAppForDpi();
    return TrayDisplayFactorFor(resize ? platform::PrimaryMonitor().dpi : 96, resize);
}

QString TrayImageSet(float factor) {
    // Exact comparison works because 96 and 120 dpi give 1 and 1.25 without rounding, and
    // TrayDisplayFactorFor lifts the values in between.
    if (factor == 1.0f) return QStringLiteral("96");
    if (factor == 1.25f) return QStringLiteral("120");
    if (factor >= 1.5f) return QStringLiteral("144");
    return QString();
}

QString TaskNameFor(const QString& launchArgument) {
    return launchArgument == QLatin1String("Schedular") ? launchArgument : QString();
}

QString TrayTranslationFolder(int languageType) {
    const int type = LanguageTypeFromValue(languageType);
    return platform::ProgramDir() + QStringLiteral("/TranslationVS/") + QLatin1String(kLanguages[type].code);
}

int RecordTrayStart(const QString& launchArgument, QTranslator& framework, QTranslator& program) {
    LaunchArgument = launchArgument;
    // The disk probes build every tool path from the process's system folder.
    gApp.SystemDir = platform::SystemDirPath();
    gApp.ApplicationDir = platform::ProgramDir();
    gApp.SettingsKeyPath = QLatin1String(kProductKeyPath);

    platform::SettingsKey key(gApp.SettingsKeyPath);
    const int type = LanguageTypeFromValue(key.value(QStringLiteral("LanguageType")));
    SetUiLanguage(type);
    key.setValue(QStringLiteral("TaskName"), TaskNameFor(launchArgument));

    const QString folder = TrayTranslationFolder(type);
    const QString code = QLatin1String(kLanguages[type].code);
    if (!framework.load(QStringLiteral("qt_") + code.toLower(), folder)) qDebug() << "no framework texts in" << folder;
    QCoreApplication::installTranslator(&framework);
    if (!program.load(QStringLiteral("LANG_") + code, folder)) qDebug() << "no program texts in" << folder;
    // Qt asks the translator installed last first, so the program's texts win over the
    // framework's. Installing does not pass ownership, so both objects have to outlive their use.
    QCoreApplication::installTranslator(&program);

    // Clearing these makes a "Don't show this again" in the health and performance warnings last
    // for one run of the tray.
    key.setValue(QStringLiteral("PerformanceDontShow"), false);
    key.setValue(QStringLiteral("HealthDontShow"), false);
    return type;
}

}  // namespace tray
