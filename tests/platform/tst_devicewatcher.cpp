// Volume arrival and removal from the platform's watcher: kernel uevents and mount tables read as
// the host gives them, and a machine file whose volume list changes under a running watch.
#include "platform/DeviceWatcher.h"
#include "platform/KeepAwake.h"
#include "platform/Machine.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using platform::DeviceEvent;
Q_DECLARE_METATYPE(QList<platform::DeviceEvent>)

namespace {

// A NUL goes before each field and one after the last, so Uevent({"ACTION=add"}) is the header
// line, NUL, ACTION=add, NUL. The fields are C strings, so the NULs have to be added by hand.
QByteArray Uevent(std::initializer_list<const char*> fields) {
    QByteArray m = "header@/devices/x";
    for (const char* f : fields) m += '\0' + QByteArray(f);
    return m + '\0';
}

// An empty letter leaves the key out, which makes a volume without a drive letter.
QJsonObject Volume(const char* letter, int start, int sectors) {
    QJsonObject v{{"disk", 0}, {"startSector", start}, {"sectors", sectors}, {"fileSystem", "NTFS"}};
    if (*letter) v["letter"] = letter;
    return v;
}

// The file is rewritten in place, so a watcher may find it empty or half written for a moment. The
// only disk has 409,600 sectors; the volumes used here end at 250,000 at most.
bool WriteMachine(const QString& path, const QJsonArray& volumes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) &&
           f.write(QJsonDocument(QJsonObject{{"disks", QJsonArray{QJsonObject{{"image", "disk0.img"}, {"sectors", 409600}}}},
                                             {"volumes", volumes}})
                       .toJson()) > 0;
}

bool WriteRaw(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QList<DeviceEvent> Events(const QSignalSpy& spy) {
    QList<DeviceEvent> events;
    for (const QList<QVariant>& call : spy) events.append(call.at(0).value<DeviceEvent>());
    return events;
}

}  // namespace

// VARNEL_MACHINE decides whether the platform reads a machine file or the host, and it belongs to
// the whole process. Tests that make a watcher therefore set or clear it first, and those that set
// it clear it at their end.
class DeviceWatcherTest : public QObject {
    Q_OBJECT
private slots:
    void ueventKinds_data() {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("kind");
        const int arrival = int(DeviceEvent::VolumeArrival), removal = int(DeviceEvent::VolumeRemoval),
                  other = int(DeviceEvent::Other);
        QTest::newRow("stick's disk added") << Uevent({"ACTION=add", "SUBSYSTEM=block", "DEVTYPE=disk", "DEVNAME=sdb"}) << arrival;
        QTest::newRow("partition added") << Uevent({"ACTION=add", "SUBSYSTEM=block", "DEVTYPE=partition"}) << arrival;
        QTest::newRow("partition removed") << Uevent({"ACTION=remove", "SUBSYSTEM=block", "DEVTYPE=partition"}) << removal;
        QTest::newRow("block change") << Uevent({"ACTION=change", "SUBSYSTEM=block", "DEVTYPE=disk"}) << other;
        QTest::newRow("usb port") << Uevent({"ACTION=add", "SUBSYSTEM=usb", "DEVTYPE=usb_device"}) << other;
        QTest::newRow("block without type") << Uevent({"ACTION=add", "SUBSYSTEM=block"}) << other;
        // The length is given because the text holds a NUL, where a plain C string would end: 7 +
        // 1 + 7 = 15 bytes.
        QTest::newRow("not a uevent") << QByteArray("libudev\0garbage", 15) << other;
    }
    void ueventKinds() {
        QFETCH(QByteArray, message);
        QFETCH(int, kind);
        QCOMPARE(int(platform::UeventKind(message)), kind);
    }

