// Not a test: pictures of the tray monitor for a look, under a real X display.
//   tray_shots root <png>              the whole screen (the tray host with the icon in it)
//   tray_shots <folder> [codes]        the icon, the open menu with a disk submenu and the four
//                                      warnings in each language (default EN DE JA HI), at the
//                                      display factor of the screen (ResizeAppforDPI is set on)
// The machine, settings and temporary folders come from the environment ($VARNEL_MACHINE ...).
#include "app/GlobalApp.h"
#include "app/SettingsStore.h"
#include "platform/SettingsFile.h"
#include "resources/TrayPictures.h"
#include "tray/QTrayMonitorClass.h"
#include "tray/TrayStart.h"
#include "tray/TrayWarnings.h"
#include "ui/Fonts.h"
#include "ui/Languages.h"

#include <QAction>
#include <QApplication>
#include <QLoggingCategory>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTranslator>

namespace {

void Save(QWidget* w, const QString& path) {
    w->show();
    QTest::qWait(150);
    w->grab().save(path);
}

}  // namespace

int main(int argc, char* argv[]) {
    QLoggingCategory::setFilterRules(QStringLiteral("vk.smart.debug=false\ndefault.debug=false"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: tray_shots root <png> | tray_shots <folder> [codes]\n");
        return 2;
    }
    if (QByteArray(argv[1]) == "root") {
        QApplication app(argc, argv);
        return argc > 2 && QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    // It rewrites the language, the unit and "ResizeAppforDPI": never in the user's own settings.
    if (qEnvironmentVariableIsEmpty("VARNEL_SETTINGS")) {
        std::fprintf(stderr, "tray_shots: set $VARNEL_SETTINGS to a settings file of its own\n");
        return 2;
    }
    {
        QSettings own(platform::TraySettingsFilePath(), QSettings::IniFormat);
        own.setValue(QStringLiteral("ResizeAppforDPI"), true);
    }
    tray::SetUpTrayDisplayEnvironment();
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    VkInitTrayResources();
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QStringList codes;
    for (int i = 2; i < argc; ++i) codes << QString::fromLatin1(argv[i]);
    if (codes.isEmpty()) codes = QStringList{"EN", "DE", "JA", "HI"};
    const QString factor = QString::number(tray::TrayDisplayFactor());

    for (const QString& code : codes) {
        int type = 0;
        while (type < LanguageCount && QLatin1String(kLanguages[type].code) != code) ++type;
        if (type == LanguageCount) continue;
        gApp.SettingsKeyPath = QLatin1String(kProductKeyPath);
        platform::SettingsKey(gApp.SettingsKeyPath).setValue(QStringLiteral("LanguageType"), QString::number(type));
        platform::SettingsKey(gApp.SettingsKeyPath).setValue(QStringLiteral("TempValue"), QStringLiteral("C"));
        QTranslator framework, program;
        tray::RecordTrayStart(QString(), framework, program);
        SubstituteInterfaceFonts(type);
        const QString base = folder + QStringLiteral("/tray-%1-%2-").arg(code, factor);

        auto* monitor = new tray::QTrayMonitorClass();
        monitor->m_pTrayIcon->icon().pixmap(64, 64).save(base + QStringLiteral("icon.png"));
        QMenu* menu = monitor->m_pTrayMenu;
        menu->popup(QPoint(40, 40));
        QTest::qWait(200);
        QMenu* disk = nullptr;
        for (QAction* a : menu->actions())
            if (a->menu()) { disk = a->menu(); menu->setActiveAction(a); break; }
        if (disk) {
            disk->popup(menu->geometry().topRight());
            QTest::qWait(200);
            // The menu and its submenu as they stand on the screen.
            const QRect both = menu->geometry().united(disk->geometry());
            QGuiApplication::primaryScreen()->grabWindow(0, both.x(), both.y(), both.width(), both.height())
                .save(base + QStringLiteral("menu.png"));
            disk->hide();
        }
        menu->hide();
        const QString diskLine = QCoreApplication::translate("tray::QTrayMonitorClass", "Disk: ") + tray::BootDiskModel;
        const std::pair<QDialog*, const char*> dialogs[] = {
            {monitor->m_pSmartWarning, "smart"}, {monitor->m_pShutDownWarning, "shutdown"},
            {monitor->m_pHealthWarning, "health"}, {monitor->m_pPerformanceWarning, "performance"}};
        for (const auto& d : dialogs) {
            d.first->findChild<QLabel*>(QStringLiteral("MediaNameLabel"))->setText(diskLine);
            Save(d.first, base + QLatin1String(d.second) + QStringLiteral(".png"));
            d.first->hide();
        }
        monitor->m_pTrayIcon->hide();
        QCoreApplication::removeTranslator(&framework);
        QCoreApplication::removeTranslator(&program);
    }
    return 0;
}
