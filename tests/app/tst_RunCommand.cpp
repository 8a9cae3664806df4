// The README's run command: on a virtual display it opens the main window on the demo machine at
// the display's scale; without a display it says what to run instead.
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

    void windowAppearsAtTheDisplayScale_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("size");
        QTest::newRow("96 DPI") << 96 << "905x600";
        QTest::newRow("120 DPI") << 120 << "1131x750";
    }
    void windowAppearsAtTheDisplayScale() {
        QFETCH(int, dpi);
        QFETCH(QString, size);
        if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
            QSKIP("xvfb-run or xwininfo is missing");
        // Inside the virtual display: the run command in the background, then the window looked
        // for by its title for 20 seconds, its size printed, the run ended. A client held open for
        // the whole time keeps the server from resetting each time one of the lookups leaves.
        const QString watch = QStringLiteral(
            "xprop -root -spy >/dev/null 2>&1 & spy=$!\n"
            "bash scripts/run.sh >\"$RUN_LOG\" 2>&1 & run=$!\n"
            "for i in $(seq 1 200); do\n"
            "  info=$(xwininfo -name 'Varnel Kestrix' 2>/dev/null) && { echo \"$info\" | grep -q 'Map State: IsViewable' && break; }\n"
            "  sleep 0.1\n"
            "done\n"
            "echo \"$info\" | sed -n 's/^ *Width: /W=/p; s/^ *Height: /H=/p'\n"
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
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("W=(\\d+)\\s+H=(\\d+)")).match(printed);
        QFile log(dir.filePath(QStringLiteral("run.log")));
        log.open(QIODevice::ReadOnly);
        const QString ran = QString::fromUtf8(log.readAll().right(3000));
        QVERIFY2(m.hasMatch(), qPrintable(printed + QString::fromUtf8(p.readAllStandardError()) + ran));
        QVERIFY2(m.captured(1) + 'x' + m.captured(2) == size, qPrintable(printed + ran));
        QVERIFY2(clock.elapsed() < 25000, qPrintable(QString::number(clock.elapsed())));
    }
};

QTEST_GUILESS_MAIN(RunCommandTest)
#include "tst_RunCommand.moc"
