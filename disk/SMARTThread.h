#pragma once
// The S.M.A.R.T. worker: one tool run for the disk asked for, announced by OnLodingSmarInfo().
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

class SMARTThread : public QThread {
    Q_OBJECT
public:
    SMARTThread();
    ~SMARTThread() override;

    // GUI thread. Records the disk and starts the read. A request made while a read runs waits
    // for that read to end and is then read in turn: requests are never lost, and when several
    // come in a row only the last one's read is announced, so the page ends on that disk.
    void StartSmartRead(int disk);

signals:
    void OnLodingSmarInfo();
    void ReadFinished(quint64 request);  // internal: worker -> GUI thread

protected:
    void run() override;
    // One read of disk n with its interface type (RunSmartctlForDisk); tests replace it.
    virtual void ReadDisk(int disk, const QString& interfaceType);

private slots:
    void AnnounceRead(quint64 request);

private:
    QMutex m_Mutex;             // held by a read for its whole run
    QWaitCondition m_Condition; // woken by the destructor
    int m_RequestedDisk = -1;
    quint64 m_Requested = 0;    // number of the last request; written on the GUI thread only
    quint64 m_Taken = 0;        // number of the last request a read has taken
    bool m_Active = false;      // the thread will still look for a request before it ends
};
