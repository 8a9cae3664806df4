#pragma once
// Volume arrival and removal, as WM_DEVICECHANGE tells a window on Windows. On the host: changes of
// the mount table (/proc/self/mountinfo) and the kernel's block-device uevents; on a machine file:
// changes of its volume list, seen through a watch of that file.
#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>

class QFileSystemWatcher;
class QSocketNotifier;
class QTimer;

namespace platform {

struct Machine;

enum class DeviceEvent { VolumeArrival, VolumeRemoval, Other };

// The event of one kernel uevent message ("add@/devices/...\0ACTION=add\0SUBSYSTEM=block\0..."):
// an arrival or removal of a block device (disk or partition), Other for anything else.
DeviceEvent UeventKind(const QByteArray& message);

// The mounts of a mountinfo text that hold a volume (source a device node), each as
// "<mount id> <major:minor> <mount point>".
QSet<QString> VolumeMounts(const QByteArray& mountinfo);

// The volumes of a machine, each as one key of letter, disk, first sector and size.
QSet<QString> MachineVolumeKeys(const Machine& machine);

class DeviceWatcher : public QObject {
    Q_OBJECT
public:
    // Watches the machine file of $VARNEL_MACHINE when set, else the host.
    explicit DeviceWatcher(QObject* parent = nullptr);
    ~DeviceWatcher() override;

    // Whether at least one source of events is watched.
    bool Watching() const;

signals:
    // One event per kind for each burst of changes (a stick's partitions and mounts come together).
    void DeviceChanged(platform::DeviceEvent event);

private slots:
    void OnMountTableChanged();
    void OnUevent();
    void OnMachineFileChanged();
    void ReadMachineFile();
    void Flush();

private:
    void WatchHost();
    void WatchMachineFile(const QString& path);
    void Note(const QSet<QString>& before, const QSet<QString>& after);

    int m_MountFd = -1;
    int m_UeventFd = -1;
    QSocketNotifier* m_MountNotifier = nullptr;
    QSocketNotifier* m_UeventNotifier = nullptr;
    QSet<QString> m_Mounts;
    QString m_MachinePath;
    QFileSystemWatcher* m_FileWatcher = nullptr;
    QTimer* m_MachineDelay = nullptr;   // lets a file being written settle before it is read
    QSet<QString> m_MachineVolumes;
    QTimer* m_Burst = nullptr;
    bool m_Arrived = false;
    bool m_Removed = false;
};

}  // namespace platform

Q_DECLARE_METATYPE(platform::DeviceEvent)
