// Readers of the self-test outputs, fed with the tool's own shapes.
#include "views/SelfTestReaders.h"

#include <QFile>
#include <QtTest>

// The three enums travel through QVariant as test data columns, so they must be registered as
// metatypes at global scope, before the first addColumn or QFETCH that uses them.
Q_DECLARE_METATYPE(SelfTestPoll::Kind)
Q_DECLARE_METATYPE(LastSelfTest::Type)
Q_DECLARE_METATYPE(LastSelfTest::Result)

namespace {
// Decodes the bytes as Latin-1, which turns each byte into one character and so cannot fail on odd
// bytes in a report. A file that does not open gives an empty string instead of an error.
QString Fixture(const char* name) {
    QFile f(QStringLiteral(VK_FIXTURES_DIR "/") + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}
// Seven lines: the support line is the third, the short test's time (2) the fifth and the extended
// test's time (213) the last. capability_data() cuts this text by line number, so adding or
// removing a line here changes what its cut keeps.
const char kCapability[] =
    "Offline data collection\n"
    "capabilities: \t\t\t (0x7b) SMART execute Offline immediate.\n"
    "\t\t\t\t\tSelf-test supported.\n"
    "Short self-test routine \n"
    "recommended polling time: \t (   2) minutes.\n"
    "Extended self-test routine\n"
    "recommended polling time: \t ( 213) minutes.\n";
}  // namespace

// Qt Test finds the slots by name: X_data() fills the table and X() then runs once per row.
// Renaming one half of a pair breaks the link.
class TestSelfTestReaders : public QObject {
    Q_OBJECT
private slots:
    void deviceArgument_data();
    void deviceArgument();
    void capability_data();
    void capability();
    void capabilityOfRealReports();
    void poll_data();
    void poll();
    void lastTest_data();
    void lastTest();
};

// The letter is the item data minus 128, counted from a: 138 - 128 = 10 gives k, and 141 - 128 =
// 13 gives n. 142 and 0 lie outside the range and must give an empty string, not a wrong device.
void TestSelfTestReaders::deviceArgument_data() {
    QTest::addColumn<int>("itemData");
    QTest::addColumn<QString>("interfaceType");
    QTest::addColumn<QString>("device");
    QTest::newRow("first") << 128 << "IDE" << "/dev/sda";
    QTest::newRow("138") << 138 << "SCSI" << "/dev/sdk";
    QTest::newRow("last") << 141 << "IDE" << "/dev/sdn";
    QTest::newRow("past the last") << 142 << "IDE" << "";
    QTest::newRow("no disk") << 0 << "IDE" << "";
    // Here the result is more than a path: it carries the device type option, and its leading
    // blank is part of the expected text. 129 - 128 = 1 gives b.
    QTest::newRow("USB") << 129 << "USB" << " -d sat,12 /dev/sdb";
}

void TestSelfTestReaders::deviceArgument() {
    QFETCH(int, itemData);
    QFETCH(QString, interfaceType);
    QTEST(SelfTestDeviceFor(itemData, interfaceType), "device");
}

// The minutes column holds the time of whichever test the extended column asks for; the other time
// is not compared.
void TestSelfTestReaders::capability_data() {
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("extendedChosen");
    QTest::newRow("short") << QString(kCapability) << false << true << 2 << false;
    QTest::newRow("extended") << QString(kCapability) << true << true << 213 << true;
    const QString noExtended = QString(kCapability).section(QLatin1Char('\n'), 0, 4);
    QTest::newRow("no extended line: a short test") << noExtended << true << true << 0 << false;
    // This text has a readable time of 2 minutes but no support line, so the time must not be
    // taken over: the expected minutes stay 0.
    QTest::newRow("routine before the support line") << QString("Short self-test routine \nrecommended polling time: (   2) minutes.\n")
                                                     << false << false << 0 << false;
    // A time that is not a number leaves the minutes at 0 and does not take back the support
    // already found.
    QTest::newRow("value that does not convert") << QString("Self-test supported.\nShort self-test routine\nrecommended polling time: ( ab) minutes.\n")
                                                 << false << true << 0 << false;
}

void TestSelfTestReaders::capability() {
    QFETCH(QString, report);
    QFETCH(bool, extended);
    const SelfTestCapability c = ReadSelfTestCapability(report, extended ? SelfTestChoice::Extended : SelfTestChoice::Short);
    QTEST(c.supported, "supported");
    QTEST(extended ? c.extendedMinutes : c.shortMinutes, "minutes");
    QTEST(c.extendedChosen, "extendedChosen");
}

// Whole reports, where the wanted lines stand among many others. 1822 has four digits, one more
// than the sample above, and the same report also has to serve the poll reader.
void TestSelfTestReaders::capabilityOfRealReports() {
    const QString report = Fixture("report-006.txt");
    QCOMPARE(ReadSelfTestCapability(report, SelfTestChoice::Short).shortMinutes, 2);
    QCOMPARE(ReadSelfTestCapability(report, SelfTestChoice::Extended).extendedMinutes, 1822);
    QCOMPARE(ReadSelfTestPoll(report).kind, SelfTestPoll::Completed);
    QVERIFY(!ReadSelfTestCapability(Fixture("report-018.txt"), SelfTestChoice::Short).supported);
}

void TestSelfTestReaders::poll_data() {
    QTest::addColumn<QString>("report");
    QTest::addColumn<SelfTestPoll::Kind>("kind");
    QTest::addColumn<int>("remaining");
    // The status value goes to %1 and the two halves of the message to %2 and %3, the second on
    // its own indented line, so the reader has to join both lines.
    const QString status = QStringLiteral("Self-test execution status:      (%1)\t%2\n\t\t\t\t\t%3\n");
    // The digit that opens a row name is the status value divided by 16: 121 / 16 = 7, remainder
    // 9. The running rows have 15 there, as 249 = 15 * 16 + 9.
    auto row = [&](const char* name, const char* value, const char* first, const char* second, SelfTestPoll::Kind kind,
                   int remaining) {
        // The arg() call with three values replaces the markers in one pass, so a percent sign
        // inside a value is not taken for a marker.
        QTest::newRow(name) << status.arg(QLatin1String(value), QLatin1String(first), QLatin1String(second)) << kind
                            << remaining;
    };
    row("90% left", " 249", "Self-test routine in progress...", "90% of test remaining.", SelfTestPoll::Running, 90);
    // Nothing left is not the same as finished: the kind stays Running until the status itself
    // changes.
    row("0% left runs on", " 240", "Self-test routine in progress...", "0% of test remaining.", SelfTestPoll::Running, 0);
    // The value 249 alone is not enough. With an unreadable percentage the answer is Nothing, not
    // Running with 0 left; the next row does the same for a number above 100.
    row("abc is no result", " 249", "Self-test routine in progress...", "abc% of test remaining.", SelfTestPoll::Nothing, 0);
    row("101 is no result", " 249", "Self-test routine in progress...", "101% of test remaining.", SelfTestPoll::Nothing, 0);
    // The message also covers a disk that has never run a test, so Completed does not prove that
    // one took place.
    row("0 completed", "   0", "The previous self-test routine completed", "without error or no self-test has ever ",
        SelfTestPoll::Completed, 0);
    row("1 aborted", "  25", "The self-test routine was aborted by", "the host.", SelfTestPoll::Aborted, 0);
    row("2 interrupted", "  41", "The self-test routine was interrupted", "by the host with a hard or soft reset.",
        SelfTestPoll::Aborted, 0);
    row("3 fatal", "  57", "A fatal error or unknown test error", "occurred while the device was executing",
        SelfTestPoll::Failed, 0);
    row("4 unknown element", "  73", "The previous self-test completed having", "a test element that failed and the test",
        SelfTestPoll::Failed, 0);
    row("5 electrical", "  89", "The previous self-test completed having", "the electrical element of the test",
        SelfTestPoll::Failed, 0);
    row("6 servo", " 105", "The previous self-test completed having", "the servo (and/or seek) element of the ",
        SelfTestPoll::Failed, 0);
    // Shares its first line with rows 4, 5, 6 and 8, yet is the one failure with a kind of its
    // own.
    row("7 read element", " 121", "The previous self-test completed having", "the read element of the test failed.",
        SelfTestPoll::ReadElementFailed, 0);
    row("8 handling damage", " 137", "The previous self-test completed having", "a test element that failed and the",
        SelfTestPoll::Failed, 0);
    QTest::newRow("no status") << QString("General SMART Values:\n") << SelfTestPoll::Nothing << 0;
    // No status value here: the words alone must yield both the kind and the 30.
    QTest::newRow("words without a value") << QString("Self-test routine in progress...\n  30% of test remaining.\n")
                                           << SelfTestPoll::Running << 30;
    QTest::newRow("read element in words") << QString("The previous self-test completed having\n the read element of the test failed.\n")
                                           << SelfTestPoll::ReadElementFailed << 0;
}

void TestSelfTestReaders::poll() {
    QFETCH(QString, report);
    const SelfTestPoll p = ReadSelfTestPoll(report);
    QTEST(p.kind, "kind");
    QTEST(p.remaining, "remaining");
}

void TestSelfTestReaders::lastTest_data() {
    QTest::addColumn<QString>("log");
    QTest::addColumn<LastSelfTest::Type>("type");
    QTest::addColumn<LastSelfTest::Result>("result");
    const QString head = QStringLiteral(
        "SMART Self-test log structure revision number 1\n"
        "Num  Test_Description    Status                  Remaining  LifeTime(hours)  LBA_of_first_error\n");
    // The log lists the newest test first, so entry 1 decides and the successful entry 2 must not
    // hide its read failure.
    QTest::newRow("short, read failure")
        << head + "# 1  Short offline       Completed: read failure       90%     38215         2178216\n"
                  "# 2  Extended offline    Completed without error       00%     35118         -\n"
        << LastSelfTest::Short << LastSelfTest::ReadFailure;
    QTest::newRow("extended, aborted") << head + "# 1  Extended offline    Aborted by host               80%       120         -\n"
                                       << LastSelfTest::Extended << LastSelfTest::AbortedByUser;
    QTest::newRow("short, completed") << head + "# 1  Short offline       Completed without error       00%       120         -\n"
                                      << LastSelfTest::Short << LastSelfTest::Successful;
    // The type is known but the ending is not one of the mapped ones, which gives NotAvailable.
    // NoResult is kept for logs without a short or extended entry, as in the next two rows.
    QTest::newRow("other ending") << head + "# 1  Short offline       Interrupted (host reset)      90%       120         -\n"
                                  << LastSelfTest::Short << LastSelfTest::NotAvailable;
    QTest::newRow("only other kinds") << head + "# 1  Conveyance offline  Completed without error       00%       120         -\n"
                                               "# 2  Selective offline   Completed without error       00%       119         -\n"
                                      << LastSelfTest::NoType << LastSelfTest::NoResult;
    QTest::newRow("none logged") << QString("No self-tests have been logged.\n") << LastSelfTest::NoType << LastSelfTest::NoResult;
}

void TestSelfTestReaders::lastTest() {
    QFETCH(QString, log);
    const LastSelfTest last = ReadLastSelfTest(log);
    QTEST(last.type, "type");
    QTEST(last.result, "result");
}

QTEST_GUILESS_MAIN(TestSelfTestReaders)
#include "tst_selftestreaders.moc"
