// ATA IDENTIFY and S.M.A.R.T. through the device controls: the commands sent (recorded by a fake
// back end), the identity texts, the attribute parse, and the machine file's recorded blocks.
#include "disk/AtaIdentify.h"
#include "disk/SectorIo.h"
#include "platform/RecordingDeviceControl.h"
#include "tests/support/MachineFixture.h"

#include <QtTest>

using namespace platform;

namespace {

// KeyText must end with a zero, because fromUtf16 gets no length here.
QString Key(const SmartAttributeNode* n) { return QString::fromUtf16(n->KeyText); }

// `worst` simply repeats `current`, as no check in these tests looks at it.
demo::SmartAttribute Attr(uint8_t id, uint8_t current, uint8_t threshold, uint64_t raw = 0) {
    demo::SmartAttribute a;
    a.id = id;
    a.current = current;
    a.worst = current;
    a.threshold = threshold;
    a.raw = raw;
    return a;
}

// std::copy does not check the target, so `from` may hold at most 512 bytes; a shorter block
// leaves the rest of `to` as it was.
template <typename Block>
void Fill(std::array<uint8_t, 512>& to, const Block& from) { std::copy(from.begin(), from.end(), to.begin()); }

}  // namespace

// Two sources of answers are in play. Queries through `handle` reach the recording fake, whose log
// shows the commands in order, while ReadAtaSmart takes a drive number and is answered from the
// blocks of the machine file.
class AtaIdentifyTest : public QObject {
    Q_OBJECT
    MachineFixture* m = nullptr;
    // Shared with the handle, so that a test can still change the replies and read the log after
    // handing it over.
    std::shared_ptr<RecordingDeviceControl> fake;
    DriveHandlePtr handle;

private slots:
    // Qt calls this before each test function, so the log and the failure switches of one test do
    // not reach the next.
    void init() {
        m = new MachineFixture;
        m->AddDisk(1 << 20, {{"scheme", "none"}, {"model", "Model One"}, {"serial", "S1"}, {"firmware", "F1"},
                             {"identify", "blocks/id.bin"}, {"smartData", "blocks/data.bin"},
                             {"smartThresholds", "blocks/thr.bin"}});
        m->AddDisk(1 << 20, {{"scheme", "none"}});   // answers no ATA commands, like an NVMe disk
        QVERIFY(m->Start());
        fake = std::make_shared<RecordingDeviceControl>();
        // The sector count is deliberately above the 28-bit limit, and the serial starts with
        // blanks; later tests check what becomes of both.
        Fill(fake->identify, demo::IdentifyBlock(QStringLiteral("ALPHA DRIVE"), QStringLiteral("  SN123"),
                                                 QStringLiteral("FW01"), 976773168));
        handle = OpenDrive(0x81);
        QVERIFY(handle);
        handle->SetControlOverride(fake);
    }
    // Runs after a failed test too. The handle goes first because it was opened on a disk of the
    // fixture.
    void cleanup() {
        handle.reset();
        delete m;
    }

    // Bit 0 of the map reports a device at position 0 and no packet bit is set, so the full
    // sequence is expected: version, enable, identify, data, thresholds.
    void ataDeviceAtPositionZero() {
        fake->deviceMap = 0x01;
        AtaIdentifyRecord r;
        QVERIFY(QueryAtaIdentifySmart(handle.get(), &r));
        QCOMPARE(fake->log.size(), 5);
        QCOMPARE(fake->log[0].code, SMART_GET_VERSION);
        struct Expected { uint32_t code; uint8_t features, command, cylLow, cylHigh; uint32_t outSize; };
        // The S.M.A.R.T. command 0xB0 needs the signature 0x4F/0xC2 in the cylinder registers, and
        // identify leaves them zero. Replies that carry a sector are 512 bytes longer than the
        // plain one: 16 + 512 = 528.
        const Expected expected[] = {
            {SMART_SEND_DRIVE_COMMAND, 0xD8, 0xB0, 0x4F, 0xC2, 16},
            {SMART_RCV_DRIVE_DATA, 0x00, 0xEC, 0x00, 0x00, 528},
            {SMART_RCV_DRIVE_DATA, 0xD0, 0xB0, 0x4F, 0xC2, 528},
            {SMART_RCV_DRIVE_DATA, 0xD1, 0xB0, 0x4F, 0xC2, 528},
        };
        // Entry 0 of the log is the version query, so command i is found at i + 1.
        for (int i = 0; i < 4; ++i) {
            const RecordingDeviceControl::Command& c = fake->log[i + 1];
            QCOMPARE(c.code, expected[i].code);
            QCOMPARE(c.regs.bFeaturesReg, expected[i].features);
            QCOMPARE(c.regs.bCommandReg, expected[i].command);
            QCOMPARE(c.regs.bCylLowReg, expected[i].cylLow);
            QCOMPARE(c.regs.bCylHighReg, expected[i].cylHigh);
            QCOMPARE(c.regs.bSectorCountReg, uint8_t(1));
            QCOMPARE(c.regs.bSectorNumberReg, uint8_t(1));
            QCOMPARE(c.regs.bDriveHeadReg, uint8_t(0xA0));
            QCOMPARE(c.drive, uint8_t(0));
            QCOMPARE(c.inSize, kSendCmdInSize);
            QCOMPARE(c.outSize, expected[i].outSize);
        }
        QCOMPARE(r.SmartEnabled, uint8_t(1));
        QCOMPARE(r.Cylinders, uint16_t(16383));
        QCOMPARE(r.Heads, uint16_t(16));
        QCOMPARE(r.SectorsPerTrack, uint16_t(63));
        // 976773168 sectors do not fit into 28 bits, so the field holds the largest such value,
        // 268435455.
        QCOMPARE(r.TotalSectors, uint32_t(0x0FFFFFFF));
    }

