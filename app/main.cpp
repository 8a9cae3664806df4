// Entry of the main program VarnelKestrix.
#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <memory>

#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "app/InstanceGuard.h"
#include "app/MainWindow.h"
#include "app/SettingsStore.h"
#include "app/Startup.h"
#include "platform/Display.h"
#include "platform/Paths.h"
#include "platform/SettingsFile.h"
#include "platform/UserName.h"
#include "resources/Pictures.h"
#include "ui/Fonts.h"
#include "ui/Languages.h"
#include "ui/LocalizedLayout.h"
#include "ui/UiScale.h"

namespace {

// Tests end a run with $VARNEL_QUIT_AFTER_MS: the event loop and any open message box are closed then.
void ArmTestQuitTimer() {
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("VARNEL_QUIT_AFTER_MS", &ok);
    if (!ok || ms < 0) return;
    QTimer::singleShot(ms, qApp, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) window->close();
        QCoreApplication::quit();
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    gApp.ProductKeyPath = QLatin1String(kProductKeyPath);
    gApp.SettingsKeyPath = gApp.ProductKeyPath;
    // The values an installer would have put into the key, for each one still absent.
    LayDownInstallerDefaults(gApp.SettingsKeyPath);
    platform::SettingsKey settings(gApp.SettingsKeyPath);

    auto displayHold = std::make_unique<platform::DisplayConnectionHold>();
    DisplayScale = SetUpDisplayEnvironment(settings);

    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    displayHold.reset();  // the framework's connection keeps the server up from here
    VkInitResources();
    ArmTestQuitTimer();

    LaunchArgument = LaunchArgumentOf(argc, argv);
    gApp.UiLanguage = UiLanguageFlags();

    gApp.ProductKeyPath = QLatin1String(kProductKeyPath);
    gApp.SettingsKeyPath = gApp.ProductKeyPath;
    platform::SettingsKey languageSettings(gApp.SettingsKeyPath);
    const int languageType = LanguageTypeFromValue(languageSettings.value(QStringLiteral("LanguageType")));
    LaunchSource = LaunchSourceOf(languageSettings.value(QStringLiteral("TaskName")).toString());

    SetUiLanguage(languageType);
    for (const LanguageEntry& entry : kLanguages) gApp.LanguageAvailable.*entry.available = true;
    gApp.LanguageMenuEnabled = true;
    LoadLanguageTranslators();
    SubstituteInterfaceFonts(languageType);

    // Locals end in reverse order: the guard, the second settings object, the application, the first.
    const std::unique_ptr<QSharedMemory> guard = AcquireInstanceGuard();
    if (!guard) {
        const QString text = QCoreApplication::translate(
            "main", "Varnel Kestrix already running. Cannot start more than one instance of the application.");
        qWarning().noquote() << text;
        QMessageBox::information(nullptr, QString(), text, QMessageBox::Ok);
        return 0;
    }

    gApp.UserName = platform::LoggedOnUserName();
    gApp.ApplicationDir = platform::ProgramDir();
    gApp.SystemDir = platform::SystemDirPath();

    // What the splash and its loader will do: the scale, the disk tables, the centred window.
    gApp.UiScale = SnapUiScale(DisplayScale);
    LoadDiskTables();
    MainWindow* window = new MainWindow();  // lives until the process ends
    if (const QScreen* screen = QGuiApplication::primaryScreen()) CenterOnRect(window, screen->availableGeometry());
    window->show();
    return app.exec();
}
