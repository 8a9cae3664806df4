// The block map drawn for real (grab()) at the display scales 1 and 1.25, its tooltip, and the
// range preparation that the Scan Disk page runs before a scan.
#include "app/GlobalApp.h"
#include "tests/support/MachineFixture.h"
#include "tests/tools/MapLooks.h"
#include "tests/tools/ScanFixture.h"
#include "tools/QGridView.h"
#include "tools/ScanRange.h"
#include "tools/ScanState.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QToolTip>
#include <QtTest>

namespace {

// `count` cells of `look` from `first` in a string of looks.
void Paint(QString& looks, int first, int count, char look) {
    // Nothing clips the run: first + count must stay within the string, which is 400 cells here.
    for (int i = first; i < first + count; ++i) looks[i] = QLatin1Char(look);
}

void SetBadSectors(const QList<quint64>& sectors) {
    // The list is global, so it is emptied first to leave just the given sectors in it.
    FreeBadSectorList();
    for (quint64 s : sectors) AppendBadSector(s);
}

}  // namespace

class BlockMapTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this after each data row. The map reads its state from these globals, so one
    // row's disk would otherwise show in the next. gApp.UiScale is not reset, so each test sets
    // its own.
    void cleanup() {
        FreeBadSectorList();
        GridTotalSectors = 0;
        SectorsPerStep = 0;
        OperationAbortRequested = false;
    }

    void paintsCells_data() {
        QTest::addColumn<float>("scale");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("progress");
        QTest::addColumn<QList<quint64>>("bad");
        QTest::addColumn<QString>("blue");    // "first count" runs, then the grey, red cells
        QTest::addColumn<QList<int>>("grey");
        QTest::addColumn<QList<int>>("red");
        for (float scale : {1.0f, 1.25f}) {
            const QByteArray s = QByteArray::number(scale);
            // 4000 sectors make 10 per cell: 0 and 9 share cell 0, 10 opens cell 1, and 259 falls
            // in cell 25, the first of the second row.
            QTest::newRow("bad sectors " + s) << scale << qint64(4000) << qint64(0)
                << QList<quint64>{0, 9, 10, 259} << QString() << QList<int>{} << QList<int>{0, 1, 25};
            // 350 / 10 gives 35 cells reached: the first 34 are blue and the last of them, cell
            // 34, is grey.
            QTest::newRow("35 cells done " + s) << scale << qint64(4000) << qint64(350) << QList<quint64>{}
                << QStringLiteral("0 34") << QList<int>{34} << QList<int>{};
            QTest::newRow("done " + s) << scale << qint64(4000) << qint64(4000) << QList<quint64>{}
                << QStringLiteral("0 400") << QList<int>{} << QList<int>{};
            // The newest bad sector is past the progress: its cell shows grey until the scan is there.
            QTest::newRow("bad sector being read " + s) << scale << qint64(4000) << qint64(350)
                << QList<quint64>{100, 500} << QStringLiteral("0 34") << QList<int>{34, 50} << QList<int>{10};
            // 500000 / 400 is 1250 sectors per cell, so step 395 leaves cell 394 grey and cells
            // 395 to 399 white.
            QTest::newRow("last step of 500,000 sectors " + s) << scale << qint64(500000) << qint64(395 * 1250)
                << QList<quint64>{} << QStringLiteral("0 394") << QList<int>{394} << QList<int>{};
            QTest::newRow("500,000 sectors done " + s) << scale << qint64(500000) << qint64(500000)
                << QList<quint64>{} << QStringLiteral("0 400") << QList<int>{} << QList<int>{};
            // 100 / 400 is 0 in whole numbers, yet sector 7 must land in cell 7: a cell then
            // stands for one sector.
            QTest::newRow("a disk of 100 sectors " + s) << scale << qint64(100) << qint64(0) << QList<quint64>{7}
                << QString() << QList<int>{} << QList<int>{7};
            // A total of 0 must paint a plain white map, with no division by the cell size.
            QTest::newRow("no disk " + s) << scale << qint64(0) << qint64(0) << QList<quint64>{}
                << QString() << QList<int>{} << QList<int>{};
        }
    }
    void paintsCells() {
        QFETCH(float, scale);
        QFETCH(qint64, total);
        QFETCH(qint64, progress);
        QFETCH(QList<quint64>, bad);
        QFETCH(QString, blue);
        QFETCH(QList<int>, grey);
        QFETCH(QList<int>, red);
        gApp.UiScale = scale;
        const int cell = int(20 * scale);
        QGridView map;
        // 25 columns and 16 rows of 20 units make 500 by 320; the extra pixel holds the closing
        // line at the right and bottom.
        map.resize(int(500 * scale) + 1, int(320 * scale) + 1);
        GridTotalSectors = total;
        SetBadSectors(bad);
        map.SetProgress(progress);
        const QImage image = map.grab().toImage();

        QString expected(QGridView::Cells, QLatin1Char('W'));
        // The run "0 34" covers cells 0 to 33. Grey and then red are laid over it, so a bad cell
        // inside the finished part is expected red.
        if (!blue.isEmpty()) Paint(expected, blue.section(' ', 0, 0).toInt(), blue.section(' ', 1, 1).toInt(), 'B');
        for (int c : grey) Paint(expected, c, 1, 'G');
        for (int c : red) Paint(expected, c, 1, 'R');
        QCOMPARE(CellLooks(image, cell), expected);
        // The grid: lines every cell and the border.
        for (const QPoint& p : {QPoint(0, cell / 2), QPoint(cell, cell / 2), QPoint(cell / 2, 16 * cell),
                                QPoint(25 * cell, 3)})
            QCOMPARE(QColor(image.pixel(p)), QGridView::LineColour);
    }

    void paintsWhileTheScanLinksNodes() {
        // The worker links nodes while this thread walks the list to paint it.
        gApp.UiScale = 1.0f;
        const qint64 sectors = 4 * 16384;   // 163 sectors per cell
        MachineFixture machine;
        // The inner pair is a run with both ends included: 1000 to 60999 is 60000 sectors, the
        // count checked after the scan.
        machine.AddDisk(quint64(sectors), {{"scheme", "none"}, {"badSectors", QJsonArray{QJsonArray{1000, 60999}}}});
        QVERIFY(machine.Start());
        SelectedDisk selected(0, quint64(sectors));
        GridTotalSectors = sectors;
        QGridView map;
        map.resize(501, 321);
        QScanDriveThread worker;
        worker.SetScanRange(0, sectors);
        worker.StartScan();
        int paints = 0;
        // grab() paints at once on this thread, so each pass walks the list while the worker may
        // be adding to it.
        for (; !worker.isFinished(); ++paints) map.grab();
        QVERIFY(worker.wait(60000));
        QVERIFY(paints > 0);
        QCOMPARE(ListedBadSectors().size(), 60000);
        QString expected(QGridView::Cells, QLatin1Char('W'));
        // 1000 / 163 is cell 6 and 60999 / 163 is cell 374, so 369 cells are red. The worker's
        // signals are not connected to the map, so its progress stays 0 and no cell is blue or
        // grey.
        Paint(expected, 6, 369, 'R');
        QCOMPARE(CellLooks(map.grab().toImage(), 20), expected);
    }

    void toolTipNamesTheBlock_data() {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("cell");
        // The cell is row * 25 + column: 25 / 20 is column 1 and 45 / 20 is row 2, giving 51.
        QTest::newRow("1: row 2, column 1") << 1.0f << QPoint(25, 45) << 51;
        QTest::newRow("1.25: row 1, column 1") << 1.25f << QPoint(30, 30) << 26;
        // x = 525 is column 26 of row 0, and 0 * 25 + 26 is also column 1 of row 1; x has no upper
        // limit.
        QTest::newRow("right of a row: the next row") << 1.0f << QPoint(26 * 20 + 5, 5) << 26;
        QTest::newRow("below the 16th row") << 1.0f << QPoint(5, 16 * 20) << -1;
        // In C++ -3 / 20 is 0, so division alone would name cell 0; a negative position has to be
        // caught separately.
        QTest::newRow("left of the map") << 1.0f << QPoint(-3, 5) << -1;
    }
    void toolTipNamesTheBlock() {
        QFETCH(float, scale);
        QFETCH(QPoint, pos);
        QFETCH(int, cell);
        gApp.UiScale = scale;
        QGridView map;
        QCOMPARE(map.CellAt(pos), cell);
    }

    void toolTipText() {
        gApp.UiScale = 1.0f;
        QGridView map;
        map.SetRange(0, 1953525168);
        // SectorsPerStep is still 0 here, so the block is empty even though the range is set.
        QCOMPARE(map.CellToolTip(0), QStringLiteral("Start Sector of current block: 0\nEnd Sector of current block: 0\n"
                                                    "Current Block Size : 0 MB"));
        // 1953525168 / 400 rounded up. At 512 bytes a sector that is 2384.67 MB, shown with the
        // fraction dropped.
        SectorsPerStep = 4883813;
        QCOMPARE(map.CellToolTip(0), QStringLiteral("Start Sector of current block: 0\n"
                                                    "End Sector of current block: 4883813\nCurrent Block Size : 2384 MB"));
        // 399 * 4883813 is 1948641387. A full block more would end at 1953525200, 32 sectors past
        // the disk, so the end is cut to the range.
        QVERIFY(map.CellToolTip(399).startsWith(QStringLiteral("Start Sector of current block: 1948641387\n"
                                                               "End Sector of current block: 1953525168\n")));
        // A real mouse move over the map shows it.
        map.resize(501, 321);
        map.show();
        QVERIFY(QTest::qWaitForWindowExposed(&map));
        // (25, 5) lies in cell 1. No button is held, so Qt passes the move on only if the map has
        // mouse tracking enabled.
        QMouseEvent move(QEvent::MouseMove, QPointF(25, 5), map.mapToGlobal(QPoint(25, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&map, &move);
        // The tooltip may not be up at once; QTRY_COMPARE runs the event loop until the text
        // matches or time runs out.
        QTRY_COMPARE(QToolTip::text(), map.CellToolTip(1));
    }

    void prepareScanRange() {
        gApp.UiScale = 1.0f;
        QWidget frame;
        QGridView map(&frame);
        // Progress left from an earlier scan, which the preparation must clear.
        map.SetProgress(1234);
        PrepareScanRange(map, 1953525168);
        QCOMPARE(ScanStartSector, qint64(0));
        QCOMPARE(ScanEndSector, qint64(1953525168));
        QCOMPARE(GridTotalSectors, qint64(1953525168));
        // Rounded down, unlike the step size, which is rounded up to 4883813 for the same disk.
        QCOMPARE(SectorsPerCell, quint64(4883812));
        QCOMPARE(map.Progress(), qint64(0));
        QCOMPARE(map.size(), QSize(1439, 1439));
        // The frame is never shown, so isVisible() would be false regardless; isHidden() tells
        // whether the map itself was shown.
        QVERIFY(!map.isHidden());
        // 400 sectors or fewer: no progress on the map.
        PrepareScanRange(map, 400);
        // 400 / 400 would be 1, but exactly 400 sectors still counts as too few.
        QCOMPARE(SectorsPerCell, quint64(0));
        // A stop request keeps the map's size.
        map.SetSizeHint(100);
        // The flag is global and stays set until cleanup() clears it.
        OperationAbortRequested = true;
        ResetBlockMap(map);
        QCOMPARE(map.size(), QSize(100, 100));
    }
};

// Widgets and grab() need a QApplication, which this macro creates before running the tests.
QTEST_MAIN(BlockMapTest)
#include "tst_QGridView.moc"
