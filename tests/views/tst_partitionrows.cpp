// The Disk Partition rows: amounts, percentages, which volumes make rows and slices, and the page's
// row widgets and ring built from them.
#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "disk/DiskInfo.h"
#include "disk/LogicalDisk.h"
#include "views/DiskPartition.h"
#include "views/DonutChart.h"
#include "views/PartitionRowFrames.h"
#include "views/PartitionRows.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <climits>
#include <cstring>
#include <vector>

namespace {

// A plain aggregate, so that a test can write a volume as one braced row. The strings are only
// borrowed, and AddVolume copies them into the node.
struct Volume {
    const char* caption;
    int64_t free, size;
    int disk;
    const char* fs;
    const char* bitLocker;
};

// Owns the nodes of a volume list and a disk list built from rows.
struct Lists {
    // The heads and the Next links are raw pointers into nodes that the vectors below own. Each
    // node is a heap object of its own, so its address holds when a vector grows, but the lists
    // are usable only as long as this object lives.
    LogicalDiskListHead volumes;
    DiskInfoListHead disks;
    std::vector<std::unique_ptr<LogicalDiskNode>> volumeNodes;
    std::vector<std::unique_ptr<DiskInfoNode>> diskNodes;

    // Appends at the tail, so list order is the order of the calls. The tests rely on that
    // wherever the first volume of a caption or the last node of a disk decides.
    void AddVolume(const Volume& v) {
        auto node = std::make_unique<LogicalDiskNode>();
        // Zeroing gives a null Next, which ends the list, and fills the text fields with zeros. As
        // strncpy is held to one byte less than the field, the last byte stays 0 and even an
        // overlong text is terminated.
        std::memset(node.get(), 0, sizeof(LogicalDiskNode));
        std::strncpy(node->Caption, v.caption, sizeof node->Caption - 1);
        node->FreeBytes = v.free;
        node->Size = v.size;
        node->DiskIndex = v.disk;
        std::strncpy(node->FileSystem, v.fs, sizeof node->FileSystem - 1);
        std::strncpy(node->BitLockerState, v.bitLocker, sizeof node->BitLockerState - 1);
        (volumes.Last ? volumes.Last->Next : volumes.First) = node.get();
        volumes.Last = node.get();
        // Comes last, because after the move node is null and could no longer be linked.
        volumeNodes.push_back(std::move(node));
    }
    // The same index may be added more than once, and the tests do so to see which node decides a
    // disk's health.
    void AddDisk(int index, const char* status) {
        auto node = std::make_unique<DiskInfoNode>();
        std::memset(node.get(), 0, sizeof(DiskInfoNode));
        node->Index = index;
        node->DriveItemId = 128 + index;
        std::strncpy(node->Status, status, sizeof node->Status - 1);
        (disks.Last ? disks.Last->Next : disks.First) = node.get();
        disks.Last = node.get();
        diskNodes.push_back(std::move(node));
    }
};

// The page's rows as the drive selection and the language change build them.
PartitionRowOptions Selection() { return PageRowOptions(QStringLiteral("(BitLocker)"), false); }

// Consecutive drive letters from C: a count of 3 gives C:, D: and E:.
QStringList Captions(int n) {
    QStringList c;
    for (int i = 0; i < n; ++i) c << QStringLiteral("%1:").arg(QChar('C' + i));
    return c;
}

}  // namespace

