// The image writer: what it refuses to write, and the structures it lays down.
#include "demo/DiskImageWriter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The image paths in `disks` are relative to the folder of the returned file. The QFile closes
// when the function ends, so the JSON is fully on disk before a caller passes the path on.
QString WriteMachine(const QTemporaryDir& dir, const QJsonArray& disks, const QJsonArray& volumes = {}) {
    const QString path = dir.filePath(QStringLiteral("machine.json"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(QJsonDocument(QJsonObject{{"disks", disks}, {"volumes", volumes}}).toJson());
    return path;
}

// Reads a little-endian 32-bit value: bytes 00 08 00 00 give 2048. The casts to uint8_t stop a
// signed char from spreading its sign bit, and the top byte is widened before the shift because a
// promoted int would overflow from 0x80 up. `b` must hold at least `at` + 4 bytes.
uint32_t U32(const QByteArray& b, int at) {
    return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8 | uint8_t(b[at + 2]) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}

}  // namespace

class DiskImageWriterTest : public QObject {
    Q_OBJECT

private slots:
    void writesOnlyRegularFilesInsideTheMachineFolder_data() {
        QTest::addColumn<QString>("image");
        QTest::newRow("outside the folder") << QStringLiteral("../outside.img");
        QTest::newRow("absolute path elsewhere") << QStringLiteral("/tmp/varnel-kestrix-not-here.img");
        QTest::newRow("symlink") << QStringLiteral("link.img");
        QTest::newRow("through a symlinked folder") << QStringLiteral("out/victim.bin");
        QTest::newRow("block named as identify") << QStringLiteral("ok.img");
    }
    // The machine folder sits two levels below `outer`, so both "../outside.img" and
    // "../../victim.bin" land inside the temporary tree, where the test can look for damage.
    void writesOnlyRegularFilesInsideTheMachineFolder() {
        QFETCH(QString, image);
        QTemporaryDir outer;
        QDir().mkpath(outer.filePath("m"));
        QTemporaryDir dir(outer.filePath("m/XXXXXX"));
        // A file the symlink points at, standing for someone's data or a real disk.
        const QString victim = outer.filePath("victim.bin");
        QFile v(victim);
        QVERIFY(v.open(QIODevice::WriteOnly));
        v.write("precious");
        v.close();
        QVERIFY(QFile::link(victim, dir.filePath("link.img")));
        // Through this link "out/victim.bin" has no ".." in it and still leads to the victim.
        QVERIFY(QFile::link(outer.path(), dir.filePath("out")));
        QJsonObject disk{{"image", image}, {"sectors", 4096}, {"scheme", "mbr"}};
        // Here the image name is acceptable, so the refusal has to come from the path of the
        // identify block.
        if (image == QLatin1String("ok.img")) disk["identify"] = "../../victim.bin";
        QString error;
        QVERIFY(!demo::WriteMachineImages(WriteMachine(dir, {disk}), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QFile::exists(victim));
        // Existence alone would miss a file that was opened and truncated, so the content is read
        // back as well.
        QFile check(victim);
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), QByteArray("precious"));
        QVERIFY(!QFile::exists(outer.filePath("m/outside.img")));
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/varnel-kestrix-not-here.img")));
    }

    void gptCarriesValidHeadersAndBackup() {
        // The published check value of CRC-32, tested first because the header checks below rely
        // on this function.
        QCOMPARE(demo::Crc32(reinterpret_cast<const uint8_t*>("123456789"), 9), 0xCBF43926u);
        QTemporaryDir dir;
        QString error;
        const QString path = WriteMachine(dir, {QJsonObject{{"image", "d.img"}, {"sectors", 1 << 20}, {"scheme", "gpt"}}},
                                          {QJsonObject{{"disk", 0}, {"startSector", 2048}, {"sectors", 100000}, {"fileSystem", "NTFS"}}});
        QVERIFY2(demo::WriteMachineImages(path, &error), qPrintable(error));
        QFile f(dir.filePath("d.img"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.size(), qint64(1 << 20) * 512);
        // The primary header is in sector 1 and the backup in the disk's last sector, 1048575.
        for (const qint64 lba : {qint64(1), qint64((1 << 20) - 1)}) {
            f.seek(lba * 512);
            QByteArray h = f.read(512);
            QVERIFY(h.startsWith("EFI PART"));
            const uint32_t stored = U32(h, 16);
            // The header's checksum is computed with its own field set to zero, so the stored
            // value is saved before these four bytes are cleared.
            h.replace(16, 4, QByteArray(4, '\0'));
            QCOMPARE(demo::Crc32(reinterpret_cast<const uint8_t*>(h.constData()), 92), stored);
            // Each header names the start of its own entry array, so the second pass checks the
            // backup array too.
            f.seek(qint64(uint32_t(U32(h, 72))) * 512);
            const QByteArray entries = f.read(128 * 128);
            QCOMPARE(demo::Crc32(reinterpret_cast<const uint8_t*>(entries.constData()), entries.size()), U32(h, 88));
            QCOMPARE(U32(entries, 32), 2048u);
            // The last sector of an entry is inclusive: 2048 + 100000 - 1 = 102047.
            QCOMPARE(U32(entries, 40), 2048u + 100000 - 1);
        }
        // The file-system name starts at byte 3 of the volume's first sector.
        f.seek(2048 * 512 + 3);
        QCOMPARE(f.read(8), QByteArray("NTFS    "));
    }

    void attributesOfARealReport() {
        QFile f(QStringLiteral(VK_FIXTURES_DIR "/report-006.txt"));
        if (!f.open(QIODevice::ReadOnly)) QSKIP("the smartctl fixtures are not here");
        const QVector<demo::SmartAttribute> a = demo::AttributesFromReport(QString::fromUtf8(f.readAll()));
        QCOMPARE(a.size(), 18);
        QCOMPARE(a[2].id, uint8_t(3));
        QCOMPARE(a[2].raw, quint64(347));            // "347 (Average 348)"
        QCOMPARE(a[1].threshold, uint8_t(54));
        QCOMPARE(a[13].id, uint8_t(194));
        QCOMPARE(a[13].current, uint8_t(70));
        QCOMPARE(a[13].raw, quint64(26));
        const demo::Sector data = demo::SmartDataBlock(a);
        uint8_t sum = 0;
        for (uint8_t b : data) sum = uint8_t(sum + b);
        QCOMPARE(sum, uint8_t(0));                   // the table's checksum byte
        // Entries of 12 bytes follow a 2-byte head, so entry 13 starts at 2 + 156 = 158 and its
        // raw value at 163.
        QCOMPARE(data[2 + 12 * 13], uint8_t(194));
        QCOMPARE(data[2 + 12 * 13 + 5], uint8_t(26));
    }
};

QTEST_GUILESS_MAIN(DiskImageWriterTest)
#include "tst_DiskImageWriter.moc"
