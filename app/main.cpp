// Entry of the main program VarnelKestrix.
#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include <memory>

#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "app/InstanceGuard.h"
#include "app/MainWindow.h"
#include "app/ProgramEnd.h"
#include "app/SettingsStore.h"
#include "app/Startup.h"
#include "app/WaitClass.h"
#include "platform/Display.h"
#include "platform/Paths.h"
#include "platform/SettingsFile.h"
#include "platform/UserName.h"
#include "resources/Pictures.h"
#include "ui/Fonts.h"
#include "ui/Languages.h"

namespace {

// Closes every window and ends the event loop; the splash's showing delivers events before the
// loop runs, and a quit outside a loop would be lost, so it then tries again in the loop.
void QuitForTests() {
    for (QWidget* window : QApplication::topLevelWidgets()) window->close();
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::quit();
    else QTimer::singleShot(0, qApp, QuitForTests);
}

// Tests end a run with $VARNEL_QUIT_AFTER_MS: the event loop and any open message box are closed then.
void ArmTestQuitTimer() {
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("VARNEL_QUIT_AFTER_MS", &ok);
    if (!ok || ms < 0) return;
    QTimer::singleShot(ms, qApp, QuitForTests);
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

    // From here on start-up happens in the splash's timers and its loader. Never deleted.
    QWaitClass* splash = new QWaitClass();
    splash->show();
    const int code = app.exec();

    // The workers end their job; one hung on a dead disk is left. Then the process ends at once:
    // the static clean-up would free lists that a worker left running may still read.
    QList<QThread*> workers{&splash->m_DevicesLoader};
    if (auto* window = qobject_cast<MainWindow*>(splash->m_pMainWindow))
        workers << &window->m_SmartThread << &window->m_RefreshThread;
    if (!WaitForWorkers(workers)) qWarning() << "a worker is still running; the program ends without it";
    guard->detach();
    EndProcess(code);
}
