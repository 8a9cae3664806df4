#pragma once
// The start-up loader: copies the S.M.A.R.T. tool into the temporary folder and builds the disk
// tables (drive list, disk and volume inventories) off the GUI thread, once per run.
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

// Time the loader waits before it looks at the disks.
constexpr unsigned long kStartupSettleMs = 2000;

// SmartctlTempPath := the temporary folder + the tool's name, then the wrapper in the program
// folder, which the tool runs use by full path, is copied there: a file that differs is replaced
// (written beside it with mode 0700 and renamed in), an equal one is left. False on failure, which
// goes to the debug stream; the path is set all the same.
bool CopySmartctlTool();

class QThreadDevicesLoad : public QThread {
    Q_OBJECT
public:
    QThreadDevicesLoad() = default;
    // Wakes a waiter and waits until run has ended.
    ~QThreadDevicesLoad() override;

    unsigned long m_SettleMs = kStartupSettleMs;

signals:
    void OnLoadingDevices();

protected:
    void run() override;

private:
    QMutex m_Mutex;             // held by run for its whole job
    QWaitCondition m_Condition; // nobody waits on it
};
