// Control of the tray monitor against a real stand-in program and the real task-list, find,
// task-kill and shut-down stand-ins: the running check, the starts, the stops, the logon task
// and the shut-down. The stub's name carries this test's process number, so that no other run
// (nor a real tray monitor) is seen or ended.
#include "app/GlobalApp.h"
#include "app/TrayMonitorControl.h"
#include "disk/CommandRunner.h"
#include "platform/Paths.h"
#include "platform/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

namespace {

// The built stub; Install copies it under the name that a test needs.
const QString kStubProgram = QStringLiteral(VK_BINARY_DIR "/tests/app_tray_stub");

// One line of the record that a stub writes when it starts. The -1 keeps a value that was never
// filled apart from a start with no arguments.
struct StubStart {
    qint64 pid = 0;
    int arguments = -1;
    QString program;
};

}  // namespace

// Each test installs the stub in a temporary program folder, lets the control functions start,
// find or stop it, and then reads the record file or /proc to see what really happened. Starting
// and stopping are not immediate, so expected changes are polled for, while expected inaction gets
// a fixed wait. cleanup ends the stubs after each test, because one left running would make the
// next running check say Running.
class TrayMonitorTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void runningCheck_data();
    void runningCheck();
    void startsOnceByFullPath();
    void unopenableCheckStartsNothing();
    void launchByTraySwitchAndFirstLaunch_data();
    void launchByTraySwitchAndFirstLaunch();
    void logonTaskEntry();
    void execArgumentQuoting_data();
    void execArgumentQuoting();
    void stopEndsOnlyThatName_data();
    void stopEndsOnlyThatName();
    void shutDownIsRecordedOnAMachine();

private:
    // The suffix goes before ".exe", so StubName("x") is a different program whose name merely
    // begins the same way.
    QString StubName(const char* suffix = "") const {
        return QStringLiteral("VkTrayStub%1%2.exe").arg(getpid()).arg(QLatin1String(suffix));
    }
    // Installs the stub under `name` in the program folder.
    QString Install(const QString& name);
    // Starts the stub installed as `name` directly; its process number.
    qint64 Launch(const QString& name);
    QList<StubStart> Starts() const;
    bool Alive(qint64 pid) const;
    // Tests make the check fail by putting a folder at this path, since a folder cannot be opened
    // as a file for writing.
    QString CheckReport() const { return ReportPath(QStringLiteral("tmpFile")); }

    QTemporaryDir programDir;
    QTemporaryDir configDir;
    QString record;
    // Processes started through Launch. cleanup adds those found in the record, so starts made by
    // the code under test are ended too.
    QList<qint64> launched;
};

void TrayMonitorTest::initTestCase() {
    QVERIFY(programDir.isValid() && configDir.isValid());
    QVERIFY(QFile::exists(kStubProgram));
    gApp.ApplicationDir = programDir.path();
    gApp.SystemDir = QStringLiteral(VK_PROGRAM_DIR "/system");
    // Sends the logon entry to a temporary folder, so the test does not touch the real autostart
    // folder of the user who runs it.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configDir.path()));
    record = programDir.filePath("starts.txt");
    // The stubs inherit this variable and learn from it where to record their start.
    qputenv("VK_STUB_RECORD", QFile::encodeName(record));
    TrayMonitorProgram = {StubName(), StubName()};
}

void TrayMonitorTest::cleanup() {
    // Has to come before the record is removed, as the record is the only source of the process
    // numbers that Launch did not see.
    for (const StubStart& s : Starts()) launched.append(s.pid);
    for (qint64 pid : launched)
        if (Alive(pid)) ::kill(pid_t(pid), SIGKILL);
    // SIGKILL takes effect a little later, so each process gets up to 200 * 10 ms = 2 s to
    // disappear.
    for (qint64 pid : launched)
        for (int i = 0; i < 200 && Alive(pid); ++i) QThread::msleep(10);
    launched.clear();
    QFile::remove(record);
    // The report path may hold a folder or a plain file, depending on the test; one call is for
    // each case.
    QDir(CheckReport()).removeRecursively();
    QFile::remove(CheckReport());
}

