// The tray's probes through the real stand-ins and the smartctl wrapper: the disks, the boot disk,
// a disk's model, and health and performance of small reports and of real disks' reports.
#include "TrayFixture.h"
#include "app/AppState.h"
#include "disk/CommandRunner.h"
#include "tray/DiskProbes.h"

#include <QtTest>

class TrayProbesTest : public QObject {
    Q_OBJECT
    trayfixture::TrayWorld world;

    // Writes the report to one fixed path, replacing that of the row before, and runs both probes
    // on the same file. Performance is handed back only when the caller passes a pointer.
    int HealthOf(const QByteArray& report, int* performance = nullptr) {
        const QString path = world.Path("report.txt");
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(report);
        f.close();
        const int h = tray::HealthPercent(path);
        if (performance) *performance = tray::PerformancePercent(path);
        // QVERIFY2 holds a bare return, which does not compile in a function returning int; the
        // lambda gives it a void body.
        [&] { QVERIFY2(QFile::exists(path), "the report stays in place"); }();
        return h;
    }

private slots:
    void healthAndPerformance_data() {
        using trayfixture::AtaReport;
        using trayfixture::NvmeReport;
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<int>("health");
        QTest::addColumn<int>("performance");
        QTest::newRow("all rows 0") << AtaReport("PASSED", 0, 40) << 100 << 100;
        // 100 - 80 would be 20, but reallocated sectors alone do not take health below 30; the
        // next row, 100 - 61 = 39, is still above that floor.
        QTest::newRow("reallocated 80: 30") << AtaReport("PASSED", 80, 40) << 30 << 100;
        QTest::newRow("reallocated 61: 39") << AtaReport("PASSED", 61, 40) << 39 << 100;
        QTest::newRow("no reallocated row: 100") << AtaReport("PASSED", -1, 40) << 100 << 100;
        // The pending row is slipped in ahead of attribute 194. Reallocated 10 leaves 90, pending
        // 10 takes 0.6 % each and leaves 94 %: 90 x 94 / 100 = 84.6, rounded to 85.
        QTest::newRow("reallocated 10, pending 10: 85")
            << AtaReport("PASSED", 10, 40).replace(
                   "194 ", "197 Current_Pending_Sector  0x0012   100   100   000    Old_age   Always       -       10\n194 ")
            << 85 << 100;
        // The raw value runs into millions on a sound disk, so counting it would ruin the health
        // figure.
        QTest::newRow("seek errors do not count")
            << AtaReport("PASSED", 0, 40).replace(
                   "194 ", "  7 Seek_Error_Rate         0x000f   078   060   030    Pre-fail  Always       -       71620553\n194 ")
            << 100 << 100;
        QTest::newRow("FAILED: 0") << AtaReport("FAILED!", 0, 40) << 0 << 100;
        // Old ATA versions alone halve the performance; in the next row one newer version in the
        // list is enough for 100.
        QTest::newRow("ATA2 only: 50") << AtaReport("PASSED", 0, 40, "ATA2, ATA1") << 100 << 50;
        QTest::newRow("ATA8 with ATA1: 100") << AtaReport("PASSED", 0, 40, "ATA8-ACS, ATA1") << 100 << 100;
        QTest::newRow("NVMe 0 %") << NvmeReport("PASSED", 0, 38) << 100 << 100;
        // One percent used is still shown as full health, while three percent in the next row
        // gives 100 - 3 = 97.
        QTest::newRow("NVMe 1 %") << NvmeReport("PASSED", 1, 38) << 100 << 100;
        QTest::newRow("NVMe 3 %") << NvmeReport("PASSED", 3, 38) << 97 << 100;
        // Wear can be reported above 100 %; the result stops at 0 instead of becoming -20.
        QTest::newRow("NVMe 120 %: 0") << NvmeReport("PASSED", 120, 38) << 0 << 100;
        // A file without content gives 0 for both, unlike a report that merely lacks a row, which
        // counts as 100.
        QTest::newRow("empty file") << QByteArray() << 0 << 0;
    }
    void healthAndPerformance() {
        QFETCH(QByteArray, report);
        QFETCH(int, health);
        QFETCH(int, performance);
        // No row expects -1, so a performance that was never written cannot pass.
        int p = -1;
        QCOMPARE(HealthOf(report, &p), health);
        QCOMPARE(p, performance);
    }

