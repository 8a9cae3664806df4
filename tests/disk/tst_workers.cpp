// The S.M.A.R.T. worker and the refresh worker, watched through their signals.
#include "InventoryFixture.h"
#include "app/AppState.h"
#include "disk/DiskInventory.h"
#include "disk/DriveList.h"
#include "disk/RefreshThread.h"
#include "disk/SMARTThread.h"
#include "disk/VolumeInventory.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTimer>

#include <atomic>
#include <thread>
#include <QtTest>

namespace {

// A worker whose reads note their disk and, when gated, wait for the test to let them end.
class GatedSmartThread : public SMARTThread {
public:
    // Each read adds a permit to started as it begins; a gated read then takes one from release,
    // so the test must supply one permit per read or the worker never ends.
    QSemaphore started, release;
    bool gated = false;
    QList<int> reads;  // written by the worker, read once it is idle
protected:
    void ReadDisk(int disk, const QString&) override {
        reads << disk;
        started.release();
        if (gated) release.acquire();
    }
};

// Shared by every CountingDriveList, because BuildDrives gives away ownership of the lists it
// makes; a test sets it to zero before counting.
int installs = 0;
class CountingDriveList : public FreshDriveList {
public:
    // Counts without calling the base version, so none of the base class's installing happens.
    void Install() override { ++installs; }
};
class CountingRefresh : public QRefThreadDevicesLoad {
public:
    using QRefThreadDevicesLoad::QRefThreadDevicesLoad;
    std::atomic<int> builds{0};
protected:
    std::unique_ptr<FreshDriveList> BuildDrives() override {
        ++builds;
        return std::make_unique<CountingDriveList>();
    }
};

// Counts nodes of the two disk kinds in the global drive list; volume and partition nodes add 0,
// and an empty list gives 0.
int DriveListDisks() {
    int n = 0;
    for (const DriveListNode* node = gApp.DriveListHead; node; node = node->Next)
        n += node->Kind == FixedDisk || node->Kind == RemovableDisk;
    return n;
}

}  // namespace

