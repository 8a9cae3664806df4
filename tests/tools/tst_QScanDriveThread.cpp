// The surface-scan worker on small machine images with unreadable sectors, and on a device-mapper
// disk with a failing sector where root and device-mapper allow it.
#include "tests/support/LoopDisk.h"
#include "tests/support/MachineFixture.h"
#include "tests/tools/ScanFixture.h"
#include "platform/Machine.h"
#include "tools/ScanRange.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QProcess>
#include <QSemaphore>
#include <QtTest>

#include <unistd.h>

namespace {

QByteArray FileHash(const QString& path) {
    QFile f(path);
    QCryptographicHash h(QCryptographicHash::Sha256);
    return f.open(QIODevice::ReadOnly) && h.addData(&f) ? h.result() : QByteArray();
}

// One scan of the selected disk's range [0, sectors), waited for; the signals it emitted.
QStringList Scan(QScanDriveThread& worker, ScanRecorder& recorder, qint64 sectors) {
    OperationAbortRequested = false;
    FreeBadSectorList();
    worker.SetScanRange(0, sectors);
    worker.StartScan();
    if (!worker.wait(120000)) return {QStringLiteral("timed out")};
    return recorder.Take();
}

QStringList Split(const char* events) { return QString::fromLatin1(events).split(QLatin1Char(',')); }

// Disk 0 of a machine of its own, with the given unreadable sectors, selected for a worker whose
// signals are recorded.
struct DiskUnderScan {
    MachineFixture machine;
    std::unique_ptr<SelectedDisk> selected;
    QScanDriveThread worker;
    ScanRecorder recorder{worker};
    const qint64 sectors;

    explicit DiskUnderScan(qint64 n, const QJsonArray& unreadable = {}) : sectors(n) {
        machine.AddDisk(quint64(n), {{"scheme", "none"}, {"badSectors", unreadable}});
    }
    bool Start() {
        if (!machine.Start()) return false;
        selected = std::make_unique<SelectedDisk>(0, quint64(sectors));
        return true;
    }
    QStringList Run() { return Scan(worker, recorder, sectors); }
};

// Scans disk 0 of a machine file in `folder` that names a block device; its signals.
QStringList ScanDevice(const QString& folder, const QString& device, qint64 sectors, const QJsonArray& unreadable) {
    QFile machine(folder + QStringLiteral("/machine.json"));
    if (!machine.open(QIODevice::WriteOnly)) return {QStringLiteral("no machine file")};
    const QJsonObject disk{{"image", device}, {"sectors", double(sectors)}, {"badSectors", unreadable}};
    machine.write(QJsonDocument(QJsonObject{{"disks", QJsonArray{disk}}}).toJson());
    machine.close();
    qputenv("VARNEL_MACHINE", QFile::encodeName(machine.fileName()));
    QStringList events;
    {
        SelectedDisk selected(0, quint64(sectors));
        QScanDriveThread worker;
        ScanRecorder recorder(worker);
        events = Scan(worker, recorder, sectors);
    }
    qunsetenv("VARNEL_MACHINE");
    return events;
}

class FailingAllocation : public QScanDriveThread {
protected:
    void* AllocateChunkBuffer(size_t, size_t) override { return nullptr; }
};

// A worker whose run waits at its very start until the gate is released.
class GatedWorker : public QScanDriveThread {
public:
    QSemaphore gate;

protected:
    void run() override {
        gate.acquire();
        QScanDriveThread::run();
    }
};

}  // namespace

class ScanWorkerTest : public QObject {
    Q_OBJECT

private slots:
    void init() { OperationAbortRequested = false; }
    void cleanup() { FreeBadSectorList(); }

