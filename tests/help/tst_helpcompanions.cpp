// Help pages per language, and the companion launchers: a stub companion, a missing one, and
// one asked for while a clone or self-test runs.
#include "HelpTestSupport.h"
#include "../support/FixtureFiles.h"

#include "help/Companions.h"
#include "help/HelpPages.h"
#include "tools/ScanState.h"
#include "views/ViewState.h"

#include <QtTest>

// Checks which help address is opened for a language, and what a companion launch does when the
// program is there, missing, or asked for during other work. A shell script in a temporary program
// folder plays the companion and writes down how it was started. The launcher's effects on the
// program are counted through hooks, so nothing really quits. The running flags and the language
// are global, and cleanup() resets them after each row.
class HelpCompanionsTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Holds the process id, so two test runs at the same time use different names.
    QString stubName;

    struct Calls {
        int busy = 0, released = 0, quit = 0;
    };
    // The braces fill the hooks by position: busy, released, quit. The lambdas keep a reference to
    // the counters, so the Calls object has to outlive the launch.
    CompanionHooks Hooks(Calls& calls) {
        return {[&] { ++calls.busy; }, [&] { ++calls.released; }, [&] { ++calls.quit; }};
    }
    QString Record() const { return dir.filePath(QStringLiteral("companion-started")); }

private slots:
    void initTestCase() {
        UseTestSettings(dir);
        qputenv("VARNEL_PROGRAM_DIR", dir.path().toUtf8());
        stubName = QStringLiteral("vk-test-companion-%1").arg(QCoreApplication::applicationPid());
        const QString stub = dir.filePath(stubName);
        Write(stub, "#!/bin/sh\necho \"$# $PWD\" > '" + Record().toUtf8() + "'\n");
        // Without the execute bit the script could not be started as a program.
        QFile::setPermissions(stub, QFile::permissions(stub) | QFileDevice::ExeOwner);
    }
    void cleanup() {
        OperationRunning = false;
        SelfTestRunning = false;
        SetUiLanguage(LanguageEnglish);
    }

    void helpPages_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("code");
        QTest::newRow("English") << int(LanguageEnglish) << "en";
        // The site's codes are not all ISO language codes: Japanese is jp and Chinese is cn.
        QTest::newRow("Japanese") << int(LanguageJapanese) << "jp";
        QTest::newRow("Dutch") << int(LanguageDutch) << "nl";
        QTest::newRow("Brazil") << int(LanguageBrazil) << "pt";
        QTest::newRow("Chinese") << int(LanguageChinese) << "cn";
        QTest::newRow("Hindi") << int(LanguageHindi) << "hi";
    }
    void helpPages() {
        QFETCH(int, language);
        QFETCH(QString, code);
        SetUiLanguage(language);
        UrlRecorder recorder;
        OpenHelpPage();
        QCOMPARE(recorder.urls, QList<QUrl>{QUrl(QStringLiteral("https://www.varnelmorrow.example/help/varnel-kestrix-11-windows-"
                                                               "standard-%1-about-varnel-kestrix.html").arg(code))});
    }

    void stubCompanionStarts() {
        QFile::remove(Record());
        Calls calls;
        // Asked for with ".exe" although the script has no such suffix; the launcher has to find
        // it all the same.
        QCOMPARE(LaunchCompanion(stubName + QStringLiteral(".exe"), nullptr, Hooks(calls)), CompanionOutcome::Started);
        QCOMPARE(calls.released, 1);
        QCOMPARE(calls.quit, 1);
        auto recorded = [this] {
            QFile record(Record());
            // The file is missing until the script has run in its own process, so an empty result
            // means "not yet" and the comparison below keeps polling.
            return record.open(QIODevice::ReadOnly) ? record.readAll().trimmed() : QByteArray();
        };
        // No arguments, started in the program folder.
        QTRY_COMPARE(recorded(), "0 " + QFileInfo(dir.path()).canonicalFilePath().toUtf8());
    }

    // A companion that is not installed is named; the program stays and keeps its keep-awake request.
    void missingCompanion() {
        Calls calls;
        ModalWatcher watcher;
        // The missing file has to be noticed before the hooks run, as both counters below must
        // still be zero.
        QCOMPARE(LaunchMorrow(nullptr, Hooks(calls)), CompanionOutcome::NotInstalled);
        QCOMPARE(watcher.texts, QStringList{QStringLiteral("VarnelMorrow is not installed in the program folder.")});
        QCOMPARE(calls.released, 0);
        QCOMPARE(calls.quit, 0);
    }

    void busyOperation_data() {
        QTest::addColumn<bool>("clone");
        QTest::newRow("clone or scan running") << true;
        QTest::newRow("self-test running") << false;
    }
    void busyOperation() {
        QFETCH(bool, clone);
        (clone ? OperationRunning = true : SelfTestRunning = true);
        QFile::remove(Record());
        Calls calls;
        QCOMPARE(LaunchCompanion(stubName, nullptr, Hooks(calls)), CompanionOutcome::Busy);
        QCOMPARE(calls.busy, 1);
        QCOMPARE(calls.released + calls.quit, 0);
        // Gives a wrongly started script time to write its record; checked at once, the absence
        // would prove nothing.
        QTest::qWait(200);
        QVERIFY(!QFileInfo::exists(Record()));
    }
};

QTEST_MAIN(HelpCompanionsTest)
#include "tst_helpcompanions.moc"