    // A packet device is asked only for its identity, with command 0xA1. No S.M.A.R.T. command
    // follows, which is why the log ends at two entries and the attribute list stays null.
    void packetDeviceAtPositionOne() {
        fake->deviceMap = 0x22;   // bit 1: a device at position 1; bit 5: it is a packet device
        AtaIdentifyRecord r;
        QVERIFY(QueryAtaIdentifySmart(handle.get(), &r));
        QCOMPARE(fake->log.size(), 2);
        QCOMPARE(fake->log[1].regs.bCommandReg, uint8_t(0xA1));
        // 0xB0 is the 0xA0 of position 0 plus bit 0x10, which selects the second device. It has
        // nothing to do with the S.M.A.R.T. command of the same value.
        QCOMPARE(fake->log[1].regs.bDriveHeadReg, uint8_t(0xB0));
        QCOMPARE(fake->log[1].drive, uint8_t(1));
        QCOMPARE(r.Cylinders, uint16_t(0));
        QCOMPARE(r.SmartEnabled, uint8_t(0));
        QVERIFY(!r.Attributes);
        QCOMPARE(QByteArray(r.Model), QByteArray("ALPHA DRIVE"));
        // Bit 4 belongs to position 0: with only position 1 present it does not make that a packet device.
        fake->deviceMap = 0x12;
        // Cleared so that the indices below count from this query's version request.
        fake->log.clear();
        QVERIFY(QueryAtaIdentifySmart(handle.get(), &r));
        // Identify has moved to index 2, since an ordinary ATA device gets the enable command
        // before it.
        QCOMPARE(fake->log[2].regs.bCommandReg, uint8_t(0xEC));
        QCOMPARE(fake->log[1].regs.bDriveHeadReg, uint8_t(0xB0));
    }

    // Without the version reply there is no device map, so the query stops at once. A failed
    // enable does not stop it: identify is still sent, and only the attribute reads are left out.
    void failuresTakeTheirPaths() {
        AtaIdentifyRecord r;
        fake->versionFails = true;
        QVERIFY(!QueryAtaIdentifySmart(handle.get(), &r));
        QCOMPARE(fake->log.size(), 1);   // no device map, no command
        fake->versionFails = false;
        fake->log.clear();
        fake->failingSmart = {kSmartEnable};
        fake->failingCommands = {kAtaIdentify};
        QVERIFY(!QueryAtaIdentifySmart(handle.get(), &r));
        QCOMPARE(fake->log.size(), 3);   // version, enable, identify; no read data after a failed enable
        QCOMPARE(r.Model[0], '\0');
    }

    // The texts are read as C strings, so a field without its terminator would show up as extra
    // characters. That matters most for the full-length case, where 40, 20 and 8 characters leave
    // no filling to cut.
    void identityTextsAreTrimmed() {
        AtaIdentifyRecord r;
        QVERIFY(QueryAtaIdentifySmart(handle.get(), &r));
        QCOMPARE(QByteArray(r.Model), QByteArray("ALPHA DRIVE"));    // inner blank kept, filling removed
        QCOMPARE(QByteArray(r.Serial), QByteArray("SN123"));         // leading blanks removed
        QCOMPARE(QByteArray(r.Firmware), QByteArray("FW01"));
        // A full-length field keeps every character and stays terminated.
        Fill(fake->identify, demo::IdentifyBlock(QString(40, 'M'), QString(20, 'S'), QString(8, 'F'), 1));
        AtaIdentifyRecord full;
        QVERIFY(QueryAtaIdentifySmart(handle.get(), &full));
        QCOMPARE(QByteArray(full.Model), QByteArray(40, 'M'));
        QCOMPARE(QByteArray(full.Serial), QByteArray(20, 'S'));
        QCOMPARE(QByteArray(full.Firmware), QByteArray(8, 'F'));
    }

