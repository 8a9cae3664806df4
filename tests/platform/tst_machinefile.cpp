// Machine files that are malformed or lead elsewhere: refused with a message naming the entry,
// nothing opened outside the machine's folder, nothing waiting on a FIFO.
#include "platform/DriveMap.h"
#include "platform/Machine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// True only if every byte was accepted, so a fixture that was cut short stops the test before the
// load is judged.
bool WriteFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// The sectors value is inserted as raw JSON, so a row can pass a number, a fraction or a quoted
// text.
QByteArray OneDisk(const QByteArray& image, const QByteArray& sectors = "2048") {
    return "{\"disks\": [{\"image\": \"" + image + "\", \"sectors\": " + sectors + "}]}";
}

// The disk has 1000 sectors, the size against which the extent rows are measured.
QByteArray DiskAndVolume(const QByteArray& volume) {
    return "{\"disks\": [{\"image\": \"d.img\", \"sectors\": 1000}], \"volumes\": [" + volume + "]}";
}

}  // namespace

class MachineFileTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each row as well, also after a failed one, so no later test loads a machine file
    // from a folder that is already gone.
    void cleanup() { qunsetenv("VARNEL_MACHINE"); }

    void refusedWithItsMessage_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("setup");    // what d.img is made before the load
        QTest::addColumn<QString>("message");
        // The upper limit is 2^54 - 1 sectors. At 512 bytes each that is 2^63 - 512 bytes, the
        // last whole sector count whose byte offset fits a signed 64-bit number.
        QTest::newRow("1e20 sectors") << OneDisk("d.img", "1e20") << ""
                                      << "disks[0].sectors: 1e+20 is not a whole number from 0 to 18014398509481983";
        // Large values may be given as text, since a JSON number read as a double is exact only up
        // to 2^53.
        QTest::newRow("sectors of 2^63 as text") << OneDisk("d.img", "\"9223372036854775808\"") << ""
                                                 << "disks[0].sectors: \"9223372036854775808\" is not a whole number";
        QTest::newRow("fractional sectors") << OneDisk("d.img", "1.5") << "" << "disks[0].sectors: 1.5 is not";
        QTest::newRow("negative extent") << DiskAndVolume("{\"disk\": 0, \"startSector\": -5, \"sectors\": 10}") << ""
                                         << "volumes[0].startSector: -5 is not a whole number";
        // Start and length are each at the limit and pass on their own; only their sum lies past
        // the disk's end. The range check therefore has to cope with sums whose byte offset would
        // exceed 2^63.
        QTest::newRow("offset + length past 2^63")
            << QByteArray("{\"disks\": [{\"image\": \"d.img\", \"sectors\": \"18014398509481983\"}], \"volumes\": "
                          "[{\"disk\": 0, \"startSector\": \"18014398509481983\", \"sectors\": \"18014398509481983\"}]}")
            << "" << "volumes[0].sectors: 18014398509481983 sectors from sector 18014398509481983 lie beyond the end of disk 0";
        // Sector 900 plus 101 sectors ends at 1001, one more than the disk has.
        QTest::newRow("extent past the disk's end") << DiskAndVolume("{\"disk\": 0, \"startSector\": 900, \"sectors\": 101}")
                                                    << "" << "volumes[0].sectors: 101 sectors from sector 900 lie beyond";
        // A spanned volume's parts are numbers of the file too.
        QTest::newRow("extent of 1e20 sectors") << DiskAndVolume("{\"disk\": 0, \"sectors\": 10, \"extents\": [[0, 0, 1e20]]}")
                                                << "" << "volumes[0].extents[0]: 1e+20 is not a whole number";
        QTest::newRow("negative extent start") << DiskAndVolume("{\"disk\": 0, \"sectors\": 10, \"extents\": [[0, -1, 10]]}")
                                               << "" << "volumes[0].extents[0]: -1 is not a whole number";
        QTest::newRow("extent on a missing disk") << DiskAndVolume("{\"disk\": 0, \"sectors\": 10, \"extents\": [[2, 0, 10]]}")
                                                  << "" << "volumes[0].extents[0]: names no disk of the machine (it has 1)";
        // The first part fits and the second ends at 990 + 11 = 1001, so the message must name
        // extents[1]: each part is checked, not just the first.
        QTest::newRow("extent past its disk's end")
            << DiskAndVolume("{\"disk\": 0, \"sectors\": 10, \"extents\": [[0, 0, 10], [0, 990, 11]]}") << ""
            << "volumes[0].extents[1]: 11 sectors from sector 990 lie beyond the end of disk 0 (1000 sectors)";
        QTest::newRow("extent of two numbers") << DiskAndVolume("{\"disk\": 0, \"sectors\": 10, \"extents\": [[0, 10]]}")
                                               << "" << "volumes[0].extents[0]: is not a list of disk, start sector and sectors";
        QTest::newRow("volume on a missing disk") << DiskAndVolume("{\"disk\": 3, \"sectors\": 1}") << ""
                                                  << "volumes[0].disk: names no disk of the machine (it has 1)";
        QTest::newRow("FIFO image") << OneDisk("d.img") << "fifo" << "disks[0].image: d.img is not a regular file";
        QTest::newRow("folder as image") << OneDisk("d.img") << "folder" << "disks[0].image: d.img is not a regular file";
        QTest::newRow("../ image") << OneDisk("../../etc/passwd") << ""
                                   << "disks[0].image: ../../etc/passwd lies outside the machine's folder";
        QTest::newRow("absolute image outside") << OneDisk("/proc/self/environ") << ""
                                                << "disks[0].image: /proc/self/environ lies outside the machine's folder";
        // The path begins with /dev/ but resolves to /etc/passwd, so comparing the prefix alone is
        // not enough to accept it as a device.
        QTest::newRow("/dev path that leads out") << OneDisk("/dev/../etc/passwd") << "" << "lies outside the machine's folder";
        QTest::newRow("/dev path of no block device") << OneDisk("/dev/null") << "" << "disks[0].image: /dev/null is not a block device";
        // The name lies inside the folder and only the link's target is outside, so the check has
        // to follow links.
        QTest::newRow("symlink leading out") << OneDisk("d.img") << "symlink" << "disks[0].image: d.img lies outside";
        // The files recorded for a disk, here identify, are held to the same rule as its image.
        QTest::newRow("FIFO as a recorded block")
            << QByteArray("{\"disks\": [{\"image\": \"x.img\", \"sectors\": 8, \"identify\": \"d.img\"}]}") << "fifo"
            << "/d.img is not a regular file";
        QTest::newRow("non-object JSON") << QByteArray("[1, 2]") << "" << "the machine is not a JSON object";
        QTest::newRow("broken JSON") << QByteArray("{ \"disks\": [") << "" << "at byte";
        QTest::newRow("disks not a list") << QByteArray("{\"disks\": {\"image\": \"d.img\"}}") << "" << "machine.disks: is not a list";
        QTest::newRow("disk entry a number") << QByteArray("{\"disks\": [5]}") << "" << "disks[0]: is not an object";
        QTest::newRow("model a number") << QByteArray("{\"disks\": [{\"model\": 7}]}") << "" << "disks[0].model: is not a text";
        QTest::newRow("removable a text") << QByteArray("{\"disks\": [{\"removable\": \"yes\"}]}") << ""
                                          << "disks[0].removable: is not true or false";
        QTest::newRow("bad sector range of three") << QByteArray("{\"disks\": [{\"badSectors\": [[1, 2, 3]]}]}") << ""
                                                   << "disks[0].badSectors[0]: is not a range of two sectors";
        QTest::newRow("reports not an object") << QByteArray("{\"disks\": [{\"smartctl\": \"a.txt\"}]}") << ""
                                               << "disks[0].smartctl: is not an object";
    }
    // Puts the row's kind of d.img in place, loads the file directly for the error text, and then
    // loads it again through VARNEL_MACHINE as the program would. Most rows create no d.img at
    // all, since their numbers or structure are refused anyway.
    void refusedWithItsMessage() {
        QFETCH(QByteArray, json);
        QFETCH(QString, setup);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString image = dir.filePath(QStringLiteral("d.img"));
        if (setup == QLatin1String("fifo")) QCOMPARE(mkfifo(QFile::encodeName(image).constData(), 0600), 0);
        if (setup == QLatin1String("folder")) QVERIFY(QDir().mkdir(image));
        if (setup == QLatin1String("symlink")) QVERIFY(QFile::link(QStringLiteral("/etc/passwd"), image));
        const QString path = dir.filePath(QStringLiteral("machine.json"));
        QVERIFY(WriteFile(path, json));

        // SIGALRM ends the process by default, so after 20 seconds the whole run stops, not only
        // this row.
        alarm(20);  // an open that waits on the FIFO ends the test instead of hanging it
        QString error;
        QVERIFY(!platform::LoadMachine(path, &error));
        // The message has to start with the machine file's path, so that the user knows which file
        // to correct.
        QVERIFY2(error.startsWith(path + QStringLiteral(": ")) && error.contains(message), qPrintable(error));
        // The program then sees a machine without disks: nothing is opened, the host is not used.
        qputenv("VARNEL_MACHINE", QFile::encodeName(path));
        const auto machine = platform::CurrentMachine();
        // A refused file still yields a machine, but one with no disks. A null result would not do
        // here, as the check requires an object.
        QVERIFY(machine && machine->disks.isEmpty());
        QVERIFY(!platform::OpenDisk(0, platform::DriveAccess::Read));
        alarm(0);
    }

    void notARegularOrLargeMachineFile() {
        QTemporaryDir dir;
        QString error;
        const QString fifo = dir.filePath(QStringLiteral("fifo.json"));
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        alarm(20);
        QVERIFY(!platform::LoadMachine(fifo, &error));
        alarm(0);
        QVERIFY2(error.contains(QStringLiteral("is not a regular file")), qPrintable(error));
        // A folder is refused with the same message as a FIFO.
        QVERIFY(!platform::LoadMachine(dir.path(), &error));
        QVERIFY2(error.contains(QStringLiteral("is not a regular file")), qPrintable(error));

        const QString large = dir.filePath(QStringLiteral("large.json"));
        QByteArray text = OneDisk("d.img");
        // Spaces after the closing brace are valid JSON, so the file is wrong in its size alone:
        // one byte over the limit, 4194305 in all.
        text += QByteArray(int(platform::kMaxMachineFileBytes) + 1 - text.size(), ' ');
        QVERIFY(WriteFile(large, text));
        QVERIFY(!platform::LoadMachine(large, &error));
        QVERIFY2(error.contains(QStringLiteral("is larger than the 4194304 bytes")), qPrintable(error));
        text.chop(1);  // at the limit it loads
        QVERIFY(WriteFile(large, text));
        // Loading succeeds although d.img was never created, so a missing image is no reason to
        // refuse the machine file.
        QVERIFY2(platform::LoadMachine(large, &error), qPrintable(error));
    }

    // An image that becomes a FIFO after the machine was loaded: the open fails at once.
    void imageTurnedFifoAfterLoadIsNotWaitedOn() {
        QTemporaryDir dir;
        const QString image = dir.filePath(QStringLiteral("d.img"));
        const QString path = dir.filePath(QStringLiteral("machine.json"));
        QVERIFY(WriteFile(path, OneDisk("d.img", "8")));
        // 4096 bytes are the 8 sectors of 512 that the machine file declares.
        QVERIFY(WriteFile(image, QByteArray(4096, '\0')));
        qputenv("VARNEL_MACHINE", QFile::encodeName(path));
        // The open must work once first; otherwise the failures below would prove nothing about
        // the FIFO.
        QVERIFY(platform::OpenDisk(0, platform::DriveAccess::Read));
        QVERIFY(QFile::remove(image));
        QCOMPARE(mkfifo(QFile::encodeName(image).constData(), 0600), 0);
        alarm(20);
        // Both modes matter. A plain open for reading would wait for a writer, while Linux lets an
        // open for reading and writing on a FIFO succeed at once, so that one has to be refused by
        // the file's type.
        for (const auto access : {platform::DriveAccess::Read, platform::DriveAccess::ReadWrite}) {
            // Cleared so that the ENODEV checked below comes from this call and not from the
            // previous round.
            errno = 0;
            QVERIFY(!platform::OpenDisk(0, access));
            QCOMPARE(errno, ENODEV);
        }
        alarm(0);
    }
};

QTEST_GUILESS_MAIN(MachineFileTest)
#include "tst_machinefile.moc"
