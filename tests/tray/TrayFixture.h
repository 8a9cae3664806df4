#pragma once
// A tray monitor's world in a temporary folder: its settings key, a machine whose disks answer with
// report files the test writes, and report texts made to order.
#include "app/GlobalApp.h"
#include "app/SettingsStore.h"
#include "platform/SettingsFile.h"
#include "tests/disk/InventoryFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTemporaryDir>

namespace trayfixture {

// A small ATA report: a verdict line, the reallocated-sector row (unless `reallocated` < 0) and a
// temperature row (unless `celsius` < 0).
inline QByteArray AtaReport(const char* verdict, int reallocated, int celsius, const char* ataVersion = "ACS-3") {
    QByteArray r = "smartctl 7.3 2022-02-28 r5338 [x86_64-linux]\n\n=== START OF INFORMATION SECTION ===\n"
                   "Device Model:     Test Disk 1\nATA Version is:   " + QByteArray(ataVersion) + "\n\n"
                   "=== START OF READ SMART DATA SECTION ===\n"
                   "SMART overall-health self-assessment test result: " + QByteArray(verdict) + "\n\n"
                   "ID# ATTRIBUTE_NAME          FLAG     VALUE WORST THRESH TYPE      UPDATED  WHEN_FAILED RAW_VALUE\n";
    if (reallocated >= 0)
        r += "  5 Reallocated_Sector_Ct   0x0033   100   100   010    Pre-fail  Always       -       " +
             QByteArray::number(reallocated) + "\n";
    if (celsius >= 0)
        r += "194 Temperature_Celsius     0x0022   036   049   000    Old_age   Always       -       " +
             QByteArray::number(celsius) + "\n";
    return r + "\n";
}

inline QByteArray NvmeReport(const char* verdict, int percentageUsed, int celsius) {
    return "smartctl 7.3\n=== START OF INFORMATION SECTION ===\nModel Number:   Test NVMe\n\n"
           "=== START OF SMART DATA SECTION ===\nSMART overall-health self-assessment test result: " +
           QByteArray(verdict) + "\n\nSMART/Health Information (NVMe Log 0x02)\nCritical Warning:   0x00\n"
           "Temperature:                        " + QByteArray::number(celsius) + " Celsius\n"
           "Percentage Used:                    " + QByteArray::number(percentageUsed) + "%\n\n";
}

// Settings and temporary folders of their own, a machine file in the same folder.
class TrayWorld {
public:
    TrayWorld() {
        QLoggingCategory::setFilterRules(QStringLiteral("vk.smart.debug=false\ndefault.debug=false"));
        qputenv("VARNEL_SETTINGS", QFile::encodeName(dir_.filePath(QStringLiteral("settings.ini"))));
        // A private temporary folder of its own: the stand-ins' records (shut-down requests) and
        // report files never meet another test program's running at the same time.
        QDir(dir_.path()).mkdir(QStringLiteral("tmp"));
        qputenv("TMPDIR", QFile::encodeName(dir_.filePath(QStringLiteral("tmp"))));
        qunsetenv("XDG_RUNTIME_DIR");
        gApp.SettingsKeyPath = QLatin1String(kProductKeyPath);
        gApp.SystemDir = fixture::RealSystemDir();
    }
    ~TrayWorld() {
        qunsetenv("VARNEL_SETTINGS");
        qunsetenv("VARNEL_MACHINE");
    }

    // Sets settings values (text as given).
    void Set(const QString& name, const QVariant& value) const {
        platform::SettingsKey key(gApp.SettingsKeyPath);
        key.setValue(name, value);
    }
    QVariant Get(const QString& name) const { return platform::SettingsKey(gApp.SettingsKeyPath).value(name); }

    // The report disk n answers with.
    QString ReportFile(int n) const { return dir_.filePath(QStringLiteral("disk%1-a.txt").arg(n)); }
    void WriteReport(int n, const QByteArray& text) const {
        QFile f(ReportFile(n));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(text);
    }

    // The demo-like machine with `boot` as the boot disk, or its first `count` disks; disks answer
    // from ReportFile(n), each starting as the demo machine's report of that disk.
    void UseMachine(int boot, int count = 4) const {
        QJsonObject machine = fixture::DemoLike(boot);
        QJsonArray disks = machine.value("disks").toArray();
        while (disks.size() > count) disks.removeLast();
        for (int n = 0; n < disks.size(); ++n) {
            QJsonObject disk = disks[n].toObject();
            disk.insert("smartctl", QJsonObject{{"a", ReportFile(n)}});
            disks[n] = disk;
            QFile::remove(ReportFile(n));
            QFile::copy(QStringLiteral(VK_SOURCE_DIR "/demo/machine/reports/disk%1-a.txt").arg(n), ReportFile(n));
            QFile(ReportFile(n)).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        machine.insert("disks", disks);
        // Only the volumes of the disks kept: a volume on a disk the machine lacks is refused.
        QJsonArray volumes;
        for (const QJsonValue v : machine.value("volumes").toArray())
            if (v.toObject().value("disk").toInt() < count) volumes.append(v);
        machine.insert("volumes", volumes);
        fixture::UseMachine(dir_, machine);
    }

    QString Path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

}  // namespace trayfixture
