// The platform layer's folders, settings-file names, machine file and host disk list.
#include "platform/HostDisks.h"
#include "platform/Machine.h"
#include "platform/Paths.h"
#include "platform/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Missing parent folders are made first, so a caller can name a nested path such as block/sda/size
// in one step. The file is closed when the helper returns, so the content is on disk before the
// code under test reads it. A failed QVERIFY marks the test failed but returns only from this
// helper.
void WriteFile(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}
}  // namespace

class PlatformCoreTest : public QObject {
    Q_OBJECT
private slots:
    void tempDirIsPrivateAndRefusesPlantedFolders() {
        QTemporaryDir base;
        // With the runtime folder blank, the expected root lies directly under TMPDIR, which is
        // the scratch folder here.
        qputenv("XDG_RUNTIME_DIR", "");
        qputenv("TMPDIR", base.path().toUtf8());
        // Another user's planted folder is simulated by a symlink and an open folder under our name.
        const QString name = QStringLiteral("%1/varnel-kestrix-%2").arg(base.path()).arg(geteuid());
        // The plain name is taken by a link and ".1" by an open folder, so the first name left is
        // ".2". That is why the root is compared exactly below.
        QVERIFY(QFile::link(QStringLiteral("/tmp"), name));
        QDir().mkpath(name + QStringLiteral(".1"));
        // The mode mkpath gives depends on the umask, so chmod sets it explicitly.
        chmod(QFile::encodeName(name + QStringLiteral(".1")).constData(), 0777);

        const QString root = platform::UserTempRoot();
        QVERIFY(root.endsWith('/'));
        QCOMPARE(root, name + QStringLiteral(".2/"));
        struct stat st;
        QCOMPARE(lstat(QFile::encodeName(root).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        // The mask drops the file type bits, and what remains must be exactly owner-only: a folder
        // that group or others can even list fails.
        QCOMPARE(int(st.st_mode & 0777), 0700);

        const QString temp = platform::TempDir();
        QVERIFY(temp.startsWith(root));
        QVERIFY(temp.endsWith('/'));
        QVERIFY(temp != root);  // each program has a folder of its own
        QVERIFY(QFileInfo(temp).isDir());
    }

    void tempDirWhenEveryNameIsPlanted() {
        QTemporaryDir base;
        qputenv("XDG_RUNTIME_DIR", "");
        qputenv("TMPDIR", base.path().toUtf8());
        const QString name = QStringLiteral("%1/varnel-kestrix-%2").arg(base.path()).arg(geteuid());
        // Plants 100 links: the plain name for 0, then ".1" to ".99".
        for (int i = 0; i < 100; ++i)
            QVERIFY(QFile::link(QStringLiteral("/tmp"), i == 0 ? name : QStringLiteral("%1.%2").arg(name).arg(i)));
        const QString root = platform::UserTempRoot();
        // Only the prefix and the closing slash are fixed here, since the suffix chosen once the
        // planted names are used up is not part of the contract.
        QVERIFY2(root.startsWith(name + '.') && root.endsWith('/'), qPrintable(root));
        struct stat st;
        QCOMPARE(lstat(QFile::encodeName(root).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(int(st.st_mode & 0777), 0700);
    }

    void settingsFileNamedFromKey_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("file");
        // The hive, "Software" and "Wow6432Node" all disappear from the path. Of what is left, the
        // last part becomes the .ini file and the part before it the folder.
        QTest::newRow("registry key") << QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Varnel Morrow\\Varnel Kestrix for Windows")
                                      << QStringLiteral("/cfg/Varnel Morrow/Varnel Kestrix for Windows.ini");
        QTest::newRow("forward slashes") << QStringLiteral("Software/Maker/Product") << QStringLiteral("/cfg/Maker/Product.ini");
    }
    void settingsFileNamedFromKey() {
        QFETCH(QString, key);
        QFETCH(QString, file);
        // An empty override must count as no override, so the path is built from the key under
        // XDG_CONFIG_HOME.
        qputenv("VARNEL_SETTINGS", "");
        qputenv("XDG_CONFIG_HOME", "/cfg");
        QCOMPARE(platform::SettingsFilePath(key), file);
        // A non-empty override is returned as it stands, and the key no longer plays a part.
        qputenv("VARNEL_SETTINGS", "/elsewhere/s.ini");
        QCOMPARE(platform::SettingsFilePath(key), QStringLiteral("/elsewhere/s.ini"));
        qunsetenv("VARNEL_SETTINGS");
    }

    void settingsNeverLandInCurrentFolder() {
        QTemporaryDir dir, cwd;
        qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
        const QString old = QDir::currentPath();
        // The current folder is a fresh, empty one, so a single stray file is enough to fail the
        // listing below.
        QDir::setCurrent(cwd.path());
        {
            // The inner block ends the key's life before the folders are inspected, so anything
            // written as late as its destructor is seen too.
            platform::SettingsKey key(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Maker\\Product"));
            key.setValue(QStringLiteral("ShowWarning"), true);
        }
        // The process has to leave the scratch folder before its QTemporaryDir removes it.
        QDir::setCurrent(old);
        QVERIFY(QDir(cwd.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
        QVERIFY(QFile::exists(dir.path() + QStringLiteral("/Maker/Product.ini")));
    }

    void machineFileLoads() {
        QTemporaryDir dir;
        // The sample mixes the accepted forms: a sector count as a string or a number, bad sectors
        // as single values or pairs, and a volume with or without a letter.
        WriteFile(dir.filePath("m.json"), R"({
          "disks": [
            {"image": "d0.img", "sectors": "8388609", "model": "Test Disk", "interface": "USB",
             "removable": true, "smartctl": {"a": "r/d0.txt"}, "badSectors": [100, [200, 210], [5, 1]]},
            {"image": "sub/d1.img", "sectors": 2048}
          ],
          "volumes": [ {"letter": "e", "disk": 0, "startSector": 2048, "sectors": 4096, "fileSystem": "FAT32"},
                       {"disk": 1, "startSector": 34, "sectors": 100} ]
        })");
        QString error;
        auto m = platform::LoadMachine(dir.filePath("m.json"), &error);
        QVERIFY2(m, qPrintable(error));
        QCOMPARE(m->disks.size(), 2);
        const platform::MachineDisk& d0 = m->disks[0];
        // Relative image and report paths are resolved against the machine file's folder, not the
        // current one.
        QCOMPARE(d0.image, dir.filePath("d0.img"));
        QCOMPARE(d0.sectors, quint64(8388609));
        QCOMPARE(d0.reportA, dir.filePath("r/d0.txt"));
        QCOMPARE(m->disks[1].image, dir.filePath("sub/d1.img"));
        QCOMPARE(d0.mediaType, QStringLiteral("Unspecified"));
        // A reversed range is dropped, never wrapped into "everything".
        QCOMPARE(d0.badSectors.size(), 2);
        QVERIFY(d0.IsBadSector(100));
        QVERIFY(!d0.IsBadSector(101));
        // The arguments are a start and a count: 190 with 11 covers 190 to 200 and touches the
        // range 200-210, while 190 with 10 stops at 199.
        QVERIFY(d0.HasBadSector(190, 11));
        QVERIFY(!d0.HasBadSector(190, 10));
        QVERIFY(!d0.HasBadSector(3, 0));
        // The file says "e" in lower case, yet the upper-case letter finds the volume.
        QVERIFY(m->VolumeByLetter('E'));
        QVERIFY(m->volumes[1].letter.isNull());
        // Two disks have indexes 0 and 1, so 2 is the first index out of range and gives null.
        QVERIFY(!m->Disk(2));
        QVERIFY(!platform::LoadMachine(dir.filePath("missing.json"), &error));
        QVERIFY(error.contains("missing.json"));
    }

    void unreadableMachineFileNeverFallsBackToHost() {
        QTemporaryDir dir;
        WriteFile(dir.filePath("bad.json"), "{ not json");
        qputenv("VARNEL_MACHINE", dir.filePath("bad.json").toUtf8());
        auto m = platform::CurrentMachine();
        // Two results are kept apart: a machine file that is named but unreadable gives a machine
        // without disks, while no setting at all gives null.
        QVERIFY(m);
        QVERIFY(m->disks.isEmpty());
        qunsetenv("VARNEL_MACHINE");
        QVERIFY(!platform::CurrentMachine());
    }

    void hostDisksFromSysfs() {
        QTemporaryDir sys;
        // Builds one sysfs entry. Without `device` there is no device folder, which is how loop0
        // and dm-0 are told from hardware; the blanks after the model check that it is trimmed.
        auto disk = [&](const QString& name, const QString& size, bool device, const QString& model = {}) {
            const QString p = sys.filePath("block/" + name);
            WriteFile(p + "/size", size.toUtf8() + "\n");
            if (device) WriteFile(p + "/device/model", model.toUtf8() + "   \n");
        };
        disk("sdb", "2048", true, "Second");
        disk("sda", "4096", true, "First");
        disk("sda10", "1", true);  // sorted naturally after sda9-style names
        disk("loop0", "4096", false);
        disk("dm-0", "4096", false);
        disk("sr0", "4096", true);
        disk("sdc", "0", true);  // an empty card reader
        disk("nvme0n1", "8192", true, "Fast");
        platform::HostRoots roots;
        roots.sys = sys.path();
        // This folder does not exist, so names, models and the nvme transport must be found
        // without udev data.
        roots.udev = sys.path() + "/no-udev";
        const auto disks = platform::ListHostDisks(roots);
        QStringList names;
        for (const auto& d : disks) names << d.name;
        // Four of eight entries remain: loop0 and dm-0 have no device folder, sr0 is left out
        // despite having one, and sdc has size 0. The order is by name, not by creation, and
        // `number` follows it: sda is second, so 1.
        QCOMPARE(names, (QStringList{"nvme0n1", "sda", "sda10", "sdb"}));
        QCOMPARE(disks[1].model, QStringLiteral("First"));
        QCOMPARE(disks[1].number, 1);
        QCOMPARE(disks[1].node, QStringLiteral("/dev/sda"));
        QCOMPARE(disks[0].transport, QStringLiteral("nvme"));
    }
};

QTEST_GUILESS_MAIN(PlatformCoreTest)
#include "tst_platformcore.moc"