QString TrayMonitorTest::Install(const QString& name) {
    const QString path = programDir.filePath(name);
    // QFile::copy does not overwrite, so a stub already installed is used again. The copy takes
    // over the permissions and stays executable.
    if (!QFile::exists(path)) QFile::copy(kStubProgram, path);
    return path;
}

qint64 TrayMonitorTest::Launch(const QString& name) {
    qint64 pid = 0;
    if (!QProcess::startDetached(Install(name), {}, QString(), &pid)) return 0;
    launched.append(pid);
    const QString exe = QStringLiteral("/proc/%1/exe").arg(pid);
    // A new process shows its parent's program until the stub has been loaded. Waiting for the
    // link to name the stub keeps a following running check from looking too early.
    for (int i = 0; i < 200 && QFile::symLinkTarget(exe) != programDir.filePath(name); ++i) QThread::msleep(10);
    return pid;
}

QList<StubStart> TrayMonitorTest::Starts() const {
    QList<StubStart> starts;
    QFile f(record);
    if (!f.open(QIODevice::ReadOnly)) return starts;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> w = line.split(' ');
        // Takes complete lines of three words only. That skips the empty piece after the last
        // newline, and it means that the program path must hold no blank.
        if (w.size() == 3) starts.append({w[0].toLongLong(), w[1].toInt(), QString::fromUtf8(w[2])});
    }
    return starts;
}

bool TrayMonitorTest::Alive(qint64 pid) const {
    // A stub ended but not yet reaped by its parent shows as a zombie: not running.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray s = stat.readAll();
    // The program name stands in parentheses and may itself contain blanks or a closing
    // parenthesis, so the last one is the safe place to count from. In "12 (a) b) Z 1" the letter
    // two places after it is Z.
    const int close = s.lastIndexOf(')');
    return close > 0 && s.mid(close + 2, 1) != "Z";
}

// Only the exact name counts as running: a different letter case or one more character does not. A
// check whose report cannot be written gives NoAnswer, which is kept apart from NotRunning.
void TrayMonitorTest::runningCheck_data() {
    QTest::addColumn<QString>("running");   // the stub's file name, empty for none
    QTest::addColumn<bool>("reportBlocked");
    QTest::addColumn<int>("state");
    QTest::newRow("its name") << StubName() << false << int(TrayRunState::Running);
    QTest::newRow("name in other letter case") << StubName().toLower() << false << int(TrayRunState::NotRunning);
    QTest::newRow("longer name") << StubName("x") << false << int(TrayRunState::NotRunning);
    QTest::newRow("nothing") << QString() << false << int(TrayRunState::NotRunning);
    QTest::newRow("check file unopenable") << StubName() << true << int(TrayRunState::NoAnswer);
}

void TrayMonitorTest::runningCheck() {
    QFETCH(QString, running);
    QFETCH(bool, reportBlocked);
    QFETCH(int, state);
    if (!running.isEmpty()) QVERIFY(Launch(running));
    if (reportBlocked) QVERIFY(QDir().mkpath(CheckReport()));   // a folder where the report goes
    else QVERIFY(QFile(CheckReport()).open(QIODevice::WriteOnly));   // an old report is no answer
    QCOMPARE(int(IsTrayMonitorRunning()), state);
    // The check must clear away its own report file, while a folder blocking that place must still
    // be there.
    QCOMPARE(QFileInfo(CheckReport()).isDir(), reportBlocked);
    QCOMPARE(QFileInfo::exists(CheckReport()), reportBlocked);
}

void TrayMonitorTest::startsOnceByFullPath() {
    Install(StubName());
    QVERIFY(StartTrayMonitorAtLaunch());
    // The start returns before the stub has written its line, so the record is polled.
    QTRY_COMPARE(Starts().size(), 1);
    const QString exe = QStringLiteral("/proc/%1/exe").arg(Starts().first().pid);
    QTRY_COMPARE(QFile::symLinkTarget(exe), TrayMonitorPath());
    QVERIFY(!StartTrayMonitorAtLaunch());
    QVERIFY(!StartTrayMonitorIfNeeded());
    // Gives a second stub, had one been started, time to record itself before the count is taken
    // again.
    QTest::qWait(200);
    const QList<StubStart> starts = Starts();
    QCOMPARE(starts.size(), 1);
    QCOMPARE(starts.first().arguments, 0);
    QCOMPARE(starts.first().program, programDir.filePath(StubName()));
}

