/*
 * Computes the state of simulated drive self-tests from their stored times and writes it in the
 * wording of smartctl. ReadAt is the centre: it turns a test and a moment into a status and a
 * remaining share, which the log and the execution status block then print. SaveHistory and
 * LoadHistory carry the tests between runs as text lines, oldest first. The other functions take
 * recorded reports apart line by line and put new ones together from the pieces. No state is kept
 * here, so the caller supplies the history, the report and the time.
 */
#include "platform/smartctl/SelfTestPlay.h"

#include <QDateTime>
#include <QList>
#include <QLocale>

#include <algorithm>

namespace selftestplay {

namespace {

// Limits both the saved history and the numbering up to which recorded entries follow the played
// ones.
const int kLogEntries = 21;

// The drive's words for each execution status, as the tool prints them, one line each.
QList<QByteArray> StatusLines(int status, int remainingTens) {
    switch (status) {
    case Completed:
        return {"The previous self-test routine completed", "without error or no self-test has ever ", "been run."};
    case AbortedByHost:
        return {"The self-test routine was aborted by", "the host."};
    case Interrupted:
        return {"The self-test routine was interrupted", "by the host with a hard or soft reset."};
    case Fatal:
        return {"A fatal error or unknown test error", "occurred while the device was executing",
                "its self-test routine and the device ", "was unable to complete the self-test ", "routine."};
    case UnknownFailure:
        return {"The previous self-test completed having", "a test element that failed and the test",
                "element that failed is not known."};
    case ElectricalFailure:
        return {"The previous self-test completed having", "the electrical element of the test", "failed."};
    case ServoFailure:
        return {"The previous self-test completed having", "the servo (and/or seek) element of the ",
                "test failed."};
    case ReadFailure:
        return {"The previous self-test completed having", "the read element of the test failed."};
    case HandlingDamage:
        return {"The previous self-test completed having", "a test element that failed and the",
                "device is suspected of having handling", "damage."};
    // InProgress lands here; 4 tens left print as "40% of test remaining."
    default:
        return {"Self-test routine in progress...", QByteArray::number(remainingTens * 10) + "% of test remaining."};
    }
}

// The log's words for an ending.
QByteArray LogStatus(int status) {
    switch (status) {
    case Completed: return "Completed without error";
    case AbortedByHost: return "Aborted by host";
    case Interrupted: return "Interrupted (host reset)";
    case Fatal: return "Fatal or unknown error";
    case UnknownFailure: return "Completed: unknown failure";
    case ElectricalFailure: return "Completed: electrical failure";
    case ServoFailure: return "Completed: servo/seek failure";
    case ReadFailure: return "Completed: read failure";
    case HandlingDamage: return "Completed: handling damage??";
    default: return "Self-test routine in progress";
    }
}

// Drops the empty piece after a final newline and the '\r' of each line, so "a\r\nb\n" gives "a"
// and "b" and empty input gives no lines.
QList<QByteArray> Lines(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QByteArray& l : lines)
        if (l.endsWith('\r')) l.chop(1);
    return lines;
}

QByteArray Joined(const QList<QByteArray>& lines) {
    QByteArray out;
    for (const QByteArray& l : lines) out += l + '\n';
    return out;
}

// Indented lines carry on the field above them, which is how WithExecutionStatus finds the end of
// the old block.
bool IsContinuation(const QByteArray& line) { return line.startsWith('\t') || line.startsWith(' '); }

// The padded widths match the column header in SelfTestLog, so change both together. The
// percentage is the tens digit followed by "0%", so 9 prints as "90%" and 0 as "00%".
QByteArray ReadLogEntry(int number, const Test& test, const Reading& r) {
    const QByteArray kind = test.kind == Kind::Extended ? "Extended offline" : "Short offline";
    const QByteArray lba = test.firstErrorLba.isEmpty() ? QByteArray("-") : test.firstErrorLba.toLatin1();
    return QByteArray("#") + QByteArray::number(number).rightJustified(2) + "  " + kind.leftJustified(19) + ' ' +
           LogStatus(r.status).leftJustified(29) + ' ' + QByteArray::number(r.remainingTens) + "0%  " +
           QByteArray::number(test.hours).rightJustified(8) + "         " + lba;
}

}  // namespace

