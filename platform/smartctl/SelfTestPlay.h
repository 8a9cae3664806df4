#pragma once
// A drive self-test played on a described disk: "-t short" / "-t long" start it, "-c" shows its
// state in the capability report, "-X" aborts it, "-l selftest" lists the played results above
// the recorded log. The state lives in a small file; every answer is computed from it and the
// current time, so nothing runs between two calls of the tool.
#include <QByteArray>
#include <QString>
#include <QVector>

namespace selftestplay {

enum class Kind { Short, Extended };

// The ending of a test as the drive reports it: the upper nibble of the execution status.
enum Status : int {
    Completed = 0,
    AbortedByHost = 1,
    Interrupted = 2,
    Fatal = 3,
    UnknownFailure = 4,
    ElectricalFailure = 5,
    ServoFailure = 6,
    ReadFailure = 7,
    HandlingDamage = 8,
    InProgress = 15
};

// One played test.
struct Test {
    Kind kind = Kind::Short;
    qint64 startMs = 0;
    qint64 durationMs = 0;
    int endStatus = Completed;  // how it ends when left to run
    qint64 abortMs = -1;        // when "-X" reached it, or -1
    quint64 hours = 0;          // power-on hours when it ran
    QString firstErrorLba;      // "-" or the first unreadable sector, for failures
};

// What a test shows at `nowMs`: its status and the remaining percentage in tens (0 to 9).
struct Reading {
    int status = Completed;
    int remainingTens = 0;
};
Reading ReadAt(const Test& test, qint64 nowMs);

// The played tests of one disk, oldest first (at most the 21 a drive's log holds).
using History = QVector<Test>;
QByteArray SaveHistory(const History& history);
History LoadHistory(const QByteArray& data);

// The ending named by a disk entry's "selfTestResult": "completed" (also empty), "aborted",
// "interrupted", "fatal", "unknown failure", "electrical failure", "servo failure",
// "read failure", "handling damage"; -1 for any other text.
int EndingFromName(const QString& name);

// Parts of a recorded "-a" report.
// The polling minutes of the short or extended routine; 0 when the report has none.
int PollingMinutes(const QByteArray& report, Kind kind);
bool SelfTestSupported(const QByteArray& report);
// The raw value of Power_On_Hours, or 0.
quint64 PowerOnHours(const QByteArray& report);
// "-c" made from an "-a" report: its banner, then the capability part (ATA "General SMART
// Values", or the NVMe capability lines).
QByteArray CapabilityReport(const QByteArray& report);
// The "Self-test execution status" block of a capability report replaced by `reading`.
QByteArray WithExecutionStatus(const QByteArray& capability, const Reading& reading);
// The self-test log of an "-a" report with the played tests (newest first) on top, renumbered.
QByteArray SelfTestLog(const QByteArray& report, const History& history, qint64 nowMs);

// The tool's answers to a start and an abort.
QByteArray StartText(Kind kind, int minutes, qint64 endMs);
QByteArray AbortText();
// A start while a test still runs is refused, as the drive refuses it.
QByteArray BusyText(int remainingTens);
QByteArray NotSupportedText();

// The report's banner (its lines up to the first empty one).
QByteArray Banner(const QByteArray& report);

}  // namespace selftestplay