// Runs the workers against one machine laid out in initTestCase. The tests share gApp and the
// global lists and run in the order declared, so moving one can change what a later one starts
// from.
class WorkersTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(machineDir.isValid());
        gApp.SystemDir = fixture::RealSystemDir();
        fixture::UseMachine(machineDir, fixture::DemoLike());
        QFile image(machineDir.filePath(QStringLiteral("none.img")));  // sparse: the disks open
        QVERIFY(image.open(QIODevice::WriteOnly) && image.resize(qint64(2000000) * 512));
    }

    void oneRequestGivesOneSignal() {
        GatedSmartThread worker;
        QSignalSpy spy(&worker, SIGNAL(OnLodingSmarInfo()));
        worker.StartSmartRead(3);
        QVERIFY(spy.wait());
        QVERIFY(worker.wait(5000));
        // Runs the event loop a little longer so that a surplus signal would still arrive and
        // spoil the count of 1.
        QTest::qWait(50);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(worker.reads, QList<int>{3});
    }

    void requestDuringAReadWaitsThenRunsAndOnlyTheLastIsAnnounced() {
        GatedSmartThread worker;
        worker.gated = true;
        QSignalSpy spy(&worker, SIGNAL(OnLodingSmarInfo()));
        worker.StartSmartRead(1);
        QVERIFY(worker.started.tryAcquire(1, 5000));
        QElapsedTimer timer;
        timer.start();
        std::thread releaser([&] {
            QThread::msleep(300);
            // Two permits: one ends read 1, the other is left for read 2, which is gated as well.
            worker.release.release(2);
        });
        worker.StartSmartRead(2);  // blocks until read 1 has ended
        // The timer starts before the 300 ms sleep does, so 250 ms leaves a 50 ms margin and still
        // shows that the call blocked.
        QVERIFY(timer.elapsed() >= 250);
        releaser.join();
        QTRY_COMPARE(spy.count(), 1);
        QVERIFY(worker.wait(5000));
        QTest::qWait(50);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(worker.reads, (QList<int>{1, 2}));
    }

    void rapidRequestsEndOnTheLastDisk() {
        GatedSmartThread worker;
        QSignalSpy spy(&worker, SIGNAL(OnLodingSmarInfo()));
        for (int disk = 0; disk <= 40; ++disk) {
            worker.StartSmartRead(disk);
            // Events are handled after disks 0, 7, 14, 21, 28 and 35, so signals can be delivered
            // mid-burst; hence the count below is at least 1 rather than exactly 1.
            if (disk % 7 == 0) QCoreApplication::processEvents();
        }
        QTRY_VERIFY(worker.isFinished() && spy.count() >= 1);
        QTest::qWait(50);
        QCOMPARE(worker.reads.last(), 40);
        const int signalsSoFar = spy.count();
        QTest::qWait(100);
        QCOMPARE(spy.count(), signalsSoFar);
    }

    // No start-up loader object has been made in this process: the refresh builds the drive list
    // all the same.
    void refreshSignalsAfterItsSettleTimeWithTheListsSwappedIn() {
        // Holds only while no earlier test has filled the global drive list; the count of 4 at the
        // end then comes from this refresh.
        QVERIFY(!gApp.DriveListHead);
        QRefThreadDevicesLoad refresh;
        QSignalSpy spy(&refresh, SIGNAL(OnLoadingDevices()));
        QElapsedTimer timer;
        timer.start();
        refresh.start();
        QVERIFY(spy.wait(30000));
        QVERIFY(timer.elapsed() >= qint64(kRefreshSettleMs));
        int disks = 0, volumes = 0;
        for (auto* n = DiskInfoList.First; n; n = n->Next) ++disks;
        for (auto* n = LogicalDiskList.First; n; n = n->Next) ++volumes;
        QCOMPARE(disks, 4);
        QCOMPARE(volumes, 5);
        QCOMPARE(DriveListDisks(), 4);
    }

    void refreshDuringARefreshRebuildsOnce() {
        installs = 0;
        CountingRefresh refresh(100);
        QSignalSpy spy(&refresh, SIGNAL(OnLoadingDevices()));
        refresh.start();
        refresh.start();  // still running: ignored
        QVERIFY(spy.wait(30000));
        QVERIFY(refresh.wait(5000));
        QTest::qWait(50);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(refresh.builds.load(), 1);
        QCOMPARE(installs, 1);
    }

    // A tool run that takes seconds (a stand-in that sleeps on its first run, for the USB disk 3)
    // does not hold up the swap of the lists on the GUI thread; the read still gets its
    // interface type.
    void swapDuringASlowToolRunDoesNotWait() {
        QTemporaryDir tools;
        const QString started = tools.filePath(QStringLiteral("started"));
        const QString tool = tools.filePath(QStringLiteral("smartctl64Bit"));
        QFile f(tool);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The first run finds no marker file, so it writes its arguments there and sleeps 3 s;
        // later runs find it and go straight to the real program.
        f.write("#!/bin/sh\n[ -e '" + QFile::encodeName(started) + "' ] || { echo \"$*\" > '" +
                QFile::encodeName(started) + "'; sleep 3; }\nexec '" VK_PROGRAM_DIR "/smartctl64Bit' \"$@\"\n");
        // Closed before use: the text is flushed, and Linux refuses to execute a file still open
        // for writing.
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        LaunchSource = QStringLiteral("Schedular");
        gApp.SmartctlTempPath = tool;

        SMARTThread reader;
        QSignalSpy read(&reader, SIGNAL(OnLodingSmarInfo()));
        reader.StartSmartRead(3);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(started), 10000);
        QElapsedTimer timer;
        timer.start();
        // The tool sleeps 3 s, so a reader that kept the lock during the run would make this 1 s
        // attempt time out.
        const bool swapped = InventoryListsLock.tryLockForWrite(1000);  // as the refresh's swap takes it
        if (swapped) InventoryListsLock.unlock();
        const qint64 took = timer.elapsed();
        const bool readStillRunning = read.isEmpty();
        QVERIFY(read.wait(30000));
        LaunchSource.clear();
        gApp.SmartctlTempPath.clear();
        QVERIFY(swapped);
        QVERIFY2(readStillRunning && took < 1000, qPrintable(QString::number(took)));
        QFile args(started);
        QVERIFY(args.open(QIODevice::ReadOnly));
        // Disk 3 maps to the fourth letter, sdd; simplified() drops the newline echo adds.
        QCOMPARE(args.readAll().simplified(), QByteArray("-a -d sat,12 /dev/sdd"));
    }

private:
    QTemporaryDir machineDir;
};

QTEST_GUILESS_MAIN(WorkersTest)
#include "tst_workers.moc"