// An abort is checked first, then the natural end; a test that has met neither is still running.
// The same inputs give the same reading, so a past test can be read again at any later time.
Reading ReadAt(const Test& test, qint64 nowMs) {
    // At least 1 ms, because the duration is a divisor below.
    const qint64 duration = std::max<qint64>(test.durationMs, 1);
    auto tensLeftAt = [&](qint64 ms) {
        const qint64 elapsed = std::clamp<qint64>(ms - test.startMs, 0, duration);
        const qint64 left = duration - elapsed;
        // Rounds up to whole tens: 90000 ms left of 120000 is 75%, which gives 8. The clamp keeps
        // a running test between 1 and 9, so it shows neither 100% at its start nor 0% just before
        // its end.
        return int(std::clamp<qint64>((left * 10 + duration - 1) / duration, 1, 9));
    };
    // An abort counts only once `nowMs` has reached it and if it came before the natural end. The
    // share left is then frozen at the moment of the abort.
    if (test.abortMs >= 0 && test.abortMs <= nowMs && test.abortMs < test.startMs + duration)
        return {AbortedByHost, tensLeftAt(test.abortMs)};
    // A test that ran to its time takes its planned ending. Completed leaves 0 tens, while any
    // other ending reports 90% remaining.
    if (nowMs >= test.startMs + duration)
        return {test.endStatus, test.endStatus == Completed ? 0 : 9};
    return {InProgress, tensLeftAt(nowMs)};
}

QByteArray SaveHistory(const History& history) {
    QByteArray out;
    // Keeps the newest entries: of 25 tests, the first 4 are left out.
    const int from = std::max(0, int(history.size()) - kLogEntries);
    for (int i = from; i < history.size(); ++i) {
        const Test& t = history[i];
        // Seven words separated by single spaces. An empty sector is written as "-" because
        // LoadHistory rejects a line with any other number of words.
        out += QByteArray(t.kind == Kind::Extended ? "long " : "short ") + QByteArray::number(t.startMs) + ' ' +
               QByteArray::number(t.durationMs) + ' ' + QByteArray::number(t.endStatus) + ' ' +
               QByteArray::number(t.abortMs) + ' ' + QByteArray::number(t.hours) + ' ' +
               (t.firstErrorLba.isEmpty() ? QByteArray("-") : t.firstErrorLba.toLatin1()) + '\n';
    }
    return out;
}

History LoadHistory(const QByteArray& data) {
    History history;
    for (const QByteArray& line : Lines(data)) {
        const QList<QByteArray> w = line.split(' ');
        // A damaged line is skipped on its own and the rest of the history still loads.
        if (w.size() != 7 || (w[0] != "short" && w[0] != "long")) continue;
        bool ok[5];
        Test t;
        t.kind = w[0] == "long" ? Kind::Extended : Kind::Short;
        t.startMs = w[1].toLongLong(&ok[0]);
        t.durationMs = w[2].toLongLong(&ok[1]);
        t.endStatus = w[3].toInt(&ok[2]);
        t.abortMs = w[4].toLongLong(&ok[3]);
        t.hours = w[5].toULongLong(&ok[4]);
        t.firstErrorLba = w[6] == "-" ? QString() : QString::fromLatin1(w[6]);
        // The upper bound shuts out InProgress as a planned ending; such a test would read as
        // running even after its time and block every later start.
        if (std::all_of(ok, ok + 5, [](bool b) { return b; }) && t.durationMs >= 0 && t.endStatus >= 0 &&
            t.endStatus <= HandlingDamage)
            history.append(t);
    }
    return history;
}

// The comparison ignores case and outer spaces, so " Read Failure " gives ReadFailure. The empty
// name makes a missing setting mean a test that completes.
int EndingFromName(const QString& name) {
    static const struct {
        const char* name;
        int status;
    } kNames[] = {{"", Completed},
                  {"completed", Completed},
                  {"aborted", AbortedByHost},
                  {"interrupted", Interrupted},
                  {"fatal", Fatal},
                  {"unknown failure", UnknownFailure},
                  {"electrical failure", ElectricalFailure},
                  {"servo failure", ServoFailure},
                  {"read failure", ReadFailure},
                  {"handling damage", HandlingDamage}};
    for (const auto& n : kNames)
        if (name.trimmed().compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0) return n.status;
    return -1;
}

