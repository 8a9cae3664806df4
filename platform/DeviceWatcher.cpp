/*
 * Turns volume changes into arrival and removal signals. The mount table and the machine file are
 * each read into a set of volume keys, which is compared with the set from the previous reading;
 * kernel block-device messages need no such comparison. Both paths set the same two flags, and a
 * single-shot timer collects a burst of changes before the flags become signals. The constructor
 * picks either the host or the machine file, and the slots are driven by notifiers and timers, so
 * the owning thread must run an event loop.
 */
#include "platform/DeviceWatcher.h"

#include "platform/Machine.h"

#include <QDebug>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <linux/netlink.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

// Changes that come within this time make one event per kind.
constexpr int kBurstMs = 500;
// Time a machine file being written gets before it is read.
constexpr int kMachineSettleMs = 150;

// Rewinds first because the mount table's descriptor stays open for its notifier and is read again
// after a change. A failed seek gives an empty text.
QByteArray ReadAllFrom(int fd) {
    QByteArray text;
    if (lseek(fd, 0, SEEK_SET) != 0) return text;
    char buffer[16384];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, int(n));
    return text;
}

}  // namespace

// Picks the fields by prefix, so their order does not matter and the leading "add@/devices/..."
// header is passed over.
DeviceEvent UeventKind(const QByteArray& message) {
    QByteArray action, subsystem, devtype;
    for (const QByteArray& field : message.split('\0')) {
        if (field.startsWith("ACTION=")) action = field.mid(7);
        else if (field.startsWith("SUBSYSTEM=")) subsystem = field.mid(10);
        else if (field.startsWith("DEVTYPE=")) devtype = field.mid(8);
    }
    // A stick also announces its USB and SCSI devices; the subsystem and type tests keep those
    // from counting as volumes.
    if (subsystem != "block" || (devtype != "disk" && devtype != "partition")) return DeviceEvent::Other;
    if (action == "add") return DeviceEvent::VolumeArrival;
    if (action == "remove") return DeviceEvent::VolumeRemoval;
    return DeviceEvent::Other;
}

// Mount options are not part of the key, so remounting a volume read-only changes nothing, while a
// new mount id or mount point makes a new key.
QSet<QString> VolumeMounts(const QByteArray& mountinfo) {
    QSet<QString> mounts;
    for (const QByteArray& line : mountinfo.split('\n')) {
        // id parent major:minor root mountpoint options [optional...] - fstype source superoptions
        const QList<QByteArray> fields = line.split(' ');
        // The optional fields vary in number, so the source is found from the dash. In "36 25 8:17
        // / /mnt/usb rw - ext4 /dev/sdb1 rw" the dash is field 6, the source field 8, and the key
        // becomes "36 8:17 /mnt/usb". Six fields come before the dash at the least.
        const int dash = fields.indexOf("-");
        if (fields.size() < 5 || dash < 6 || dash + 2 >= fields.size()) continue;
        if (!fields[dash + 2].startsWith("/dev/")) continue;
        mounts.insert(QString::fromUtf8(fields[0] + ' ' + fields[2] + ' ' + fields[4]));
    }
    return mounts;
}

// Volume E on disk 1 at sector 2048 with 409600 sectors gives "E|1|2048|409600"; without a letter
// the first part is empty. A resized volume therefore shows up as one removal and one arrival.
QSet<QString> MachineVolumeKeys(const Machine& machine) {
    QSet<QString> keys;
    for (const MachineVolume& v : machine.volumes)
        keys.insert(QStringLiteral("%1|%2|%3|%4").arg(v.letter.isNull() ? QString() : QString(v.letter)).arg(v.disk)
                        .arg(v.startSector).arg(v.sectors));
    return keys;
}

DeviceWatcher::DeviceWatcher(QObject* parent) : QObject(parent) {
    // Queued connections can carry the event type only once it is registered.
    qRegisterMetaType<platform::DeviceEvent>();
    m_Burst = new QTimer(this);
    m_Burst->setSingleShot(true);
    m_Burst->setInterval(kBurstMs);
    connect(m_Burst, &QTimer::timeout, this, &DeviceWatcher::Flush);
    if (OnMachineFile()) WatchMachineFile(QString::fromUtf8(qgetenv("VARNEL_MACHINE")));
    else WatchHost();
}

// The timers, notifiers and file watcher are children of this object and are deleted by QObject;
// the raw descriptors have to be closed here.
DeviceWatcher::~DeviceWatcher() {
    if (m_MountFd >= 0) ::close(m_MountFd);
    if (m_UeventFd >= 0) ::close(m_UeventFd);
}

bool DeviceWatcher::Watching() const { return m_MountNotifier || m_UeventNotifier || m_FileWatcher; }

void DeviceWatcher::WatchHost() {
    // The kernel marks the mount table's descriptor with an exceptional condition on every change.
    m_MountFd = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (m_MountFd >= 0) {
        // The starting set is taken before any notification, so volumes already mounted do not
        // count as arrivals.
        m_Mounts = VolumeMounts(ReadAllFrom(m_MountFd));
        m_MountNotifier = new QSocketNotifier(m_MountFd, QSocketNotifier::Exception, this);
        connect(m_MountNotifier, &QSocketNotifier::activated, this, &DeviceWatcher::OnMountTableChanged);
    }
    // Non-blocking, because OnUevent reads until the queue is empty and would otherwise hang in
    // its last recvmsg.
    m_UeventFd = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_KOBJECT_UEVENT);
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = 1;   // the kernel's own messages
    if (m_UeventFd >= 0 && ::bind(m_UeventFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        m_UeventNotifier = new QSocketNotifier(m_UeventFd, QSocketNotifier::Read, this);
        connect(m_UeventNotifier, &QSocketNotifier::activated, this, &DeviceWatcher::OnUevent);
    } else if (m_UeventFd >= 0) {
        qDebug() << "device watch: no block-device events, mount table only";
        ::close(m_UeventFd);
        // Reset so that the destructor does not close the same number a second time.
        m_UeventFd = -1;
    }
}

