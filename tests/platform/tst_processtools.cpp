// The process stand-ins against real processes, run through the shell lines the programs compose:
// the task list piped into the find tool, taskkill in both spellings and orders, shutdown. The stubs
// carry the companion program's name, which no other test starts or stops.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#include <memory>

namespace {

const QString kSystem = QStringLiteral(VK_PROGRAM_DIR "/system");

// Runs a line through /bin/sh as RunSilent does; the exit code.
int Shell(const QString& line, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), line});
    p.waitForFinished(30000);
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QString Quoted(const QString& path) { return QLatin1Char('\'') + path + QLatin1Char('\''); }

}  // namespace

class ProcessToolsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void taskListThroughFindstr();
    void taskkillEndsOnlyThatName_data();
    void taskkillEndsOnlyThatName();
    void shutdownOnAMachineFileOnlyRecords();

private:
    // Starts a copy of sleep named `name` (a real executable, so that /proc/<pid>/exe names it).
    QProcess* Stub(const QString& name, const QStringList& wrapper = {});
    // The filtered task list, as the running check writes it into its report file.
    QByteArray Filtered(const QString& word, int* code = nullptr);

    QTemporaryDir dir;
    std::vector<std::unique_ptr<QProcess>> stubs;
};

void ProcessToolsTest::initTestCase() {
    QVERIFY(dir.isValid());
    QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther | QFile::ReadOther);
    for (const char* name : {"VarnelMorrow", "VarnelMorrowCompanion"})
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), dir.filePath(name)));
}

void ProcessToolsTest::cleanup() {
    for (auto& p : stubs) {
        p->kill();
        p->waitForFinished(5000);
    }
    stubs.clear();
}

QProcess* ProcessToolsTest::Stub(const QString& name, const QStringList& wrapper) {
    stubs.emplace_back(new QProcess);
    QProcess* p = stubs.back().get();
    QStringList args = wrapper.mid(1) + QStringList{dir.filePath(name), QStringLiteral("60")};
    p->start(wrapper.isEmpty() ? dir.filePath(name) : wrapper.first(), wrapper.isEmpty() ? QStringList{"60"} : args);
    if (!p->waitForStarted(5000)) return nullptr;
    // The exec has happened once /proc names the stub's own file.
    const QString exe = QStringLiteral("/proc/%1/exe").arg(p->processId());
    for (int i = 0; i < 200 && QFile::symLinkTarget(exe) != dir.filePath(name); ++i) QThread::msleep(10);
    return p;
}

QByteArray ProcessToolsTest::Filtered(const QString& word, int* code) {
    const QString report = dir.filePath("tmpFile");
    QFile::remove(report);
    const int rc = Shell(kSystem + "/tasklist.exe | " + kSystem + "/findstr.exe " + word + " >> " + Quoted(report));
    if (code) *code = rc;
    QFile f(report);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no report>");
}

void ProcessToolsTest::taskListThroughFindstr() {
    QProcess* tray = Stub("VarnelMorrow");
    QProcess* companion = Stub("VarnelMorrowCompanion");
    QVERIFY(tray && companion);

    QProcess list;
    list.start(kSystem + "/tasklist.exe", QStringList());
    QVERIFY(list.waitForFinished(10000));
    QCOMPARE(list.exitCode(), 0);
    const QByteArray all = list.readAllStandardOutput();
    QVERIFY(all.startsWith("\r\nImage Name                     PID Session Name        Session#    Mem Usage\r\n"
                           "========================= ======== ================ =========== ============\r\n"));
    QCOMPARE(all.count('\n'), all.count("\r\n"));
    // The whole executable name, not the kernel's 15-character cut.
    QVERIFY(all.contains("\r\nVarnelMorrowCompanion     " + QByteArray::number(companion->processId()).rightJustified(8)));

    int code = -1;
    const QByteArray found = Filtered("VarnelMorrow.exe", &code);
    QCOMPARE(code, 0);
    QCOMPARE(found.count('\n'), 1);
    QVERIFY2(found.startsWith("VarnelMorrow.exe " + QByteArray::number(tray->processId()).rightJustified(17) +
                              " Console                    1 "),
             found.constData());
    QVERIFY(found.endsWith(" K\r\n"));
    // The find tool compares letter case, as the running check expects.
    QCOMPARE(Filtered("varnelmorrow.exe", &code), QByteArray());
    QCOMPARE(code, 1);
}

void ProcessToolsTest::taskkillEndsOnlyThatName_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("settings save") << "Taskkill.exe /IM VarnelMorrow.exe /F";
    QTest::newRow("disk status refresh") << "TASKKILL.exe /F /IM VarnelMorrow.exe";
}

void ProcessToolsTest::taskkillEndsOnlyThatName() {
    QFETCH(QString, line);
    QProcess* first = Stub("VarnelMorrow");
    QProcess* second = Stub("VarnelMorrow");
    QProcess* companion = Stub("VarnelMorrowCompanion");
    QVERIFY(first && second && companion);
    // As root, the same name run by another user is not this user's to end.
    QProcess* other = nullptr;
    if (geteuid() == 0 && QFile::exists("/usr/bin/setpriv"))
        other = Stub("VarnelMorrow", {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});

    QCOMPARE(Shell(kSystem + '/' + line), 0);
    QVERIFY(first->waitForFinished(5000));
    QVERIFY(second->waitForFinished(5000));
    QCOMPARE(first->exitStatus(), QProcess::CrashExit);
    QCOMPARE(Filtered("VarnelMorrow.exe"), QByteArray());   // another user's is not listed either
    QCOMPARE(companion->state(), QProcess::Running);
    if (other) QCOMPARE(other->state(), QProcess::Running);

    // Nothing of that name left: Windows' "not found" code, nothing else touched.
    QCOMPARE(Shell(kSystem + '/' + line), 128);
    QCOMPARE(companion->state(), QProcess::Running);
    for (const char* wrong : {"/IM VarnelMorrow.exe", "/F", "/IM", "/F /F /IM VarnelMorrow.exe", "/PID 1 /F"})
        QCOMPARE(Shell(kSystem + "/taskkill.exe " + wrong), 1);
}

void ProcessToolsTest::shutdownOnAMachineFileOnlyRecords() {
    QFile machine(dir.filePath("machine.json"));
    QVERIFY(machine.open(QIODevice::WriteOnly));
    machine.write("{\"disks\": [], \"volumes\": []}");
    machine.close();
    const QString temp = dir.filePath("temp");
    QVERIFY(QDir().mkpath(temp));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VARNEL_MACHINE", machine.fileName());
    env.insert("TMPDIR", temp);
    env.remove("XDG_RUNTIME_DIR");
    const QString record = QStringLiteral("%1/varnel-kestrix-%2/shutdown-requests.txt").arg(temp).arg(geteuid());

    // The program's own line: no test ever reaches the host's power-off.
    QCOMPARE(Shell(kSystem + "/shutdown.exe /s", env), 0);
    QCOMPARE(Shell(kSystem + "/shutdown.exe /r", env), 1);
    QCOMPARE(Shell(kSystem + "/shutdown.exe", env), 1);
    QFile f(record);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("/s\n"));
}

QTEST_GUILESS_MAIN(ProcessToolsTest)
#include "tst_processtools.moc"