    void scansEverySectorOnce_data() {
        QTest::addColumn<qint64>("sectors");
        QTest::addColumn<QJsonArray>("unreadable");
        QTest::addColumn<QList<quint64>>("listed");
        QTest::addColumn<QString>("events");
        // Sectors 5 and 9 of chunk 0 and the disk's last sector; the one behind the end is never read.
        QTest::newRow("bad sectors in the first and last chunk")
            << qint64(50152) << QJsonArray{5, 9, 50151, 50152} << QList<quint64>{5, 9, 50151}
            << "max,step 1,chunk 0/50152/126,bad 1,bad 2,first 16384/50152,step 1,chunk 16384/50152/126,step 130,"
               "chunk 32768/50152/126,step 260,chunk 49152/50152/126,bad 3,step 390,all 50152,step 392,bad 3,finish Pass";
        QTest::newRow("whole chunks") << qint64(2 * 16384) << QJsonArray{} << QList<quint64>{}
            << "max,step 1,chunk 0/32768/82,first 16384/32768,step 1,chunk 16384/32768/82,step 199,all 32768,step 201,"
               "bad 0,finish Pass";
        QTest::newRow("a last chunk of one sector") << qint64(2 * 16384 + 1) << QJsonArray{32768, 32769}
            << QList<quint64>{32768}
            << "max,step 1,chunk 0/32769/82,first 16384/32769,step 1,chunk 16384/32769/82,step 199,"
               "chunk 32768/32769/82,bad 1,step 399,all 32769,step 401,bad 1,finish Pass";
        QTest::newRow("a run of bad sectors across chunks") << qint64(2 * 16384) << QJsonArray{QJsonArray{16382, 16386}}
            << QList<quint64>{16382, 16383, 16384, 16385, 16386}
            << "max,step 1,chunk 0/32768/82,bad 1,bad 2,first 16384/32768,step 1,chunk 16384/32768/82,bad 3,bad 4,"
               "bad 5,step 199,all 32768,step 201,bad 5,finish Pass";
    }
    void scansEverySectorOnce() {
        QFETCH(qint64, sectors);
        QFETCH(QJsonArray, unreadable);
        QFETCH(QList<quint64>, listed);
        QFETCH(QString, events);
        DiskUnderScan disk(sectors, unreadable);
        QVERIFY(disk.Start());
        QVERIFY(disk.machine.Poke(0, 7, QByteArray(4096, 'x')));
        const QByteArray before = FileHash(disk.machine.Image(0));
        QCOMPARE(disk.Run(), events.split(QLatin1Char(',')));
        QCOMPARE(ListedBadSectors(), listed);
        QVERIFY(disk.recorder.RunningThroughout());
        QVERIFY(!OperationRunning);
        QCOMPARE(FileHash(disk.machine.Image(0)), before);
    }

    void sectorsPerStep() {
        QCOMPARE(SectorsPerStepFor(400000), qint64(1000));
        QCOMPARE(SectorsPerStepFor(400001), qint64(1001));
        QCOMPARE(SectorsPerStepFor(1953525168), qint64(4883813));
        QCOMPARE(SectorsPerStepFor(0), qint64(0));
        // A 500,000-sector disk ends with step 395.
        DiskUnderScan disk(500000);
        QVERIFY(disk.Start());
        const QStringList events = disk.Run();
        QCOMPARE(events.mid(events.size() - 4), Split("all 500000,step 395,bad 0,finish Pass"));
        QCOMPARE(SectorsPerStep.load(), qint64(1250));
    }

    void stopEndsTheScanAfterTheChunk_data() {
        QTest::addColumn<QString>("stopAt");
        QTest::addColumn<QList<quint64>>("listed");
        QTest::addColumn<QString>("events");
        // A stop at the first chunk: its failed read is not gone through.
        QTest::newRow("at the chunk") << "chunk 0/65536/164" << QList<quint64>{}
            << "max,step 1,chunk 0/65536/164,first 16384/65536,step 1,step 1,bad 0,finish Pass";
        // A stop as a bad sector is linked: that sector is listed and counted.
        QTest::newRow("at a bad sector") << "bad 1" << QList<quint64>{3}
            << "max,step 1,chunk 0/65536/164,bad 1,first 16384/65536,step 1,step 1,bad 1,finish Pass";
    }
    void stopEndsTheScanAfterTheChunk() {
        QFETCH(QString, stopAt);
        QFETCH(QList<quint64>, listed);
        QFETCH(QString, events);
        DiskUnderScan disk(65536, {QJsonArray{3, 5}, 40000});
        QVERIFY(disk.Start());
        disk.recorder.onEvent = [stopAt](const QString& e) {
            if (e == stopAt) OperationAbortRequested = true;
        };
        QCOMPARE(disk.Run(), events.split(QLatin1Char(',')));
        QCOMPARE(ListedBadSectors(), listed);
        QVERIFY(disk.recorder.RunningThroughout());
    }

