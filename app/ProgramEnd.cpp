/*
 * Gives the worker threads a bounded time to end, then leaves the process directly.
 */
#include "app/ProgramEnd.h"

#include <QDeadlineTimer>
#include <QThread>

#include <cstdio>
#include <unistd.h>

bool WaitForWorkers(const QList<QThread*>& threads, int timeoutMs) {
    // One deadline shared by the waits: three hung threads cost 30 seconds together, not 90.
    const QDeadlineTimer deadline(timeoutMs);
    bool allEnded = true;
    for (QThread* thread : threads)
        if (thread && !thread->wait(deadline)) allEnded = false;
    return allEnded;
}

void EndProcess(int code) {
    std::fflush(nullptr);
    ::_exit(code);
}
