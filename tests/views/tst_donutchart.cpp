// The ring chart's sweeps, colours and drawing, and the pure texts and rows of the Disk Partition
// page. Also built under AddressSanitizer and UndefinedBehaviorSanitizer (a total of 0 or a value
// no int holds must not reach a conversion).
#include "app/AppState.h"
#include "disk/DiskInfo.h"
#include "disk/LogicalDisk.h"
#include "views/DonutChart.h"
#include "views/PartitionRows.h"

#include <QImage>
#include <QtTest>

#include <cstring>
#include <deque>

namespace {

constexpr int64_t GiB = int64_t(1) << 30;
constexpr int64_t TiB = int64_t(1) << 40;

// A hand-made volume and disk inventory.
struct Inventory {
    std::deque<LogicalDiskNode> volumes;
    std::deque<DiskInfoNode> disks;
    LogicalDiskListHead volumeList;
    DiskInfoListHead diskList;

    void Volume(const char* caption, int64_t freeBytes, int64_t size, int disk, const char* fs, const char* bitLocker = "NO") {
        LogicalDiskNode node{};
        qstrncpy(node.Caption, caption, sizeof node.Caption);
        node.FreeBytes = freeBytes;
        node.Size = size;
        node.DiskIndex = disk;
        qstrncpy(node.FileSystem, fs, sizeof node.FileSystem);
        qstrncpy(node.BitLockerState, bitLocker, sizeof node.BitLockerState);
        volumes.push_back(node);
        if (volumeList.Last) volumeList.Last->Next = &volumes.back();
        else volumeList.First = &volumes.back();
        volumeList.Last = &volumes.back();
    }
    void Disk(int index, const char* status) {
        DiskInfoNode node{};
        node.Index = index;
        node.DriveItemId = index + 128;
        qstrncpy(node.Status, status, sizeof node.Status);
        disks.push_back(node);
        if (diskList.Last) diskList.Last->Next = &disks.back();
        else diskList.First = &disks.back();
        diskList.Last = &disks.back();
    }
};

// How many pixels of `area` in the image are darker than mid grey.
int DarkPixels(const QImage& image, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += qGray(image.pixel(x, y)) < 128;
    return n;
}

// The chart as the page sets it up (inset 20, palette on), 600 by 286, with `values` as slices.
struct PageChart {
    DonutChartData data;
    DonutChartStyle style;
    DonutChartView view{&data, &style};

    explicit PageChart(const QList<double>& values, bool atLeft = true) {
        data.SetInset(20);
        data.SetUsePalette(true);
        style.SetChartAtLeft(atLeft);
        view.resize(600, 286);
        for (double v : values) data.AddSlice(v, QString(), QString());
        view.RenderChart();
    }
    QColor At(int x, int y) const { return QColor(view.CachedImage()->pixel(x, y)); }
};

// Where the caption stands: the middle of the hole.
const QRect kCaptionArea(110, 120, 100, 46);

}  // namespace

class DonutChartTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        NoPartitionData = false;
        SelectedDiskIndex = 0;
    }

    // Sweeps in sixteenths of a degree: each slice truncated on its own; no total, no sweep.
    void ringSpans_data() {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<int>>("spans");
        QTest::newRow("one") << QList<double>{465.8} << QList<int>{5760};
        QTest::newRow("three equal") << QList<double>{1, 1, 1} << QList<int>{1920, 1920, 1920};
        QTest::newRow("seven equal") << QList<double>{2, 2, 2, 2, 2, 2, 2} << QList<int>{822, 822, 822, 822, 822, 822, 822};
        QTest::newRow("one and three") << QList<double>{1, 3} << QList<int>{1440, 4320};
        QTest::newRow("total 0") << QList<double>{0, 0} << QList<int>{0, 0};
        QTest::newRow("total below 0") << QList<double>{-5} << QList<int>{0};
        QTest::newRow("no int holds it") << QList<double>{1e18, -1e18 + 1} << QList<int>{0, 0};
    }
    void ringSpans() {
        QFETCH(QList<double>, values);
        QFETCH(QList<int>, spans);
        DonutChartData data;
        for (double v : values) data.AddSlice(v, QString(), QString());
        QCOMPARE(data.SliceCount(), values.size());
        for (int i = 0; i < values.size(); ++i) QCOMPARE(data.SpanOf(data.SliceAt(i).value), spans.at(i));
        data.Clear();
        QCOMPARE(data.SliceCount(), 0);
        QCOMPARE(data.Total(), 0.0);
    }

    void ringPaletteWrapsAfterThirteen() {
        DonutChartData data;
        data.SetBaseColour(QColor(255, 0, 0));
        QCOMPARE(data.SliceColour(0), QColor(255, 0, 0));
        data.SetUsePalette(true);
        QCOMPARE(data.SliceColour(0), QColor(29, 207, 250));
        QCOMPARE(data.SliceColour(12), QColor(204, 0, 0));
        QCOMPARE(data.SliceColour(13), data.SliceColour(0));
    }

    void ringSquareOfTheLeftHalf() {
        QCOMPARE(DonutRingSquare(300, 286), QRectF(7, 0, 286, 286));
        QCOMPARE(DonutRingSquare(300, 286).adjusted(20, 20, -20, -20).width(), 246.0);
    }

    // 600 by 286: ring square (7, 0) 286 in the left half, drawn 10 right; inset square 246 from
    // x 37; hole 143 from x 88; white outside. Grey while the placeholder is shown.
    void ringDrawing() {
        PageChart chart({12});
        const QImage* image = chart.view.CachedImage();
        QVERIFY(image);
        QCOMPARE(image->size(), QSize(600, 286));
        QCOMPARE(image->format(), QImage::Format_ARGB32);
        const QColor first(29, 207, 250), white(Qt::white), grey(188, 188, 188);
        QCOMPARE(chart.At(34, 143), white);   // inside the ring square, outside the inset
        QCOMPARE(chart.At(40, 143), first);
        QCOMPARE(chart.At(85, 143), first);
        QCOMPARE(chart.At(91, 143), white);   // the hole
        QCOMPARE(chart.At(160, 143), white);
        QCOMPARE(chart.At(229, 143), white);
        QCOMPARE(chart.At(235, 143), first);
        QCOMPARE(chart.At(280, 143), first);
        QCOMPARE(chart.At(160, 22), first);
        QCOMPARE(chart.At(160, 17), white);
        QCOMPARE(chart.At(590, 143), white);
        NoPartitionData = true;
        chart.view.RenderChart();
        QCOMPARE(chart.At(40, 143), grey);
        QCOMPARE(chart.At(280, 143), grey);
        chart.view.show();
        chart.view.resize(400, 200);
        QCOMPARE(chart.view.CachedImage()->size(), QSize(400, 200));
    }

    // Fourteen slices: the fourteenth in palette colour 0 again (the chart at the right here, so
    // the slices are read in the right half).
    void fourteenthSliceTakesTheFirstColour() {
        PageChart chart(QVector<double>(14, 1.0).toList(), false);
        // Slice 13 spans the angles 13 × 411 to 14 × 411 sixteenths (about 334 to 360 degrees):
        // just below three o'clock, inside the ring.
        const QPointF centre(300 + 10 + 7 + 143, 143);
        const double angle = qDegreesToRadians(-(13.5 * 411) / 16.0);
        const QPoint p = (centre + QPointF(100 * std::cos(angle), 100 * std::sin(angle))).toPoint();
        QCOMPARE(chart.At(p.x(), p.y()), QColor(29, 207, 250));
        QCOMPARE(chart.At(40, 143), QColor(Qt::white));  // the left half stays white
    }

    // Every volume of size 0: no slice, no fault; the caption is still drawn in the hole.
    void totalOfZeroDrawsNoSlice() {
        PageChart chart({0, 0});
        QCOMPARE(chart.At(40, 143), QColor(Qt::white));
        QCOMPARE(chart.At(280, 143), QColor(Qt::white));
        QVERIFY(DarkPixels(chart.view.grab().toImage(), kCaptionArea) > 0);
    }

    // The caption "Disk n" stands in the hole while there are slices; without slices nothing.
    void captionInTheHole() {
        PageChart chart({});
        QCOMPARE(DarkPixels(chart.view.grab().toImage(), kCaptionArea), 0);
        chart.data.AddSlice(1, QString(), QString());
        chart.view.RenderChart();
        SelectedDiskIndex = 3;
        const int three = DarkPixels(chart.view.grab().toImage(), kCaptionArea);
        QVERIFY(three > 0);
        SelectedDiskIndex = 12;
        QVERIFY(DarkPixels(chart.view.grab().toImage(), kCaptionArea) > three);  // one digit more
    }

    void amountTexts_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("largest");
        QTest::addColumn<QString>("text");
        QTest::newRow("465.76 GiB") << qint64(465.76 * GiB) << int(AmountUnit::TB) << "465.8 GB";
        QTest::newRow("2^20") << (qint64(1) << 20) << int(AmountUnit::TB) << "1024 KB";
        QTest::newRow("1.82 TiB") << qint64(1.82 * TiB) << int(AmountUnit::TB) << "1.8 TB";
        QTest::newRow("1.82 TiB, GB at most") << qint64(1.82 * TiB) << int(AmountUnit::GB) << "1863.7 GB";
        QTest::newRow("1536 bytes") << qint64(1536) << int(AmountUnit::TB) << "1 KB";
        QTest::newRow("500 GB") << qint64(500000000000) << int(AmountUnit::GB) << "465.7 GB";
        QTest::newRow("1025 bytes") << qint64(1025) << int(AmountUnit::TB) << "1 KB";
        QTest::newRow("1024 bytes") << qint64(1024) << int(AmountUnit::TB) << "";
        QTest::newRow("0") << qint64(0) << int(AmountUnit::TB) << "";
        QTest::newRow("below 0") << qint64(-5) << int(AmountUnit::TB) << "";
    }
    void amountTexts() {
        QFETCH(qint64, bytes);
        QFETCH(int, largest);
        QFETCH(QString, text);
        QCOMPARE(ByteAmountText(bytes, AmountUnit(largest)), text);
    }

    void freePercent_data() {
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("percent");
        QTest::newRow("459 of 1000") << qint64(459) << qint64(1000) << qint64(45);
        QTest::newRow("all free") << qint64(1000) << qint64(1000) << qint64(100);
        QTest::newRow("1536 of 500 GB") << qint64(1536) << qint64(500000000000) << qint64(0);
        QTest::newRow("size 0") << qint64(0) << qint64(0) << qint64(0);
        QTest::newRow("1.82 TiB half free") << qint64(0.91 * TiB) << qint64(1.82 * TiB) << qint64(50);
    }
    void freePercent() {
        QFETCH(qint64, freeBytes);
        QFETCH(qint64, size);
        QFETCH(qint64, percent);
        QCOMPARE(FreePercent(freeBytes, size), percent);
    }

    void captionsOfTheLettersText() {
        QCOMPARE(VolumeCaptions(QStringLiteral("Drive: C: D: ")), (QStringList{"C:", "D:"}));
        QCOMPARE(VolumeCaptions(QStringLiteral("Drive: ")), QStringList());
        QCOMPARE(VolumeCaptions(QString()), QStringList());
        QCOMPARE(BitLockerMark(false), QStringLiteral("(BitLocker)"));
    }

    // The page's rebuild against the drive selection's: a slice per letter or per volume, the row
    // count per letter or in all, the sizes up to TB or GB; the texts of each row.
    void rowsOfADisk() {
        Inventory inv;
        inv.Disk(0, "OK");
        inv.Disk(1, "OK");
        inv.Disk(1, "Pred Fail");  // the last node of a disk counts
        inv.Volume("C:", 459, 1000, 0, "NTFS");
        inv.Volume("D:", 0, int64_t(1.82 * TiB), 0, "NTFS", "YES");
        inv.Volume("D:", 2048, 4096, 0, "FAT32");
        inv.Volume("E:", 0, 0, 1, "");
        inv.Volume("F:", 10, 100, -1, "exFAT");
        const QStringList captions{"C:", "D:", "X:", "E:", "F:"};

        PartitionRowOptions page;
        page.BitLockerMark = QStringLiteral("(BL)");
        page.LargestSizeUnit = AmountUnit::TB;
        page.SliceEveryMatch = false;
        page.CountPerCaption = true;
        page.MaxRows = INT_MAX;
        const PartitionRows rows = BuildPartitionRows(captions, inv.volumeList, inv.diskList, page);
        QCOMPARE(rows.Slices, (QVector<int64_t>{1000, int64_t(1.82 * TiB), 0, 100}));
        QCOMPARE(rows.Rows.size(), 5);
        QCOMPARE(rows.Rows[0].Name, QStringLiteral("C: (NTFS)"));
        QCOMPARE(rows.Rows[0].Health, QStringLiteral("Healthy"));
        QCOMPARE(rows.Rows[0].FreeOf, QStringLiteral(" Free of "));
        QCOMPARE(rows.Rows[0].Percent, QStringLiteral("45% Free"));
        QCOMPARE(rows.Rows[1].Name, QStringLiteral("D: (NTFS)(BL)"));
        QCOMPARE(rows.Rows[1].FreeOf, QStringLiteral(" Free of 1.8 TB"));
        QCOMPARE(rows.Rows[2].Name, QStringLiteral("D: (FAT32)"));
        QCOMPARE(rows.Rows[2].FreeOf, QStringLiteral("2 KB Free of 4 KB"));
        QCOMPARE(rows.Rows[2].Percent, QStringLiteral("50% Free"));
        QCOMPARE(rows.Rows[3].Name, QStringLiteral("E: ()"));
        QCOMPARE(rows.Rows[3].Health, QStringLiteral("Not Healthy"));
        QCOMPARE(rows.Rows[3].FreeOf, QStringLiteral(" Free of "));
        QCOMPARE(rows.Rows[3].Percent, QStringLiteral("0% Free"));
        QCOMPARE(rows.Rows[4].Health, QStringLiteral("Not Healthy"));  // disk not known
        QList<int> places;
        for (const PartitionRowTexts& row : rows.Rows) places << row.Slot;
        QCOMPARE(places, (QList<int>{0, 0, 1, 0, 0}));
        QCOMPARE(rows.RowCount, 1);

        PartitionRowOptions selection;
        selection.BitLockerMark = BitLockerMark(false);
        selection.Korean = true;
        const PartitionRows all = BuildPartitionRows(captions, inv.volumeList, inv.diskList, selection);
        QCOMPARE(all.Slices.size(), 5);
        QCOMPARE(all.Rows[1].Name, QStringLiteral("D: (NTFS)(BitLocker)"));
        QCOMPARE(all.Rows[1].FreeOf, QStringLiteral(" Free of 1863.7 GB Available"));
        places.clear();
        for (const PartitionRowTexts& row : all.Rows) places << row.Slot;
        QCOMPARE(places, (QList<int>{0, 1, 2, 3, 4}));
        QCOMPARE(all.RowCount, 5);

        QVERIFY(BuildPartitionRows({"X:"}, inv.volumeList, inv.diskList, page).Rows.isEmpty());
        QCOMPARE(BuildPartitionRows({"C:", "X:"}, inv.volumeList, inv.diskList, page).RowCount, 0);
    }
};

QTEST_MAIN(DonutChartTest)
#include "tst_donutchart.moc"
