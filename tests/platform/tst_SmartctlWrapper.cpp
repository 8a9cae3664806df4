// The smartctl wrapper in the program folder: recorded reports on a machine file, and on the host
// the hand-over to the system's tool with disk n's real node.
#include "platform/HostDisks.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A failed check leaves only this helper, and the caller goes on. Truncate lets each data row
// write the same names afresh.
void WriteFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// The environment given replaces the child's whole, so callers start from the system's. Only
// standard output comes back, so the wrapper's refusals are expected there too.
QByteArray RunWrapper(const QStringList& args, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VK_PROGRAM_DIR "/smartctl64Bit"), args);
    // Also reached when the wrapper cannot be started; the text matches none of the expected
    // outputs.
    if (!p.waitForFinished(30000)) return "<no end>";
    return p.readAllStandardOutput();
}

}  // namespace

// The environment picks the mode: VARNEL_MACHINE names a machine file, and without it the wrapper
// looks at the host's disks and runs the tool named by VARNEL_SMARTCTL.
class TestSmartctlWrapper : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void machineFile_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("expected");  // whole output, or "~text" for a part of it
        // The letter counts through the machine file's disks: /dev/sdb is the second entry, whose
        // report is b.txt. Its CR LF must come through unchanged.
        QTest::newRow("-a of disk 1") << QStringList{"-a", "/dev/sdb"} << QByteArray("REPORT B\r\nsecond line\n");
        QTest::newRow("USB form") << QStringList{"-a", "-d", "sat,12", "/dev/sda"} << QByteArray("REPORT A\n");
        QTest::newRow("-c") << QStringList{"-c", "/dev/sda"} << QByteArray("CAPABILITIES A\n");
        QTest::newRow("-c from a report without capabilities") << QStringList{"-c", "/dev/sdb"}
                                                               << QByteArray("smartctl 7.3 2022-02-28 r5338 [x86_64-linux] (machine file)\n\n");
        // sdc is the third entry, with an image but no reports; sdd would be a fourth, which the
        // file does not have. The two must fail with different messages.
        QTest::newRow("no recorded report") << QStringList{"-c", "/dev/sdc"} << QByteArray("~Read Device Identity failed");
        QTest::newRow("no such disk") << QStringList{"-a", "/dev/sdd"} << QByteArray("~/dev/sdd failed: No such device");
        QTest::newRow("no device") << QStringList{"-a"} << QByteArray("~requires a device name");
    }
    void machineFile() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, expected);
        WriteFile(dir_.filePath(QStringLiteral("a.txt")), "REPORT A\n");
        WriteFile(dir_.filePath(QStringLiteral("b.txt")), "REPORT B\r\nsecond line\n");
        WriteFile(dir_.filePath(QStringLiteral("c.txt")), "CAPABILITIES A\n");
        QJsonArray disks;
        // The report files are named without a folder and lie beside machine.json. The second disk
        // has only an "a" report, which is what the bare header expected for its -c rests on.
        disks.append(QJsonObject{{"image", "0.img"}, {"smartctl", QJsonObject{{"a", "a.txt"}, {"c", "c.txt"}}}});
        disks.append(QJsonObject{{"image", "1.img"}, {"smartctl", QJsonObject{{"a", "b.txt"}}}});
        disks.append(QJsonObject{{"image", "2.img"}});
        const QString machine = dir_.filePath(QStringLiteral("machine.json"));
        WriteFile(machine, QJsonDocument(QJsonObject{{"disks", disks}}).toJson());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VARNEL_MACHINE"), machine);
        const QByteArray out = RunWrapper(args, env);
        if (expected.startsWith('~'))
            QVERIFY2(out.contains(expected.mid(1)), out.constData());
        else
            QCOMPARE(out, expected);
    }

    // On the host the wrapper runs the system's tool with disk n's node in place of /dev/sdX and
    // every other argument as given.
    void hostHandsOverWithTheRealNode_data() {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("-a USB") << QStringList{"-a", "-d", "sat,12"};
        QTest::newRow("-c") << QStringList{"-c"};
        QTest::newRow("-t short") << QStringList{"-t", "short"};
        QTest::newRow("-t long") << QStringList{"-t", "long"};
        QTest::newRow("-X") << QStringList{"-X"};
        QTest::newRow("-l selftest USB") << QStringList{"-l", "selftest", "-d", "sat,12"};
    }
    void hostHandsOverWithTheRealNode() {
        QFETCH(QStringList, options);
        const QVector<platform::HostDisk> disks = platform::ListHostDisks();
        if (disks.isEmpty()) QSKIP("this computer shows no disks");
        const QString tool = dir_.filePath(QStringLiteral("tool.sh"));
        // This tool only prints its arguments, so the wrapper's output shows exactly what it
        // handed over. It needs the execute permission set below to run.
        WriteFile(tool, "#!/bin/sh\necho \"$@\"\n");
        QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A value inherited from the caller's environment would turn the run to a machine file.
        env.remove(QStringLiteral("VARNEL_MACHINE"));
        env.insert(QStringLiteral("VARNEL_SMARTCTL"), tool);
        // With /dev/nvme0n1 as the first disk, "-a -d sat,12 /dev/sda" must print "-a -d sat,12
        // /dev/nvme0n1".
        QCOMPARE(RunWrapper(options + QStringList{"/dev/sda"}, env),
                 (options.join(' ') + ' ' + disks.first().node).toUtf8() + "\n");
        // The first letter past the list: with two disks, 'a' + 2 gives /dev/sdc.
        const QString beyond = QStringLiteral("/dev/sd") + QChar('a' + disks.size());
        const QByteArray refusal = RunWrapper({"-a", beyond}, env);
        QVERIFY(refusal.contains("No such device"));
        QVERIFY2(!refusal.contains("machine file"), refusal.constData());  // a host refusal names no machine file
        // A path with no file behind it: the disk is found, but the tool cannot start.
        env.insert(QStringLiteral("VARNEL_SMARTCTL"), dir_.filePath(QStringLiteral("missing")));
        const QByteArray missing = RunWrapper({"-a", "/dev/sda"}, env);
        QVERIFY(missing.contains("cannot run") && !missing.contains("machine file"));
    }

private:
    QTemporaryDir dir_;
};

QTEST_GUILESS_MAIN(TestSmartctlWrapper)
#include "tst_SmartctlWrapper.moc"
