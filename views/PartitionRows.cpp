/*
 * Turns a disk's letter text and the volume and disk lists into the strings and slice sizes the
 * partition page displays. The letter text is split into captions, each caption is matched against
 * the volume list, and each match is formatted with the amount, percentage and health helpers.
 * Nothing here touches a widget, and the lists are only read.
 */
#include "views/PartitionRows.h"

#include "disk/DiskInfo.h"
#include "disk/DriveList.h"
#include "disk/LogicalDisk.h"

#include <QCoreApplication>

#include <iterator>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("DiskPartition", text); }

// These literals are only marked for translation; Tr looks them up when a text is built, so a
// rebuild after a language change gives the new words.
const char kHealthy[] = QT_TRANSLATE_NOOP("DiskPartition", "Healthy");
const char kNotHealthy[] = QT_TRANSLATE_NOOP("DiskPartition", "Not Healthy");
const char kFreeOf[] = QT_TRANSLATE_NOOP("DiskPartition", " Free of ");
const char kAvailable[] = QT_TRANSLATE_NOOP("DiskPartition", " Available");
const char kPercentFree[] = QT_TRANSLATE_NOOP("DiskPartition", "% Free");

const char* const kUnits[] = {QT_TRANSLATE_NOOP("DiskPartition", " KB"), QT_TRANSLATE_NOOP("DiskPartition", " MB"),
                              QT_TRANSLATE_NOOP("DiskPartition", " GB"), QT_TRANSLATE_NOOP("DiskPartition", " TB")};

// Rounded to one decimal the way "%.1f" prints it, read back.
float OneDecimal(float v) { return QString::asprintf("%.1f", double(v)).toFloat(); }

// The read stops at the array's capacity, so a field filled to its last byte needs no terminating
// zero.
QString Field(const char* field, int capacity) { return QString::fromUtf8(field, int(qstrnlen(field, size_t(capacity)))); }

QString HealthWord(const DiskInfoListHead& disks, int32_t diskIndex) {
    QString status;
    bool found = false;
    // The search does not stop at a match: with several nodes of one index the last one decides.
    // No match reads as not healthy.
    for (const DiskInfoNode* d = disks.First; d; d = d->Next) {
        if (d->Index != diskIndex) continue;
        status = Field(d->Status, sizeof d->Status);
        found = true;
    }
    return Tr(found && status == QLatin1String("OK") ? kHealthy : kNotHealthy);
}

}  // namespace

QString ByteAmountText(int64_t bytes, AmountUnit largest) {
    if (bytes <= 1024) return QString();
    float v = OneDecimal(float(bytes / 1024));
    int unit = int(AmountUnit::KB);
    // The comparison is strict, so exactly 1024 stays in its unit: 1,048,576 bytes give "1024 KB".
    // With GB as the largest unit, 2,000,000,000,000 bytes stop at "1862.6 GB".
    while (v > 1024.0f && unit < int(largest)) {
        v = OneDecimal(v / 1024.0f);
        ++unit;
    }
    return QString::number(double(v), 'g', 6) + Tr(kUnits[unit]);
}

// Multiplying first keeps the fraction that integer division would drop: 1 of 3 gives 33, where
// dividing first would give 0.
int64_t FreePercent(int64_t freeBytes, int64_t sizeBytes) { return sizeBytes > 0 ? freeBytes * 100 / sizeBytes : 0; }

QString BitLockerMark(bool translated) {
    static const char kMark[] = QT_TRANSLATE_NOOP("DiskPartition", "(BitLocker)");
    return translated ? Tr(kMark) : QLatin1String(kMark);
}

QString DiskLettersText(const DriveListNode* node) {
    if (!node || !node->Disk) return QString();
    const char16_t* text = node->Disk->LettersText;
    int n = 0;
    while (n < int(std::size(node->Disk->LettersText)) && text[n]) ++n;
    return QString::fromUtf16(text, n);
}

QStringList VolumeCaptions(const QString& lettersText) {
    QString rest = lettersText;
    rest.remove(QStringLiteral("Drive:"));
    return rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

PartitionRowOptions PageRowOptions(const QString& bitLockerMark, bool korean) {
    PartitionRowOptions options;
    options.BitLockerMark = bitLockerMark;
    options.Korean = korean;
    return options;
}

PartitionRows BuildPartitionRows(const QStringList& captions, const LogicalDiskListHead& volumes,
                                 const DiskInfoListHead& disks, const PartitionRowOptions& options) {
    PartitionRows out;
    for (const QString& caption : captions) {
        // Slots are taken from this count, so with the reset they start at 0 again for each
        // caption and may repeat across rows.
        if (options.CountPerCaption) out.RowCount = 0;
        bool sliced = false;
        for (const LogicalDiskNode* v = volumes.First; v; v = v->Next) {
            if (Field(v->Caption, sizeof v->Caption) != caption) continue;
            // The slice is added before the row limit is tested, so volumes beyond MaxRows still
            // have their share in the ring.
            if (options.SliceEveryMatch || !sliced) out.Slices.append(v->Size);
            sliced = true;
            if (out.Rows.size() >= options.MaxRows) continue;
            PartitionRowTexts row;
            row.Name = caption + QStringLiteral(" (") + Field(v->FileSystem, sizeof v->FileSystem) + QLatin1Char(')');
            if (Field(v->BitLockerState, sizeof v->BitLockerState) == QLatin1String("YES")) row.Name += options.BitLockerMark;
            row.Health = HealthWord(disks, v->DiskIndex);
            row.FreeOf = ByteAmountText(v->FreeBytes, options.LargestFreeUnit) + Tr(kFreeOf) +
                         ByteAmountText(v->Size, options.LargestSizeUnit);
            if (options.Korean) row.FreeOf += Tr(kAvailable);
            row.Percent = QString::number(FreePercent(v->FreeBytes, v->Size)) + Tr(kPercentFree);
            row.Slot = out.RowCount++;
            out.Rows.append(row);
        }
    }
    return out;
}
