/*
 * Reads the text output of smartctl self-test commands and turns it into small result structs. One
 * reader takes the polling time of the chosen test from the capability report, one judges a
 * running or finished test from the status report, one takes the last result from the log, and one
 * recognises the start message. All but the last work line by line and search for fixed English
 * phrases, often finding a phrase first and its value on a later line. Unless a phrase is found,
 * the result keeps its initial values. The readers share no state, so they can be called in any
 * order.
 */
#include "views/SelfTestReaders.h"

#include "disk/SmartctlRuns.h"

#include <QStringList>

namespace {

QStringList LinesOf(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    // One trailing carriage return is cut, so reports with Windows line ends compare like the
    // others.
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    return lines;
}

// The last non-empty part of a line split at ':', trimmed.
QString LastPart(const QString& line) {
    // A line without a colon is its own last part, so "90% of test remaining." passes through
    // whole.
    const QStringList parts = line.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? QString() : parts.last().trimmed();
}

// The first line after `from` that contains `text`, or -1.
int NextLineWith(const QStringList& lines, int from, const char* text) {
    for (int i = from + 1; i < lines.size(); ++i)
        if (lines[i].contains(QLatin1String(text))) return i;
    return -1;
}

// The percentage of an "of test remaining." line, or -1 when it does not convert or lies outside
// 0 to 100.
int RemainingOf(const QString& line) {
    QString value = LastPart(line);
    value.remove(QStringLiteral("of test remaining."));
    value.remove(QLatin1Char('%'));
    bool ok = false;
    const int percent = value.trimmed().toInt(&ok);
    return ok && percent >= 0 && percent <= 100 ? percent : -1;
}

// The progress line after line `from`.
SelfTestPoll Progress(const QStringList& lines, int from) {
    const int at = NextLineWith(lines, from, "of test remaining");
    SelfTestPoll poll;
    // A missing line or an unusable percentage returns the poll as constructed, so Running is
    // reported only together with a valid remainder.
    if (at < 0) return poll;
    const int remaining = RemainingOf(lines[at]);
    if (remaining < 0) return poll;
    poll.kind = SelfTestPoll::Running;
    poll.remaining = remaining;
    return poll;
}

// The value in parentheses of an execution-status line: "( 249)" gives 249; -1 without one.
int StatusValueOf(const QString& line) {
    const int open = line.indexOf(QLatin1Char('(')), close = line.indexOf(QLatin1Char(')'), open + 1);
    if (open < 0 || close < 0) return -1;
    bool ok = false;
    const int value = line.mid(open + 1, close - open - 1).trimmed().toInt(&ok);
    return ok && value >= 0 && value <= 255 ? value : -1;
}

}  // namespace

QString SelfTestDeviceFor(int itemData, const QString& interfaceType) {
    // The item data carries the drive number raised by 128: 130 stands for drive 2, and the range
    // covers drives 0 to 13. Anything else gives an empty argument.
    return itemData >= 128 && itemData <= 141 ? SmartctlDeviceArgument(itemData - 128, interfaceType) : QString();
}

int PollingMinutesOf(const QString& line) {
    QString value = LastPart(line);
    // From "recommended polling time: (   2) minutes." the last part is "(   2) minutes."; without
    // the word and the parentheses it converts to 2. Text that does not convert gives 0.
    value.remove(QStringLiteral("minutes."));
    value.remove(QLatin1Char('('));
    value.remove(QLatin1Char(')'));
    bool ok = false;
    const int minutes = value.trimmed().toInt(&ok);
    return ok ? minutes : 0;
}

