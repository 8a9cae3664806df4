#pragma once
// The one runner of external command lines, and the report-file convention around it.
#include <QString>

// Longest command line, interpreter included, in UTF-16 units (the wide buffer holds 512 with its zero).
constexpr int kMaxCommandLine = 511;

// The composed command line: interpreter, " -c ", command, one blank, arguments.
// The interpreter is $COMSPEC when set, else /bin/sh. Both texts are UTF-8.
QString ComposeCommandLine(const char* command, const char* arguments);

// Runs `command` + " " + `arguments` through the interpreter, hidden (no standard handles),
// and waits for it without a time limit. Returns when the interpreter has ended, or at once when
// it cannot be started. A command line longer than kMaxCommandLine is refused and not run.
// The result is the interpreter's exit status, -1 when nothing ran; callers of the design ignore it
// and read the report file instead.
int RunSilent(const char* command, const char* arguments);

// Quotes one word for the interpreter so that no character of it changes the command.
QString ShellQuote(const QString& word);

// The report convention: temporary folder + fixed name. Empty when there is no private temporary
// folder; a command redirected into an empty path does not run, and the reader finds no report.
QString ReportPath(const QString& fixedName);

// Deletes the report file if it exists.
void DeleteReport(const QString& path);

// Holds an exclusive lock on one report name for the span of a delete-run-read cycle, so that two
// runs of one name (two threads, or two processes of one user) never delete or add to each other's
// report. The lock is a file beside the report; it is released by the destructor.
class ReportLock {
public:
    explicit ReportLock(const QString& reportPath);
    ~ReportLock();
    ReportLock(const ReportLock&) = delete;
    ReportLock& operator=(const ReportLock&) = delete;

private:
    int fd_ = -1;
};