    void mountTableCountsVolumesOnly() {
        const QByteArray before =
            "22 1 259:2 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p2 rw\n"
            "23 22 0:21 / /proc rw - proc proc rw\n"
            "24 22 0:22 / /run rw shared:5 - tmpfs tmpfs rw,mode=755\n";
        const QByteArray after = before + "90 22 8:17 / /media/u/STICK rw,nosuid shared:300 - vfat /dev/sdb1 rw\n"
                                          "91 22 0:50 / /tmp/x rw - tmpfs tmpfs rw\n";
        // Each line that is kept becomes mount id, device number and mount point: the first gives
        // "22 259:2 /". As these are sets, b - a is what arrived; the proc and tmpfs lines are
        // dropped.
        const QSet<QString> a = platform::VolumeMounts(before), b = platform::VolumeMounts(after);
        QCOMPARE(a, QSet<QString>{QStringLiteral("22 259:2 /")});
        QCOMPARE(b - a, QSet<QString>{QStringLiteral("90 8:17 /media/u/STICK")});
        QVERIFY(platform::VolumeMounts("short line\n\n").isEmpty());
    }

    void hostWatchStarts() {
        qunsetenv("VARNEL_MACHINE");
        platform::DeviceWatcher watcher;
        QVERIFY(watcher.Watching());   // the mount table is always there
    }

    // A file system mounted on the host arrives, and goes away when it is unmounted. Needs root and
    // loop devices; mounts by others at the same time can only add events.
    void hostMountAndUnmount() {
        if (geteuid() != 0) QSKIP("needs root to mount");
        if (!QFile::exists("/dev/loop-control") || QStandardPaths::findExecutable("mkfs.ext4").isEmpty())
            QSKIP("no loop devices or no mkfs.ext4");
        qunsetenv("VARNEL_MACHINE");
        QTemporaryDir dir;
        QFile image(dir.filePath("volume.img"));
        QVERIFY(image.open(QIODevice::WriteOnly) && image.resize(16 << 20));
        image.close();
        QProcess losetup;
        losetup.start("losetup", {"-f", "--show", image.fileName()});
        if (!losetup.waitForFinished(30000) || losetup.exitCode() != 0) QSKIP("losetup could not attach the image");
        const QString device = QString::fromLocal8Bit(losetup.readAllStandardOutput()).trimmed();
        const QString mountPoint = dir.filePath("mnt");
        QDir().mkpath(mountPoint);
        bool mounted = false;
        // `mounted` is taken by reference, so the guard sees its value at the end. The unmount
        // comes first, as a mounted device cannot be freed, and all this runs before `dir` removes
        // the image.
        auto detach = qScopeGuard([&] {
            if (mounted) QProcess::execute("umount", {mountPoint});
            QProcess::execute("losetup", {"-d", device});
        });
        if (QProcess::execute("mkfs.ext4", {"-q", device}) != 0) QSKIP("mkfs.ext4 failed");

        // Made only after mkfs.ext4 is done, and before the mount, so that the mount is a change
        // against the table it starts with.
        platform::DeviceWatcher watcher;
        QSignalSpy spy(&watcher, &platform::DeviceWatcher::DeviceChanged);
        if (QProcess::execute("mount", {device, mountPoint}) != 0) QSKIP("mount refused");
        mounted = true;
        // Looks for the event among others instead of comparing the whole list, since other mounts
        // may add theirs. The macro runs the event loop while it waits.
        QTRY_VERIFY_WITH_TIMEOUT(Events(spy).contains(DeviceEvent::VolumeArrival), 5000);
        spy.clear();
        QCOMPARE(QProcess::execute("umount", {mountPoint}), 0);
        // Cleared only once the unmount has worked; if it fails, the check above returns and the
        // guard tries again.
        mounted = false;
        QTRY_VERIFY_WITH_TIMEOUT(Events(spy).contains(DeviceEvent::VolumeRemoval), 5000);
    }