    // A missing file has to look like an empty one, 0 for both, and never like a healthy disk.
    void unreadableReport() {
        QCOMPARE(tray::HealthPercent(world.Path("absent.txt")), 0);
        QCOMPARE(tray::PerformancePercent(world.Path("absent.txt")), 0);
    }

    // Real disks' reports; the worn demo disk by hand without the seek-error row: reallocated 184
    // gives 30, pending 24: 30 x 85.6 / 100 = 25.68, offline 8: x 92 / 100 = 23.6, health 24.
    void realReports() {
        const QString dir = QStringLiteral(VK_FIXTURES_DIR);
        // The reports are optional, and the skip also passes over the demo disk's check at the
        // end.
        if (!QFileInfo(dir).isDir()) QSKIP("the real smartctl reports are not here");
        const struct { const char* file; int health; int performance; } rows[] = {
            {"report-006.txt", 100, 100}, {"report-015.txt", 0, 100}, {"report-034.txt", 100, 100},
            {"report-045.txt", 0, 100},   {"report-050.txt", 100, 100}};
        for (const auto& r : rows) {
            const QString path = dir + '/' + QLatin1String(r.file);
            QVERIFY2(tray::HealthPercent(path) == r.health, r.file);
            QVERIFY2(tray::PerformancePercent(path) == r.performance, r.file);
        }
        QCOMPARE(tray::HealthPercent(VK_SOURCE_DIR "/demo/machine/reports/disk1-a.txt"), 24);
    }

    void bootDiskAndModels() {
        world.UseMachine(2);
        // This call comes first, because the list checked below is read along with the boot disk's
        // number.
        QCOMPARE(tray::GetBootDiskNumber(), QString("2"));
        // Every data line as read: four disks and the report's closing empty line.
        QCOMPARE(tray::DiskIndexList.size(), 5);
        QCOMPARE(tray::DiskIndexList.first().trimmed(), QString("0"));
        QCOMPARE(tray::DiskIndexList.last(), QString());
        QVERIFY(QFile::exists(ReportPath("Out.txt")));  // the boot disk's detail stays
        QCOMPARE(tray::GetDiskModel("1"), QString("Torvane HD2000 ATA Device "));
        QCOMPARE(tray::GetDiskModel("7"), QString(""));
        // QCOMPARE takes a null and an empty string as equal, so the difference needs a check of
        // its own: an unknown disk gives an empty string that is not null.
        QVERIFY(!tray::GetDiskModel("7").isNull());
        world.UseMachine(-1);
        QCOMPARE(tray::GetBootDiskNumber(), QString());
    }

    void wrapperByFullPathAfterLogonStart() {
        // After a start by the logon task the main program's copy runs, quoted: a path with blanks works.
        world.UseMachine(0);
        // Blanks, a semicolon and $(x) would each break or change a shell command if the path were
        // not quoted.
        const QString copy = world.Path("copy of smartctl; $(x)");
        QVERIFY(QFile::copy(VK_PROGRAM_DIR "/smartctl64Bit", copy));
        QFile(copy).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        world.Set("SmartctlFolderPath", copy);
        LaunchArgument = "Schedular";
        const QString report = world.Path("Temp.txt");
        tray::RunSmartctlInto("sda", report);
        // Cleared before the checks, since a failing one returns at once and would leave this
        // global set for whatever runs next.
        LaunchArgument.clear();
        QStringList lines;
        QFile f(report);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("Halvard SSD S512"));
    }
};

QTEST_GUILESS_MAIN(TrayProbesTest)
#include "tst_TrayProbes.moc"
