#pragma once
// The refresh worker: rebuilds the drive list, DiskInfoList and LogicalDiskList off the GUI
// thread into fresh lists, and swaps them in on the GUI thread before OnLoadingDevices().
#include "disk/DiskInfo.h"
#include "disk/LogicalDisk.h"

#include <QMutex>
#include <QReadWriteLock>
#include <QThread>
#include <QWaitCondition>

#include <memory>

// Guards the swap of the inventory lists against readers on other threads (the S.M.A.R.T.
// worker's read looks its disk up in DiskInfoList): readers hold it for reading, the swap for
// writing.
extern QReadWriteLock InventoryListsLock;

// The drive list's part of a rebuild: built on the worker, installed on the GUI thread (freeing
// the previous list); a list never installed is freed by its destructor.
class FreshDriveList {
public:
    virtual ~FreshDriveList() = default;
    virtual void Install() = 0;
};

// Time the worker lets the system settle after a device change before it looks.
constexpr unsigned long kRefreshSettleMs = 2000;

class QRefThreadDevicesLoad : public QThread {
    Q_OBJECT
public:
    explicit QRefThreadDevicesLoad(unsigned long settleMs = kRefreshSettleMs);
    ~QRefThreadDevicesLoad() override;

signals:
    void OnLoadingDevices();
    void ListsBuilt();  // internal: worker -> GUI thread

protected:
    void run() override;
    // The drive list's rebuild (BuildFreshDriveList of the drive list); tests replace it.
    virtual std::unique_ptr<FreshDriveList> BuildDrives();

private slots:
    void InstallLists();

private:
    struct Build;
    QMutex m_Mutex;             // held by run for its whole job
    QWaitCondition m_Condition; // woken by the destructor
    unsigned long m_SettleMs;
    QMutex m_BuiltMutex;             // guards m_Built alone, so the GUI never waits for a build
    std::unique_ptr<Build> m_Built;  // a finished build waiting for the GUI thread
};