    // Status follows from current against threshold: 100 over 10 gives 1, 10 equal to 10 gives 2,
    // 5 under 10 gives 3. The overall status is 3, that of the worst attribute.
    void attributeParse() {
        const QVector<demo::SmartAttribute> attrs = {Attr(5, 100, 10), Attr(194, 10, 10, 0x1234002A),
                                                     Attr(231, 5, 10)};
        const demo::Sector data = demo::SmartDataBlock(attrs), thresholds = demo::SmartThresholdBlock(attrs);
        uint8_t count = 0, status = 0, temperature = 0;
        SmartAttributeNode* list = ParseSmartAttributes(data.data(), thresholds.data(), &count, &status, &temperature);
        QCOMPARE(count, uint8_t(3));
        QCOMPARE(status, uint8_t(3));
        // Only the low part of the raw value counts: 0x1234002A gives 0x2A, that is 42 degrees.
        QCOMPARE(temperature, uint8_t(0x2A));
        const struct { uint8_t id; const char* key; int current, threshold; uint8_t status; } expected[] = {
            {5, "160", 100, 10, 1}, {194, "171", 10, 10, 2}, {231, "187", 5, 10, 3}};
        const SmartAttributeNode* n = list;
        for (const auto& e : expected) {
            QVERIFY(n);
            QCOMPARE(n->Id, e.id);
            QCOMPARE(Key(n), QString::fromLatin1(e.key));
            QCOMPARE(n->Current, e.current);
            QCOMPARE(n->Threshold, e.threshold);
            QCOMPARE(n->Status, e.status);
            n = n->Next;
        }
        QVERIFY(!n);
        // The caller owns the parsed list and has to free it.
        FreeSmartAttributes(list);
        // The ids checked here follow two runs: up to 12 the key is id + 155, and from 191 to 209
        // it is id - 23. An id outside them, such as 13 here or 231 above, gets 187.
        QCOMPARE(SmartAttributeKey(1), 156);
        QCOMPARE(SmartAttributeKey(12), 167);
        QCOMPARE(SmartAttributeKey(191), 168);
        QCOMPARE(SmartAttributeKey(209), 186);
        QCOMPARE(SmartAttributeKey(13), 187);
    }

    void temperatureAndThresholdsFromTheDrive() {
        AtaIdentifyRecord r;
        Fill(fake->smartData, demo::SmartDataBlock({Attr(5, 100, 36), Attr(9, 99, 0)}));
        Fill(fake->smartThresholds, demo::SmartThresholdBlock({Attr(5, 100, 36), Attr(9, 99, 0)}));
        QVERIFY(QueryAtaIdentifySmart(handle.get(), &r));
        QCOMPARE(r.Temperature, 0u);           // no attribute 194
        QCOMPARE(r.ParsedTemperature, uint16_t(0));
        QCOMPARE(r.AttributeCount, uint8_t(2));
        QCOMPARE(r.Attributes->Threshold, 36);
        // Without the drive's thresholds every threshold is 0.
        fake->failingSmart = {kSmartReadThresholds};
        Fill(fake->smartData, demo::SmartDataBlock({Attr(194, 100, 0, 41)}));
        // The record still holds the two attributes of the first query, so a count of 1 also shows
        // that a new query replaces the old result.
        QVERIFY(QueryAtaIdentifySmart(handle.get(), &r));
        QCOMPARE(r.AttributeCount, uint8_t(1));
        QCOMPARE(r.Attributes->Threshold, 0);
        QCOMPARE(r.Temperature, 41u);
        QCOMPARE(r.ParsedTemperature, uint16_t(41));
    }

    // Drive 0x80 has recorded blocks and no override, so these answers come from the files named
    // in init().
    void recordedBlocksOfTheMachineFile() {
        AtaIdentifyRecord r;
        QVERIFY(ReadAtaSmart(0x80, &r));
        QCOMPARE(QByteArray(r.Model), QByteArray("Model One"));
        QCOMPARE(QByteArray(r.Serial), QByteArray("S1"));
        QCOMPARE(QByteArray(r.Firmware), QByteArray("F1"));
        QCOMPARE(r.SmartEnabled, uint8_t(1));
        // This count fits into 28 bits and is passed on unchanged.
        QCOMPARE(r.TotalSectors, uint32_t(1 << 20));
        // No recorded blocks: the controls are not supported and the record stays empty.
        AtaIdentifyRecord none;
        // The fake is attached to `handle` alone. ReadAtaSmart is given only the number, so disk
        // 0x81 answers as the machine file describes it.
        QVERIFY(!ReadAtaSmart(0x81, &none));
        QCOMPARE(none.Model[0], '\0');
        QVERIFY(!ReadAtaSmart(0x85, &none));   // no such disk
        DriveHandlePtr plain = OpenDrive(0x81);
        GetVersionInParams v{};
        uint32_t returned = 0;
        // Cleared so that ENOTTY can only come from the call below.
        errno = 0;
        QVERIFY(!DeviceIoControl(plain.get(), SMART_GET_VERSION, nullptr, 0, &v, sizeof v, &returned));
        QCOMPARE(errno, ENOTTY);
    }
};

QTEST_GUILESS_MAIN(AtaIdentifyTest)
#include "tst_AtaIdentify.moc"
