#pragma once
// What the Disk Partition page shows of one disk: its volume captions, the ring's slices, and the
// texts of each volume row (name, health word, free-of text and free percentage). Pure: the
// callers differ only in the options. Texts are translated in the context "DiskPartition".
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

struct DiskInfoListHead;
struct DriveListNode;
struct LogicalDiskListHead;

// Units of an amount, in the order an amount steps through them.
enum class AmountUnit { KB, MB, GB, TB };

// An amount of bytes: empty for 1024 bytes or less; else bytes / 1024 (integer division) as a
// float in KB, rounded to one decimal, stepping to the next unit (divided by 1024 and rounded
// again) while above 1024 and below `largest`. Up to six significant digits and the unit:
// 1536 gives "1 KB", 500,000,000,000 gives "465.7 GB".
QString ByteAmountText(int64_t bytes, AmountUnit largest);

// free * 100 / size in integer division; 0 for a size of 0 or less.
int64_t FreePercent(int64_t freeBytes, int64_t sizeBytes);

// The BitLocker mark of a protected volume's name: translated, or "(BitLocker)" as it stands.
QString BitLockerMark(bool translated);

// The letter text of a disk node's record ("Drive: C: D: "); empty without a node or record.
QString DiskLettersText(const DriveListNode* node);

// The captions of a disk's letter text "Drive: C: D: " ("C:", "D:"): "Drive:" removed, split at
// blanks, empty parts dropped.
QStringList VolumeCaptions(const QString& lettersText);

struct PartitionRowTexts {
    QString Name;     // "C: (NTFS)", the BitLocker mark appended for a protected volume
    QString Health;   // "Healthy" when the disk's last inventory status is "OK", else "Not Healthy"
    QString FreeOf;   // free + " Free of " + size, " Available" appended in Korean
    QString Percent;  // the percentage followed by "% Free"
    int Slot = 0;     // its place in the page's row arrays (used only below their size)
};

struct PartitionRowOptions {
    QString BitLockerMark;                        // appended to a protected volume's name
    AmountUnit LargestFreeUnit = AmountUnit::TB;  // of the free amount
    AmountUnit LargestSizeUnit = AmountUnit::GB;  // of the size
    bool SliceEveryMatch = true;                  // a slice per matching volume, else per caption's first
    int MaxRows = 40;                             // rows beyond are not built
    bool Korean = false;
    bool CountPerCaption = false;                 // the row count starts again at each caption
};

// The Disk Partition page's rows as the drive selection builds them, which a language change builds
// again with only the words translated: sizes up to GB, free amounts up to TB, a slice for every
// matching volume, the page's 40 rows at most, counted over all captions.
PartitionRowOptions PageRowOptions(const QString& bitLockerMark, bool korean);

struct PartitionRows {
    QVector<int64_t> Slices;  // volume sizes in bytes, in caption order
    QVector<PartitionRowTexts> Rows;
    // Rows built in all, or of the last caption alone with CountPerCaption; a row's Slot is this
    // count as it stood before the row.
    int RowCount = 0;
};

// For each caption in order, each volume of `volumes` whose caption equals it (in list order)
// gives a row; `disks` gives the health word by the volume's disk index.
PartitionRows BuildPartitionRows(const QStringList& captions, const LogicalDiskListHead& volumes,
                                 const DiskInfoListHead& disks, const PartitionRowOptions& options);
