#include "disk/SMARTThread.h"

#include "disk/RefreshThread.h"
#include "disk/SmartctlRuns.h"

SMARTThread::SMARTThread() {
    connect(this, SIGNAL(ReadFinished(quint64)), this, SLOT(AnnounceRead(quint64)), Qt::QueuedConnection);
}

SMARTThread::~SMARTThread() {
    m_Condition.wakeOne();
    wait();
}

void SMARTThread::StartSmartRead(int disk) {
    QMutexLocker lock(&m_Mutex);
    m_RequestedDisk = disk;
    ++m_Requested;
    if (m_Active) return;  // the running thread takes it after its read
    // The thread may be past its last look but not yet finished: let it end, then start anew.
    if (isRunning()) wait();
    m_Active = true;
    start(QThread::LowPriority);
}

void SMARTThread::run() {
    for (;;) {
        QMutexLocker lock(&m_Mutex);
        if (m_Taken == m_Requested) {
            m_Active = false;
            return;
        }
        m_Taken = m_Requested;
        const quint64 request = m_Taken;
        QString interfaceType;
        {
            // Only the lookup needs the lists; a refresh's swap never waits for the tool.
            QReadLocker lists(&InventoryListsLock);
            interfaceType = DiskInterfaceType(m_RequestedDisk);
        }
        ReadDisk(m_RequestedDisk, interfaceType);
        lock.unlock();
        emit ReadFinished(request);
    }
}

void SMARTThread::ReadDisk(int disk, const QString& interfaceType) {
    RunSmartctlForDisk(disk, interfaceType);
}

void SMARTThread::AnnounceRead(quint64 request) {
    // A newer request is queued or being read: its own announcement follows. Requests are
    // counted on this (the GUI) thread, so the count is read here without the lock.
    if (request != m_Requested) return;
    emit OnLodingSmarInfo();
}