// No answer must not be taken for "not running", since that could start a second monitor beside
// one that is already there.
void TrayMonitorTest::unopenableCheckStartsNothing() {
    Install(StubName());
    QVERIFY(QDir().mkpath(CheckReport()));
    QVERIFY(!StartTrayMonitorAtLaunch());
    QTest::qWait(200);
    QVERIFY(Starts().isEmpty());
}

// The monitor is held back only when the switch is written false and the first-launch mark is
// written true. An absent switch reads as on, and a mark that is absent or false still means a
// first launch.
void TrayMonitorTest::launchByTraySwitchAndFirstLaunch_data() {
    QTest::addColumn<QString>("showTrayIcon");    // "-" for absent
    QTest::addColumn<QString>("firstTimeLaunch");
    QTest::addColumn<bool>("started");
    QTest::newRow("empty key: first launch") << "-" << "-" << true;
    QTest::newRow("switch off, first launch") << "false" << "-" << true;
    QTest::newRow("switch off, first launch over") << "false" << "true" << false;
    QTest::newRow("switch absent reads on") << "-" << "true" << true;
    QTest::newRow("switch on") << "true" << "true" << true;
    QTest::newRow("mark written false") << "false" << "false" << true;
}

void TrayMonitorTest::launchByTraySwitchAndFirstLaunch() {
    QFETCH(QString, showTrayIcon);
    QFETCH(QString, firstTimeLaunch);
    QFETCH(bool, started);
    const QString settings = programDir.filePath("settings.ini");
    QFile::remove(settings);
    qputenv("VARNEL_SETTINGS", QFile::encodeName(settings));
    gApp.SettingsKeyPath = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Test\\Tray");
    {
        // Lives only inside this block, so this key object is gone before the function under test
        // works on the same settings.
        platform::SettingsKey key(gApp.SettingsKeyPath);
        // A dash leaves the value unwritten, because an absent value and a written "false" give
        // different results for the switch.
        if (showTrayIcon != "-") key.setValue("ShowTrayIcon", showTrayIcon);
        if (firstTimeLaunch != "-") key.setValue("FirstTimeLaunch", firstTimeLaunch);
    }
    Install(StubName());
    StartTrayMonitorOnFirstOrWanted();
    if (started) QTRY_COMPARE(Starts().size(), 1);
    else QTest::qWait(200);
    QCOMPARE(Starts().size(), started ? 1 : 0);
    // The mark must be true afterwards in every row, even where nothing was started, so the next
    // launch no longer counts as the first.
    QVERIFY(platform::SettingsKey(gApp.SettingsKeyPath).ReadBoolean("FirstTimeLaunch"));
    qunsetenv("VARNEL_SETTINGS");
}

void TrayMonitorTest::logonTaskEntry() {
    const QString entry = LogonTaskPath();
    QCOMPARE(entry, configDir.path() + "/autostart/" + StubName() + ".desktop");
    QVERIFY(DeleteSchedulerTask());   // none yet: fine
    QVERIFY(CreateSchedulerTask());
    // Creating the entry twice must succeed and still leave one file. The listing below includes
    // hidden files, so a temporary file left behind would show as well.
    QVERIFY(CreateSchedulerTask());
    QCOMPARE(QDir(configDir.path() + "/autostart").entryList(QDir::Files | QDir::Hidden), QStringList{StubName() + ".desktop"});
    QFile f(entry);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    QVERIFY2(text.startsWith("[Desktop Entry]\n"), text.constData());
    QVERIFY2(text.contains("\nType=Application\n"), text.constData());
    // The path is quoted and followed by one argument, the word that LaunchSourceOf recognises as
    // a logon start.
    QVERIFY2(text.contains("\nExec=\"" + QFile::encodeName(TrayMonitorPath()) + "\" Schedular\n"), text.constData());
    f.close();
    QVERIFY(DeleteSchedulerTask());
    QVERIFY(!QFileInfo::exists(entry));

    // A path that a desktop entry cannot hold is refused, not written half.
    gApp.ApplicationDir = programDir.path() + "/line\nbreak";
    QVERIFY(!CreateSchedulerTask());
    QVERIFY(!QFileInfo::exists(entry));
    // Later tests build their paths from this folder, so the bad one must not stay.
    gApp.ApplicationDir = programDir.path();
}

