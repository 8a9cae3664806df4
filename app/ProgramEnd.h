#pragma once
// The end of the main program after its event loop.
#include <QList>

class QThread;

// Time the workers get to finish their job once the event loop has ended.
constexpr int kWorkerEndWaitMs = 30000;

// Waits for each thread until `timeoutMs` have passed in all. True when every one has ended; a
// thread still running then (a tool hung on a dead disk) is left to the end of the process.
bool WaitForWorkers(const QList<QThread*>& threads, int timeoutMs = kWorkerEndWaitMs);

// Ends the process at once with `code`: the output streams are flushed, the static clean-up is
// skipped, so that no list a worker may still read is freed under it.
[[noreturn]] void EndProcess(int code);
