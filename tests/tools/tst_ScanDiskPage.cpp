// The Scan Disk page driving its real worker over small machine images with unreadable sectors:
// counters, the block map at the end, the result panel, the times and their one timer.
#include "app/GlobalApp.h"
#include "tests/support/MachineFixture.h"
#include "tests/tools/MapLooks.h"
#include "tests/tools/ScanFixture.h"
#include "tools/QGridView.h"
#include "tools/ScanDisk.h"
#include "tools/ScanResult.h"
#include "tools/ScanTimes.h"
#include "tools/ScanState.h"
#include "ui/InfoDialogClass.h"
#include "ui/Languages.h"

#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// A page in a window of its own, on a machine whose disk 0 has `sectors` sectors and the given
// unreadable ones, and whose disk 1 has no image (it cannot be opened).
struct PageOnMachine {
    MachineFixture machine;
    QWidget window;
    ScanDisk* page = nullptr;
    std::unique_ptr<SelectedDisk> selected;

    PageOnMachine(qint64 sectors, const QJsonArray& unreadable) {
        machine.AddDisk(quint64(sectors), {{"scheme", "none"}, {"badSectors", unreadable}});
        machine.AddDisk(4096, {}, false);
        window.setGeometry(100, 80, 900, 560);
        page = new ScanDisk(&window);
    }
    void Select(int disk, qint64 sectors) {
        selected.reset();
        selected = std::make_unique<SelectedDisk>(disk, quint64(sectors));
    }
    // One scan started as the start button does, waited for to its result.
    bool Scan() {
        QSignalSpy finished(page, &ScanDisk::OnScanFinished);
        OperationAbortRequested = false;
        page->StartSurfaceScan();
        if (!finished.wait(60000)) return false;
        return page->m_pScanThread->wait(10000) && finished.count() == 1;
    }
    QStringList Panel() const {
        return {page->m_pInfoDialog->HeaderLabel->text(), page->m_pInfoDialog->label->text(),
                page->m_pInfoDialog->label_2->text()};
    }
};

}  // namespace

class ScanDiskPageTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        gApp.UiScale = 1.0f;
        SetUiLanguage(LanguageEnglish);
        OperationAbortRequested = false;
    }
    void cleanup() {
        FreeBadSectorList();
        OperationRunning = false;
        ScanEstimateChunk = 0;
        ScanEstimatedMs = 0;
    }

    void resultPanelTexts_data() {
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("texts");
        const QStringList aborted{"Disk Scan", "Disk scan aborted.", "Disk scan aborted by user."};
        QTest::newRow("stopped, passed") << true << "Pass" << aborted;
        QTest::newRow("stopped, failed") << true << "Failed" << aborted;
        QTest::newRow("passed") << false << "Pass" << QStringList{"Scan Completed", "Scan Completed.", ""};
        QTest::newRow("failed") << false << "Failed" << QStringList{"Scan Failed", "Scan Failed.", ""};
        QTest::newRow("no word of success") << false << "" << QStringList{"Scan Failed", "Scan Failed.", ""};
    }
    void resultPanelTexts() {
        QFETCH(bool, stopped);
        QFETCH(QString, result);
        QFETCH(QStringList, texts);
        const ScanResultTexts t = ScanResultFor(stopped, result);
        QCOMPARE((QStringList{t.header, t.firstLine, t.secondLine}), texts);
    }

    // Bad sectors in the first and last chunk of a disk whose final step leaves the last cells
    // behind: the counts, every cell read at the end, and the panel centred on the window.
    void scanRunsToItsResult() {
        PageOnMachine m(50000, {5, 9, 49000});
        QVERIFY(m.machine.Start());
        m.Select(0, 50000);
        m.window.show();
        m.page->ShowScanDiskInfo();
        QCOMPARE(m.page->TotalBlkValLbl->text(), QStringLiteral("50000"));
        QVERIFY(m.Scan());
        QCOMPARE(m.page->BadBlkValLbl->text(), QStringLiteral("3"));
        QCOMPARE(m.page->ProcessedVal->text(), QStringLiteral("50000"));
        QCOMPARE(m.page->BlockSizeValLbl->text(), QStringLiteral("0 MB"));
        for (QLabel* time : {m.page->ElapsedValLbl, m.page->RemTimeValLbl, m.page->TimeElapsedLbl, m.page->TimeReLbl})
            QVERIFY2(time->text().isEmpty(), qPrintable(time->objectName()));
        QCOMPARE(m.page->m_pGridView->Progress(), qint64(50000));
        QString looks(QGridView::Cells, QLatin1Char('B'));
        looks[0] = QLatin1Char('R');
        looks[49000 / 125] = QLatin1Char('R');
        QCOMPARE(CellLooks(m.page->m_pGridView->grab().toImage(), 20), looks);
        QCOMPARE(m.Panel(), (QStringList{"Scan Completed", "Scan Completed.", ""}));
        QVERIFY(m.page->m_pInfoDialog->isVisible());
        QCOMPARE(m.page->m_pInfoDialog->geometry().center(), m.window.geometry().center());
        QCOMPARE(ScanEstimateChunk, quint64(0));
    }

    // A stop in the first chunk shows the abort texts and leaves the map where the scan was; a
    // disk that cannot be opened fails, and the next good disk passes.
    void stopsAndFailures() {
        PageOnMachine m(65536, {3});
        QVERIFY(m.machine.Start());
        m.Select(0, 65536);
        connect(m.page->m_pScanThread, &QScanDriveThread::TotalBlockCount, m.page,
                [](qlonglong position) { if (position == 0) OperationAbortRequested = true; }, Qt::DirectConnection);
        QVERIFY(m.Scan());
        QCOMPARE(m.Panel(), (QStringList{"Disk Scan", "Disk scan aborted.", "Disk scan aborted by user."}));
        QVERIFY(m.page->m_pGridView->Progress() < 65536);
        // Stopped before the failed chunk was read again: nothing found yet.
        QCOMPARE(m.page->BadBlkValLbl->text(), QStringLiteral("0"));
        disconnect(m.page->m_pScanThread, &QScanDriveThread::TotalBlockCount, m.page, nullptr);

        m.Select(1, 4096);
        QVERIFY(m.Scan());
        QCOMPARE(m.Panel(), (QStringList{"Scan Failed", "Scan Failed.", ""}));
        QCOMPARE(m.page->m_pGridView->Progress(), qint64(0));
        m.Select(0, 65536);
        QVERIFY(m.Scan());
        QCOMPARE(m.Panel(), (QStringList{"Scan Completed", "Scan Completed.", ""}));
        // Three scans, one timer, still ticking between scans.
        const QList<QTimer*> timers = m.page->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(timers.size(), 1);
        QCOMPARE(timers.first(), m.page->m_pScanTimer);
        QVERIFY(m.page->m_pScanTimer->isActive());
        QCOMPARE(m.page->m_pScanTimer->interval(), 2000);
    }

    // A number wider than its counter is drawn smaller rather than cut; a new scan starts from
    // the designed font again.
    void longValuesFitTheirCounters() {
        QWidget window;
        ScanDisk page(&window);
        SelectedDisk disk(0, 123456789012345ULL);
        page.ShowScanDiskInfo();
        page.OnTotalBlockCount(123456789012345LL, 0, 0);
        for (QLabel* value : {page.TotalBlkValLbl, page.ProcessedVal}) {
            QVERIFY2(value->fontMetrics().horizontalAdvance(value->text()) <= value->contentsRect().width(),
                     qPrintable(value->objectName()));
            QVERIFY(value->font().pointSize() < 10);
        }
        page.OnTotalBlockCount(16384, 0, 0);  // shorter: stays as small
        QVERIFY(page.ProcessedVal->font().pointSize() < 10);
    }

    // The estimate from the first chunk, the shown units in the interface language, and a tick
    // that changes nothing while no scan runs.
    void timesAndBlockSize() {
        QWidget window;
        ScanDisk page(&window);
        page.m_ScanTime.start();
        QTest::qWait(20);
        page.OnSetRemainingTime(16384, 1953525168);
        QCOMPARE(ScanEstimateChunk, quint64(16384));
        QVERIFY(page.m_ElapsedMs >= 20);
        QCOMPARE(ScanEstimatedMs, quint64(qint64(page.m_ElapsedMs) * 1953525168 / 16384));

        page.OnTotalBlockCount(32768, 1953525168, 4883813);
        QCOMPARE(page.BlockSizeValLbl->text(), QStringLiteral("2384 MB"));
        QCOMPARE(page.ProcessedVal->text(), QStringLiteral("32768"));

        ScanEstimatedMs = 476934855;  // the first chunk took 4 s
        const QString before = page.RemTimeValLbl->text();
        page.OnUpdateTime();
        QCOMPARE(page.RemTimeValLbl->text(), before);
        OperationRunning = true;
        page.OnUpdateTime();  // not started here: nothing
        QCOMPARE(page.RemTimeValLbl->text(), before);
        page.m_Scanning = true;
        page.OnUpdateTime();
        QCOMPARE(page.RemTimeValLbl->text(), QStringLiteral("132 hours"));
        QCOMPARE(page.ElapsedValLbl->text(), QStringLiteral("0 seconds"));
        QTranslator german;
        QVERIFY(german.load(QStringLiteral("LANG_DE"), QStringLiteral(VK_PROGRAM_DIR "/VKXTranslation/DE")));
        QCoreApplication::installTranslator(&german);
        QCoreApplication::processEvents();  // the language change
        page.OnUpdateTime();
        QCOMPARE(page.RemTimeValLbl->text(), QStringLiteral("132 Stunden"));
        QCOMPARE(page.TimeReLbl->text(), QStringLiteral("Restzeit"));
        QCOMPARE(page.TimeText(ScanTime{59, ScanTimeUnit::Minutes}), QStringLiteral("59 Minuten"));
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(page.TimeText(ScanTime{25, ScanTimeUnit::Hours}), QStringLiteral("25 hours"));
        // After the result, a tick before the worker has cleared its flag writes nothing.
        page.OnScanFinish(QStringLiteral("Pass"));
        page.OnUpdateTime();
        QVERIFY(page.ElapsedValLbl->text().isEmpty() && page.RemTimeValLbl->text().isEmpty());
        QCOMPARE(page.TimeText(ScanTime{61, ScanTimeUnit::Seconds}), QStringLiteral("61 seconds"));
    }
};

QTEST_MAIN(ScanDiskPageTest)
#include "tst_ScanDiskPage.moc"
