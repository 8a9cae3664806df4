// The self-test the smartctl wrapper plays on a machine file: the state at each moment, the
// reports built from recorded ones, and the tool's answers end to end.
#include "platform/smartctl/SelfTestPlay.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace selftestplay;

namespace {

// A file that cannot be opened reads as empty, so a missing fixture shows up as a failed
// comparison in the test that uses it.
QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
QByteArray Fixture(const char* name) { return ReadFile(QStringLiteral(VK_FIXTURES_DIR "/") + name); }
QByteArray DemoReport(int disk) {
    return ReadFile(QStringLiteral(VK_SOURCE_DIR "/demo/machine/reports/disk%1-a.txt").arg(disk));
}

// The lines of the execution-status block, as a reader of "-c" sees them.
QList<QByteArray> StatusBlock(const QByteArray& report) {
    QList<QByteArray> block;
    const QList<QByteArray> lines = report.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith("Self-test execution status:")) continue;
        // Runs of blanks are collapsed, so "(   0)" and "( 0)" compare equal and the expected rows
        // need not copy the report's padding.
        block.append(lines[i].simplified());
        // Continuation lines start with a tab; the first line that does not ends the block.
        for (int j = i + 1; j < lines.size() && lines[j].startsWith('\t'); ++j) block.append(lines[j].trimmed());
    }
    return block;
}

}  // namespace

// The first tests call the playing functions directly, with times passed in as numbers, so they
// need no waiting. The last two run the built tool as separate processes, where real time passes
// and state must survive from one call to the next.
class TestSelfTestPlay : public QObject {
    Q_OBJECT
private slots:
    void readings_data();
    void readings();
    void statusBlockReplaced_data();
    void statusBlockReplaced();
    void pollingMinutes();
    void capabilityOfNvme();
    void logWithPlayedTests();
    void historyKeepsTheDrivesLogSize();
    void endingNames();
    void wrapperPlaysATest();
    void refusedWithoutSelfTests();
};

void TestSelfTestPlay::readings_data() {
    // An abort time of -1 means the test was never aborted.
    QTest::addColumn<qint64>("abortMs");
    QTest::addColumn<int>("endStatus");
    QTest::addColumn<qint64>("atMs");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("tens");
    // A 120-second test started at 1000.
    QTest::newRow("just started") << qint64(-1) << int(Completed) << qint64(1000) << int(InProgress) << 9;
    // 30 of 120 seconds are gone, so 75% is left and is rounded up to 8 tens. At the very start
    // the full 100% is shown as 9, the highest value expected here.
    QTest::newRow("a quarter in") << qint64(-1) << int(Completed) << qint64(31000) << int(InProgress) << 8;
    // One second of 120 is left, under 1%, yet it rounds up to 1: a running test does not show 0
    // here.
    QTest::newRow("nearly done") << qint64(-1) << int(Completed) << qint64(120000) << int(InProgress) << 1;
    // The end is 1000 + 120000 = 121000, and that exact moment already counts as ended.
    QTest::newRow("ended") << qint64(-1) << int(Completed) << qint64(121000) << int(Completed) << 0;
    // A read failure keeps 9 tens however long ago it ended, unlike a completed test, which shows
    // 0.
    QTest::newRow("read failure") << qint64(-1) << int(ReadFailure) << qint64(500000) << int(ReadFailure) << 9;
    QTest::newRow("before the abort") << qint64(31000) << int(Completed) << qint64(30000) << int(InProgress) << 8;
    // The remaining share is frozen at the abort: at 31000 it was 75%, so it still reads 8 long
    // afterwards.
    QTest::newRow("aborted") << qint64(31000) << int(Completed) << qint64(999000) << int(AbortedByHost) << 8;
    // The test ended at 121000, so an abort at 200000 comes too late and the normal ending stands.
    QTest::newRow("abort after the end") << qint64(200000) << int(Completed) << qint64(300000) << int(Completed) << 0;
}

void TestSelfTestPlay::readings() {
    QFETCH(qint64, abortMs);
    QFETCH(int, endStatus);
    QFETCH(qint64, atMs);
    Test t;
    t.startMs = 1000;
    t.durationMs = 120000;
    t.abortMs = abortMs;
    t.endStatus = endStatus;
    const Reading r = ReadAt(t, atMs);
    // QTEST compares with the row's column of that name, so the two expected values need no
    // QFETCH.
    QTEST(r.status, "status");
    QTEST(r.remainingTens, "tens");
}

