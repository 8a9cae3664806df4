// The S.M.A.R.T. worker and the refresh worker, watched through their signals.
#include "InventoryFixture.h"
#include "disk/DiskInventory.h"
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
    QSemaphore started, release;
    bool gated = false;
    QList<int> reads;  // written by the worker, read once it is idle
protected:
    void ReadDisk(int disk) override {
        reads << disk;
        started.release();
        if (gated) release.acquire();
    }
};

int builds = 0;
int installs = 0;
class CountingDriveList : public FreshDriveList {
public:
    void Install() override { ++installs; }
};
std::unique_ptr<FreshDriveList> BuildCounting() {
    ++builds;
    return std::make_unique<CountingDriveList>();
}

}  // namespace

class WorkersTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(machineDir.isValid());
        gApp.SystemDir = fixture::RealSystemDir();
        fixture::UseMachine(machineDir, fixture::DemoLike());
    }

    void oneRequestGivesOneSignal() {
        GatedSmartThread worker;
        QSignalSpy spy(&worker, SIGNAL(OnLodingSmarInfo()));
        worker.StartSmartRead(3);
        QVERIFY(spy.wait());
        QVERIFY(worker.wait(5000));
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
            worker.release.release(2);
        });
        worker.StartSmartRead(2);  // blocks until read 1 has ended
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
            if (disk % 7 == 0) QCoreApplication::processEvents();
        }
        QTRY_VERIFY(worker.isFinished() && spy.count() >= 1);
        QTest::qWait(50);
        QCOMPARE(worker.reads.last(), 40);
        const int signalsSoFar = spy.count();
        QTest::qWait(100);
        QCOMPARE(spy.count(), signalsSoFar);
    }

    void refreshSignalsAfterItsSettleTimeWithTheListsSwappedIn() {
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
    }

    void refreshDuringARefreshRebuildsOnce() {
        builds = installs = 0;
        BuildFreshDriveList = BuildCounting;
        QRefThreadDevicesLoad refresh(100);
        QSignalSpy spy(&refresh, SIGNAL(OnLoadingDevices()));
        refresh.start();
        refresh.start();  // still running: ignored
        QVERIFY(spy.wait(30000));
        QVERIFY(refresh.wait(5000));
        QTest::qWait(50);
        BuildFreshDriveList = nullptr;
        QCOMPARE(spy.count(), 1);
        QCOMPARE(builds, 1);
        QCOMPARE(installs, 1);
    }

    void swapWaitsForARunningSmartRead() {
        GatedSmartThread reader;
        reader.gated = true;
        reader.StartSmartRead(0);
        QVERIFY(reader.started.tryAcquire(1, 5000));
        QRefThreadDevicesLoad refresh(0);
        std::atomic<bool> released{false};
        bool swappedAfterRelease = false;
        connect(&refresh, &QRefThreadDevicesLoad::OnLoadingDevices, [&] { swappedAfterRelease = released; });
        QSignalSpy spy(&refresh, SIGNAL(OnLoadingDevices()));
        refresh.start();
        std::thread releaser([&] {
            QThread::msleep(1500);  // far longer than the build takes
            released = true;
            reader.release.release();
        });
        QVERIFY(spy.wait(30000));
        releaser.join();
        QVERIFY(swappedAfterRelease);
        QVERIFY(reader.wait(5000));
    }

private:
    QTemporaryDir machineDir;
};

QTEST_GUILESS_MAIN(WorkersTest)
#include "tst_workers.moc"
