#include "disk/RefreshThread.h"

#include "app/GlobalApp.h"
#include "disk/DiskInventory.h"
#include "disk/DriveList.h"
#include "disk/VolumeInventory.h"

QReadWriteLock InventoryListsLock;

struct QRefThreadDevicesLoad::Build {
    std::unique_ptr<FreshDriveList> drives;
    DiskInfoListHead disks;
    bool disksBuilt = false;
    LogicalDiskListHead volumes;
    bool volumesBuilt = false;

    ~Build() {
        FreeDiskInfoList(&disks);
        FreeLogicalDiskList(&volumes);
    }
};

QRefThreadDevicesLoad::QRefThreadDevicesLoad(unsigned long settleMs) : m_SettleMs(settleMs) {
    connect(this, SIGNAL(ListsBuilt()), this, SLOT(InstallLists()), Qt::QueuedConnection);
}

QRefThreadDevicesLoad::~QRefThreadDevicesLoad() {
    m_Condition.wakeOne();
    wait();
}

void QRefThreadDevicesLoad::run() {
    QMutexLocker lock(&m_Mutex);
    msleep(m_SettleMs);
    auto build = std::make_unique<Build>();
    build->drives = BuildDrives();
    build->disksBuilt = BuildDiskInfoList(&build->disks);
    build->volumesBuilt = BuildLogicalDiskList(&build->volumes);
    std::unique_ptr<Build> dropped;
    {
        QMutexLocker built(&m_BuiltMutex);
        dropped = std::move(m_Built);  // an earlier build never installed is dropped whole
        m_Built = std::move(build);
    }
    emit ListsBuilt();
}

std::unique_ptr<FreshDriveList> QRefThreadDevicesLoad::BuildDrives() { return BuildFreshDriveList(); }

void QRefThreadDevicesLoad::InstallLists() {
    std::unique_ptr<Build> build;
    {
        QMutexLocker built(&m_BuiltMutex);
        build = std::move(m_Built);
    }
    if (!build) return;  // installed by an earlier call
    {
        QWriteLocker lists(&InventoryListsLock);
        if (build->drives) {
            build->drives->Install();
            // Nodes of the old list are gone; the main window selects again after the signal.
            gApp.CurrentDriveNode = nullptr;
            gApp.CloneTargetNode = nullptr;
        }
        // A list whose report could not be read keeps its previous nodes.
        if (build->disksBuilt) std::swap(DiskInfoList, build->disks);
        if (build->volumesBuilt) std::swap(LogicalDiskList, build->volumes);
    }
    build.reset();  // frees the previous lists, now out of everyone's reach
    emit OnLoadingDevices();
}
