// Draws the About box and the two update dialogs into PNG files, for looking at them:
// help_shots <output folder> <VKXTranslation folder> <scale> [codes]. The download dialog
// waits on a local server that never answers, so it shows its progress as it stands.
#include "HelpTestSupport.h"
#include "../support/LocalHttpServer.h"

#include "help/AboutDlg.h"
#include "help/QDownloadApp.h"
#include "help/QShowUpdate.h"
#include "help/UpdateFiles.h"
#include "resources/Pictures.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QTranslator>

#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    const float scale = QString::fromLocal8Bit(argv[3]).toFloat();
    qputenv("QT_FONT_DPI", QByteArray::number(int(scale * 96)));
    QApplication app(argc, argv);
    VkInitResources();
    QTemporaryDir dir;
    UseTestSettings(dir);
    platform::InstallDefaults(gApp.SettingsKeyPath, QStringLiteral(VK_SOURCE_DIR "/app/defaults.ini"));
    LocalHttpServer server;
    server.Route("/kx/VarnelKestrix.exe", {{200, {}, {}, true}});
    UpdateLimits.installerStallMs = 60000;
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString qmDir = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    const QStringList wanted = QString::fromLocal8Bit(argc > 4 ? argv[4] : "EN,DE,JA,HI").split(',');
    for (int type = 0; type < LanguageCount; ++type) {
        const QString code = QLatin1String(kLanguages[type].code);
        if (!wanted.contains(code)) continue;
        QTranslator translator;
        translator.load(QStringLiteral("LANG_") + code, qmDir + '/' + code);
        SubstituteInterfaceFonts(type);
        app.installTranslator(&translator);
        SetUiLanguage(type);
        SetValue(code + QStringLiteral("/kxUpdateNewLink"), server.Base() + QStringLiteral("kx/"));
        gApp.UiScale = scale;
        const QString suffix = QStringLiteral("_%1_%2.png").arg(code, QString::number(scale, 'f', 2));
        {
            AboutDlg about(nullptr);
            SaveShot(&about, out + QStringLiteral("/AboutDlg") + suffix);
        }
        MinorUpdateFound = true;
        OfferedUpdateVersion = QStringLiteral("10.3.0.0");
        auto* offer = new QShowUpdate(nullptr);
        SaveShot(offer, out + QStringLiteral("/QShowUpdate") + suffix);
        auto* download = new QDownloadApp(offer);
        download->show();
        QApplication::processEvents();  // the worker's start resets the bar
        download->TimeElapsedLabel->setText(QDownloadApp::ProgressText(5000, 3145728));
        download->ExeDownLoadProgressBar->setValue(3145728);
        SaveShot(download, out + QStringLiteral("/QDownloadApp") + suffix);
        app.removeTranslator(&translator);
    }
    // The downloads still wait on the silent server: leave without waiting for them.
    _exit(0);
}