int PollingMinutes(const QByteArray& report, Kind kind) {
    const QByteArray routine = kind == Kind::Extended ? "Extended self-test routine" : "Short self-test routine";
    const QList<QByteArray> lines = Lines(report);
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].contains(routine)) continue;
        // The report names the routine on one line and gives its time below, so the search covers
        // the next two lines: "recommended polling time: (   2) minutes." gives 2.
        for (int j = i + 1; j < lines.size() && j <= i + 2; ++j) {
            if (!lines[j].contains("recommended polling time:")) continue;
            const int open = lines[j].indexOf('('), close = lines[j].indexOf(')', open);
            bool ok = false;
            const int minutes = lines[j].mid(open + 1, close - open - 1).trimmed().toInt(&ok);
            // The bracket positions are checked only here, after the number was cut out, so a
            // missing bracket, a non-number or a value below 1 gives 0.
            return open >= 0 && close > open && ok && minutes > 0 ? minutes : 0;
        }
    }
    return 0;
}

bool SelfTestSupported(const QByteArray& report) { return report.contains("Self-test supported."); }

quint64 PowerOnHours(const QByteArray& report) {
    for (const QByteArray& line : Lines(report)) {
        const QList<QByteArray> w = line.simplified().split(' ');
        // The row is split on its collapsed spaces; the first word is the attribute number and the
        // tenth the raw value.
        if (w.size() >= 10 && w[0] == "9" && w[1].startsWith("Power_On_Hours")) {
            QByteArray digits;
            for (char c : w[9]) {
                // Stops at the first non-digit, so a raw value of "12345h+10m" counts as 12345
                // hours.
                if (c < '0' || c > '9') break;
                digits += c;
            }
            return digits.toULongLong();
        }
    }
    return 0;
}

// The result ends with an empty line, so callers can append their section directly. A report that
// does not open with "smartctl" gets a fixed banner instead of its own first lines.
QByteArray Banner(const QByteArray& report) {
    QList<QByteArray> banner;
    for (const QByteArray& line : Lines(report)) {
        if (line.trimmed().isEmpty()) break;
        banner.append(line);
    }
    if (banner.isEmpty() || !banner.first().startsWith("smartctl"))
        return "smartctl 7.3 2022-02-28 r5338 [x86_64-linux] (machine file)\n\n";
    return Joined(banner) + '\n';
}

QByteArray CapabilityReport(const QByteArray& report) {
    const QList<QByteArray> lines = Lines(report);
    QList<QByteArray> part;
    QByteArray heading;
    for (int i = 0; i < lines.size(); ++i) {
        // The ATA part runs from this line to the first empty one.
        if (lines[i].startsWith("General SMART Values:")) {
            heading = "=== START OF READ SMART DATA SECTION ===";
            for (int j = i; j < lines.size() && !lines[j].trimmed().isEmpty(); ++j) part.append(lines[j]);
            break;
        }
        // The NVMe part runs to the next "===" heading instead, so empty lines inside it survive
        // and only those at its end are trimmed.
        if (lines[i].startsWith("Firmware Updates")) {
            heading = "=== START OF INFORMATION SECTION ===";
            for (int j = i; j < lines.size() && !lines[j].startsWith("==="); ++j) part.append(lines[j]);
            while (!part.isEmpty() && part.last().trimmed().isEmpty()) part.removeLast();
            break;
        }
    }
    // With neither part present the answer is the banner alone.
    if (part.isEmpty()) return Banner(report);
    return Banner(report) + heading + '\n' + Joined(part) + '\n';
}

// Only the first status block is replaced. A report without one comes back with its lines
// unchanged and '\n' line endings.
QByteArray WithExecutionStatus(const QByteArray& capability, const Reading& reading) {
    QList<QByteArray> lines = Lines(capability);
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith("Self-test execution status:")) continue;
        int end = i + 1;
        while (end < lines.size() && IsContinuation(lines[end]) && !lines[end].trimmed().isEmpty()) ++end;
        // The status fills the upper four bits and the tens left the lower four: ReadFailure with
        // 9 tens gives 7 * 16 + 9 = 121, and a running test with 4 tens gives 244.
        const int value = reading.status * 16 + reading.remainingTens;
        const QList<QByteArray> words = StatusLines(reading.status, reading.remainingTens);
        QList<QByteArray> block;
        block.append("Self-test execution status:      (" + QByteArray::number(value).rightJustified(4) + ")\t" +
                     words.first());
        for (int w = 1; w < words.size(); ++w) block.append("\t\t\t\t\t" + words[w]);
        // Cuts out the old block with its continuation lines, which may be more or fewer than the
        // new ones.
        lines = lines.mid(0, i) + block + lines.mid(end);
        break;
    }
    return Joined(lines);
}