    void failuresEndAsFailed_data() {
        QTest::addColumn<int>("disk");
        QTest::addColumn<quint64>("recordSectors");
        QTest::addColumn<bool>("failAllocation");
        QTest::addColumn<QString>("events");
        const char* openFailed = "max,all %1,bad 0,finish Failed";
        QTest::newRow("the disk cannot be opened") << 1 << quint64(4096) << false << QString(openFailed).arg(4096);
        QTest::newRow("no disk selected") << -1 << quint64(0) << false << QString(openFailed).arg(0);
        QTest::newRow("a disk of 0 sectors") << 0 << quint64(0) << false << QString(openFailed).arg(0);
        QTest::newRow("no buffer") << 0 << quint64(4096) << true << QStringLiteral("finish Failed");
    }
    void failuresEndAsFailed() {
        QFETCH(int, disk);
        QFETCH(quint64, recordSectors);
        QFETCH(bool, failAllocation);
        QFETCH(QString, events);
        MachineFixture m;
        m.AddDisk(4096, {{"scheme", "none"}});
        m.AddDisk(4096, {}, false);   // no image: cannot be opened
        QVERIFY(m.Start());
        std::unique_ptr<QScanDriveThread> worker(failAllocation ? new FailingAllocation : new QScanDriveThread);
        ScanRecorder recorder(*worker);
        {
            std::unique_ptr<SelectedDisk> selected(disk >= 0 ? new SelectedDisk(disk, recordSectors) : nullptr);
            QCOMPARE(Scan(*worker, recorder, qint64(recordSectors)), events.split(QLatin1Char(',')));
            QVERIFY(ScanOpenFailed);
        }
        if (failAllocation) return;
        // The next scan of a disk that opens passes.
        SelectedDisk good(0, 4096);
        QCOMPARE(Scan(*worker, recorder, 4096).last(), QStringLiteral("finish Pass"));
        QVERIFY(!ScanOpenFailed);
    }

    void startRightAfterTheEndScansAgain() {
        // The page may start the next scan as soon as OnFinish arrives, while the run is still ending.
        DiskUnderScan disk(20000);
        QVERIFY(disk.Start());
        int finished = 0;
        connect(&disk.worker, &QScanDriveThread::OnFinish, this, [&] {
            if (++finished < 3) disk.worker.StartScan();
        }, Qt::QueuedConnection);
        disk.worker.SetScanRange(0, 20000);
        disk.worker.StartScan();
        QTRY_COMPARE_WITH_TIMEOUT(finished, 3, 60000);
        QVERIFY(disk.worker.wait(10000));
        QCOMPARE(disk.recorder.Take().filter(QStringLiteral("all 20000")).size(), 3);
    }

    void startEmptiesTheListBeforeTheRun() {
        // The block map walks the list on the starting thread: the last scan's nodes go there,
        // before the run begins, never on the worker's thread while the map may be painting them.
        MachineFixture machine;
        machine.AddDisk(4096, {{"scheme", "none"}, {"badSectors", QJsonArray{7}}});
        QVERIFY(machine.Start());
        SelectedDisk selected(0, 4096);
        for (quint64 s : {100, 200, 300}) QVERIFY(AppendBadSector(s));
        GatedWorker worker;
        worker.SetScanRange(0, 4096);
        worker.StartScan();
        const bool emptied = !BadSectorList.head.load();
        worker.gate.release();
        QVERIFY(worker.wait(60000));
        QVERIFY(emptied);
        QCOMPARE(ListedBadSectors(), QList<quint64>{7});
    }

    void destroyingTheWorkerStopsItsScan() {
        // The page goes with the program: its worker stops the scan at the next check and is waited for.
        const qint64 sectors = 8 * 16384;
        MachineFixture machine;
        machine.AddDisk(quint64(sectors), {{"scheme", "none"}});
        QVERIFY(machine.Start());
        SelectedDisk selected(0, quint64(sectors));
        auto worker = std::make_unique<QScanDriveThread>();
        ScanRecorder recorder(*worker);
        // The first chunk waits until the destructor has asked for the stop.
        std::atomic<bool> reading{false};
        recorder.onEvent = [&reading](const QString& e) {
            if (!e.startsWith(QLatin1String("chunk 0/"))) return;
            reading = true;
            QDeadlineTimer deadline(20000);
            while (!OperationAbortRequested && !deadline.hasExpired()) QThread::yieldCurrentThread();
        };
        worker->SetScanRange(0, sectors);
        worker->StartScan();
        QDeadlineTimer started(20000);
        while (!reading && !started.hasExpired()) QThread::yieldCurrentThread();
        worker.reset();
        const QStringList events = recorder.Take();
        QCOMPARE(events.filter(QStringLiteral("chunk ")).size(), 1);
        QCOMPARE(events.mid(events.size() - 3), Split("step 1,bad 0,finish Pass"));
        QVERIFY(!OperationRunning);
    }