    // A volume added to the machine file is one arrival, one taken away one removal; a file that
    // does not parse, or one rewritten with the same volumes, is none.
    void machineFileChanges() {
        QTemporaryDir dir;
        const QString path = dir.filePath("machine.json");
        const QJsonArray one{Volume("C", 2048, 100000)};
        const QJsonArray two{Volume("C", 2048, 100000), Volume("E", 200000, 50000)};
        // The file has to exist before the watcher does: this list of one volume is what the first
        // step is compared with.
        QVERIFY(WriteMachine(path, one));
        qputenv("VARNEL_MACHINE", QFile::encodeName(path));
        platform::DeviceWatcher watcher;
        QVERIFY(watcher.Watching());
        QSignalSpy spy(&watcher, &platform::DeviceWatcher::DeviceChanged);

        struct Step {
            const char* what;
            std::function<bool()> write;
            QList<DeviceEvent> expected;
        };
        // Each step is judged against the last list that could be read, so their order matters.
        // The broken text must not count as an empty list, or the step after it would report an
        // arrival. Renaming puts a new file under the old name, which a watch on the old file
        // alone would miss.
        const Step steps[] = {
            {"volume added", [&] { return WriteMachine(path, two); }, {DeviceEvent::VolumeArrival}},
            {"same volumes again", [&] { return WriteMachine(path, two); }, {}},
            {"volume removed", [&] { return WriteMachine(path, one); }, {DeviceEvent::VolumeRemoval}},
            {"not a machine file", [&] { return WriteRaw(path, "{ \"volumes\": [ "); }, {}},
            {"good again, unchanged", [&] { return WriteMachine(path, one); }, {}},
            {"replaced by renaming",
             [&] { return WriteMachine(path + ".new", two) && std::rename(qPrintable(path + ".new"), qPrintable(path)) == 0; },
             {DeviceEvent::VolumeArrival}},
        };
        for (const Step& step : steps) {
            spy.clear();
            QVERIFY2(step.write(), step.what);
            // That nothing comes can only be shown by waiting a while; an expected event ends the
            // wait as soon as it arrives.
            if (step.expected.isEmpty()) QTest::qWait(500);
            else QVERIFY2(spy.wait(3000), step.what);
            // Time for a surplus event to come in: one change reported twice would then fail the
            // exact comparison.
            QTest::qWait(50);
            QVERIFY2(Events(spy) == step.expected, step.what);
        }
        qunsetenv("VARNEL_MACHINE");
    }

    void currentMachineFollowsTheFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("machine.json");
        QVERIFY(WriteMachine(path, {Volume("C", 2048, 100000)}));
        qputenv("VARNEL_MACHINE", QFile::encodeName(path));
        QCOMPARE(platform::CurrentMachine()->volumes.size(), 1);
        QVERIFY(WriteMachine(path, {Volume("C", 2048, 100000), Volume("", 200000, 5000)}));
        // A machine kept from the first call would still show one volume.
        QCOMPARE(platform::CurrentMachine()->volumes.size(), 2);
        qunsetenv("VARNEL_MACHINE");
    }

    // Without logind (as in a container) the request is recorded; with it, an inhibitor is held.
    void keepAwakeRequestAndRelease() {
        QVERIFY(!platform::SystemKeptAwake());
        // The result says whether an inhibitor is really held; SystemKeptAwake tells of the
        // request and is true either way.
        const bool inhibited = platform::KeepSystemAwake();
        QVERIFY(platform::SystemKeptAwake());
        QCOMPARE(platform::SystemSleepInhibited(), inhibited);
        QCOMPARE(platform::KeepSystemAwake(), inhibited);   // a second request changes nothing
        // Two requests are undone by one release, so they are not counted. The second release
        // below finds nothing to undo.
        platform::ReleaseSystemAwake();
        QVERIFY(!platform::SystemKeptAwake());
        QVERIFY(!platform::SystemSleepInhibited());
        platform::ReleaseSystemAwake();
        QVERIFY(!platform::SystemKeptAwake());
    }
};

QTEST_GUILESS_MAIN(DeviceWatcherTest)
#include "tst_devicewatcher.moc"
