/*
 * Derives health, performance and temperature of a disk from the record lists the report parser
 * builds. The main functions work from their arguments alone; the three parameterless ones at the
 * end feed them the globals of the last parse. Health goes through a verdict and pass check first,
 * then through the ATA or NVMe formula, and both formulas end in the same clamp and rounding. Text
 * that is not a plain decimal number counts as 0 throughout.
 */
#include "disk/Health.h"

#include "app/GlobalApp.h"

#include <algorithm>
#include <cstring>

int DiskHealthPercent = 0;
int DiskPerformancePercent = 0;
QString DiskPerformanceText;

namespace {

// A decimal signed 32-bit number, 0 when the text is not one (too large included).
int DecimalOrZero(const QString& text) {
    // The whole text must be a number: "12" gives 12, "12h" gives 0.
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? v : 0;
}

// Seek_Error_Rate raws above 0xFFFF are packed: the error count sits above the lowest 32 bits,
// the seek count below. Smaller raws are the error count itself.
int SeekErrorCount(const QString& raw) {
    bool ok = false;
    const quint64 packed = raw.toULongLong(&ok, 10);
    // This test comes before the 32-bit parse, which would turn a packed raw into 0. For example
    // 4295067296 is 1 x 2^32 + 100000, one error in 100000 seeks, and gives 1; 70000 gives 0
    // errors.
    if (ok && packed > 0xFFFF) return static_cast<int>(packed >> 32);
    return DecimalOrZero(raw);
}

// Health numbers are limited to 0..100 before they become integers.
int RoundedHealth(double h) {
    // Written as a negated comparison so that a NaN ends here too and never reaches the cast to
    // int, which is undefined for it.
    if (!(h < 100.0)) return 100;
    if (h <= 0.0) return 0;
    return std::min(100, static_cast<int>(h + 0.5));
}

}  // namespace

int AtaHealthFromAttributes(const AtaAttributeRecord* first, HealthRows rows) {
    if (!first) return 0;
    // Running health in percent. The rows act on it in list order, so the order of the table
    // matters.
    float h = 100.0f;
    for (const AtaAttributeRecord* rec = first; rec; rec = rec->Next) {
        const char* name = rec->AttributeName;
        const QString raw = QString::fromUtf8(rec->RawValue);
        const qint64 r = DecimalOrZero(raw);
        if (std::strstr(name, "Reallocated_Sector_Ct") || std::strstr(name, "Reallocated_Sector_Count")) {
            // Assigns instead of scaling, so it discards what earlier rows took off. Raw 10 gives
            // 90; a later Current_Pending_Sector raw of 5 makes x = 3 and 90 * 97 / 100 = 87.3,
            // shown as 87.
            h = r > 70 ? 30.0f : static_cast<float>(100 - r);
        } else if (rows == HealthRows::Full && std::strstr(name, "Seek_Error_Rate")) {
            const float x = static_cast<float>(SeekErrorCount(raw)) * 0.5f;
            // The comparison drops the fraction: 41 errors give x = 20.5 and still scale by 79.5
            // %, while 42 give 21 and take the fixed 80 %.
            h = static_cast<qint64>(x) > 20 ? h * 80.0f / 100.0f : (100.0f - x) * h / 100.0f;
        } else if (std::strstr(name, "Spin_Retry_Count")) {
            // Computed in 64 bits, since three times a large 32-bit raw would overflow an int. Raw
            // 20 gives 60 and leaves 40 %, the same factor that larger raws get.
            const qint64 x = 3 * r;
            h = x > 60 ? h * 40.0f / 100.0f : static_cast<float>(100 - x) * h / 100.0f;
        } else if (std::strstr(name, "Reallocated_Event_Count")) {
            const float x = static_cast<float>(r) * 0.6f;
            h = static_cast<qint64>(x) > 30 ? h * 70.0f / 100.0f : (100.0f - x) * h / 100.0f;
        } else if (std::strstr(name, "Current_Pending_Sector")) {
            const float x = static_cast<float>(r) * 0.6f;
            h = static_cast<qint64>(x) > 48 ? h * 52.0f / 100.0f : (100.0f - x) * h / 100.0f;
        } else if (std::strstr(name, "Offline_Uncorrectable")) {
            h = r > 70 ? h * 30.0f / 100.0f : static_cast<float>(100 - r) * h / 100.0f;
        }
    }
    return RoundedHealth(static_cast<double>(h));
}

