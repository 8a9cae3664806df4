// Partition tables written by sfdisk into image files, read back as diskpart and WMI name them and
// held against sfdisk -d. Skipped cleanly without sfdisk.
#include "platform/PartitionTable.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Looks in PATH first and then in the sbin directories. An empty result makes the test skip.
QString Sfdisk() {
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("sfdisk"));
    return onPath.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("sfdisk"), {"/usr/sbin", "/sbin"}) : onPath;
}

// Input is the partitioning script, or nothing for a dump. sfdisk reads the script until the
// channel is closed.
QByteArray RunSfdisk(const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(Sfdisk(), args);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(30000);
    return p.readAllStandardOutput();
}

}  // namespace

// For each row, sfdisk partitions a fresh image from a script. ReadPartitionTable then reads the
// image, and its scheme, disk id and types are held against the dump and the expected list.
class PartitionTableTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void againstSfdisk_data() {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QStringList>("types");  // by partition number
        // Partition 2 covers sectors 22528 to 122527, and the next two start inside it. They
        // become logical drives, so the numbers jump from 2 to 5.
        QTest::newRow("MBR with logical drives")
            << QByteArray("label: dos\nlabel-id: 0x0badc0de\n"
                          "start=2048, size=20480, type=c\nstart=22528, size=100000, type=5\n"
                          "start=24576, size=20000, type=7\nstart=47104, size=20000, type=83\n")
            << QStringList{"1 Win95 w/Extended Int 13", "2 Extended Partition", "5 Installable File System",
                           "6 Unknown"};
        QTest::newRow("GPT")
            << QByteArray("label: gpt\nlabel-id: 6A3B1F0E-94C2-4D7A-8E11-2F5C0B9D4A77\n"
                          "start=2048, size=20480, type=C12A7328-F81F-11D2-BA4B-00A0C93EC93B\n"
                          "start=22528, size=32768, type=E3C9E316-0B5C-4DB8-817D-F92DF00215AE\n"
                          "start=55296, size=40000, type=EBD0A0A2-B9E5-4433-87C0-68B6B72699C7\n"
                          "start=96256, size=20000, type=0FC63DAF-8483-4772-8E79-3D69D8477DE4\n")
            << QStringList{"1 GPT: System", "2 GPT: Reserved", "3 GPT: Basic Data", "4 GPT: Unknown"};
    }
    void againstSfdisk() {
        QFETCH(QByteArray, script);
        QFETCH(QStringList, types);
        if (Sfdisk().isEmpty()) QSKIP("sfdisk is not installed");
        // The row name becomes the file name, as in MBR_with_logical_drives.img, so each row has
        // its own image.
        const QString image = dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_') + ".img");
        QFile f(image);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(qint64(200000) * 512));
        f.close();
        RunSfdisk({"-q", image}, script);
        const QString dump = QString::fromLocal8Bit(RunSfdisk({"-d", image}));
        // Leaves out the 0x of an MBR id: 0x0badc0de is captured as 0badc0de and compared as
        // 0BADC0DE. A GPT id is a GUID and is expected in braces.
        const QRegularExpressionMatch id = QRegularExpression("label-id: (?:0x)?([0-9A-Fa-f-]+)").match(dump);
        QVERIFY2(id.hasMatch(), qPrintable(dump));

        const platform::PartitionTable table = platform::ReadPartitionTable(image);
        const bool gpt = dump.contains("label: gpt");
        QCOMPARE(table.gpt, gpt);
        QCOMPARE(table.diskId, gpt ? "{" + id.captured(1).toUpper() + "}" : id.captured(1).toUpper());
        QStringList got;
        QList<int> numbers = table.types.keys();
        // Sorted so that the comparison does not depend on the order in which the container
        // returns its keys.
        std::sort(numbers.begin(), numbers.end());
        for (int n : numbers) got << QStringLiteral("%1 %2").arg(n).arg(table.types.value(n));
        QCOMPARE(got, types);
        // Each partition line of the dump holds this text once, so the count shows that sfdisk
        // made as many partitions as the row expects.
        QCOMPARE(dump.count(" : start="), types.size());
    }
};

QTEST_GUILESS_MAIN(PartitionTableTest)
#include "tst_PartitionTable.moc"