SelfTestCapability ReadSelfTestCapability(const QString& report, SelfTestChoice choice) {
    SelfTestCapability c;
    const QStringList lines = LinesOf(report);
    int i = 0;
    while (i < lines.size() && !lines[i].contains(QLatin1String("Self-test supported."))) ++i;
    if (i == lines.size()) return c;
    c.supported = true;
    const char* routine = choice == SelfTestChoice::Extended ? "Extended self-test routine" : "Short self-test routine";
    // Only the chosen routine's minutes are filled in. The search goes on after a match, so a
    // later match would overwrite an earlier one.
    for (++i; i < lines.size(); ++i) {
        if (!lines[i].contains(QLatin1String(routine))) continue;
        const int at = NextLineWith(lines, i, "recommended polling time:");
        // A routine without a polling time ends the search, but the test still counts as
        // supported.
        if (at < 0) break;
        const int minutes = PollingMinutesOf(lines[at]);
        if (choice == SelfTestChoice::Extended) {
            c.extendedMinutes = minutes;
            c.extendedChosen = true;
        } else {
            c.shortMinutes = minutes;
        }
        // Continues behind the polling line, which already belongs to this routine.
        i = at;
    }
    return c;
}

SelfTestPoll ReadSelfTestPoll(const QString& report) {
    const QStringList lines = LinesOf(report);
    for (int i = 0; i < lines.size(); ++i) {
        // The status number is preferred to the wording; the second loop runs only when there is
        // no status line or its number cannot be read.
        if (!lines[i].contains(QLatin1String("Self-test execution status:"))) continue;
        const int value = StatusValueOf(lines[i]);
        if (value < 0) break;  // no value: the words decide, below
        SelfTestPoll poll;
        // The upper four bits hold the outcome: 249 >> 4 is 15, a test in progress, while 121 >> 4
        // is 7, a failed read element.
        switch (value >> 4) {
        case 0: poll.kind = SelfTestPoll::Completed; break;
        case 1:
        case 2: poll.kind = SelfTestPoll::Aborted; break;
        case 7: poll.kind = SelfTestPoll::ReadElementFailed; break;
        case 3: case 4: case 5: case 6: case 8: poll.kind = SelfTestPoll::Failed; break;
        case 15: return Progress(lines, i);
        default: break;  // reserved values end nothing
        }
        return poll;
    }
    // By wording, the first line that settles the matter decides. A sentence can run over several
    // lines, so its second half is looked for on the lines after its first; if that half is
    // missing, the scan moves on.
    for (int i = 0; i < lines.size(); ++i) {
        SelfTestPoll poll;
        if (lines[i].contains(QLatin1String("Self-test routine in progress..."))) return Progress(lines, i);
        if (lines[i].contains(QLatin1String("The previous self-test routine completed"))) {
            if (NextLineWith(lines, i, "without error or no self-test has ever") < 0) continue;
            poll.kind = SelfTestPoll::Completed;
            return poll;
        }
        if (lines[i].contains(QLatin1String("The previous self-test completed having"))) {
            if (NextLineWith(lines, i, "the read element of the test failed.") < 0) continue;
            poll.kind = SelfTestPoll::ReadElementFailed;
            return poll;
        }
    }
    return SelfTestPoll();
}

LastSelfTest ReadLastSelfTest(const QString& log) {
    LastSelfTest last;
    for (const QString& line : LinesOf(log)) {
        // Log lines naming neither test type, such as headings, are skipped.
        if (line.contains(QLatin1String("Extended offline"))) last.type = LastSelfTest::Extended;
        else if (line.contains(QLatin1String("Short offline"))) last.type = LastSelfTest::Short;
        else continue;
        if (line.contains(QLatin1String("Aborted by host"))) last.result = LastSelfTest::AbortedByUser;
        else if (line.contains(QLatin1String("Completed without error"))) last.result = LastSelfTest::Successful;
        else if (line.contains(QLatin1String("Completed: read failure"))) last.result = LastSelfTest::ReadFailure;
        else last.result = LastSelfTest::NotAvailable;
        // The log lists the newest test first, so the first matching line is the last test run.
        break;
    }
    return last;
}

bool SelfTestStarted(const QString& output) { return output.contains(QLatin1String("Testing has begun")); }
