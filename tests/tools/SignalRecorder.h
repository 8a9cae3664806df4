#pragma once
// A worker's signals as text, in the order they were emitted (recorded on the worker's thread), and
// whether OperationRunning was set at every one of them.
#include "tools/ScanState.h"

#include <QMutex>
#include <QStringList>

#include <functional>

class SignalRecorder {
public:
    // Everything recorded since the last call.
    QStringList Take() {
        QMutexLocker lock(&mutex_);
        QStringList out;
        out.swap(events_);
        return out;
    }
    // True while every signal so far came with OperationRunning set.
    bool RunningThroughout() const { return running_; }
    // Called on the worker's thread for each signal, after it is recorded.
    std::function<void(const QString&)> onEvent;

protected:
    void Add(const QString& event) {
        {
            QMutexLocker lock(&mutex_);
            events_ << event;
            if (!OperationRunning) running_ = false;
        }
        if (onEvent) onEvent(event);
    }

private:
    QMutex mutex_;
    QStringList events_;
    bool running_ = true;
};