void TestSelfTestPlay::statusBlockReplaced_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("tens");
    QTest::addColumn<QList<QByteArray>>("block");
    // The number in brackets packs both inputs into one byte, status code times 16 plus tens: 249
    // is 15 * 16 + 9. In the same way 121 below is 7 * 16 + 9, and 20 is 1 * 16 + 4.
    QTest::newRow("in progress") << int(InProgress) << 9
                                 << QList<QByteArray>{"Self-test execution status: ( 249) Self-test routine in progress...",
                                                      "90% of test remaining."};
    QTest::newRow("completed") << int(Completed) << 0
                               << QList<QByteArray>{"Self-test execution status: ( 0) The previous self-test routine completed",
                                                    "without error or no self-test has ever", "been run."};
    QTest::newRow("read element") << int(ReadFailure) << 9
                                  << QList<QByteArray>{"Self-test execution status: ( 121) The previous self-test completed having",
                                                       "the read element of the test failed."};
    QTest::newRow("host abort") << int(AbortedByHost) << 4
                                << QList<QByteArray>{"Self-test execution status: ( 20) The self-test routine was aborted by",
                                                     "the host."};
}

void TestSelfTestPlay::statusBlockReplaced() {
    QFETCH(int, status);
    QFETCH(int, tens);
    QFETCH(QList<QByteArray>, block);
    // The capability report keeps the general values section and drops the attribute table, as the
    // next two checks confirm.
    const QByteArray capability = CapabilityReport(Fixture("report-006.txt"));
    QVERIFY(capability.contains("General SMART Values:"));
    QVERIFY(!capability.contains("ID# ATTRIBUTE_NAME"));
    const QByteArray played = WithExecutionStatus(capability, {status, tens});
    QCOMPARE(StatusBlock(played), block);
    // Everything around the block stays.
    QVERIFY(played.contains("Total time to complete Offline"));
    QVERIFY(played.contains("Self-test supported."));
    // The polling time is read from the changed report, which shows that swapping the status block
    // left those later lines readable.
    QCOMPARE(PollingMinutes(played, Kind::Extended), 1822);
}

void TestSelfTestPlay::pollingMinutes() {
    // The minutes come from the report's own text, so each drive has its own; a report that gives
    // none yields 0, as for disk 2 below.
    QCOMPARE(PollingMinutes(Fixture("report-006.txt"), Kind::Short), 2);
    QCOMPARE(PollingMinutes(DemoReport(1), Kind::Short), 1);
    QCOMPARE(PollingMinutes(DemoReport(1), Kind::Extended), 213);
    QCOMPARE(PollingMinutes(DemoReport(2), Kind::Short), 0);   // NVMe
    QCOMPARE(PowerOnHours(DemoReport(1)), quint64(38217));
}

void TestSelfTestPlay::capabilityOfNvme() {
    // For an NVMe report the cut keeps the controller's part and drops the health section. The
    // missing "Self-test supported." line goes with SelfTestSupported being false for the same
    // disk.
    const QByteArray c = CapabilityReport(DemoReport(2));
    QVERIFY(c.contains("Optional Admin Commands"));
    QVERIFY(!c.contains("Self-test supported."));
    QVERIFY(!c.contains("SMART/Health Information"));
    QVERIFY(!SelfTestSupported(DemoReport(2)));
    QVERIFY(SelfTestSupported(DemoReport(1)));
}

