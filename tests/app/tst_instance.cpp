// The single-instance guard, with real runs of the built VarnelKestrix.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

namespace {

const QString RefusalEnglish =
    QStringLiteral("Varnel Kestrix already running. Cannot start more than one instance of the application.");
const QString RefusalGerman = QStringLiteral(
    "Varnel Kestrix wird bereits ausgeführt. Es kann nicht mehr als eine Instanz der Anwendung gestartet werden.");

// Attachments of the 512-byte segments created by `pid`; -1 when it created none.
int SegmentAttachments(qint64 pid) {
    QFile table(QStringLiteral("/proc/sysvipc/shm"));
    if (!table.open(QIODevice::ReadOnly)) return -1;
    table.readLine();  // header
    while (!table.atEnd()) {
        const QStringList f = QString::fromLatin1(table.readLine()).simplified().split(' ');
        // key shmid perms size cpid lpid nattch ...
        if (f.size() > 6 && f[3] == QLatin1String("512") && f[4].toLongLong() == pid) return f[6].toInt();
    }
    return -1;
}

}  // namespace

class InstanceTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // A run of the program with its own settings, temporary folder and a quit timer.
    void Start(QProcess& p, int quitAfterMs) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VARNEL_SETTINGS"), dir.filePath(QStringLiteral("settings.ini")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("VARNEL_PROGRAM_DIR"), QStringLiteral(VK_PROGRAM_DIR));
        env.insert(QStringLiteral("VARNEL_QUIT_AFTER_MS"), QString::number(quitAfterMs));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VK_PROGRAM_DIR "/VarnelKestrix"), QStringList());
        QVERIFY(p.waitForStarted());
    }

    void SetLanguage(int type) {
        QSettings s(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        s.setValue(QStringLiteral("LanguageType"), QString::number(type));
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("runtime"))));
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        if (!QFile::exists(QStringLiteral("/proc/sysvipc/shm"))) QSKIP("no System V shared memory table");
    }

    void secondInstanceIsRefusedInTheStoredLanguage() {
        SetLanguage(1);
        QProcess first;
        Start(first, 6000);
        QTRY_VERIFY_WITH_TIMEOUT(SegmentAttachments(first.processId()) == 1, 15000);

        QProcess second;
        Start(second, 1500);
        QVERIFY(second.waitForFinished(15000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY2(QString::fromUtf8(second.readAllStandardError()).contains(RefusalGerman), "no German refusal");
        QCOMPARE(first.state(), QProcess::Running);
        QCOMPARE(SegmentAttachments(first.processId()), 1);

        // Ends through its own event loop, giving the segment up.
        QVERIFY(first.waitForFinished(60000));
        QCOMPARE(SegmentAttachments(first.processId()), -1);
        SetLanguage(0);
    }

    // System V segments outlive a killed process; the next start takes the dead run's segment over.
    void startSucceedsAfterTheFirstWasKilled() {
        QProcess first;
        Start(first, 60000);
        const qint64 firstPid = first.processId();
        QTRY_VERIFY_WITH_TIMEOUT(SegmentAttachments(firstPid) == 1, 15000);
        ::kill(pid_t(firstPid), SIGKILL);
        QVERIFY(first.waitForFinished(15000));
        // Left behind, held by nobody (a tool child the run was forking may hold it until its exec).
        QTRY_COMPARE_WITH_TIMEOUT(SegmentAttachments(firstPid), 0, 5000);

        QProcess next;
        Start(next, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(SegmentAttachments(next.processId()) == 1, 15000);
        QCOMPARE(SegmentAttachments(firstPid), -1);  // reclaimed
        QVERIFY(next.waitForFinished(15000));
        QCOMPARE(next.exitCode(), 0);
        QVERIFY(!QString::fromUtf8(next.readAllStandardError()).contains(RefusalEnglish));
        QCOMPARE(SegmentAttachments(next.processId()), -1);  // given up at the end of the run
    }
};

QTEST_GUILESS_MAIN(InstanceTest)
#include "tst_instance.moc"