// Two rules apply in turn. Quoting puts a backslash before a double quote, backtick, dollar or
// backslash; the file's string rule then doubles each backslash. A quote thus gets two backslashes
// before it, and a single backslash becomes four. A percent sign is doubled because alone it would
// begin a field code.
void TrayMonitorTest::execArgumentQuoting_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << "/opt/vk/VarnelSMART" << "\"/opt/vk/VarnelSMART\"";
    QTest::newRow("blank") << "/opt/Varnel Kestrix/VarnelSMART" << "\"/opt/Varnel Kestrix/VarnelSMART\"";
    QTest::newRow("quote") << "/opt/a\"b" << "\"/opt/a\\\\\"b\"";
    QTest::newRow("dollar and backtick") << "/opt/$HOME`x`" << "\"/opt/\\\\$HOME\\\\`x\\\\`\"";
    QTest::newRow("backslash") << "/opt/a\\b" << "\"/opt/a\\\\\\\\b\"";
    QTest::newRow("percent") << "/opt/100%u" << "\"/opt/100%%u\"";
    QTest::newRow("apostrophe") << "/opt/it's" << "\"/opt/it's\"";
}

void TrayMonitorTest::execArgumentQuoting() {
    QFETCH(QString, word);
    QFETCH(QString, written);
    QCOMPARE(DesktopExecArgument(word), written);
}

// The two stop lines differ in the letter case of the tool and in the order of its switches; %1 is
// where the quoted program name goes.
void TrayMonitorTest::stopEndsOnlyThatName_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("arguments");
    QTest::newRow("settings save") << int(StopLine::SettingsSave) << "Taskkill.exe" << " /IM %1 /F";
    QTest::newRow("disk status refresh") << int(StopLine::DiskStatusRefresh) << "TASKKILL.exe" << " /F /IM %1";
}

void TrayMonitorTest::stopEndsOnlyThatName() {
    QFETCH(int, line);
    QFETCH(QString, tool);
    QFETCH(QString, arguments);
    const qint64 tray = Launch(StubName());
    // A second stub whose name differs by one letter. It must survive the stop, which shows that
    // the kill goes by the whole name; cleanup ends it later.
    const qint64 other = Launch(StubName("x"));
    QVERIFY(tray && other);
    QCOMPARE(StopTrayMonitorLine(StopLine(line)),
             ShellQuote(gApp.SystemDir + "/" + tool) + arguments.arg(ShellQuote(StubName())));
    StopTrayMonitor(StopLine(line));
    QTRY_VERIFY(!Alive(tray));
    QVERIFY(Alive(other));
    QCOMPARE(int(IsTrayMonitorRunning()), int(TrayRunState::NotRunning));
}

void TrayMonitorTest::shutDownIsRecordedOnAMachine() {
    // Never without a machine file: on the host the stand-in powers the computer off.
    QTemporaryDir machineDir;
    const QString machine = machineDir.filePath("machine.json");
    QFile m(machine);
    QVERIFY(m.open(QIODevice::WriteOnly) && m.write("{\"disks\": [], \"volumes\": []}") > 0);
    m.close();
    qputenv("VARNEL_MACHINE", QFile::encodeName(machine));
    // Checked again right before the dangerous part: if the variable were not set, the test would
    // leave here and never reach RunSystemShutDown.
    QVERIFY(qEnvironmentVariableIsSet("VARNEL_MACHINE"));
    const QString requests = platform::UserTempRoot() + "shutdown-requests.txt";
    // Removes requests from earlier runs, so the exact comparison below proves that this call made
    // one request and no more.
    QFile::remove(requests);
    QCOMPARE(SystemShutDownLine(), ShellQuote(gApp.SystemDir + "/shutdown.exe") + " /s");
    RunSystemShutDown();
    QFile r(requests);
    QVERIFY(r.open(QIODevice::ReadOnly));
    QCOMPARE(r.readAll(), QByteArray("/s\n"));
    r.remove();
    qunsetenv("VARNEL_MACHINE");
}

// Needs no display: an application object without a GUI is enough for the waits and the process
// calls.
QTEST_GUILESS_MAIN(TrayMonitorTest)
#include "tst_traymonitor.moc"
