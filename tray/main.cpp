// Entry of the tray monitor VarnelSMART.
#include <QApplication>
#include <QLoggingCategory>
#include <QTimer>
#include <QTranslator>

#include "resources/TrayPictures.h"
#include "tray/QTrayMonitorClass.h"
#include "tray/TrayStart.h"
#include "ui/Fonts.h"

int main(int argc, char* argv[]) {
    // The report parser echoes every line it reads; the tray's own diagnostics stay.
    QLoggingCategory::setFilterRules(QStringLiteral("vk.smart.debug=false"));
    tray::SetUpTrayDisplayEnvironment();
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    // The program has no main window: a warning closed last must not end it.
    app.setQuitOnLastWindowClosed(false);
    VkInitTrayResources();
    // Tests and the benchmark end a run with $VARNEL_QUIT_AFTER_MS.
    bool timed = false;
    const int quitAfter = qEnvironmentVariableIntValue("VARNEL_QUIT_AFTER_MS", &timed);
    if (timed && quitAfter >= 0) QTimer::singleShot(quitAfter, &app, &QCoreApplication::quit);

    QTranslator framework;
    QTranslator program;
    const QString argument = argc > 1 && argv[1] ? QString::fromLocal8Bit(argv[1]) : QString();
    const int language = tray::RecordTrayStart(argument, framework, program);
    SubstituteInterfaceFonts(language);

    // Kept for the whole run; the process ends with the event loop.
    new tray::QTrayMonitorClass();
    return app.exec();
}
