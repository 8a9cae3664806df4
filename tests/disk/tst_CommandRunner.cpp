// The command runner: composition, the length limit, a missing interpreter, failing tools,
// non-ASCII paths, quoting and descriptor inheritance.
#include "disk/CommandRunner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Sets or unsets COMSPEC for one scope.
class ComspecScope {
public:
    // Both members are filled before the body changes the variable. A null `value` unsets COMSPEC,
    // while a pointer to an empty array sets it to an empty text; the runner is tested with both.
    explicit ComspecScope(const QByteArray* value) : had_(qEnvironmentVariableIsSet("COMSPEC")), old_(qgetenv("COMSPEC")) {
        if (value)
            qputenv("COMSPEC", *value);
        else
            qunsetenv("COMSPEC");
    }
    ~ComspecScope() {
        if (had_)
            qputenv("COMSPEC", old_);
        else
            qunsetenv("COMSPEC");
    }

private:
    // Kept apart from the value because qgetenv returns an empty array both for an unset variable
    // and for an empty one.
    bool had_;
    QByteArray old_;
};

// A file that cannot be opened reads as empty, so a report that was never written fails the
// comparison with its expected text.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// Each command redirects its own output into a report below `dir_`. The tests then judge RunSilent
// by the report's content, by its existence, or by the returned code.
class TestCommandRunner : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(dir_.isValid()); }

    void composition_data() {
        QTest::addColumn<QByteArray>("comspec");  // "<unset>" for none
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("arguments");
        QTest::addColumn<QString>("expected");
        // Command and arguments are always joined by one blank, so empty arguments leave a blank
        // at the end.
        QTest::newRow("unset, empty arguments end with a blank")
            << QByteArray("<unset>") << QByteArray("echo hi >> f") << QByteArray() << QStringLiteral("/bin/sh -c echo hi >> f ");
        QTest::newRow("unset, with arguments")
            << QByteArray("<unset>") << QByteArray("tool") << QByteArray("-x y") << QStringLiteral("/bin/sh -c tool -x y");
        QTest::newRow("set") << QByteArray("/bin/bash") << QByteArray("tool") << QByteArray()
                             << QStringLiteral("/bin/bash -c tool ");
        // An empty COMSPEC counts as unset and falls back to /bin/sh.
        QTest::newRow("set but empty") << QByteArray("") << QByteArray("tool") << QByteArray()
                                       << QStringLiteral("/bin/sh -c tool ");
        // The two bytes c3 ab must become the single character U+00EB.
        QTest::newRow("UTF-8 text") << QByteArray("<unset>") << QByteArray("echo Zo\xc3\xab") << QByteArray()
                                    << QStringLiteral("/bin/sh -c echo Zo\u00eb ");
    }
    void composition() {
        QFETCH(QByteArray, comspec);
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, arguments);
        QFETCH(QString, expected);
        ComspecScope scope(comspec == "<unset>" ? nullptr : &comspec);
        QCOMPARE(ComposeCommandLine(command.constData(), arguments.constData()), expected);
    }

    void lengthLimit_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("runs");
        QTest::newRow("511 runs unchanged") << 511 << true;
        QTest::newRow("512 is refused") << 512 << false;
    }
    // The limit applies to the whole composed line, with interpreter, "-c" and the joining blank.
    // The report path varies in length with the temporary folder, so the base is measured and
    // filled up: a base of 100 needs 411 more characters to reach 511.
    void lengthLimit() {
        QFETCH(int, length);
        QFETCH(bool, runs);
        ComspecScope scope(nullptr);
        const QString report = Report();
        // The colon is the shell's do-nothing command, which takes the padding as an argument. It
        // also ends the line with status 0.
        QByteArray command = "printf ok >> " + ShellQuote(report).toUtf8() + " ; : ";
        const int base = ComposeCommandLine(command.constData(), "").size();
        QVERIFY(base < length);
        command += QByteArray(length - base, 'x');  // padding the shell ignores
        QCOMPARE(ComposeCommandLine(command.constData(), "").size(), length);
        const int rc = RunSilent(command.constData(), "");
        QCOMPARE(QFile::exists(report), runs);
        // A refused line returns -1, and the missing report shows that no part of it was run.
        QCOMPARE(rc, runs ? 0 : -1);
        if (runs) QCOMPARE(ReadAll(report), QByteArray("ok"));
    }

    void interpreterFoundOrMissing_data() {
        QTest::addColumn<QByteArray>("comspec");
        QTest::addColumn<bool>("runs");
        QTest::newRow("missing interpreter") << QByteArray("/nonexistent/sh") << false;
        QTest::newRow("bare name found on the path") << QByteArray("sh") << true;
    }
    void interpreterFoundOrMissing() {
        QFETCH(QByteArray, comspec);
        QFETCH(bool, runs);
        ComspecScope scope(&comspec);
        const QString report = Report();
        const QByteArray command = "echo ok >> " + ShellQuote(report).toUtf8();
        // Only zero against non-zero is compared, so the exact code for a missing interpreter is
        // left open.
        QCOMPARE(RunSilent(command.constData(), "") == 0, runs);
        QCOMPARE(QFile::exists(report), runs);
    }

    // The braces send the output of the whole group to the report. The text written before the
    // exit has to survive, and the tool's status 3 has to come back as the result.
    void failingToolIsReadLikeAWorkingOne() {
        ComspecScope scope(nullptr);
        const QString report = Report();
        const QByteArray command = "{ echo partial; exit 3; } >> " + ShellQuote(report).toUtf8();
        QCOMPARE(RunSilent(command.constData(), ""), 3);
        QCOMPARE(ReadAll(report), QByteArray("partial\n"));
    }

    // The folder name has a blank as well as accents, so both the quoting and the encoding must be
    // right for the report to land there.
    void utf8PathWithAccents() {
        ComspecScope scope(nullptr);
        const QString folder = dir_.filePath(QStringLiteral("Zo\u00eb M\u00fcller"));
        QVERIFY(QDir().mkpath(folder));
        const QString report = folder + QStringLiteral("/SMART.txt");
        const QByteArray command = "echo ok >> " + ShellQuote(report).toUtf8();
        RunSilent(command.constData(), "");
        QCOMPARE(ReadAll(report), QByteArray("ok\n"));
    }

    void quotedWordsReachTheToolUnchanged_data() {
        QTest::addColumn<QString>("word");
        QTest::newRow("quote") << QStringLiteral("it's");
        QTest::newRow("substitution") << QStringLiteral("$(touch pwned) `id` $HOME");
        QTest::newRow("separators") << QStringLiteral("a; b && c | d > e");
        QTest::newRow("blanks and accents") << QStringLiteral("  Zo\u00eb  ");
    }
    // printf %s adds no newline and interprets nothing in the word, so the report must equal it
    // byte for byte, outer blanks included.
    void quotedWordsReachTheToolUnchanged() {
        QFETCH(QString, word);
        ComspecScope scope(nullptr);
        const QString report = Report();
        const QByteArray command = "printf %s " + ShellQuote(word).toUtf8() + " >> " + ShellQuote(report).toUtf8();
        RunSilent(command.constData(), "");
        QCOMPARE(QString::fromUtf8(ReadAll(report)), word);
        // Had the substitution been run, touch would have left this file in the current folder.
        QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
    }

    // Descriptors 0 to 2 are the standard streams, so the probe must lie above them. The shell
    // looks for that number among its own descriptors in /proc/self/fd and reports what it finds.
    void descriptorsAreNotInherited() {
        ComspecScope scope(nullptr);
        const int fd = ::open("/dev/null", O_RDONLY);  // deliberately without O_CLOEXEC
        QVERIFY(fd > 2);
        const QString report = Report();
        const QByteArray command = QByteArray("if [ -e /proc/self/fd/") + QByteArray::number(fd) +
                                   " ]; then echo open; else echo closed; fi >> " + ShellQuote(report).toUtf8();
        RunSilent(command.constData(), "");
        ::close(fd);
        QCOMPARE(ReadAll(report), QByteArray("closed\n"));
    }

    // A second cycle on the same report name waits until the first has read its report.
    void reportLockKeepsCyclesApart() {
        const QString report = Report();
        // Atomic because one thread writes it while the other reads it.
        std::atomic<bool> secondHolds{false};
        std::thread second;
        {
            // Taken before the second thread exists, so the order of the two holders is certain.
            ReportLock first(report);
            second = std::thread([&] {
                ReportLock lock(report);
                secondHolds = true;
            });
            // Gives the second thread time to arrive at the lock; if it were not held back, the
            // flag would be set by now.
            QTest::qWait(200);
            QVERIFY(!secondHolds);
        }
        // The first lock ends with the block above. Joining inside that block would wait forever.
        second.join();
        QVERIFY(secondHolds);
    }

    // With no private temporary folder to be had, no report lands in the current folder.
    void noPrivateFolderMeansNoReport() {
        // With neither folder variable usable, ReportPath returns an empty path. Lock, delete and
        // run are then all tried with it while the current folder is the test's own, where a stray
        // report would be noticed.
        const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR"), oldTmp = qgetenv("TMPDIR");
        qputenv("XDG_RUNTIME_DIR", "");
        qputenv("TMPDIR", "/nonexistent/varnel");
        const QString oldCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir_.path()));
        const QString report = ReportPath(QStringLiteral("SMART.txt"));
        {
            ReportLock lock(report);
            DeleteReport(report);
            RunSilent(("echo ok >> " + ShellQuote(report)).toUtf8().constData(), "");
        }
        // Folder and environment are put back before the comparisons, because a failing QCOMPARE
        // returns at once and would leave them changed for later tests.
        QDir::setCurrent(oldCwd);
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
        qputenv("TMPDIR", oldTmp);
        QCOMPARE(report, QString());
        // Other tests share `dir_`, but their reports are named after test functions, and the
        // SMART.txt of the accents test lies in a subfolder that entryList does not enter.
        QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("SMART*")}), QStringList());
    }

private:
    // A fresh report path for the current test row.
    QString Report() {
        // Function and row make the name unique, as in "lengthLimit-512_is_refused.txt". The file
        // is deleted first because the commands append to it.
        const QString path = dir_.filePath(QStringLiteral("%1-%2.txt")
                                               .arg(QTest::currentTestFunction())
                                               .arg(QString::fromUtf8(QTest::currentDataTag()).replace(' ', '_')));
        DeleteReport(path);
        return path;
    }
    // One folder for the whole run, removed together with the test object.
    QTemporaryDir dir_;
};

QTEST_GUILESS_MAIN(TestCommandRunner)
#include "tst_CommandRunner.moc"
