// Raw sector reads and writes through the drive map, on sparse machine images.
#include "disk/SectorIo.h"
#include "tests/support/MachineFixture.h"

#include <QtTest>

#include <cerrno>

namespace {
QByteArray Pattern(char c, int size = 512) { return QByteArray(size, c); }
}  // namespace

// The tests use both ways of calling ReadWriteSectors: with a handle the caller opened, whose
// access mode then decides what is allowed, and with nullptr, where the call opens and closes the
// drive itself. The last argument selects writing.
class SectorIoTest : public QObject {
    Q_OBJECT
    MachineFixture* m = nullptr;

private slots:
    void init() {
        m = new MachineFixture;
        // Disk 0: 8 GiB with E: at sector 2048 (1 MiB long) and F: right behind it; sectors 100-103
        // and 5000 unreadable. Disk 1: 1 MiB whose image is 16 sectors shorter than the entry says.
        m->AddDisk(16777216, {{"scheme", "none"}, {"badSectors", QJsonArray{QJsonArray{100, 103}, 5000}}});
        m->AddDisk(2048);
        m->AddVolume({{"letter", "E"}, {"disk", 0}, {"startSector", 2048}, {"sectors", 2048}, {"fileSystem", "RAW"}});
        m->AddVolume({{"letter", "F"}, {"disk", 0}, {"startSector", 4096}, {"sectors", 2048}, {"fileSystem", "RAW"}});
        QVERIFY(m->Start());
        // The image is cut only after Start, so the disk still counts as 2048 sectors long while
        // its file ends after 2032.
        QVERIFY(QFile::resize(m->Image(1), (2048 - 16) * 512));
    }
    void cleanup() { delete m; }

    // Numbers from 0x80 up name disks, and small numbers name volumes counted from A: as 0, so E:
    // is 4. Sector 0 of E: is sector 2048 of disk 0, which is why the letter is written there.
    void identifiersNameDisksAndVolumes() {
        QVERIFY(m->Poke(0, 0, Pattern('0')));
        QVERIFY(m->Poke(1, 0, Pattern('1')));
        QVERIFY(m->Poke(0, 2048, Pattern('E')));
        char b[512];
        QVERIFY(ReadWriteSectors(0x80, 0, b, 512, nullptr, false));
        QCOMPARE(b[0], '0');
        QVERIFY(ReadWriteSectors(0x81, 0, b, 512, nullptr, false));
        QCOMPARE(b[0], '1');
        QVERIFY(ReadWriteSectors(4, 0, b, 512, nullptr, false));   // 4 is E:
        QCOMPARE(b[0], 'E');
        QVERIFY(!ReadWriteSectors(0x82, 0, b, 512, nullptr, false));  // no disk 2
        QVERIFY(!ReadWriteSectors(3, 0, b, 512, nullptr, false));     // no D:
        // These are the values just outside both ranges: 25 would be Z:, and 0x80 is the first
        // disk.
        QVERIFY(!OpenDrive(26) && !OpenDrive(0x7F));
    }

    void sectorBeyondFourGibUsesSixtyFourBitOffsets() {
        DriveHandlePtr h = OpenDriveForWrite(0x80);
        QVERIFY(h);
        const QByteArray data = Pattern('x', 1024);
        // 8388608 * 512 = 4294967296, which is 2^32. A 32-bit byte offset would wrap to 0, so the
        // start of the disk is checked as well. The const_cast is needed because one buffer
        // parameter serves both reading and writing.
        QVERIFY(ReadWriteSectors(0x80, 8388608, const_cast<char*>(data.constData()), 1024, h.get(), true));
        // Peek takes a byte offset, whereas Poke takes a sector number.
        QCOMPARE(m->Peek(0, 4294967296ull, 1024), data);
        QCOMPARE(m->Peek(0, 0, 4), QByteArray(4, '\0'));   // nothing wrapped to the start
        char back[1024] = {};
        QVERIFY(ReadWriteSectors(0x80, 8388608, back, 1024, h.get(), false));
        QCOMPARE(QByteArray(back, 1024), data);
    }

    void readAccessNeverWrites() {
        DriveHandlePtr h = OpenDrive(0x80);
        QVERIFY(h);
        char b[512] = {'w'};
        QVERIFY(!ReadWriteSectors(0x80, 10, b, 512, h.get(), true));
        // errno has to be compared right after the failing call, before another call can change
        // it.
        QCOMPARE(errno, EBADF);
        // This read overwrites the buffer with sector 10, so the marker byte has to be set again
        // before the next write.
        QVERIFY(ReadWriteSectors(0x80, 10, b, 512, h.get(), false));   // the handle stays usable
        // Without a handle a write opens the disk for writing by itself.
        b[0] = 'w';
        QVERIFY(ReadWriteSectors(0x80, 10, b, 512, nullptr, true));
        QCOMPARE(m->Peek(0, 10 * 512, 1), QByteArray("w"));
    }