void TestSelfTestPlay::logWithPlayedTests() {
    History h;
    Test older;
    older.kind = Kind::Extended;
    older.startMs = 0;
    older.durationMs = 10;
    older.hours = 38216;
    Test failed;
    // `failed` sets no kind and `older` no ending, so the expected lines below also pin the
    // defaults: a short test that completes without error.
    failed.startMs = 100;
    failed.durationMs = 10;
    failed.endStatus = ReadFailure;
    failed.hours = 38217;
    failed.firstErrorLba = QStringLiteral("2178216");
    Test running;
    running.startMs = 200;
    running.durationMs = 100000;
    // The history runs from oldest to newest, while the log prints the newest first.
    h << older << failed << running;
    // At moment 1000 the third test still runs, as it ends at 200 + 100000 = 100200, so it must
    // not appear in the log.
    const QList<QByteArray> lines = SelfTestLog(DemoReport(1), h, 1000).split('\n');
    const int header = lines.indexOf(
        "Num  Test_Description    Status                  Remaining  LifeTime(hours)  LBA_of_first_error");
    QVERIFY(header > 0);
    // The two finished tests take numbers 1 and 2, and the recorded entries move down to start at
    // 3. The sixth, empty line pins the end of the table, so an extra entry would fail.
    QCOMPARE(lines.mid(header + 1, 6),
             (QList<QByteArray>{
                 "# 1  Short offline       Completed: read failure       90%     38217         2178216",
                 "# 2  Extended offline    Completed without error       00%     38216         -",
                 "# 3  Short offline       Completed: read failure       90%     38215         2178216",
                 "# 4  Short offline       Completed without error       00%     37402         -",
                 "# 5  Extended offline    Completed without error       00%     35118         -",
                 ""}));
    // A report without logged tests shows the played ones alone, and none as before.
    const QByteArray empty = SelfTestLog(Fixture("report-006.txt"), {}, 0);
    QVERIFY(empty.contains("No self-tests have been logged."));
    // The recorded report has no entries, so the older played test is number 2, after the failed
    // one.
    QVERIFY(SelfTestLog(Fixture("report-006.txt"), h, 1000).contains("# 2  Extended offline"));
}

void TestSelfTestPlay::historyKeepsTheDrivesLogSize() {
    History h;
    // Start times 0 to 29 serve as labels that show which tests survive the round trip.
    for (int i = 0; i < 30; ++i) {
        Test t;
        t.startMs = i;
        h << t;
    }
    // The two added lines must both be dropped: had either been kept, it would be the last entry
    // in place of 29. Of the 30 saved tests the newest 21 remain, 9 to 29.
    const History back = LoadHistory(SaveHistory(h) + "garbage line\nshort 1 2 99 -1 0 -\n");
    QCOMPARE(back.size(), 21);
    QCOMPARE(back.first().startMs, qint64(9));
    QCOMPARE(back.last().startMs, qint64(29));
}

void TestSelfTestPlay::endingNames() {
    // No name means a normal completion. Case is ignored, and an unknown name gives -1 rather than
    // quietly counting as completed.
    QCOMPARE(EndingFromName(QString()), int(Completed));
    QCOMPARE(EndingFromName(QStringLiteral("Read Failure")), int(ReadFailure));
    QCOMPARE(EndingFromName(QStringLiteral("aborted")), int(AbortedByHost));
    QCOMPARE(EndingFromName(QStringLiteral("exploded")), -1);
}

namespace {
// Runs the built tool against a machine file of its own. Each Run is a new process, so a played
// test is remembered only through what the tool stores in tempDir, which lives as long as this
// object.
struct Wrapper {
    QTemporaryDir machineDir, tempDir;
    QString machine;
    QByteArray Run(const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VARNEL_MACHINE"), machine);
        // Without the runtime folder, the tool's private folder falls under TMPDIR, so the test
        // leaves nothing in the user's real one.
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.insert(QStringLiteral("TMPDIR"), tempDir.path());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VK_PROGRAM_DIR "/smartctl64Bit"), args);
        // Only standard output is returned, and the exit code is not looked at. A run that hangs
        // gives a marker text, so the checks for an expected phrase fail.
        return p.waitForFinished(30000) ? p.readAllStandardOutput() : QByteArray("<no end>");
    }
    // Must come before the first Run, since it also sets the path that Run hands to the tool.
    void Write(const QJsonArray& disks) {
        machine = machineDir.filePath(QStringLiteral("machine.json"));
        QFile f(machine);
        f.open(QIODevice::WriteOnly);
        f.write(QJsonDocument(QJsonObject{{"disks", disks}}).toJson());
    }
};
}  // namespace

