/*
 * Produces the texts of the disk detail fields. CurrentDetailInputs gathers the facts about a disk
 * from program-wide state, and ReadDetailCache distils the ATA attribute list into power-on and
 * start-stop figures. UpdatedDiskDetails and RetranslatedDiskDetails then build the fields from
 * those arguments, the first with the texts of a fresh report, the second from the stored disk
 * information after a language change. Both share FillAttributeValues for the life, power-on and
 * start-stop texts.
 */
#include "views/DiskDetails.h"

#include "app/GlobalApp.h"
#include "disk/DiskInfo.h"
#include "disk/DriveList.h"
#include "disk/ToolReport.h"
#include "platform/SettingsFile.h"

#include <QCoreApplication>

// The functions here take a cache as an argument or return a new one; none of them touches this
// object, so the callers must keep it matched to the shown disk.
DiskDetailCache DiskStatusDetails;

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
// translation and returns the English text.
QString Tr(const char* text) { return QCoreApplication::translate("DiskStatus", text); }

const char kNotAvailable[] = QT_TRANSLATE_NOOP("DiskStatus", "Not Available");
// Differs from the text above by one letter's case, which makes it a separate translation key;
// merging the two would lose one of the translations.
const char kNvmeNotAvailable[] = QT_TRANSLATE_NOOP("DiskStatus", "Not available");
const char kDays[] = QT_TRANSLATE_NOOP("DiskStatus", " days");
const char kHours[] = QT_TRANSLATE_NOOP("DiskStatus", " hours");
const char kMoreThan1000[] = QT_TRANSLATE_NOOP("DiskStatus", "More than 1000");

// Negative numbers, values beyond 32 bits and text with other characters in it also give 0.
uint32_t UnsignedOrZero(const QString& text) {
    bool ok = false;
    const uint32_t v = text.toUInt(&ok, 10);
    return ok ? v : 0;
}

QString Days(uint32_t n) { return QString::number(n) + Tr(kDays); }

// The three attribute values from the cache, days and hours joined by `separator`.
void FillFromCache(DiskDetailFields& f, const DiskDetailCache& cache, const QString& separator) {
    const QString notAvailable = Tr(kNotAvailable);
    if (cache.HasPowerOn) {
        const PowerOnLife& p = cache.PowerOn;
        f.Life = p.LifeEstimateDays >= 1000 ? Tr(kMoreThan1000) + Tr(kDays) : Days(p.LifeEstimateDays);
        f.PowerOnTime = Days(p.PowerOnDays) + separator + QString::number(p.PowerOnHoursOfDay) + Tr(kHours);
    } else {
        f.Life = f.PowerOnTime = notAvailable;
    }
    f.StartStop = cache.HasStartStop ? QString::number(cache.StartStopCount) : notAvailable;
}

// The order of the tests matters: NVMe wins over removable, and both win over a missing attribute
// list, which leaves the fields blank instead of "Not Available". The cache is read only in the
// last case, and its DiskNumber is not compared with anything here.
void FillAttributeValues(DiskDetailFields& f, const DiskDetailInputs& in, const DiskDetailCache& cache,
                         const QString& separator) {
    if (in.Nvme) {
        f.Life = f.PowerOnTime = f.StartStop = Tr(kNvmeNotAvailable);
    } else if (in.Removable) {
        f.Life = f.PowerOnTime = f.StartStop = Tr(kNotAvailable);
    } else if (!in.HasAtaAttributes) {
        f.Life = f.PowerOnTime = f.StartStop = QString();
    } else {
        FillFromCache(f, cache, separator);
    }
}

}  // namespace

// Takes the digits before the first "h", or the whole text without one. "1234h+05m" at 80 percent
// health gives 51 days and 10 hours; 1825 - 51 = 1774 days are left, and 1774 * 0.8 * 0.8 gives an
// estimate of 1135.
PowerOnLife PowerOnLifeFromRaw(const QString& raw, int healthPercent) {
    const int h = raw.indexOf(QLatin1Char('h'));
    const uint32_t hours = UnsignedOrZero(h >= 0 ? raw.left(h) : raw);
    PowerOnLife p;
    p.PowerOnDays = hours / 24;
    p.PowerOnHoursOfDay = hours % 24;
    const float health = static_cast<float>(healthPercent) / 100.0f;
    // The days are unsigned, so without this cut a disk past 1825 days would wrap round to a huge
    // remainder.
    const uint32_t span = p.PowerOnDays >= 1825 ? 0 : 1825 - p.PowerOnDays;
    const float life = static_cast<float>(span) * health * health;
    p.LifeEstimateDays = life > 0.0f ? static_cast<uint32_t>(life) : 0;
    return p;
}

DiskDetailCache ReadDetailCache(int diskNumber, const AtaAttributeRecord* first, int healthPercent) {
    DiskDetailCache cache;
    cache.DiskNumber = diskNumber;
    for (const AtaAttributeRecord* rec = first; rec; rec = rec->Next) {
        // Underscores become spaces so that a name like "Start_Stop_Count" matches the searches
        // below.
        const QString name = FixedText(rec->AttributeName).replace('_', ' ');
        const QString raw = FixedText(rec->RawValue);
        // The walk does not stop at a hit, so if several records match, the last one decides.
        if (name.contains(QLatin1String("Power On Hours")) || name.contains(QLatin1String("Power On Half Minutes"))) {
            cache.HasPowerOn = true;
            cache.PowerOn = PowerOnLifeFromRaw(raw, healthPercent);
        }
        if (name.contains(QLatin1String("Start Stop Count"))) {
            cache.HasStartStop = true;
            cache.StartStopCount = UnsignedOrZero(raw);
        }
    }
    return cache;
}

