// Reclaiming single-instance segments that nobody holds.
#include "platform/SharedMemory.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/ipc.h>
#include <sys/shm.h>

class SharedMemoryTest : public QObject {
    Q_OBJECT

private slots:
    // A segment made by a process that is still alive but never attached (this test stands in for a
    // crashed run whose process number was handed to another process): spared while fresh, then reclaimed.
    void segmentOfALiveCreatorIsReclaimedOnceStale() {
        QTemporaryDir dir;
        const QString keyFile = dir.filePath(QStringLiteral("key"));
        QFile file(keyFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const key_t key = ftok(QFile::encodeName(keyFile).constData(), 'Q');
        QVERIFY(key != -1);
        const int id = shmget(key, 512, 0600 | IPC_CREAT | IPC_EXCL);
        QVERIFY(id != -1);

        const bool removedFresh = platform::RemoveAbandonedSegment(keyFile);
        if (removedFresh) QFAIL("a fresh segment of a live creator was removed");
        QTest::qWait((platform::FreshSegmentSeconds + 1) * 1000);
        const bool removedStale = platform::RemoveAbandonedSegment(keyFile);
        if (!removedStale) shmctl(id, IPC_RMID, nullptr);
        QVERIFY(removedStale);
        QCOMPARE(shmget(key, 0, 0), -1);
        QVERIFY(!platform::RemoveAbandonedSegment(keyFile));  // nothing left to remove
    }

    void attachedSegmentIsKept() {
        QTemporaryDir dir;
        const QString keyFile = dir.filePath(QStringLiteral("key"));
        QFile file(keyFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const key_t key = ftok(QFile::encodeName(keyFile).constData(), 'Q');
        const int id = shmget(key, 512, 0600 | IPC_CREAT | IPC_EXCL);
        QVERIFY(id != -1);
        void* at = shmat(id, nullptr, 0);
        QVERIFY(at != reinterpret_cast<void*>(-1));
        QTest::qWait((platform::FreshSegmentSeconds + 1) * 1000);
        const bool removed = platform::RemoveAbandonedSegment(keyFile);
        shmdt(at);
        shmctl(id, IPC_RMID, nullptr);
        QVERIFY(!removed);
    }
};

QTEST_GUILESS_MAIN(SharedMemoryTest)
#include "tst_sharedmemory.moc"
