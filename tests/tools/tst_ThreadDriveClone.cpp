// The clone worker on machine-file images: what lands on the destination, the disks it refuses to
// touch, the diskpart scripts it runs, its progress, and how it ends when something fails or stops.
#include "tests/support/LoopDisk.h"
#include "tests/tools/CloneFixture.h"
#include "disk/CommandRunner.h"
#include "disk/RefreshThread.h"
#include "platform/Machine.h"
#include "tools/CloneProgress.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The literal positions expected below rest on a chunk of 32768 sectors, 16 MiB at 512 bytes each:
// the fourth chunk starts at 3 * 32768 = 98304. A change of the chunk size has to be carried into
// those literals.
constexpr qint64 kChunk = ThreadDriveClone::ChunkSectors;

// Returns an empty array when the file cannot be opened or read, which differs from the 32-byte
// hash of any readable file, even an empty one.
QByteArray FileHash(const QString& path) {
    QFile f(path);
    QCryptographicHash h(QCryptographicHash::Sha256);
    return f.open(QIODevice::ReadOnly) && h.addData(&f) ? h.result() : QByteArray();
}

// Pseudo-random bytes, different for each seed.
QByteArray Noise(int size, quint32 seed) {
    QByteArray b(size, Qt::Uninitialized);
    // The xorshift steps below would keep a state of zero at zero forever; the + 1 gives seed 0 a
    // usable start.
    quint32 x = seed * 2654435761u + 1;
    for (int i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b[i] = char(x >> 24);
    }
    return b;
}

// Expected events are written as one comma-separated string; empty parts are dropped, so an empty
// string means no events at all.
QStringList Split(const QString& events) { return events.split(QLatin1Char(','), Qt::SkipEmptyParts); }

// Puts the disk number into one of the templates below. Scripts are compared byte for byte, so the
// CRLF line ends and the missing line end after EXIT count too.
QByteArray Script(const char* text, int n) { return QString::fromLatin1(text).arg(n).toLatin1(); }
const char* const kOnline = "SELECT DISK %1\r\nonline disk\r\nEXIT";
const char* const kClean = "SELECT DISK %1\r\nclean\r\nEXIT";
const char* const kLayout = "SELECT DISK %1\r\nconvert MBR\r\ncreate partition primary\r\nEXIT";
// The two rescans are how the destination is read again. They also run after a stop or a failed
// preparation, so the script counts below include them whenever the run got as far as its first
// script and the disk was still the chosen one.
const char* const kRescan1 = "SELECT DISK %1\r\nONLINE disk\r\nRESCAN\r\nEXIT";
const char* const kRescan2 = "SELECT DISK %1\r\nRESCAN\r\nEXIT";

// True when [from, to) of the file is a hole.
bool IsHole(const QString& path, qint64 from, qint64 to) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // SEEK_DATA gives the first offset at or after from that holds data. It fails when only a hole
    // follows up to the end of the file, so a negative result counts as a hole as well. A file
    // system that doesn't track holes reports from itself, and the answer is false.
    const off_t data = lseek(fd, from, SEEK_DATA);
    ::close(fd);
    return data < 0 || data >= to;
}

// Set: every fdatasync of this process fails as a device that lost a write.
std::atomic<bool> gFailFlush{false};

// Reaches the out-of-memory path without using up memory: the chunk buffer comes from a virtual
// method, and this override hands back none.
class FailingAllocation : public ThreadDriveClone {
public:
    FailingAllocation() : ThreadDriveClone(nullptr, 0) {}
protected:
    void* AllocateChunkBuffer(size_t, size_t) override { return nullptr; }
};

}  // namespace

// Defined in the test program itself, this takes the place of the C library's function for calls
// resolved by the dynamic linker, so a flush can be made to fail without a faulty device. The flag
// is atomic because the test's thread sets it while the worker's thread may be flushing.
extern "C" int fdatasync(int fd) {
    if (gFailFlush) {
        errno = EIO;
        return -1;
    }
    using Real = int (*)(int);
    // RTLD_NEXT looks up the next definition after this one, the C library's. Calling fdatasync by
    // name here would only call this function again.
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "fdatasync"));
    return real(fd);
}