DiskDetailFields UpdatedDiskDetails(int driveItemId, const DiskDetailInputs& in, const DiskDetailCache& cache,
                                    const QString& reportModel, const QString& reportFirmware,
                                    const QString& reportSerial) {
    DiskDetailFields f;
    // Here the disk number is derived from the item id, 130 giving "2"; RetranslatedDiskDetails
    // receives the index itself.
    f.DiskNumber = QString::number(driveItemId - 128);
    const QString suffix = in.DriveFound ? in.CapacityText + QStringLiteral(" )") : QString();
    // The model and serial set here last only for a removable disk; for others the report's texts
    // replace them further down. The header line and interface type stay in both cases.
    if (const DiskInfoNode* info = in.Info) {
        f.Model = FixedText(info->SmartModel);
        f.Serial = FixedText(info->Model);
        const QString interfaceType = FixedText(info->InterfaceType);
        f.HeaderLine = FixedText(info->SmartSerial) + QStringLiteral(" ( ") + interfaceType +
                       QStringLiteral("  ") + suffix;
        f.InterfaceType = interfaceType;
    }
    if (in.Removable) {
        // A passed removable disk shows no firmware, as after a language change, never what the
        // label held for the disk shown before.
        f.Firmware = in.SmartPassed ? QString() : Tr(kNotAvailable);
        if (!in.SmartPassed) f.Model = Tr(kNotAvailable);
    } else {
        f.Model = reportModel.trimmed();
        f.Firmware = reportFirmware.trimmed();
        f.Serial = reportSerial.trimmed();
    }
    if (in.DriveFound) f.Sectors = QString::number(in.SectorCount);
    FillAttributeValues(f, in, cache, QStringLiteral(", "));
    return f;
}

DiskDetailFields RetranslatedDiskDetails(int selectedDiskIndex, const DiskDetailInputs& in,
                                         const DiskDetailCache& cache) {
    DiskDetailFields f;
    f.DiskNumber = QString::number(selectedDiskIndex);
    if (const DiskInfoNode* info = in.Info) {
        // The source of the serial depends on the kind of disk: a removable one shows the Model
        // field, others the summary serial.
        f.Serial = in.Removable ? FixedText(info->Model) : SummarySerialOf(info);
        f.InterfaceType = FixedText(info->InterfaceType);
        f.Model = FixedText(info->SmartModel);
        f.Firmware = FixedText(info->SmartFirmware);
    }
    if (in.Removable) f.Firmware = QString();
    if (in.DriveFound) f.Sectors = QString::number(in.SectorCount);
    FillAttributeValues(f, in, cache, QStringLiteral(" , "));
    // Has to stay last, as it overrides whatever the steps above put into these five fields,
    // including the NVMe wording. Serial, interface type and sectors keep their values.
    if (!in.SmartPassed) f.Firmware = f.Model = f.Life = f.PowerOnTime = f.StartStop = Tr(kNotAvailable);
    return f;
}

DiskDetailInputs CurrentDetailInputs(int driveItemId, const DriveListNode* node) {
    DiskDetailInputs in;
    in.Info = FindDiskInfo(driveItemId);
    if (node) {
        in.DriveFound = true;
        in.Removable = node->Kind == RemovableDisk;
        in.SectorCount = node->Disk ? node->Disk->SectorCount : 0;
        // The length is bounded by the size of the field, so a text that fills it without a
        // closing zero is not read past its end.
        in.CapacityText = QString::fromLatin1(node->CapacityText, int(qstrnlen(node->CapacityText, sizeof node->CapacityText)));
    }
    // These three come from program-wide state, not from the arguments, so the result is
    // consistent only while that state describes the same disk as `driveItemId` and `node`.
    in.Nvme = gApp.IsNvmeDisk;
    in.SmartPassed = SmartPassed;
    in.HasAtaAttributes = AtaAttributeList.First != nullptr;
    return in;
}

QString SummarySerialOf(const DiskInfoNode* info) {
    return info ? FixedText(info->SmartSerial) : QString();
}

// Returns the first match as a pointer into the shared list, so it must not be kept beyond the
// life of that node. Callers have to expect null for an unknown id.
const DiskInfoNode* FindDiskInfo(int driveItemId) {
    for (const DiskInfoNode* node = DiskInfoList.First; node; node = node->Next) {
        if (node->DriveItemId == driveItemId) return node;
    }
    return nullptr;
}

QString TemperatureValueText(int celsius, const QString& unit) {
    if (unit == QLatin1String("C")) return QString::number(celsius) + QChar(0x00B0) + QLatin1Char('C');
    if (unit == QLatin1String("F")) {
        // Zero stays 0 instead of becoming 32, unlike in GraphTemperature; 40 gives 104. An
        // unknown unit ends below as an empty text.
        const int f = celsius == 0 ? 0 : celsius * 9 / 5 + 32;
        return QString::number(f) + QChar(0x00B0) + QLatin1Char('F');
    }
    return QString();
}

// Asks the settings on each call instead of keeping a copy here.
QString TemperatureUnit() { return platform::SettingsKey(gApp.SettingsKeyPath).ReadText(QStringLiteral("TempValue")); }
