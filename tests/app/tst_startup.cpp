// Display scale, DPI environment and launch values of the main program's start-up.
#include "app/Startup.h"
#include "platform/Display.h"
#include "platform/SettingsFile.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

// Checks the values worked out before the main window exists: the scale, the Qt variables that go
// with it, and the launch argument and source. The display tests pass their input through
// environment variables and a settings file in a temporary folder. What they set stays in the
// process, so init clears part of it and the X server test clears the rest itself.
class StartupTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString Settings() const { return dir.filePath(QStringLiteral("settings.ini")); }

private slots:
    // With the settings file gone, ResizeAppforDPI is absent at the start of every row. The three
    // Qt variables are cleared because SetUpDisplayEnvironment sets them for the whole process,
    // and a value left from one row could pass the check of the next.
    void init() {
        QFile::remove(Settings());
        qputenv("VARNEL_SETTINGS", Settings().toUtf8());
        for (const char* name : {"QT_FONT_DPI", "QT_SCALE_FACTOR", "QT_AUTO_SCREEN_SCALE_FACTOR"}) qunsetenv(name);
    }

    // The result is the next quarter step strictly below x: 1.26 gives 1.25, but 1.25 itself gives
    // 1.0. There is no step below 1.0 and none for values above 5, so those give 0; an input of
    // exactly 0 is the exception and gives 1.0.
    void stepDownScale_data() {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("expected");
        QTest::newRow("1.25") << 1.25f << 1.0f;
        QTest::newRow("1.104") << 1.104f << 1.0f;
        QTest::newRow("1.26") << 1.26f << 1.25f;
        QTest::newRow("1.5") << 1.5f << 1.25f;
        QTest::newRow("1.75") << 1.75f << 1.5f;
        QTest::newRow("2.1") << 2.1f << 2.0f;
        QTest::newRow("5") << 5.0f << 4.75f;
        QTest::newRow("5.1") << 5.1f << 0.0f;
        QTest::newRow("1") << 1.0f << 0.0f;
        QTest::newRow("0.5") << 0.5f << 0.0f;
        QTest::newRow("0") << 0.0f << 1.0f;
        QTest::newRow("negative") << -1.5f << 0.0f;
        // NaN compares false with every number, so it must end in the 0 result and not in one of
        // the steps.
        QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN() << 0.0f;
    }
    void stepDownScale() {
        QFETCH(float, x);
        QFETCH(float, expected);
        // QCOMPARE on floats allows a small relative difference, but against an expected 0 it
        // accepts nothing except zero.
        QCOMPARE(StepDownScale(x), expected);
    }

    // The DPI and work area come through the platform's overrides.
    void displayScaleFromMonitor_data() {
        QTest::addColumn<QByteArray>("dpi");
        QTest::addColumn<QByteArray>("workArea");
        QTest::addColumn<float>("scale");
        QTest::addColumn<QByteArray>("fontDpi");
        QTest::newRow("96") << QByteArray("96") << QByteArray("1920x1040") << 1.0f << QByteArray("96");
        QTest::newRow("144 fits") << QByteArray("144") << QByteArray("0,0,1920,1040") << 1.5f << QByteArray("144");
        // 168 / 96 is 1.75, which is too large for this work area. One step down gives 1.5, and
        // the font DPI follows as 1.5 * 96 = 144.
        QTest::newRow("168 steps once") << QByteArray("168") << QByteArray("1920x1040") << 1.5f << QByteArray("144");
        // Starts at the same 1.5 as the row above it that fits, but the smaller work area forces
        // it past 1.25 down to 1.0.
        QTest::newRow("144 on 1366x728") << QByteArray("144") << QByteArray("1366x728") << 1.0f << QByteArray("96");
        // 106 / 96 is about 1.104, which is no quarter step. It fits, so it is kept as it is;
        // StepDownScale would have made it 1.0.
        QTest::newRow("106 kept") << QByteArray("106") << QByteArray("1920x1040") << 106.0f / 96.0f << QByteArray("106");
        // 600 / 96 is 6.25. StepDownScale has no step for a value above 5 and returns 0, yet the
        // scale must still come out as 1.0.
        QTest::newRow("above 5 falls to 1") << QByteArray("600") << QByteArray("1920x1040") << 1.0f << QByteArray("96");
        // 120 / 96 is 1.25, and a width of 1000 is too small for it although the height of 800 is
        // more than the 728 used above.
        QTest::newRow("narrow work area") << QByteArray("120") << QByteArray("1000x800") << 1.0f << QByteArray("96");
    }
    void displayScaleFromMonitor() {
        QFETCH(QByteArray, dpi);
        QFETCH(QByteArray, workArea);
        QFETCH(float, scale);
        QFETCH(QByteArray, fontDpi);
        qputenv("VARNEL_DPI", dpi);
        qputenv("VARNEL_WORKAREA", workArea);
        platform::SettingsKey key(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Test"));
        QCOMPARE(SetUpDisplayEnvironment(key), scale);
        QCOMPARE(qgetenv("QT_FONT_DPI"), fontDpi);
        // This variable belongs to the case with the switch off, tested next; here the scale is
        // carried by the font DPI.
        QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
        // Absent, the switch is written as true.
        QCOMPARE(key.value(QStringLiteral("ResizeAppforDPI")).toString(), QStringLiteral("true"));
    }

    // With the switch off the monitor no longer counts: 144 DPI would give 1.5, but the scale
    // stays 1.0, Qt's own scaling is pinned and the font DPI is a fixed 102.
    void resizeSwitchOffFixesTheEnvironment() {
        qputenv("VARNEL_DPI", "144");
        qputenv("VARNEL_WORKAREA", "1920x1040");
        platform::SettingsKey key(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Test"));
        key.setValue(QStringLiteral("ResizeAppforDPI"), QStringLiteral("false"));
        QCOMPARE(SetUpDisplayEnvironment(key), 1.0f);
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("1"));
        QCOMPARE(qgetenv("QT_AUTO_SCREEN_SCALE_FACTOR"), QByteArray("0"));
        QCOMPARE(qgetenv("QT_FONT_DPI"), QByteArray("102"));
    }

    // A real X server at 120 and 144 DPI, read without the overrides. Xvfb resets whenever its
    // last client leaves, as it does by default: every start must still see the same scale.
    void displayScaleFromXServer_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<float>("scale");
        QTest::newRow("120") << 120 << 1.25f;
        QTest::newRow("144") << 144 << 1.5f;
    }
    void displayScaleFromXServer() {
        QFETCH(int, dpi);
        QFETCH(float, scale);
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) QSKIP("Xvfb is not installed");
        // -displayfd picks a free display and reports its number on standard output.
        QProcess server;
        server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                            QStringLiteral("1920x1080x24"), QStringLiteral("-dpi"), QString::number(dpi),
                            QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QVERIFY(server.waitForStarted());
        QByteArray number;
        // The number can arrive in pieces, so the output is gathered until its newline. A server
        // that exits ends the wait early, and the next check tells the two cases apart.
        QTRY_VERIFY_WITH_TIMEOUT((number += server.readAllStandardOutput()).endsWith('\n') ||
                                     server.state() != QProcess::Running, 10000);
        QVERIFY2(server.state() == QProcess::Running, "Xvfb did not start");
        const QString display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        // displayScaleFromMonitor leaves both overrides set and init does not clear them; with
        // them in place the X server would not be asked.
        qunsetenv("VARNEL_DPI");
        qunsetenv("VARNEL_WORKAREA");
        const QByteArray oldDisplay = qgetenv("DISPLAY");
        qputenv("DISPLAY", display.toUtf8());
        QVector<float> results;
        QVector<QByteArray> fontDpis;
        for (int run = 0; run < 5; ++run) {
            platform::SettingsKey key(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Test"));
            results << SetUpDisplayEnvironment(key);
            fontDpis << qgetenv("QT_FONT_DPI");
        }
        // A failing check returns from the function at once, so the display is put back and the
        // server ended before the results are compared.
        qputenv("DISPLAY", oldDisplay);
        server.terminate();
        server.waitForFinished();
        QString seen;
        for (float r : results) seen += QString::number(r) + QLatin1Char(' ');
        QVERIFY2(results == QVector<float>(5, scale), qPrintable(seen));
        QCOMPARE(fontDpis, QVector<QByteArray>(5, QByteArray::number(dpi)));
    }

    void launchArgument_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QStringList{"VarnelKestrix"} << QString();
        QTest::newRow("clone") << QStringList{"VarnelKestrix", "CloneDisk####TorvaneHD2000"}
                               << QStringLiteral("CloneDisk####TorvaneHD2000");
        QTest::newRow("only the first") << QStringList{"VarnelKestrix", "a b", "second"} << QStringLiteral("a b");
    }
    void launchArgument() {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        // Owns the text that argv points into, so it must stay unchanged until the call is over.
        // The pointers are taken in a second loop, once all arrays are in place.
        QList<QByteArray> bytes;
        std::vector<char*> argv;
        for (const QString& a : args) bytes << a.toLocal8Bit();
        for (QByteArray& b : bytes) argv.push_back(b.data());
        // A C argument vector ends with a null pointer that the count leaves out.
        argv.push_back(nullptr);
        QCOMPARE(LaunchArgumentOf(int(args.size()), argv.data()), expected);
    }

    // The match is exact in letter case and length. logonTaskEntry in tst_traymonitor.cpp expects
    // the same spelling in the Exec line, so the two must change together.
    void launchSource_data() {
        QTest::addColumn<QString>("taskName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("logon task") << QStringLiteral("Schedular") << QStringLiteral("Schedular");
        QTest::newRow("other case") << QStringLiteral("schedular") << QString();
        QTest::newRow("trailing blank") << QStringLiteral("Schedular ") << QString();
        QTest::newRow("absent") << QString() << QString();
    }
    void launchSource() {
        QFETCH(QString, taskName);
        QFETCH(QString, expected);
        QCOMPARE(LaunchSourceOf(taskName), expected);
    }
};

// No GUI application object is made. Qt reads the scale variables when one is built, so
// SetUpDisplayEnvironment has to work without it.
QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