// The work has two stages, tested separately and then together. BuildPartitionRows turns captions,
// volumes and disks into texts, slots and slice sizes without touching a widget, and
// ShowPartitionRows turns that result into frames and ring values. Two sets of options are
// covered: the one from Selection() and the one pageRebuildCountsPerCaption fills in.
class PartitionRowsTest : public QObject {
    Q_OBJECT
private slots:
    // A unit is taken only above its threshold: 1024 bytes give no text, and 2^20 bytes are still
    // 1024 KB. KB are whole numbers, GB and TB have one decimal. The second column is the largest
    // unit allowed, so 1.82 TiB reads 1.8 TB, or 1.82 × 1024 = 1863.7 GB when GB is the limit.
    void amounts_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("largest");
        QTest::addColumn<QString>("text");
        QTest::newRow("1024 or less") << qint64(1024) << int(AmountUnit::TB) << QString();
        QTest::newRow("zero") << qint64(0) << int(AmountUnit::TB) << QString();
        QTest::newRow("1536: integer KB") << qint64(1536) << int(AmountUnit::TB) << "1 KB";
        QTest::newRow("500 GB size") << qint64(500000000000) << int(AmountUnit::GB) << "465.7 GB";
        QTest::newRow("2^20 stays KB") << qint64(1) * 1048576 << int(AmountUnit::TB) << "1024 KB";
        QTest::newRow("465.76 GiB") << qint64(465.76 * 1073741824.0) << int(AmountUnit::TB) << "465.8 GB";
        QTest::newRow("1.82 TiB free") << qint64(1.82 * 1099511627776.0) << int(AmountUnit::TB) << "1.8 TB";
        QTest::newRow("1.82 TiB size stops at GB") << qint64(1.82 * 1099511627776.0) << int(AmountUnit::GB) << "1863.7 GB";
    }
    void amounts() {
        QFETCH(qint64, bytes);
        QFETCH(int, largest);
        QFETCH(QString, text);
        QCOMPARE(ByteAmountText(bytes, AmountUnit(largest)), text);
    }

    // The result is cut, not rounded: 459 of 1000 is 45.9 and gives 45. A size of 0 gives 0
    // instead of a division by zero, and the terabyte row needs arithmetic wider than 32 bits.
    void percentages_data() {
        QTest::addColumn<qint64>("free");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("percent");
        QTest::newRow("truncated") << qint64(459) << qint64(1000) << qint64(45);
        QTest::newRow("1536 of 500 GB") << qint64(1536) << qint64(500000000000) << qint64(0);
        QTest::newRow("size 0") << qint64(10) << qint64(0) << qint64(0);
        QTest::newRow("large volume") << qint64(4) * 1099511627776 << qint64(8) * 1099511627776 << qint64(50);
    }
    void percentages() {
        QFETCH(qint64, free);
        QFETCH(qint64, size);
        QFETCH(qint64, percent);
        QCOMPARE(FreePercent(free, size), percent);
    }

    // The leading word ends in a colon too, but must not come back as a caption.
    void captionsOfTheLetterText() {
        QCOMPARE(VolumeCaptions(QStringLiteral("Drive: C: D: ")), (QStringList{"C:", "D:"}));
        QCOMPARE(VolumeCaptions(QStringLiteral("Drive: ")), QStringList());
        QCOMPARE(VolumeCaptions(QString()), QStringList());
    }

    // Names, health by the disk's last inventory node, the free-of text and the options.
    void rowTexts() {
        Lists l;
        l.AddDisk(0, "Pred Fail");
        l.AddDisk(0, "OK");  // the last node of the disk counts
        l.AddVolume({"C:", 1536, 500000000000, 0, "NTFS", "NO"});
        l.AddVolume({"D:", 0, 1000, 0, "NTFS", "YES"});
        l.AddVolume({"E:", 2048, 4096, 7, "FAT32", ""});  // no inventory node
        // Z: matches no volume and adds neither a row nor a slice, so four captions give three
        // rows.
        const PartitionRows rows = BuildPartitionRows({"C:", "D:", "E:", "Z:"}, l.volumes, l.disks, Selection());
        QCOMPARE(rows.Slices, (QVector<int64_t>{500000000000, 1000, 4096}));
        QCOMPARE(rows.Rows.size(), 3);
        QCOMPARE(rows.Rows[0].Name, QStringLiteral("C: (NTFS)"));
        QCOMPARE(rows.Rows[0].Health, QStringLiteral("Healthy"));
        QCOMPARE(rows.Rows[0].FreeOf, QStringLiteral("1 KB Free of 465.7 GB"));
        QCOMPARE(rows.Rows[0].Percent, QStringLiteral("0% Free"));
        QCOMPARE(rows.Rows[1].Name, QStringLiteral("D: (NTFS)(BitLocker)"));
        // Both 0 and 1000 bytes are at or below 1024, so both amounts are empty and only the words
        // between them remain.
        QCOMPARE(rows.Rows[1].FreeOf, QStringLiteral(" Free of "));
        // Disk 7 has no node in the disk list, and an unknown disk counts as not healthy.
        QCOMPARE(rows.Rows[2].Health, QStringLiteral("Not Healthy"));
        QCOMPARE(rows.Rows[2].Percent, QStringLiteral("50% Free"));

        PartitionRowOptions korean = Selection();
        korean.Korean = true;
        QCOMPARE(BuildPartitionRows({"C:"}, l.volumes, l.disks, korean).Rows[0].FreeOf,
                 QStringLiteral("1 KB Free of 465.7 GB Available"));
    }

    // A caption matched by several volumes: a row each; the slice per match or per caption.
    void repeatedCaptionsAndTheRowLimit() {
        Lists l;
        for (int i = 0; i < 45; ++i) l.AddVolume({"C:", 0, 4096, 0, "NTFS", "NO"});
        PartitionRows rows = BuildPartitionRows({"C:"}, l.volumes, l.disks, Selection());
        // The limit of 40 applies to rows only. All 45 volumes still give a slice, so the ring
        // shows the whole disk even when some rows are left out.
        QCOMPARE(rows.Rows.size(), 40);
        QCOMPARE(rows.Slices.size(), 45);
        PartitionRowOptions firstOnly = Selection();
        firstOnly.SliceEveryMatch = false;
        QCOMPARE(BuildPartitionRows({"C:"}, l.volumes, l.disks, firstOnly).Slices.size(), 1);
    }

    // The page's own rebuild: a slice per caption (its first volume), sizes up to TB, the row
    // count and the array slots starting again at each caption, every row built.
    void pageRebuildCountsPerCaption() {
        Lists l;
        l.AddDisk(1, "OK");
        l.AddDisk(1, "Pred Fail");  // the last node of the disk counts
        l.AddVolume({"C:", 0, int64_t(1.82 * 1099511627776.0), 0, "NTFS", "YES"});
        l.AddVolume({"D:", 2048, 4096, 1, "FAT32", "NO"});
        // A second volume under D:, with no size and no file system. It gets a row with empty
        // brackets and 0%, but no slice, since only the first match of a caption gives one here.
        l.AddVolume({"D:", 0, 0, 1, "", "NO"});
        l.AddVolume({"E:", 10, 100, -1, "exFAT", "NO"});
        PartitionRowOptions page;
        page.BitLockerMark = QStringLiteral("(BL)");
        page.LargestSizeUnit = AmountUnit::TB;
        page.SliceEveryMatch = false;
        page.CountPerCaption = true;
        // In effect no limit on the rows.
        page.MaxRows = INT_MAX;
        const QStringList captions{"C:", "D:", "X:", "E:"};
        const PartitionRows rows = BuildPartitionRows(captions, l.volumes, l.disks, page);
        QCOMPARE(rows.Slices, (QVector<int64_t>{int64_t(1.82 * 1099511627776.0), 4096, 100}));
        QStringList texts;
        QList<int> places;
        for (const PartitionRowTexts& row : rows.Rows) {
            texts << row.Name + '|' + row.Health + '|' + row.FreeOf + '|' + row.Percent;
            places << row.Slot;
        }
        QCOMPARE(texts, (QStringList{"C: (NTFS)(BL)|Not Healthy| Free of 1.8 TB|0% Free",
                                     "D: (FAT32)|Not Healthy|2 KB Free of 4 KB|50% Free",
                                     "D: ()|Not Healthy| Free of |0% Free",
                                     "E: (exFAT)|Not Healthy| Free of |10% Free"}));
        // Slots restart at each caption: C: takes 0, the two D: volumes take 0 and 1, and E: takes
        // 0 again. A slot is therefore not unique in this mode and cannot be used as an index into
        // Rows.
        QCOMPARE(places, (QList<int>{0, 0, 1, 0}));
        // The count is that of the last caption alone, 1 for E:, although there are four rows.
        // When the last caption matches nothing, as X: below, it is 0 even though C: has a row.
        QCOMPARE(rows.RowCount, 1);
        QCOMPARE(BuildPartitionRows({"C:", "X:"}, l.volumes, l.disks, page).RowCount, 0);

        // The drive selection's: a slice per volume, places and count over all rows.
        const PartitionRows all = BuildPartitionRows(captions, l.volumes, l.disks, Selection());
        places.clear();
        for (const PartitionRowTexts& row : all.Rows) places << row.Slot;
        QCOMPARE(places, (QList<int>{0, 1, 2, 3}));
        QCOMPARE(all.RowCount, 4);
        QCOMPARE(all.Slices.size(), 4);
        // The same volume reads 1.8 TB above: the drive selection's options stop sizes at GB.
        QCOMPARE(all.Rows[0].FreeOf, QStringLiteral(" Free of 1863.7 GB"));
        QCOMPARE(BitLockerMark(false), QStringLiteral("(BitLocker)"));
    }

    // The page built from rows: frames, arrays, scroll bar, ring and the placeholder.
    void pageRows_data() {
        // The scroll bar is expected from the fourth row on. The last row has more matches than
        // the row limit, so its frames stop at 40.
        QTest::addColumn<int>("volumes");
        QTest::addColumn<int>("frames");
        QTest::addColumn<bool>("scrollBar");
        QTest::newRow("none") << 0 << 0 << false;
        QTest::newRow("3") << 3 << 3 << false;
        QTest::newRow("4") << 4 << 4 << true;
        QTest::newRow("45 matches") << 45 << 40 << true;
    }
    void pageRows() {
        QFETCH(int, volumes);
        QFETCH(int, frames);
        QFETCH(bool, scrollBar);
        gApp.UiScale = 1.0f;
        DiskPartition page;
        // More volumes than letters: all of them under one caption.
        const QStringList captions = volumes > 26 ? QStringList{"C:"} : Captions(volumes);
        Lists l;
        for (int i = 0; i < volumes; ++i) {
            // With the single caption, qMin keeps the index at 0 and each volume becomes C:.
            // Otherwise volume i gets caption i. The byte array has to be a named variable, as the
            // volume borrows its characters until AddVolume has copied them.
            const QByteArray caption = captions.value(qMin(i, captions.size() - 1)).toLatin1();
            l.AddVolume({caption.constData(), 1, 4096, 0, "NTFS", "NO"});
        }
        QList<QWidget*> rowFrames, rowItems;
        // Starts at a value no rebuild produces, so that the case without volumes proves the count
        // was written as 0.
        int count = -1;
        // Twice: the second rebuild deletes the first one's widgets.
        for (int pass = 0; pass < 2; ++pass) {
            ShowPartitionRows(&page, BuildPartitionRows(captions, l.volumes, l.disks, Selection()), {rowFrames, rowItems, count});
            QCOMPARE(rowFrames.size(), frames);
            QCOMPARE(count, frames);
            int frameChildren = 0;
            // Compares the exact class, because QLabel derives from QFrame and a cast would count
            // labels as well. Counting the children also shows that the first pass's frames are
            // already gone, with no event loop run in between.
            for (QObject* child : page.m_pRowsWidget->children())
                if (child->metaObject() == &QFrame::staticMetaObject) ++frameChildren;
            QCOMPARE(frameChildren, frames);
        }
        QCOMPARE(page.m_pRowsWidget->minimumHeight(), frames * 300);
        QCOMPARE(page.m_pRowsArea->verticalScrollBarPolicy(), scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        QCOMPARE(page.m_pRowsArea->verticalScrollBar()->isEnabled(), scrollBar);
        QCOMPARE(NoPartitionData, volumes == 0);
        // One slice per volume: with 45 matches the ring has 45 values beside 40 frames.
        QCOMPARE(page.m_listSliceValues.size(), volumes);
        QCOMPARE(rowItems.size(), volumes == 0 ? 1 : 0);
        if (volumes == 0) QCOMPARE(page.m_pNoPartitionLabel->text(), QStringLiteral("No Partition Found"));
        if (frames > 0) {
            QCOMPARE(page.m_pRowFrame[frames - 1], static_cast<QFrame*>(rowFrames.last()));
            // 1 byte free of 4096 is 100 / 4096, which is cut to 0.
            QCOMPARE(page.m_pRowLabels[7][0]->text(), QStringLiteral("0% Free"));
            QCOMPARE(page.m_pRowLabels[0][0]->maximumHeight(), 16);
        }
        // The slot after the last row must be null. With 40 frames that index would lie past the
        // end of the array, hence the condition.
        if (frames < DiskPartition::kMaxRows) QVERIFY(!page.m_pRowFrame[frames]);
    }
};

QTEST_MAIN(PartitionRowsTest)
#include "tst_partitionrows.moc"
