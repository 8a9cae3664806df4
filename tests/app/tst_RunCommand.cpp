// The README's run command: on a virtual display it opens the main window on the demo machine at
// the display's scale; without a display it says what to run instead.
#include "app/SettingsStore.h"
#include "platform/SettingsFile.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class RunCommandTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QProcessEnvironment Environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "VARNEL_PROGRAM_DIR", "XAUTHORITY"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("VK_BUILD_DIR"), QStringLiteral(VK_BINARY_DIR));
        env.insert(QStringLiteral("VARNEL_SETTINGS"), dir.filePath(QStringLiteral("settings.ini")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("RUN_LOG"), dir.filePath(QStringLiteral("run.log")));
        return env;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("runtime"))));
        QFile::setPermissions(dir.filePath(QStringLiteral("runtime")), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                           QFileDevice::ExeOwner);
        // The tray switch off after the first launch: the program starts no tray monitor, which
        // would live on after the run.
        qputenv("VARNEL_SETTINGS", QFile::encodeName(dir.filePath(QStringLiteral("settings.ini"))));
        platform::SettingsKey key{QLatin1String(kProductKeyPath)};
        key.setValue(QStringLiteral("ShowTrayIcon"), false);
        key.setValue(QStringLiteral("FirstTimeLaunch"), true);
        QVERIFY(key.WritesSucceeded());
    }

    void withoutDisplayItSaysWhatToRun() {
        QProcess p;
        p.setProcessEnvironment(Environment());
        p.setWorkingDirectory(QStringLiteral(VK_SOURCE_DIR));
        p.start(QStringLiteral("bash"), {QStringLiteral("scripts/run.sh")});
        QVERIFY(p.waitForFinished(10000));
        QVERIFY(p.exitCode() != 0);
        const QString said = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(said.contains(QLatin1String("No display")), qPrintable(said));
        QVERIFY2(said.contains(QLatin1String("xvfb-run -a bash scripts/run.sh")), qPrintable(said));
    }

    // The splash shows first, then the main window; both at the display's scale.
    void splashThenWindowAtTheDisplayScale_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("splash");
        QTest::addColumn<QString>("window");
        QTest::newRow("96 DPI") << 96 << "450x270" << "905x600";
        QTest::newRow("120 DPI") << 120 << "562x337" << "1131x750";
    }
    void splashThenWindowAtTheDisplayScale() {
        QFETCH(int, dpi);
        QFETCH(QString, splash);
        QFETCH(QString, window);
        if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
            QSKIP("xvfb-run or xwininfo is missing");
        // Inside the virtual display: the run command in the background, then the viewable windows
        // titled "Varnel Kestrix" looked at for 20 seconds: the first small one is the splash, a
        // large one the main window; their sizes printed, the run ended. A client held open for
        // the whole time keeps the server from resetting each time one of the lookups leaves.
        const QString watch = QStringLiteral(
            "xprop -root -spy >/dev/null 2>&1 & spy=$!\n"
            "bash scripts/run.sh >\"$RUN_LOG\" 2>&1 & run=$!\n"
            "splash=; main=\n"
            "for i in $(seq 1 200); do\n"
            "  for id in $(xwininfo -root -tree 2>/dev/null | sed -n 's/^ *\\(0x[0-9a-f]*\\) \"Varnel Kestrix\".*/\\1/p'); do\n"
            "    info=$(xwininfo -id $id 2>/dev/null) || continue\n"
            "    echo \"$info\" | grep -q 'Map State: IsViewable' || continue\n"
            "    size=$(echo \"$info\" | sed -n 's/^ *Width: //p')x$(echo \"$info\" | sed -n 's/^ *Height: //p')\n"
            "    if [ \"${size%%x*}\" -gt 600 ]; then main=$size; elif [ -z \"$splash\" ]; then splash=$size; fi\n"
            "  done\n"
            "  [ -n \"$main\" ] && break\n"
            "  sleep 0.1\n"
            "done\n"
            "echo \"SPLASH=$splash MAIN=$main\"\n"
            "kill $run $spy 2>/dev/null; wait 2>/dev/null; exit 0\n");
        QProcess p;
        p.setProcessEnvironment(Environment());
        p.setWorkingDirectory(QStringLiteral(VK_SOURCE_DIR));
        const QString server = QStringLiteral("-screen 0 1600x1200x24 -dpi %1").arg(dpi);
        QElapsedTimer clock;
        clock.start();
        p.start(QStringLiteral("xvfb-run"), {QStringLiteral("-a"), QStringLiteral("-s"), server, QStringLiteral("bash"),
                                             QStringLiteral("-c"), watch});
        QVERIFY(p.waitForFinished(60000));
        const QString printed = QString::fromUtf8(p.readAllStandardOutput());
        QFile log(dir.filePath(QStringLiteral("run.log")));
        log.open(QIODevice::ReadOnly);
        const QString ran = QString::fromUtf8(log.readAll().right(3000));
        QVERIFY2(printed.contains(QStringLiteral("SPLASH=%1 MAIN=%2").arg(splash, window)),
                 qPrintable(printed + QString::fromUtf8(p.readAllStandardError()) + ran));
        QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
    }
};

QTEST_GUILESS_MAIN(RunCommandTest)
#include "tst_RunCommand.moc"