    void volumeWindowEndsAtTheVolume() {
        DriveHandlePtr e = OpenDriveForWrite(4);
        QVERIFY(e);
        QCOMPARE(e->Size(), quint64(2048 * 512));
        const QByteArray two = Pattern('e', 1024);
        // Sectors 2046 and 2047 are the last two of E:, so this transfer ends exactly at the limit
        // and must succeed.
        QVERIFY(ReadWriteSectors(4, 2046, const_cast<char*>(two.constData()), 1024, e.get(), true));
        // A transfer reaching past E:'s last sector fails and leaves F: untouched.
        QVERIFY(!ReadWriteSectors(4, 2047, const_cast<char*>(two.constData()), 1024, e.get(), true));
        // Sector 4096 of the disk is the first one of F:, where the second half of the rejected
        // write would have landed.
        QCOMPARE(m->Peek(0, 4096 * 512, 4), QByteArray(4, '\0'));
        char b[1024];
        QVERIFY(!ReadWriteSectors(4, 2048, b, 512, e.get(), false));
        // UINT64_MAX / 256 is 2^56 - 1. Multiplied by 512 it wraps to 2^64 - 512, and adding the
        // 512 bytes of the transfer gives 0. A limit check on the wrapped end would let this read
        // through.
        QVERIFY(!ReadWriteSectors(4, UINT64_MAX / 256, b, 512, e.get(), false));
    }

    void unreadableSectorsFailWithEio_data() {
        QTest::addColumn<quint64>("sector");
        QTest::addColumn<quint32>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::newRow("before the range") << quint64(99) << quint32(512) << true;
        // 4096 bytes are eight sectors, 96 to 103. The first four are readable, yet the whole
        // transfer has to fail.
        QTest::newRow("chunk reaching into it") << quint64(96) << quint32(4096) << false;
        QTest::newRow("inside") << quint64(102) << quint32(512) << false;
        QTest::newRow("after") << quint64(104) << quint32(512) << true;
        QTest::newRow("single bad sector") << quint64(5000) << quint32(512) << false;
    }
    void unreadableSectorsFailWithEio() {
        QFETCH(quint64, sector);
        QFETCH(quint32, bytes);
        QFETCH(bool, ok);
        DriveHandlePtr h = OpenDrive(0x80);
        std::vector<char> b(bytes);
        // Clearing errno keeps an EIO left by an earlier call from satisfying the check below.
        errno = 0;
        QCOMPARE(bool(ReadWriteSectors(0x80, sector, b.data(), bytes, h.get(), false)), ok);
        if (!ok) QCOMPARE(errno, EIO);
        QVERIFY(ReadWriteSectors(0x80, 0, b.data(), 512, h.get(), false));   // still usable
    }

    // The file ends after sector 2031 although the disk is declared with 2048. The first read
    // covers 2024 to 2031 and just fits, the second starts at 2028 and gets half its data, and the
    // third lies wholly behind the end. All three are inside the declared size, so the failures
    // come from the short transfer.
    void shortTransferAtTheImageEndFails() {
        char b[4096];
        QVERIFY(ReadWriteSectors(0x81, 2048 - 24, b, 4096, nullptr, false));     // ends where the image ends
        QVERIFY(!ReadWriteSectors(0x81, 2048 - 20, b, 4096, nullptr, false));    // 4 sectors come back, not 8
        QVERIFY(!ReadWriteSectors(0x81, 2048 - 1, b, 512, nullptr, false));
    }

    // Results are ignored on purpose, since only the descriptor count matters. The loop covers a
    // good read, a failing read, a failed open and a write, and a single descriptor left open per
    // round would raise the count by 50.
    void nothingStaysOpen() {
        const int before = OpenDescriptorCount();
        char b[512];
        for (int i = 0; i < 50; ++i) {
            ReadWriteSectors(0x80, 0, b, 512, nullptr, false);
            ReadWriteSectors(0x80, 100, b, 512, nullptr, false);   // failing read
            ReadWriteSectors(0x85, 0, b, 512, nullptr, false);     // no such disk
            ReadWriteSectors(4, 0, b, 512, nullptr, true);
        }
        QCOMPARE(OpenDescriptorCount(), before);
    }
};

QTEST_GUILESS_MAIN(SectorIoTest)
#include "tst_SectorIo.moc"
