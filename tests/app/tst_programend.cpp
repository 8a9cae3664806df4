// The end of the main program: the workers get their time, one that hangs is left, and the
// process ends with the loop's code without the static clean-up.
#include "app/ProgramEnd.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Set in the forked child before the handler is registered, since a function given to atexit takes
// no arguments.
const char* atExitMark = nullptr;
void WriteAtExitMark() {
    if (FILE* f = std::fopen(atExitMark, "w")) std::fclose(f);
}

}  // namespace

class ProgramEndTest : public QObject {
    Q_OBJECT
private slots:
    void waitsForWorkersAndLeavesAHungOne() {
        QThread* quick = QThread::create([] { QThread::msleep(50); });
        QThread* hung = QThread::create([] { QThread::msleep(1000); });
        quick->start();
        hung->start();
        QElapsedTimer clock;
        clock.start();
        // The list holds a null entry on purpose. Of the 300 ms, the quick worker needs about 50,
        // while the hung one sleeps for 1000, so the result is false.
        QVERIFY(!WaitForWorkers({quick, nullptr, hung}, 300));
        QVERIFY(clock.elapsed() < 900);
        QVERIFY(quick->isFinished());
        QVERIFY(hung->isRunning());
        // The hung worker must finish before the deletes below, because destroying a QThread that
        // still runs aborts the program.
        QVERIFY(WaitForWorkers({quick, hung}, 10000));
        delete quick;
        delete hung;
    }

    void endsWithTheCodeAndNoStaticCleanUp() {
        QTemporaryDir dir;
        const QByteArray mark = QFile::encodeName(dir.filePath("at-exit-ran"));
        // A child process takes the ending, so the test survives to check its exit code and the
        // mark file.
        const pid_t child = fork();
        if (child == 0) {
            atExitMark = mark.constData();
            std::atexit(WriteAtExitMark);
            std::printf("buffered line\n");   // flushed, not lost
            EndProcess(7);
        }
        QVERIFY(child > 0);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        // The exit code is only meaningful after a normal exit, not after a signal.
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 7);
        QVERIFY(!QFile::exists(dir.filePath("at-exit-ran")));
    }
};

QTEST_GUILESS_MAIN(ProgramEndTest)
#include "tst_programend.moc"