void DeviceWatcher::WatchMachineFile(const QString& path) {
    // The absolute path is what OnMachineFileChanged later looks up in the watcher's list of
    // files.
    m_MachinePath = QFileInfo(path).absoluteFilePath();
    // If the file cannot be loaded now, the set stays empty and the first good read reports its
    // volumes as arrivals.
    if (const auto machine = LoadMachine(m_MachinePath)) m_MachineVolumes = MachineVolumeKeys(*machine);
    m_MachineDelay = new QTimer(this);
    m_MachineDelay->setSingleShot(true);
    m_MachineDelay->setInterval(kMachineSettleMs);
    connect(m_MachineDelay, &QTimer::timeout, this, &DeviceWatcher::ReadMachineFile);
    // The folder too: a file replaced by renaming drops out of a watch on its path.
    m_FileWatcher = new QFileSystemWatcher(this);
    m_FileWatcher->addPath(QFileInfo(m_MachinePath).absolutePath());
    m_FileWatcher->addPath(m_MachinePath);
    connect(m_FileWatcher, &QFileSystemWatcher::fileChanged, this, &DeviceWatcher::OnMachineFileChanged);
    connect(m_FileWatcher, &QFileSystemWatcher::directoryChanged, this, &DeviceWatcher::OnMachineFileChanged);
}

void DeviceWatcher::OnMachineFileChanged() {
    // A replaced file is put back under watch once the new one exists; if it is still absent, the
    // folder's next change gets here again.
    if (!m_FileWatcher->files().contains(m_MachinePath) && QFileInfo::exists(m_MachinePath))
        m_FileWatcher->addPath(m_MachinePath);
    // Restarting the timer postpones the read: changes at 0 and 100 ms lead to one read at about
    // 250 ms. Changes to other files in the folder end up here too and yield equal sets.
    m_MachineDelay->start();
}

void DeviceWatcher::ReadMachineFile() {
    QString error;
    const auto machine = LoadMachine(m_MachinePath, &error);
    if (!machine) {
        // A file that does not parse says nothing about volumes; the next good one is compared.
        qDebug().noquote() << "device watch: machine file not readable:" << error;
        // The previous set is kept, so a half-written file does not look like a removal of its
        // volumes.
        return;
    }
    const QSet<QString> volumes = MachineVolumeKeys(*machine);
    Note(m_MachineVolumes, volumes);
    m_MachineVolumes = volumes;
    Flush();   // one read of the file is one burst already
}

void DeviceWatcher::OnMountTableChanged() {
    // Mounts without a device node, such as tmpfs, wake this slot as well but leave the set equal,
    // and Note then does nothing.
    const QSet<QString> mounts = VolumeMounts(ReadAllFrom(m_MountFd));
    Note(m_Mounts, mounts);
    m_Mounts = mounts;
}

// Drains the queued messages in one call, leaving when recvmsg has nothing more to give.
void DeviceWatcher::OnUevent() {
    char buffer[8192];
    for (;;) {
        sockaddr_nl sender{};
        iovec io{buffer, sizeof buffer};
        msghdr message{};
        message.msg_name = &sender;
        message.msg_namelen = sizeof sender;
        message.msg_iov = &io;
        message.msg_iovlen = 1;
        const ssize_t n = ::recvmsg(m_UeventFd, &message, 0);
        if (n <= 0) return;
        if (sender.nl_pid != 0) continue;   // only the kernel speaks on this group
        switch (UeventKind(QByteArray(buffer, int(n)))) {
        case DeviceEvent::VolumeArrival: m_Arrived = true; break;
        case DeviceEvent::VolumeRemoval: m_Removed = true; break;
        // Here continue goes on with the for loop and skips the timer start, whereas break above
        // only leaves the switch.
        case DeviceEvent::Other: continue;
        }
        m_Burst->start();
    }
}

// From {A, B} to {B, C} both flags are set, C having arrived and A having gone. The flags are
// or-ed so that earlier changes of the burst survive, and each change restarts the wait: changes
// at 0 and 300 ms are signalled at about 800 ms.
void DeviceWatcher::Note(const QSet<QString>& before, const QSet<QString>& after) {
    const bool arrived = !(after - before).isEmpty();
    const bool removed = !(before - after).isEmpty();
    if (!arrived && !removed) return;
    m_Arrived |= arrived;
    m_Removed |= removed;
    m_Burst->start();
}

void DeviceWatcher::Flush() {
    // ReadMachineFile calls this directly while Note has just started the timer.
    m_Burst->stop();
    const bool arrived = m_Arrived, removed = m_Removed;
    // Cleared before the signals go out, so a change noted while a connected slot runs is kept for
    // the next burst. Arrival is sent first, whatever the real order was.
    m_Arrived = m_Removed = false;
    if (arrived) emit DeviceChanged(DeviceEvent::VolumeArrival);
    if (removed) emit DeviceChanged(DeviceEvent::VolumeRemoval);
}

}  // namespace platform