    void demoWornDiskFailsEarly() {
        // The worn disk of the demo: its pending sectors are unreadable, the self-test's first among
        // them, and a scan meets it within the first 2 GiB.
        const QString path = QStringLiteral(VK_BINARY_DIR "/demo-machine/machine.json");
        if (!QFile::exists(path)) QSKIP("the demo machine is not laid out");
        auto machine = platform::LoadMachine(path);
        QVERIFY(machine && machine->disks.size() > 1);
        const platform::MachineDisk& worn = machine->disks[1];
        QFile report(worn.reportA);
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(report.readAll());
        const QString pending = text.section(QStringLiteral("Current_Pending_Sector"), 1).section(QLatin1Char('\n'), 0, 0);
        QCOMPARE(worn.badSectors.size(), pending.split(QLatin1Char(' '), Qt::SkipEmptyParts).last().toInt());
        QVERIFY(text.contains(QStringLiteral("read failure       90%     38215         2178216")));

        qputenv("VARNEL_MACHINE", QFile::encodeName(path));
        SelectedDisk disk(1, worn.sectors);
        QScanDriveThread worker;
        ScanRecorder recorder(worker);
        OperationAbortRequested = false;
        worker.SetScanRange(0, 4194304);
        worker.StartScan();
        const bool ended = worker.wait(60000);
        qunsetenv("VARNEL_MACHINE");
        QVERIFY(ended);
        QCOMPARE(ListedBadSectors().value(0), quint64(2178216));
        QCOMPARE(recorder.Take().last(), QStringLiteral("finish Pass"));
    }

    void blockDevicesReadWholeLogicalBlocks_data() {
        QTest::addColumn<int>("logicalBlock");
        QTest::addColumn<QList<quint64>>("listed");
        // A direct read of a 512-byte device finds the one sector; a 4 KiB device cannot read less
        // than its block, so each sector of the unreadable block counts.
        QTest::newRow("512-byte blocks") << 512 << QList<quint64>{5, 20001};
        QTest::newRow("4 KiB blocks") << 4096 << QList<quint64>{0, 1, 2, 3, 4, 5, 6, 7, 20000, 20001, 20002, 20003,
                                                                20004, 20005, 20006, 20007};
    }
    void blockDevicesReadWholeLogicalBlocks() {
        QFETCH(int, logicalBlock);
        QFETCH(QList<quint64>, listed);
        LoopDisk loop(3 * 16384, logicalBlock);
        if (!loop.error.isEmpty()) QSKIP(qPrintable(loop.error));
        const QStringList events = ScanDevice(loop.dir.path(), loop.device, 3 * 16384, {5, 20001});
        QCOMPARE(ListedBadSectors(), listed);
        QCOMPARE(events.last(), QStringLiteral("finish Pass"));
        QCOMPARE(events.at(events.size() - 2), QStringLiteral("bad %1").arg(listed.size()));
    }

    void deviceMapperErrorSector() {
        if (!QFile::exists(QStringLiteral("/dev/mapper/control"))) QSKIP("no device-mapper support");
        const qint64 sectors = 3 * 16384;
        const qint64 failing = 20000;
        LoopDisk loop(sectors, 512);
        if (!loop.error.isEmpty()) QSKIP(qPrintable(loop.error));
        const QString name = QStringLiteral("vk-scan-%1").arg(getpid());
        const QString table = QStringLiteral("0 %1 linear %2 0\n%1 1 error\n%3 %4 linear %2 %3\n")
                                  .arg(failing).arg(loop.device).arg(failing + 1).arg(sectors - failing - 1);
        QProcess dmsetup;
        dmsetup.start(QStringLiteral("dmsetup"), {QStringLiteral("create"), name});
        dmsetup.write(table.toLatin1());
        dmsetup.closeWriteChannel();
        if (!dmsetup.waitForFinished(30000) || dmsetup.exitCode() != 0) QSKIP("dmsetup could not create the error target");
        const QStringList events = ScanDevice(loop.dir.path(), QStringLiteral("/dev/mapper/") + name, sectors, {});
        QProcess::execute(QStringLiteral("dmsetup"), {QStringLiteral("remove"), name});
        QCOMPARE(ListedBadSectors(), QList<quint64>{quint64(failing)});
        QCOMPARE(events.last(), QStringLiteral("finish Pass"));
    }
};

QTEST_GUILESS_MAIN(ScanWorkerTest)
#include "tst_QScanDriveThread.moc"
