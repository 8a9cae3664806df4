// Draws the splash in a few languages at one scale into PNG files, for looking at it:
// splash_shots <output folder> <VKXTranslation folder> <scale> [codes]. The fonts follow the
// scale as start-up arranges (QT_FONT_DPI = scale × 96); the picture is taken once the splash is
// fully opaque with its progress animation running.
#include "../ui/UiTestSupport.h"

#include "app/AppState.h"
#include "app/ProgramEnd.h"
#include "app/WaitClass.h"
#include "resources/Pictures.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QTranslator>

namespace {
// A splash that makes no main window.
class ShotSplash : public QWaitClass {
    QWidget* CreateMainWindow() override { return nullptr; }
};
}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    const float scale = QString::fromLocal8Bit(argv[3]).toFloat();
    qputenv("QT_FONT_DPI", QByteArray::number(int(scale * 96)));
    QApplication app(argc, argv);
    VkInitResources();
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString qmDir = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    const struct { const char* code; layout::Lang lang; } all[] = {
        {"EN", layout::EN}, {"DE", layout::DE}, {"FR", layout::FR}, {"IT", layout::IT}, {"ES", layout::ES},
        {"JA", layout::JA}, {"CN", layout::CN}, {"KO", layout::KO}, {"DU", layout::DU}, {"BR", layout::BR},
        {"HI", layout::HI}};
    const QStringList wanted = QString::fromLocal8Bit(argc > 4 ? argv[4] : "EN,DE,JA,HI").split(',');
    int type = 0;
    for (const auto& l : all) {
        const int languageType = type++;
        if (!wanted.contains(QLatin1String(l.code))) continue;
        QTranslator translator;
        translator.load(QStringLiteral("LANG_") + l.code, qmDir + '/' + l.code);
        SubstituteInterfaceFonts(languageType);
        app.installTranslator(&translator);
        SetLanguage(l.lang);
        DisplayScale = scale;
        // Kept to the end of the process: its loader waits and is never let loose on the disks.
        ShotSplash* splash = new ShotSplash;
        splash->m_DevicesLoader.m_SettleMs = 3600000;
        splash->show();
        for (int tick = 0; tick < 41; ++tick) splash->OnTimerLoadSlot();
        QApplication::processEvents();
        splash->grab().save(out + QStringLiteral("/Splash_%1_%2.png").arg(l.code, QString::number(scale, 'f', 2)));
        splash->hide();
        app.removeTranslator(&translator);
    }
    EndProcess(0);
}