// Runs the clone worker against disk images and compares the order of its signals, the diskpart
// scripts it issued and the bytes on the images. A test describes its disks, starts the machine,
// pokes data into the images and then lets CloneMachine::Clone run one clone and return the
// recorded events. Scripts are recorded in each case, but they change an image only after
// ForwardToStandIn. Abort flag, failure flag, drive list and the VARNEL_MACHINE variable are
// shared by the whole process, so a test that changes them must not leave them to the next one.
class CloneWorkerTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before each test and each data row. Both flags are global and would
    // otherwise carry over, for instance the abort request set by the "stop" row of
    // endsBeforeClean.
    void init() {
        OperationAbortRequested = false;
        CloneFailed = false;
    }

    // 3 chunks and 100 sectors onto a larger GPT disk through the real diskpart stand-in.
    void copiesEverySectorOntoALargerTarget() {
        // That is 98404 sectors, so the last chunk holds only 100 of them, and a destination of
        // 103404.
        const qint64 size = 3 * kChunk + 100, larger = size + 5000;
        CloneMachine m;
        // The list holds single sectors and an inclusive range: 5, 40000 to 40002, 70000 and the
        // last one, 98403. These six make up the "zeroed 6" expected below.
        m.machine.AddDisk(quint64(size), {{"scheme", "none"}, {"serial", "SRC1"}, {"badSectors", QJsonArray{5, QJsonArray{40000, 40002}, 70000, size - 1}}});
        m.machine.AddDisk(quint64(larger), {{"scheme", "gpt"}, {"serial", "DST1"}});
        QVERIFY(m.Start());
        m.diskpart.ForwardToStandIn();
        // Noise everywhere but chunk 1, which is zeros on the source and garbage on the destination.
        QByteArray source = Noise(int(size * 512), 1);
        source.replace(int(kChunk * 512), int(kChunk * 512), QByteArray(int(kChunk * 512), '\0'));
        QVERIFY(m.machine.Poke(0, 0, source));
        QVERIFY(m.machine.Poke(1, quint64(kChunk), QByteArray(int(kChunk * 512), 'x')));
        // A marker at sector 98504, past the copy but before the last 33 sectors of the
        // destination, shows whether anything writes in between.
        const QByteArray beyond = Noise(512, 2);
        QVERIFY(m.machine.Poke(1, quint64(size + 100), beyond));

        ThreadDriveClone worker(nullptr, 0);
        CloneRecorder recorder(worker);
        // Only the fourth chunk reports progress, with its first sector 98304. The count of zeroed
        // sectors follows once, after the copy, and finish comes last.
        QCOMPARE(CloneMachine::Clone(worker, recorder, 0, 1), Split("progress 98304,zeroed 6,finish"));
        QVERIFY(!CloneFailed);
        QVERIFY(recorder.RunningThroughout());
        QVERIFY(!OperationRunning);

        // Unreadable sectors must arrive as zeros, with the readable ones around them intact, so
        // the expected image is the source with just those six blanked.
        QByteArray expected = source;
        for (qint64 s : {qint64(5), qint64(40000), qint64(40001), qint64(40002), qint64(70000), size - 1})
            expected.replace(int(s * 512), 512, QByteArray(512, '\0'));
        const QByteArray copied = m.machine.Peek(1, 0, int(size * 512));
        QCOMPARE(copied.size(), expected.size());
        QVERIFY(copied == expected);
        // A chunk of zeros has to end up as a hole, not as written zeros. The garbage put there
        // beforehand makes sure that the run itself cleared it.
        QVERIFY(IsHole(m.machine.Image(1), kChunk * 512, 2 * kChunk * 512));
        // "clean" wiped the backup table past the copy; what lies between stays.
        QCOMPARE(m.machine.Peek(1, quint64(larger - 33) * 512, 33 * 512), QByteArray(33 * 512, '\0'));
        QCOMPARE(m.machine.Peek(1, quint64(size + 100) * 512, 512), beyond);
        // Online, clean, layout and the two rescans.
        QCOMPARE(m.diskpart.Scripts().size(), 5);
        QVERIFY(!QFile::exists(ReportPath(QStringLiteral("TempFile.txt"))));
    }

    // Uses a destination other than disk 1, so that a fixed number in a script would show. At 2048
    // sectors the copy is a single short chunk, which reports no progress.
    void scriptsForDisk2() {
        CloneMachine m;
        for (int n = 0; n < 3; ++n) m.machine.AddDisk(2048, {{"scheme", "none"}, {"serial", QStringLiteral("S%1").arg(n)}});
        QVERIFY(m.Start());
        ThreadDriveClone worker(nullptr, 0);
        CloneRecorder recorder(worker);
        QCOMPARE(CloneMachine::Clone(worker, recorder, 0, 2), Split("finish"));
        const QList<QByteArray> expected{Script(kOnline, 2), Script(kClean, 2), Script(kLayout, 2), Script(kRescan1, 2),
                                         Script(kRescan2, 2)};
        QCOMPARE(m.diskpart.Scripts(), expected);
        // One script is spelled out in full, so that a mistake in Script or its templates can't
        // hide behind itself.
        QCOMPARE(m.diskpart.Scripts()[1], QByteArray("SELECT DISK 2\r\nclean\r\nEXIT"));
    }

    // Each row names a source and a destination by index in the machine built below, with -1 for
    // no choice. Disk 9 is never added, which gives a number that looks valid but has no entry in
    // the drive list. The last row is the counterpart: equal size is large enough, and one sector
    // less is not.
    void refusalsLeaveEveryImageAsItWas_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("otherSerial");   // the destination chosen was another disk
        QTest::addColumn<int>("problem");
        QTest::newRow("same disk") << 0 << 0 << false << int(CloneProblem::SameDisk);
        QTest::newRow("one sector smaller") << 0 << 2 << false << int(CloneProblem::TargetSmaller);
        QTest::newRow("size 0") << 0 << 5 << false << int(CloneProblem::TargetSizeUnknown);
        QTest::newRow("source of size 0") << 5 << 1 << false << int(CloneProblem::SourceSizeUnknown);
        QTest::newRow("system disk") << 0 << 3 << false << int(CloneProblem::TargetIsSystem);
        QTest::newRow("mounted volume") << 0 << 4 << false << int(CloneProblem::TargetInUse);
        QTest::newRow("no destination (data 0)") << 0 << -1 << false << int(CloneProblem::NoTarget);
        QTest::newRow("no source (data 0)") << -1 << 1 << false << int(CloneProblem::NoSource);
        QTest::newRow("not in the drive list") << 0 << 9 << false << int(CloneProblem::NoTarget);
        QTest::newRow("identity changed") << 0 << 1 << true << int(CloneProblem::TargetChanged);
        QTest::newRow("the source's image through a link") << 0 << 6 << false << int(CloneProblem::SameDisk);
        QTest::newRow("the source's image named twice") << 0 << 7 << false << int(CloneProblem::SameDisk);
        QTest::newRow("equal size starts") << 0 << 1 << false << int(CloneProblem::None);
    }
    void refusalsLeaveEveryImageAsItWas() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, otherSerial);
        QFETCH(int, problem);
        CloneMachine m;
        // The serials differ from disk to disk, so an identity points to one disk only. The
        // optional flag is set to true under its own name.
        auto disk = [](int n, const char* flag = nullptr) {
            QJsonObject d{{"scheme", "mbr"}, {"serial", QStringLiteral("SER%1").arg(n)}};
            if (flag) d[flag] = true;
            return d;
        };
        m.machine.AddDisk(4096, disk(0));             // 0: the source
        m.machine.AddDisk(4096, disk(1));             // 1: as large
        m.machine.AddDisk(4095, disk(2));             // 2: one sector smaller
        m.machine.AddDisk(4096, disk(3, "system"));   // 3: the system disk
        m.machine.AddDisk(4096, disk(4));             // 4: a volume in use
        m.machine.AddDisk(4096, disk(5));             // 5: its size could not be read
        m.machine.AddDisk(4096, disk(6));             // 6: a link to the source's image
        QJsonObject twice = disk(7);                  // 7: the source's image under its own name
        twice["image"] = "disk0.img";
        m.machine.AddDisk(4096, twice);
        m.machine.AddVolume({{"letter", "H"}, {"disk", 4}, {"startSector", 2048}, {"sectors", 2000}, {"fileSystem", "NTFS"},
                             {"label", "Busy"}, {"mounted", true}});
        QVERIFY(m.Start());
        // Done after Start, when the images exist: disk 6's file gives way to a symbolic link to
        // disk 0's. Two different paths then lead to the same data, which a comparison of names
        // would miss.
        QVERIFY(QFile::remove(m.machine.Image(6)) && QFile::link(m.machine.Image(0), m.machine.Image(6)));
        // The image still has its 4096 sectors; only the entry in the drive list loses its size.
        m.Node(5)->Disk->SectorCount = 0;
        // A clone that ran would really clean its destination.
        m.diskpart.ForwardToStandIn();
        QVERIFY(m.machine.Poke(0, 100, Noise(512, 3)));
        QList<QByteArray> before;
        // Disks 6 and 7 are left out because their images are disk 0's.
        for (int n = 0; n < 6; ++n) before << FileHash(m.machine.Image(n));

        platform::DiskIdentity chosen = CloneMachine::Identity(to);
        if (otherSerial) chosen.serial = QStringLiteral("another disk");
        // Disk n has the id 0x80 + n, so disk 2 is 0x82; 0 stands for no selection.
        const uint16_t sourceId = from < 0 ? 0 : uint16_t(0x80 + from), targetId = to < 0 ? 0 : uint16_t(0x80 + to);
        // The start's check and the worker's are one.
        QCOMPARE(int(CheckCloneDisks(sourceId, targetId, nullptr, nullptr)), otherSerial ? 0 : problem);
        // Only with the chosen identity can the check notice that the disk is a different one.
        // That is why the "identity changed" row expects 0 from the call above and TargetChanged
        // from this one.
        QCOMPARE(int(CheckCloneDisks(sourceId, targetId, &chosen, nullptr)), problem);

        ThreadDriveClone worker(nullptr, 0);
        CloneRecorder recorder(worker);
        const QStringList events = CloneMachine::Clone(worker, recorder, from, to, &chosen);
        QVERIFY(recorder.RunningThroughout());
        if (problem == int(CloneProblem::None)) {
            QCOMPARE(events, Split("finish"));
            QCOMPARE(m.diskpart.Scripts().size(), 5);
            // Poke takes a sector number but Peek a byte offset: sector 100 is byte 51200.
            QCOMPARE(m.machine.Peek(1, 100 * 512, 512), Noise(512, 3));
            return;
        }
        // A refusal still ends with finish, after the failure, so a listener can rely on finish as
        // the end of the run.
        QCOMPARE(events, QStringList({Failed(CloneProblem(problem)), QStringLiteral("finish")}));
        QVERIFY(CloneFailed);
        QVERIFY(m.diskpart.Scripts().isEmpty());
        for (int n = 0; n < 6; ++n) QCOMPARE(FileHash(m.machine.Image(n)), before[n]);
    }

    void progressCadenceAndEstimate() {
        // Ten chunks report at chunks 4, 7 and 10, each with its first sector.
        CloneProgress cadence(10 * kChunk);
        QList<qint64> reported;
        qint64 remaining = -1;
        for (qint64 pos = 0; pos < 10 * kChunk; pos += kChunk)
            if (cadence.ChunkWritten(pos, 0, &remaining)) reported << pos;
        QCOMPARE(reported, (QList<qint64>{98304, 196608, 294912}));
        QCOMPARE(remaining, qint64(0));   // no estimate from a first chunk of 0 ms

        // The first chunk after 2,000 ms of a 1,953,525,168-sector disk; the fourth at 8,000 ms.
        CloneProgress estimate(1953525168);
        // The first chunk sets the estimate and reports nothing: 2000 ms * 1953525168 / 32768 =
        // 119233713.87, expected as 119233714 and not cut to 119233713.
        QVERIFY(!estimate.ChunkWritten(0, 2000, &remaining));
        QCOMPARE(estimate.EstimateMs(), qint64(119233714));
        QVERIFY(!estimate.ChunkWritten(kChunk, 4000, &remaining));
        QVERIFY(!estimate.ChunkWritten(2 * kChunk, 6000, &remaining));
        QVERIFY(estimate.ChunkWritten(3 * kChunk, 8000, &remaining));
        // The later chunks don't change the estimate; the elapsed time is taken off it: 119233714
        // - 8000.
        QCOMPARE(remaining, qint64(119225714));

        // The worker over ten chunks.
        CloneMachine m;
        m.machine.AddDisk(quint64(10 * kChunk), {{"scheme", "none"}, {"serial", "A"}});
        m.machine.AddDisk(quint64(10 * kChunk), {{"scheme", "none"}, {"serial", "B"}});
        QVERIFY(m.Start());
        ThreadDriveClone worker(nullptr, 0);
        CloneRecorder recorder(worker);
        QCOMPARE(CloneMachine::Clone(worker, recorder, 0, 1), Split("progress 98304,progress 196608,progress 294912,finish"));
    }

    void gaugeAndCapacityText() {
        // Exactly half gives 50, and 98304 sectors of this disk are about 0.005 percent, shown as
        // 0. A position past the end is held at 100, and a total of 0 gives 0 instead of a
        // division by zero.
        QCOMPARE(CloneGaugeValue(976762584, 1953525168), 50);
        QCOMPARE(CloneGaugeValue(98304, 1953525168), 0);
        QCOMPARE(CloneGaugeValue(2000, 1000), 100);
        QCOMPARE(CloneGaugeValue(5, 0), 0);
        DriveListNode node;
        // Filled with a visible character first, so that a missing terminator would show. Of the
        // 40 digits 31 fit, with the terminator at index 31.
        std::memset(node.CapacityText, 'z', sizeof node.CapacityText);
        SetCapacityText(node, QString(40, QLatin1Char('9')));
        QCOMPARE(QByteArray(node.CapacityText), QByteArray(31, '9'));
        SetCapacityText(node, QStringLiteral("465.76 GB"));
        QCOMPARE(QByteArray(node.CapacityText), QByteArray("465.76 GB"));
        QCOMPARE(node.CapacityText[31], '\0');
    }

    // A stop while "online disk" runs: nothing is wiped, the destination is read again.
    // A destination that became another disk meanwhile: nothing after "online disk".
    void endsBeforeClean_data() {
        QTest::addColumn<bool>("swapDisk");
        QTest::addColumn<QString>("events");
        QTest::addColumn<int>("scripts");
        // The stop leaves three scripts, "online disk" and the two rescans. When the disk has
        // changed not even the rescans run, since they would address a disk nobody chose.
        QTest::newRow("stop") << false << "abort,finish" << 3;
        QTest::newRow("destination changed") << true << Failed(CloneProblem::TargetChanged) + ",finish" << 1;
    }
    void endsBeforeClean() {
        QFETCH(bool, swapDisk);
        QFETCH(QString, events);
        QFETCH(int, scripts);
        CloneMachine m;
        m.machine.AddDisk(4096, {{"scheme", "none"}, {"serial", "A"}});
        m.machine.AddDisk(4096, {{"scheme", "gpt"}, {"serial", "B"}});
        QVERIFY(m.Start());
        // The source gets data of its own, so that any copied chunk would change the destination's
        // hash.
        QVERIFY(m.machine.Poke(0, 0, Noise(4096 * 512, 4)));
        m.diskpart.ForwardToStandIn();
        // Has to be set before the worker starts: it keeps the first script from returning until
        // Go, which gives the test a fixed point at which to step in.
        m.diskpart.Hold(1);
        const QByteArray before = FileHash(m.machine.Image(1));
        // The same machine, but disk 1 is another disk now.
        const QString swapped = m.machine.File(QStringLiteral("swapped.json"));
        {
            QFile in(m.machine.Path()), out(swapped);
            QVERIFY(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
            // Only the serial changes from B to C; number, size and image stay the same, so the
            // identity check alone can tell the two disks apart.
            out.write(in.readAll().replace("\"B\"", "\"C\""));
        }
        ThreadDriveClone worker(nullptr, 0);
        CloneRecorder recorder(worker);
        // Started directly, because CloneMachine::Clone returns only the events of a finished run
        // and this test has to act in the middle of one.
        CloneRequest request{0x80, 0x81, CloneMachine::Identity(1)};
        QVERIFY(worker.StartClone(request));
        QVERIFY(m.diskpart.WaitHeld(1));
        // The worker looks at the machine description again after the script, and by then the
        // variable leads to the one with the other serial.
        if (swapDisk) qputenv("VARNEL_MACHINE", QFile::encodeName(swapped));
        else OperationAbortRequested = true;
        m.diskpart.Go();
        QVERIFY(worker.wait(60000));
        // Restored before the checks, because a failing QCOMPARE leaves the function at once.
        qputenv("VARNEL_MACHINE", QFile::encodeName(m.machine.Path()));
        QCOMPARE(recorder.Take(), Split(events));
        QCOMPARE(m.diskpart.Scripts().size(), scripts);
        QCOMPARE(FileHash(m.machine.Image(1)), before);
        QCOMPARE(bool(CloneFailed), swapDisk);
        QVERIFY(recorder.RunningThroughout());
        QVERIFY(!OperationRunning);
    }

    // The frame rebuilds the drive list while the worker looks its disks up, then the worker is
    // destroyed while "online disk" runs: it stops there and the destination stays as it was.
    void listRebuiltThenWorkerDestroyedDuringAClone() {
        CloneMachine m;
        m.machine.AddDisk(4096, {{"scheme", "none"}, {"serial", "A"}});
        m.machine.AddDisk(4096, {{"scheme", "gpt"}, {"serial", "B"}});
        QVERIFY(m.Start());
        QVERIFY(m.machine.Poke(0, 0, Noise(4096 * 512, 9)));
        m.diskpart.ForwardToStandIn();
        m.diskpart.Hold(1);
        const QByteArray before = FileHash(m.machine.Image(1));
        // On the heap, because its destruction in the middle of a run is what is being tested.
        auto* worker = new ThreadDriveClone(nullptr, 0);
        CloneRecorder recorder(*worker);
        QVERIFY(worker->StartClone(CloneRequest{0x80, 0x81, CloneMachine::Identity(1)}));
        QElapsedTimer t;
        t.start();
        // Replaces the list over and over until the worker has reached its first script, with a
        // limit of 10 s so a stuck worker can't hang the test. The write lock is released on each
        // pass; otherwise a worker waiting to read the lists would never get its turn.
        while (!m.diskpart.Held(1) && t.elapsed() < 10000) {
            QWriteLocker lists(&InventoryListsLock);
            DriveListSet set = BuildDriveListSet();
            InstallDriveList(set);
        }
        QVERIFY(m.diskpart.Held(1));
        // The delete below blocks this thread until the worker has ended, and the worker is
        // waiting in the held script, so Go must come from another thread. The 100 ms give the
        // destructor time to ask for the stop first.
        std::thread go([&] {
            QThread::msleep(100);
            m.diskpart.Go();
        });
        delete worker;
        go.join();
        // Destruction ends the run like a stop by the user: abort, then finish, both delivered
        // before the worker is gone.
        QCOMPARE(recorder.Take(), Split("abort,finish"));
        QCOMPARE(m.diskpart.Scripts().size(), 3);
        QCOMPARE(FileHash(m.machine.Image(1)), before);
        QVERIFY(recorder.RunningThroughout());
        QVERIFY(!OperationRunning);
    }

    void failedPreparationStops() {
        CloneMachine m;
        m.machine.AddDisk(4096, {{"scheme", "none"}, {"serial", "A"}});
        m.machine.AddDisk(4096, {{"scheme", "none"}, {"serial", "B"}});
        QVERIFY(m.Start());
        QVERIFY(m.machine.Poke(0, 0, Noise(4096 * 512, 5)));
        // The second script, "clean", returns 1. The layout script is then skipped, but both
        // rescans still follow.
        m.diskpart.FailWith(2, 1);
        ThreadDriveClone worker(nullptr, 0);
        CloneRecorder recorder(worker);
        QCOMPARE(CloneMachine::Clone(worker, recorder, 0, 1), QStringList({Failed(CloneProblem::TargetUnwritable), "finish"}));
        const QList<QByteArray> expected{Script(kOnline, 1), Script(kClean, 1), Script(kRescan1, 1), Script(kRescan2, 1)};
        QCOMPARE(m.diskpart.Scripts(), expected);
        // None of the source's noise has arrived, so the copy never began.
        QCOMPARE(m.machine.Peek(1, 0, 4096 * 512), QByteArray(4096 * 512, '\0'));
    }

    // A disk that cannot be opened fails the run before any script; the next run is a good one.
    void unopenableDiskThenAGoodRun_data() {
        QTest::addColumn<int>("missing");
        QTest::addColumn<int>("problem");
        QTest::newRow("destination") << 1 << int(CloneProblem::TargetUnwritable);
        QTest::newRow("source") << 0 << int(CloneProblem::SourceUnreadable);
    }
    void unopenableDiskThenAGoodRun() {
        QFETCH(int, missing);
        QFETCH(int, problem);
        CloneMachine m;
        m.machine.AddDisk(4096, {{"scheme", "none"}, {"serial", "A"}});
        m.machine.AddDisk(8192, {{"scheme", "none"}, {"serial", "B"}});
        QVERIFY(m.Start());
        const QByteArray data = Noise(4096 * 512, 6);
        QVERIFY(m.machine.Poke(0, 0, data));
        const QString image = m.machine.Image(missing), away = image + QStringLiteral(".away");
        // Moved away only after Start, so the disk is still in the drive list with its size and
        // identity and passes those checks, but opening it fails.
        QVERIFY(QFile::rename(image, away));
        ThreadDriveClone worker(nullptr, 0);
        CloneRecorder recorder(worker);
        QCOMPARE(CloneMachine::Clone(worker, recorder, 0, 1), QStringList({Failed(CloneProblem(problem)), "finish"}));
        QVERIFY(CloneFailed);
        QVERIFY(m.diskpart.Scripts().isEmpty());

        QVERIFY(QFile::rename(away, image));
        // The same worker object runs again, which shows that the failed run left nothing behind
        // in it, and that CloneFailed is cleared by a new start.
        QCOMPARE(CloneMachine::Clone(worker, recorder, 0, 1), Split("finish"));
        QVERIFY(!CloneFailed);
        QCOMPARE(m.machine.Peek(1, 0, 4096 * 512), data);
    }

    // The destination refuses a write from a chosen offset on (the file size limit), or its final
    // flush: the copy stops, the destination is read again, and the run ends failed.
    void failedWriteOrFlush_data() {
        QTest::addColumn<qint64>("limit");     // bytes the destination takes; 0: no limit
        QTest::addColumn<bool>("failFlush");
        QTest::addColumn<QString>("events");
        const QString failed = Failed(CloneProblem::TargetUnwritable) + ",finish";
        // The limit lies 8 sectors into the third chunk, at byte (65536 + 8) * 512 = 33558528. The
        // run fails before the fourth chunk could report, whereas in the flush row all four are
        // written and 98304 has been reported.
        QTest::newRow("write at an offset") << qint64((2 * kChunk + 8) * 512) << false << failed;
        QTest::newRow("flush") << qint64(0) << true << "progress 98304," + failed;
    }
    void failedWriteOrFlush() {
        QFETCH(qint64, limit);
        QFETCH(bool, failFlush);
        QFETCH(QString, events);
        CloneMachine m;
        m.machine.AddDisk(quint64(4 * kChunk), {{"scheme", "none"}, {"serial", "A"}});
        m.machine.AddDisk(quint64(4 * kChunk), {{"scheme", "none"}, {"serial", "B"}});
        QVERIFY(m.Start());
        const QByteArray data = Noise(int(4 * kChunk * 512), 7);
        QVERIFY(m.machine.Poke(0, 0, data));
        ThreadDriveClone worker(nullptr, 0);
        CloneRecorder recorder(worker);
        rlimit old{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &old) == 0);
        // Writing past the file size limit raises SIGXFSZ, which ends the process by default.
        // Ignored, it lets the write fail with an error the worker can handle.
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit capped = old;
        // Only the soft limit is lowered; the hard limit stays, so the old value can be restored
        // without special rights.
        if (limit) capped.rlim_cur = rlim_t(limit);
        QVERIFY(setrlimit(RLIMIT_FSIZE, &capped) == 0);
        gFailFlush = failFlush;
        const QStringList ended = CloneMachine::Clone(worker, recorder, 0, 1);
        // The flush flag, the limit and the signal handler apply to the whole process. They are
        // put back before the first check, because a failing check returns and would leave them to
        // the tests that follow.
        gFailFlush = false;
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(ended, Split(events));
        QVERIFY(CloneFailed);
        // The failure comes after the preparation, so the full set is there, with both rescans at
        // the end.
        QCOMPARE(m.diskpart.Scripts().size(), 5);
        QVERIFY(recorder.RunningThroughout());
        if (!limit) return;
        QVERIFY(m.machine.Peek(1, 0, int(2 * kChunk * 512)) == data.left(int(2 * kChunk * 512)));
        // Nothing from the failed chunk on beyond the limit, and not the chunks after it.
        QCOMPARE(m.machine.Peek(1, quint64(limit), int(2 * kChunk * 512 - 8 * 512)), QByteArray(int(2 * kChunk * 512 - 8 * 512), '\0'));
    }

    void demoFailingDiskClonesOntoTheNvmeDisk() {
        // The demo's failing USB disk: its pending sectors are unreadable, and it may be cloned onto
        // the NVMe disk of the same size, whose end then counts them.
        const QString path = QStringLiteral(VK_BINARY_DIR "/demo-machine/machine.json");
        // The next lines read disks 2 and 3 of a machine description that is laid out outside this
        // test, so without it the test is skipped, not failed.
        if (!QFile::exists(path)) QSKIP("the demo machine is not laid out");
        auto machine = platform::LoadMachine(path);
        QVERIFY(machine && machine->disks.size() > 3);
        const platform::MachineDisk& failing = machine->disks[3];
        QFile report(failing.reportA);
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(report.readAll());
        // Takes the rest of the attribute's line in the report; its last field is the raw count
        // that the bad sectors are compared with.
        const QString pending = text.section(QStringLiteral("Current_Pending_Sector"), 1).section(QLatin1Char('\n'), 0, 0);
        quint64 unreadable = 0;
        // Ranges include both ends, hence the + 1: a single sector is stored with first equal to
        // second.
        for (const auto& r : failing.badSectors) unreadable += r.second - r.first + 1;
        QCOMPARE(unreadable, pending.split(QLatin1Char(' '), Qt::SkipEmptyParts).last().toULongLong());
        QVERIFY(failing.IsBadSector(67853936));   // the error log's first unreadable sector
        QCOMPARE(machine->disks[2].sectors, failing.sectors);

        qputenv("VARNEL_MACHINE", QFile::encodeName(path));
        DriveListSet set = BuildDriveListSet();
        InstallDriveList(set);
        // Source 0x83 is disk 3 and destination 0x82 is disk 2. Only the check is made; no worker
        // runs, so the demo images stay as they are.
        const CloneProblem problem = CheckCloneDisks(0x83, 0x82, nullptr, nullptr);
        DriveListSet empty;
        // An empty list takes the demo's place, and the variable is unset, before the result is
        // compared, so even a failure leaves no demo disks to later tests.
        InstallDriveList(empty);
        qunsetenv("VARNEL_MACHINE");
        QCOMPARE(int(problem), int(CloneProblem::None));
    }

    // Loop devices of 512-byte and 4 KiB blocks as the destination: direct writes, the short last
    // chunk through the cache, and what a buffered reader of the device sees afterwards.
    void clonesBetweenBlockDevices_data() {
        QTest::addColumn<int>("targetBlock");
        QTest::newRow("512-byte blocks") << 512;
        QTest::newRow("4 KiB blocks") << 4096;
    }
    void clonesBetweenBlockDevices() {
        QFETCH(int, targetBlock);
        // The last chunk of 100 sectors is 51200 bytes, or 12.5 blocks of 4 KiB. Direct writes
        // need whole blocks, so this remainder can't go the same way as the full chunks.
        const qint64 size = 3 * kChunk + 100, larger = 4 * kChunk;
        LoopDisk source(size, 512), target(larger, targetBlock);
        // Loop devices need rights that a test run often lacks, so a failed setup skips the test.
        if (!source.error.isEmpty()) QSKIP(qPrintable(source.error));
        if (!target.error.isEmpty()) QSKIP(qPrintable(target.error));
        const QByteArray data = Noise(int(size * 512), 8);
        {
            QFile device(source.device);
            QVERIFY(device.open(QIODevice::WriteOnly) && device.write(data) == data.size());
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("devices-%1.json").arg(targetBlock));
        QFile machine(path);
        QVERIFY(machine.open(QIODevice::WriteOnly));
        machine.write(QJsonDocument(QJsonObject{{"disks", QJsonArray{
            QJsonObject{{"image", source.device}, {"sectors", double(size)}, {"serial", "S"}},
            QJsonObject{{"image", target.device}, {"sectors", double(larger)}, {"serial", "T"}}}}}).toJson());
        // Closed first, so the whole description is on disk when BuildDriveListSet reads it.
        machine.close();
        qputenv("VARNEL_MACHINE", QFile::encodeName(path));
        DriveListSet set = BuildDriveListSet();
        InstallDriveList(set);
        QStringList events;
        {
            // The inner block ends the worker, its recorder and the diskpart replacement before
            // the drive list they work with is emptied.
            RecordingDiskpart diskpart;
            diskpart.ForwardToStandIn();
            ThreadDriveClone worker(nullptr, 0);
            CloneRecorder recorder(worker);
            events = CloneMachine::Clone(worker, recorder, 0, 1);
        }
        DriveListSet empty;
        InstallDriveList(empty);
        qunsetenv("VARNEL_MACHINE");
        QCOMPARE(events, Split("progress 98304,finish"));
        QFile device(target.device);
        // Opened anew and read through the page cache, so stale cached blocks left behind by the
        // direct writes would show up as a difference.
        QVERIFY(device.open(QIODevice::ReadOnly));
        QVERIFY(device.read(data.size()) == data);
    }

    void failedAllocationIsAFailure() {
        CloneMachine m;
        m.machine.AddDisk(4096, {{"scheme", "none"}, {"serial", "A"}});
        m.machine.AddDisk(4096, {{"scheme", "none"}, {"serial", "B"}});
        QVERIFY(m.Start());
        FailingAllocation worker;
        CloneRecorder recorder(worker);
        QCOMPARE(CloneMachine::Clone(worker, recorder, 0, 1), QStringList({Failed(CloneProblem::OutOfMemory), "finish"}));
        QVERIFY(CloneFailed);
        // The buffer is obtained before the first script, so running out of memory leaves the
        // destination untouched.
        QVERIFY(m.diskpart.Scripts().isEmpty());
    }
};

// The worker needs an application object but no windows, so the test also runs without a display.
QTEST_GUILESS_MAIN(CloneWorkerTest)
#include "tst_ThreadDriveClone.moc"
