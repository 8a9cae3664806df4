// The tray's start: what it records in the settings key, which translators it installs from its
// own folder, its display environment, and the whole program started as the logon task starts it.
#include "TrayFixture.h"
#include "tray/TrayStart.h"
#include "ui/Languages.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTranslator>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// One TrayWorld serves the whole class, so a settings value written in one test or row is still
// there in the next. Each test therefore writes the values it depends on before it starts
// anything.
class TrayStartTest : public QObject {
    Q_OBJECT
    trayfixture::TrayWorld world;

private slots:
    // Each row gives the program argument and the stored LanguageType as text, then the expected
    // TaskName, language code and translated word.
    void recordsAndTranslators_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("languageType");
        QTest::addColumn<QString>("taskName");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("exit");  // "Exit" as the installed catalogue gives it
        QTest::newRow("no argument, absent language") << "" << "" << "" << "EN" << "Exit";
        QTest::newRow("logon task, Korean") << "Schedular" << "7" << "Schedular" << "KO" << QString::fromUtf8("종료");
        // TaskName stays empty here although the argument differs from the row above only in its
        // first letter, so the argument has to match exactly.
        QTest::newRow("other letter case, German") << "schedular" << "1" << "" << "DE" << "Beenden";
        // The value just above Hindi's 10 and the one below 0 must both fall back to English
        // instead of indexing past the language table.
        QTest::newRow("11 is English") << "" << "11" << "" << "EN" << "Exit";
        QTest::newRow("-1 is English") << "" << "-1" << "" << "EN" << "Exit";
        QTest::newRow("Hindi") << "" << "10" << "" << "HI" << QString::fromUtf8("बाहर निकलें");
    }
    // Seeds the settings with the opposite of what a start must leave, runs the start once in this
    // process, then checks the settings, the chosen folder, the loaded catalogue and one looked-up
    // word.
    void recordsAndTranslators() {
        QFETCH(QString, argument);
        QFETCH(QString, languageType);
        QFETCH(QString, taskName);
        QFETCH(QString, code);
        QFETCH(QString, exit);
        world.Set("LanguageType", languageType);
        // A leftover name shows that a start without the logon argument clears the entry; without
        // it an untouched value could pass for a cleared one.
        world.Set("TaskName", "stale");
        world.Set("HealthDontShow", true);
        world.Set("PerformanceDontShow", true);
        QTranslator framework, program;
        // The caller owns both translators, and they must live as long as they are installed. The
        // returned type indexes kLanguages, so it has to be in range already when LanguageType
        // holds 11 or -1.
        const int type = tray::RecordTrayStart(argument, framework, program);
        QCOMPARE(QLatin1String(kLanguages[type].code), code);
        QCOMPARE(world.Get("TaskName").toString(), taskName);
        QCOMPARE(world.Get("HealthDontShow").toBool(), false);
        QCOMPARE(world.Get("PerformanceDontShow").toBool(), false);
        QCOMPARE(tray::TrayTranslationFolder(type), QStringLiteral(VK_PROGRAM_DIR "/TranslationVS/") + code);
        // For type 7 the path has to end in /TranslationVS/KO/LANG_KO.qm. This is the check that
        // counts for English, because a lookup without any catalogue also returns the source text
        // "Exit".
        QVERIFY(program.filePath().endsWith("/TranslationVS/" + code + "/LANG_" + code + ".qm"));
        QCOMPARE(QCoreApplication::translate("tray::QTrayMonitorClass", "Exit"), exit);
        QCOMPARE(gApp.SystemDir, QStringLiteral(VK_PROGRAM_DIR "/system"));
        // Both are taken out before the next row, so that its lookup is answered by its own
        // catalogues alone.
        QCoreApplication::removeTranslator(&framework);
        QCoreApplication::removeTranslator(&program);
    }

    // With the setting off, the set-up pins the three Qt variables to 1, 0 and 96; with it on, it
    // leaves them unset. The loop runs both cases in one process.
    void displayEnvironment() {
        for (const bool resize : {false, true}) {
            // The environment outlives a round: the values pinned in the first one would otherwise
            // still be there in the second, which expects none.
            for (const char* name : {"QT_SCALE_FACTOR", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_FONT_DPI"}) qunsetenv(name);
            QSettings own(platform::TraySettingsFilePath(), QSettings::IniFormat);
            own.setValue("ResizeAppforDPI", resize);
            // Writes the file out now, because the set-up reads it by its path and not through
            // this object.
            own.sync();
            tray::SetUpTrayDisplayEnvironment();
            QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray(resize ? "" : "1"));
            QCOMPARE(qgetenv("QT_AUTO_SCREEN_SCALE_FACTOR"), QByteArray(resize ? "" : "0"));
            QCOMPARE(qgetenv("QT_FONT_DPI"), QByteArray(resize ? "" : "96"));
            // 144 / 96 gives 1.5, which counts only while resizing is on; with it off the same
            // display still gives 1.
            qputenv("VARNEL_DPI", "144");
            QCOMPARE(tray::TrayDisplayFactor(), resize ? 1.5f : 1.0f);
            qunsetenv("VARNEL_DPI");
        }
        // Leaves no settings file behind, as the next test puts its own kind of entry at this
        // path.
        QFile::remove(platform::TraySettingsFilePath());
    }

    // The tray's own file in any form: the whole program starts and ends cleanly, and reads the
    // value as its text.
    void ownFileOfAnyForm_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("scaleFactor");  // what the program's display set-up leaves
        // Any text but an empty one, "0" or "false" is true.
        QTest::newRow("serialised picture") << "file" << QByteArray("ResizeAppforDPI=@Variant(\\0\\0\\0\\x41)") << QByteArray();
        QTest::newRow("true") << "file" << QByteArray("ResizeAppforDPI=true") << QByteArray();
        QTest::newRow("FALSE") << "file" << QByteArray("ResizeAppforDPI=FALSE") << QByteArray("1");
        // Neither a FIFO nor a folder can supply a value, so both count as the setting being off
        // and the scale is pinned to 1.
        QTest::newRow("fifo") << "fifo" << QByteArray() << QByteArray("1");
        QTest::newRow("folder") << "folder" << QByteArray() << QByteArray("1");
    }
    // Puts a file, a FIFO or a folder where the settings file belongs, then tries it twice: with
    // the set-up called in this process, and with the whole program as a child process.
    void ownFileOfAnyForm() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, scaleFactor);
        const QString own = platform::TraySettingsFilePath();
        // mkfifo and mkdir both fail when something already exists at the path.
        QFile::remove(own);
        if (kind == QLatin1String("fifo")) QCOMPARE(mkfifo(QFile::encodeName(own).constData(), 0600), 0);
        if (kind == QLatin1String("folder")) QVERIFY(QDir().mkdir(own));
        if (kind == QLatin1String("file")) {
            // The file closes at the end of this block, which flushes the text before the set-up
            // reads it.
            QFile f(own);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[General]\n" + text + '\n');
        }
        for (const char* name : {"QT_SCALE_FACTOR", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_FONT_DPI"}) qunsetenv(name);
        alarm(20);  // an open that waits on the FIFO ends the test instead of hanging it
        tray::SetUpTrayDisplayEnvironment();
        // Cancels the alarm; otherwise its signal could end the test during the wait below, which
        // may last 30 seconds against the alarm's 20.
        alarm(0);
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), scaleFactor);
        QProcess tray;
        // Copies the environment as the set-up has just left it, so the child also inherits
        // whichever Qt variables were pinned.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VARNEL_QUIT_AFTER_MS", "300");
        tray.setProcessEnvironment(env);
        tray.start(VK_PROGRAM_DIR "/VarnelSMART", QStringList());
        const bool ended = tray.waitForFinished(30000);
        // A hung child is killed and waited for before the check, because a failed QVERIFY2
        // returns from the function at once.
        if (!ended) tray.kill(), tray.waitForFinished();
        QVERIFY2(ended, "the start hung");
        QCOMPARE(tray.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tray.exitCode(), 0);
        for (const char* name : {"QT_SCALE_FACTOR", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_FONT_DPI"}) qunsetenv(name);
        // A folder needs rmdir, while a FIFO is removed like a file. An entry left here would get
        // in the way of the next row.
        if (kind == QLatin1String("folder")) QVERIFY(QDir().rmdir(own));
        else QVERIFY(QFile::remove(own));
    }

    // Only the first argument counts.
    void programStartedByTheLogonTask() {
        world.UseMachine(0, 1);
        QProcess tray;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VARNEL_QUIT_AFTER_MS", "300");
        tray.setProcessEnvironment(env);
        // With two arguments given, TaskName must hold the first one alone, not a joined text.
        tray.start(VK_PROGRAM_DIR "/VarnelSMART", {"Schedular", "more"});
        QVERIFY(tray.waitForFinished(30000));
        QCOMPARE(tray.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tray.exitCode(), 0);
        // The value was written by the child process and is read back here, so this also shows
        // that it reached the stored settings before the program ended.
        QCOMPARE(world.Get("TaskName").toString(), QString("Schedular"));
    }
};

QTEST_MAIN(TrayStartTest)
#include "tst_TrayStart.moc"