int NvmeHealthFromEntries(const NvmeHealthRecord* first) {
    for (const NvmeHealthRecord* rec = first; rec; rec = rec->Next) {
        if (!std::strstr(rec->Name, "Percentage Used")) continue;
        QString value = QString::fromUtf8(rec->Value);
        value.remove('%');
        const int used = DecimalOrZero(value.trimmed());
        // 1 % used still shows 100, 2 % shows 98. The entry can exceed 100: 120 gives -20, which
        // the clamp turns into 0.
        return used == 1 ? 100 : RoundedHealth(100.0 - used);
    }
    return 0;
}

int DiskHealth(bool nvme, bool passed, SmartVerdict verdict, const AtaAttributeRecord* ata,
               const NvmeHealthRecord* nvmeEntries, HealthRows rows) {
    // Must precede the pass check: a failed report normally has the pass flag unset and would come
    // out as 100.
    if (verdict == SmartVerdict::Failed) return 0;
    if (!passed) return 100;
    return nvme ? NvmeHealthFromEntries(nvmeEntries) : AtaHealthFromAttributes(ata, rows);
}

int DiskPerformance(bool nvme, bool passed, const QString& ataVersion) {
    if (nvme || !passed) return 100;
    // Later levels are tried first, so a text naming both ATA2 and ATA5 counts as new. A text with
    // none of the levels, such as "ACS-3", gets 100 as well.
    for (const char* level : {"ATA8", "ATA7", "ATA6", "ATA5", "ATA4", "ATA3"}) {
        if (ataVersion.contains(QLatin1String(level))) return 100;
    }
    const bool old = ataVersion.contains(QLatin1String("ATA2")) || ataVersion.contains(QLatin1String("ATA1"));
    return old ? 50 : 100;
}

int DiskTemperature(bool nvme, const AtaAttributeRecord* ata, const NvmeHealthRecord* nvmeEntries) {
    if (nvme) {
        for (const NvmeHealthRecord* rec = nvmeEntries; rec; rec = rec->Next) {
            // The first match decides, so "Temperature" wins over sensor lines further down; "38
            // Celsius" becomes 38.
            if (!std::strstr(rec->Name, "Temperature")) continue;
            QString value = QString::fromUtf8(rec->Value);
            value.remove(QLatin1String("Celsius"));
            return DecimalOrZero(value.trimmed());
        }
        return 0;
    }
    for (const AtaAttributeRecord* rec = ata; rec; rec = rec->Next) {
        // Both names are tested in one pass, so the row nearer the start of the list wins.
        if (std::strstr(rec->AttributeName, "Temperature_Celsius") ||
            std::strstr(rec->AttributeName, "Airflow_Temperature_Cel"))
            return DecimalOrZero(QString::fromUtf8(rec->RawValue));
    }
    // Some disks name their temperature attributes otherwise (Temperature_Internal, Temperature_Case):
    // the standard IDs then tell, 194 before 190.
    for (const uint32_t id : {194u, 190u}) {
        // One full pass per ID, so a 194 row wins even when a 190 row stands before it.
        for (const AtaAttributeRecord* rec = ata; rec; rec = rec->Next) {
            if (rec->Id == id) return DecimalOrZero(QString::fromUtf8(rec->RawValue));
        }
    }
    return 0;
}

int CurrentDiskHealth() {
    // The flag must still be what it was during the parse. A parse refills just the list of its
    // own kind, and the other may hold rows of an earlier disk.
    return DiskHealth(gApp.IsNvmeDisk, SmartPassed, ReportVerdict, AtaAttributeList.First, NvmeHealthList.First);
}

int CurrentDiskPerformance() { return DiskPerformance(gApp.IsNvmeDisk, SmartPassed, ReportAtaVersion); }

int GetCurrentTemperature() {
    return DiskTemperature(gApp.IsNvmeDisk, AtaAttributeList.First, NvmeHealthList.First);
}