void TestSelfTestPlay::wrapperPlaysATest() {
    Wrapper w;
    const QString report = QStringLiteral(VK_SOURCE_DIR "/demo/machine/reports/disk1-a.txt");
    QJsonArray disks;
    // A test on the first disk lasts 1.5 seconds, long enough for the checks made while it runs.
    // Its bad sector is the address expected as first error in the log.
    disks.append(QJsonObject{{"image", "0.img"}, {"smartctl", QJsonObject{{"a", report}}}, {"selfTestSeconds", 1.5},
                             {"selfTestResult", "read failure"}, {"badSectors", QJsonArray{2178216}}});
    // The second disk shares the report, but its 60 seconds leave ample time to abort a test that
    // is still running.
    disks.append(QJsonObject{{"image", "1.img"}, {"smartctl", QJsonObject{{"a", report}}}, {"selfTestSeconds", 60}});
    w.Write(disks);
    // Taken after the machine file is written and before the first run, so any file the tool adds
    // beside it shows in the last comparison.
    const QStringList before = QDir(w.machineDir.path()).entryList(QDir::Files);

    // Device letters follow the order in the file: sda is the first disk, sdb the second.
    QVERIFY(w.Run({"-t", "short", "/dev/sda"}).contains("Testing has begun."));
    QCOMPARE(StatusBlock(w.Run({"-c", "/dev/sda"})).value(1), QByteArray("90% of test remaining."));
    // A second start is refused while the first test runs, so this has to happen within the 1.5
    // seconds.
    QVERIFY(w.Run({"-t", "long", "/dev/sda"}).contains("Can't start self-test"));
    // The other disk has its own state.
    QVERIFY(StatusBlock(w.Run({"-c", "/dev/sdb"})).value(0).contains("( 121)"));
    // 1700 ms is longer than the 1500 ms test, so it has ended by the next call.
    QThread::msleep(1700);
    QCOMPARE(StatusBlock(w.Run({"-c", "/dev/sda"})).value(1), QByteArray("the read element of the test failed."));
    // The played test enters as number 1 with the report's power-on hours, 38217, and the recorded
    // read failure moves to number 2.
    QVERIFY(w.Run({"-l", "selftest", "/dev/sda"}).contains(
        "# 1  Short offline       Completed: read failure       90%     38217         2178216\n"
        "# 2  Short offline       Completed: read failure"));

    // An abort ends a running test as aborted by the host; an abort after the end changes nothing.
    QVERIFY(w.Run({"-t", "long", "-d", "sat,12", "/dev/sdb"}).contains("Please wait 213 minutes"));
    // The 213 minutes announced above come from the report; the played test itself lasts 60
    // seconds, so this abort still finds it running.
    QVERIFY(w.Run({"-X", "/dev/sdb"}).contains("Self-testing aborted!"));
    QVERIFY(StatusBlock(w.Run({"-c", "/dev/sdb"})).value(0).contains("aborted by"));
    QVERIFY(w.Run({"-l", "selftest", "/dev/sdb"}).contains("# 1  Extended offline    Aborted by host"));
    // The first disk's test is long over, so its read failure must still be reported.
    w.Run({"-X", "/dev/sda"});
    QVERIFY(StatusBlock(w.Run({"-c", "/dev/sda"})).value(1).contains("read element"));

    // The state is kept in the private temporary folder, never beside the machine file.
    QCOMPARE(QDir(w.machineDir.path()).entryList(QDir::Files), before);
}

void TestSelfTestPlay::refusedWithoutSelfTests() {
    Wrapper w;
    QJsonArray disks;
    disks.append(QJsonObject{{"image", "0.img"},
                             {"smartctl", QJsonObject{{"a", QStringLiteral(VK_SOURCE_DIR "/demo/machine/reports/disk2-a.txt")}}}});
    w.Write(disks);
    // The NVMe report offers no self-test, and the three answers must agree: no start, no
    // capability line and an empty log.
    const QByteArray out = w.Run({"-t", "short", "/dev/sda"});
    QVERIFY(!out.contains("Testing has begun"));
    QVERIFY(!w.Run({"-c", "/dev/sda"}).contains("Self-test supported."));
    QVERIFY(w.Run({"-l", "selftest", "/dev/sda"}).contains("No self-tests have been logged."));
}

QTEST_GUILESS_MAIN(TestSelfTestPlay)
#include "tst_selftestplay.moc"