QByteArray SelfTestLog(const QByteArray& report, const History& history, qint64 nowMs) {
    QList<QByteArray> played;
    int number = 1;
    // Walks backwards so the newest test becomes number 1.
    for (int i = history.size() - 1; i >= 0; --i) {
        const Reading r = ReadAt(history[i], nowMs);
        // A running test gets no log line and uses up no number.
        if (r.status == InProgress) continue;
        played.append(ReadLogEntry(number++, history[i], r));
    }
    const QByteArray header = "Num  Test_Description    Status                  Remaining  LifeTime(hours)  LBA_of_first_error";
    const QList<QByteArray> lines = Lines(report);
    QList<QByteArray> recorded;
    QByteArray title = "SMART Self-test log structure revision number 1";
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith("SMART Self-test log structure revision number")) continue;
        // The report's own title replaces the default, which keeps its revision number.
        title = lines[i];
        for (int j = i + 1; j < lines.size() && !lines[j].trimmed().isEmpty(); ++j) {
            if (lines[j].startsWith('#')) {
                // Renumbered below the played tests.
                const int mark = lines[j].indexOf("  ");
                // Cuts at the first double space, just after the old number, and keeps the spaces.
                // With two played tests, "# 1  Short offline" returns as "# 3  Short offline".
                if (mark > 0) recorded.append(lines[j].mid(mark));
            }
        }
        break;
    }
    QByteArray section = title + '\n';
    if (played.isEmpty() && recorded.isEmpty()) {
        section += "No self-tests have been logged.  [To run self-tests, use: smartctl -t]\n";
    } else {
        section += header + '\n';
        for (const QByteArray& p : played) section += p + '\n';
        for (const QByteArray& r : recorded) {
            // Played tests take their places first, so the oldest recorded entries drop out once
            // the numbers pass the limit.
            if (number > kLogEntries) break;
            section += "#" + QByteArray::number(number++).rightJustified(2) + r + '\n';
        }
    }
    return Banner(report) + "=== START OF READ SMART DATA SECTION ===\n" + section + '\n';
}

QByteArray StartText(Kind kind, int minutes, qint64 endMs) {
    const QByteArray routine = kind == Kind::Extended ? "Extended" : "Short";
    // The C locale keeps day and month names in English whatever the user's settings; the time
    // shown is local.
    const QByteArray end =
        QLocale::c().toString(QDateTime::fromMSecsSinceEpoch(endMs), QStringLiteral("ddd MMM d hh:mm:ss yyyy t")).toLatin1();
    return "=== START OF OFFLINE IMMEDIATE AND SELF-TEST SECTION ===\n"
           "Sending command: \"Execute SMART " + routine + " self-test routine immediately in off-line mode\".\n"
           "Drive command \"Execute SMART " + routine + " self-test routine immediately in off-line mode\" successful.\n"
           "Testing has begun.\n"
           "Please wait " + QByteArray::number(minutes) + " minutes for test to complete.\n"
           "Test will complete after " + end + "\n"
           "Use smartctl -X to abort test.\n";
}

QByteArray AbortText() {
    return "=== START OF OFFLINE IMMEDIATE AND SELF-TEST SECTION ===\n"
           "Sending command: \"Abort SMART off-line mode self-test routine\".\n"
           "Self-testing aborted!\n";
}

QByteArray BusyText(int remainingTens) {
    return "=== START OF OFFLINE IMMEDIATE AND SELF-TEST SECTION ===\n"
           "Can't start self-test without aborting current test (" + QByteArray::number(remainingTens * 10) +
           "% remaining),\nadd '-t force' option to override, or run 'smartctl -X' to abort test.\n";
}

QByteArray NotSupportedText() {
    return "=== START OF OFFLINE IMMEDIATE AND SELF-TEST SECTION ===\n"
           "Self-tests are not supported by this device.\n";
}

}  // namespace selftestplay
