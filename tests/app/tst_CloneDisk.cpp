// The Clone Disk page with the main window's clone slots on a described machine: the lists and the
// details they show, the remaining time and gauge, the language change, the refused starts (no
// image touched) and a whole clone of a disk with unreadable sectors.
#include "tests/app/MainWindowFixture.h"
#include "disk/DriveList.h"
#include "tests/support/LanguageChange.h"
#include "tests/support/MachineFixture.h"
#include "tools/CloneCheck.h"
#include "tools/CloneDisk.h"
#include "tools/ScanState.h"
#include "tools/ScanTimes.h"
#include "tools/ThreadDriveClone.h"
#include "ui/CloneWarning.h"
#include "ui/DestinitionWarning.h"
#include "ui/InfoDialogClass.h"
#include "ui/MyButton.h"
#include "ui/QRoundProgressBar.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// 65636 sectors: 0-32767 and 32768-65535 fill the two chunks, and 65536-65635 are the short one.
// The failing stick's bad sectors (7, 40000-40002 and 65635) put at least one into each of the
// three.
constexpr quint64 kSize = 2 * 32768 + 100;   // two whole chunks and a short one

// Matches on the item data, 0x80 plus the disk number, so disk 2 is found as 130. Gives -1 when
// the list leaves the disk out, as the destination list does with the source.
int RowOf(const QComboBox* list, int disk) {
    for (int row = 0; row < list->count(); ++row)
        if (list->itemData(row, Qt::UserRole).toInt() == 0x80 + disk) return row;
    return -1;
}

// Starts at row 1 because row 0 holds the "Select Destination" prompt and stands for no disk.
QList<int> EntryData(const QComboBox* list) {
    QList<int> data;
    for (int row = 1; row < list->count(); ++row) data << list->itemData(row, Qt::UserRole).toInt();
    return data;
}

// What happens between the clone warning and its Start.
enum Change { None, OtherTarget, OtherSource, Refill, TargetIsSource, TargetDataZero };

}  // namespace

// One machine and one window serve all the cases, so whatever init() does not reset carries over
// from the case before. The case that really writes to a disk comes last.
class CloneDiskTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Declared between the folder and the window: members are destroyed in reverse order, so the
    // window goes first and the folder last.
    MachineFixture machine;
    std::unique_ptr<MainWindow> w;

    // SHA-1 over the whole image of disk n. addData reads the open file through to its end, so a
    // single changed byte anywhere on the disk changes the result.
    QByteArray Digest(int n) const {
        QFile f(machine.Image(n));
        if (!f.open(QIODevice::ReadOnly)) return QByteArray();
        QCryptographicHash hash(QCryptographicHash::Sha1);
        hash.addData(&f);
        return hash.result();
    }

    // The user's choice of both disks on the page, as the lists and the frame run it.
    void Choose(int source, int target) {
        // The source is set first because a destination's row depends on it. With source 1 the
        // list runs 128, 130, 132, 131 and disk 2 is row 2; with source 3 disk 1 is listed again
        // and disk 2 moves to row 3.
        CloneDisk* page = w->m_pCloneDisk;
        page->SourceComboBox->setCurrentIndex(RowOf(page->SourceComboBox, source));
        page->UpdateSourceDetails();
        // A negative target picks row 0, the prompt, which leaves the page without a destination.
        // The QVERIFY below returns from Choose alone: the calling case goes on, though it is
        // already marked as failed.
        const int row = target < 0 ? 0 : RowOf(page->DestinationComboBox, target);
        QVERIFY(row >= 0);
        // setCurrentIndex does not emit activated, which QComboBox keeps for the user's own
        // choice, so the page's slot and then the frame's slot are called by hand.
        page->DestinationComboBox->setCurrentIndex(row);
        page->OnActivatedDestinationComboBox(row);
        w->OnTargetChangeIndex(row);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        // Never the real tray monitor: one started by the window would outlive the test and keep
        // its output open.
        PrepareMainWindowTests(dir, "1920x1040");
        // Disks are numbered in the order they are added, 0 to 4, and the cases use these numbers.
        // A disk inserted in between would shift the rows, the images and the expected 128 + n
        // values.
        machine.AddDisk(kSize, {{"scheme", "mbr"}, {"model", "System Disk"}, {"serial", "SYS0"}, {"system", true}});
        machine.AddDisk(kSize, {{"scheme", "gpt"}, {"model", "Disk One"}, {"serial", "O1"}});
        machine.AddDisk(kSize, {{"scheme", "gpt"}, {"model", "Disk Two"}, {"serial", "T2"}});
        // The sector list mixes a single number with an inclusive [first, last] pair, which makes
        // 1 + 3 + 1 = 5 bad sectors. The last one is cast to double because a JSON value has no
        // unsigned 64-bit form; 65635 is exact in a double.
        machine.AddDisk(kSize, {{"scheme", "none"}, {"model", "Failing Stick"}, {"serial", "U3"}, {"removable", true},
                                {"badSectors", QJsonArray{7, QJsonArray{40000, 40002}, double(kSize - 1)}}});
        // One sector short of the others, for the refused start "one sector smaller".
        machine.AddDisk(kSize - 1, {{"scheme", "gpt"}, {"model", "Disk Four"}, {"serial", "F4"}});
        machine.AddVolume(MachineVolume("C", 0, 2048, 60000, "NTFS"));
        QString error;
        QVERIFY2(machine.Start(&error), qPrintable(error));
        // Poke takes a sector number, while Peek further down takes a byte offset. The marks sit
        // on readable sectors, the second right before the unreadable last one, to show that a bad
        // neighbour does not cost the good sector.
        QVERIFY(machine.Poke(3, 100, QByteArray(512, 'S')));
        QVERIFY(machine.Poke(3, kSize - 2, QByteArray(512, 'E')));

        CloneDisk::WorkerSettleMs = 10;
        w = BuildMainWindow(1.0f);
    }
    // A worker still running after a failed case is stopped here; one that does not end fails the
    // run at once instead of leaving the window's end waiting for it.
    void cleanupTestCase() {
        ThreadDriveClone* worker = w->m_pCloneDisk->m_pCloneThread;
        if (worker->isRunning()) {
            // The flag asks the worker to stop, and the wait gives it 30 seconds to notice. qFatal
            // ends the whole process, so the reset below is not reached with the thread still
            // running.
            OperationAbortRequested = true;
            if (!worker->wait(30000)) qFatal("the clone worker did not end within 30 s of a stop request");
        }
        w.reset();
    }

    // Runs before every case and every data row. It takes back a stop request, and the language
    // change drops the chosen destination (see languageChangeDeselects), so a case starts with
    // entry 0 selected.
    void init() {
        OperationAbortRequested = false;
        ChangeLanguage(w->m_pCloneDisk, LanguageEnglish);
    }

    // Source disk 1: entry 0 and every other disk, the source left out; the destination chosen is
    // the entry's disk.
    void listsAndDetails() {
        Choose(1, 2);
        CloneDisk* page = w->m_pCloneDisk;
        QCOMPARE(page->DestinationComboBox->itemText(0), QStringLiteral("Select Destination"));
        QCOMPARE(EntryData(page->DestinationComboBox), (QList<int>{128, 130, 132, 131}));  // removable disks last
        QCOMPARE(page->DestinationComboBox->itemText(RowOf(page->DestinationComboBox, 2)), QStringLiteral("Disk Drive 2"));  // no report nor identify data
        // SelectedDiskIndex is a disk number and DestinationIndex a row of the list. Here both
        // come to 2, since disk 0 takes row 1 and disk 2 takes row 2.
        QCOMPARE(gApp.CloneTargetNode->DriveItemId, uint16_t(130));
        QCOMPARE(SelectedDiskIndex, 2);
        QCOMPARE(DestinationIndex, RowOf(page->DestinationComboBox, 2));
        QCOMPARE(page->m_SourceSectors, qint64(kSize));
        QCOMPARE(page->SectorLbl->text(), QStringLiteral("Total Sector\t   : %1").arg(kSize));
        QCOMPARE(page->TargetSectorLBl->text(), QStringLiteral("Total Sector\t   : %1").arg(kSize));
        QVERIFY(page->TargetSLbl->text().startsWith(QStringLiteral("Serial: ")));
        // isHidden() looks at the label's own flag. isVisible() would be false for all of them
        // here, because the page itself is not on screen.
        for (QLabel* line : {page->TargetSLbl, page->TargetModelLbl, page->TargetCpaLbl}) QVERIFY(!line->isHidden());
        QVERIFY(page->ExtraLbl->isHidden());
        QVERIFY(w->CloneButton->isEnabled());
    }

    // Filling or preselecting the source list while the page is away chooses nothing.
    void sourceListChangedByTheFrameSelectsNothing() {
        Choose(1, 2);
        CloneDisk* page = w->m_pCloneDisk;
        // The precondition of this case: setCurrentIndex below does emit currentIndexChanged, and
        // it is the page being away that must keep it from choosing.
        QVERIFY(!page->isVisible());
        DriveListNode* const target = gApp.CloneTargetNode;
        const int driveRow = w->DriveCombobox->currentIndex();
        page->SourceComboBox->setCurrentIndex(RowOf(page->SourceComboBox, 3));
        QCOMPARE(gApp.CloneTargetNode, target);
        QCOMPARE(w->DriveCombobox->currentIndex(), driveRow);
        QCOMPARE(DestinationIndex, RowOf(page->DestinationComboBox, 2));
        w->FillDriveLists();
        QCOMPARE(w->DriveCombobox->currentIndex(), 0);
        QVERIFY(!page->m_pCloneThread->isRunning());
    }

    // The columns are 64-bit because 6000000000 ms does not fit an int. Values are cut, not
    // rounded: 3599999 ms gives 59 minutes and 6000000000 / 3600000 = 1666.67 gives 1666 hours.
    // Less than a minute is raised to 1.
    void remainingTime_data() {
        QTest::addColumn<qlonglong>("ms");
        QTest::addColumn<qlonglong>("value");
        QTest::addColumn<bool>("hours");
        QTest::newRow("none yet") << 0LL << 1LL << false;
        QTest::newRow("under a minute") << 59999LL << 1LL << false;
        QTest::newRow("59 min") << 3599999LL << 59LL << false;
        QTest::newRow("1 h") << 3600000LL << 1LL << true;
        QTest::newRow("1 h 59") << 7199999LL << 1LL << true;
        QTest::newRow("6e9") << 6000000000LL << 1666LL << true;
    }
    void remainingTime() {
        QFETCH(qlonglong, ms);
        QFETCH(qlonglong, value);
        QFETCH(bool, hours);
        const ScanTime t = RemainingCloneTime(ms);
        QCOMPARE(t.value, value);
        QCOMPARE(t.unit, hours ? ScanTimeUnit::Hours : ScanTimeUnit::Minutes);
    }

    // The gauge divides by the copied disk's size.
    void progressShowsGaugeAndTime() {
        CloneDisk* page = w->m_pCloneDisk;
        // Set directly, without a chosen disk. 976762584 is exactly half of it, hence 50.0; 98304
        // sectors are about 0.005 percent, which the gauge shows as 0.0.
        page->m_SourceSectors = 1953525168;
        page->OnSetProgressValue(976762584, 6000000000LL);
        QCOMPARE(page->m_pProgressBar->value(), 50.0);
        QCOMPARE(page->TimeLabel->text(), QStringLiteral("1666 hours"));
        page->OnSetProgressValue(98304, 59999);
        QCOMPARE(page->m_pProgressBar->value(), 0.0);
        QCOMPARE(page->TimeLabel->text(), QStringLiteral("1 minutes"));
    }

    void languageChangeDeselects() {
        Choose(1, 2);
        CloneDisk* page = w->m_pCloneDisk;
        // The language is already English: it is the change event that clears the choice, not a
        // different language.
        ChangeLanguage(page, LanguageEnglish);
        QCOMPARE(page->DestinationComboBox->currentIndex(), 0);
        QCOMPARE(DestinationIndex, 0);
        QVERIFY(!gApp.CloneTargetNode);
        for (QLabel* line : {page->TargetSLbl, page->TargetModelLbl, page->TargetFrmLbl, page->TargetCpaLbl, page->TargetSectorLBl})
            QVERIFY(line->isHidden());
        QCOMPARE(page->DiskDetailLbl->text(), QStringLiteral("Disk Details"));
    }

    // Ten presses without a destination: the one destination warning, and no clone warning.
    void noDestinationShowsTheDestinationWarning() {
        Choose(1, -1);
        w->OnCloneStart();
        DestinitionWarning* first = w->m_pDestinationWarning;
        QVERIFY(first && first->isVisible());
        QVERIFY(!w->m_pCloneWarning->isVisible());
        // Nine more presses must reuse the dialog of the first; the pointer comparison below would
        // catch a second one being made.
        for (int i = 0; i < 9; ++i) w->OnCloneStart();
        QCOMPARE(w->m_pDestinationWarning, first);
        w->OnCloseDestinitionWarning();
        QVERIFY(!first->isVisible());
    }

    // Every refused start: the reason in the panel, no worker, no image changed.
    void refusedStarts_data() {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("line1");
        const QString changed = QStringLiteral("The destination disk has changed since it was selected.");
        // Disk 4 has 65635 sectors against the source's 65636. The system disk in the next row is
        // as large as the source, so the size cannot be what refuses it.
        QTest::newRow("one sector smaller") << 1 << 4 << int(None) << "Destination disk size is smaller than source disk.";
        QTest::newRow("system disk") << 1 << 0 << int(None) << "The destination disk holds the system volume.";
        QTest::newRow("target box changed under the warning") << 1 << 2 << int(OtherTarget) << changed;
        QTest::newRow("source box changed under the warning") << 1 << 2 << int(OtherSource) << changed;
        QTest::newRow("drive lists refilled under the warning") << 1 << 2 << int(Refill) << "The destination disk is no longer available.";
        QTest::newRow("target row names the source") << 1 << 2 << int(TargetIsSource) << "Source and destination disks are same.";
        QTest::newRow("target row without a disk") << 1 << 2 << int(TargetDataZero) << "The destination disk is no longer available.";
    }
    void refusedStarts() {
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(int, change);
        QFETCH(QString, line1);
        QList<QByteArray> before;
        for (int n = 0; n < 5; ++n) before << Digest(n);
        Choose(source, target);
        // The warning appears even for a disk that is too small or holds the system. The refusal
        // comes in OnCloningStart, which therefore also sees changes made while the warning was
        // open.
        w->OnCloneStart();
        QVERIFY(w->m_pCloneWarning->isVisible());
        QVERIFY(w->m_pCloneWarning->DestinationNameLbl->text().startsWith(QStringLiteral("Destination disk:    ")));
        CloneDisk* page = w->m_pCloneDisk;
        QComboBox* targets = page->DestinationComboBox;
        switch (Change(change)) {
        case None: break;
        case OtherTarget: Choose(source, 3); break;
        // Swaps the two: source 1 and target 2 become source 2 and target 1.
        case OtherSource: Choose(target, source); break;
        case Refill: w->FillDriveLists(); break;
        // Rewrites the data of the selected row alone. The row index stays, so the row now names
        // disk 129 while the earlier choice was 130.
        case TargetIsSource: targets->setItemData(targets->currentIndex(), 0x80 + source); break;
        case TargetDataZero: targets->setItemData(targets->currentIndex(), 0); break;
        }
        w->OnCloningStart();
        QVERIFY(!w->m_pCloneWarning->isVisible());
        InfoDialogClass* panel = w->m_pCloneDisk->m_pInfoDialog;
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->label->text(), line1);
        QCOMPARE(panel->label_2->text(), QStringLiteral("Select different destination disk."));
        QVERIFY(!w->m_pCloneDisk->m_pCloneThread->isRunning());
        QVERIFY(!w->m_pCloneDisk->m_Cloning);
        QVERIFY(w->DriveCombobox->isEnabled());
        // Hidden again so that the next data row's isVisible() check proves its own panel. All
        // five images are then compared, the source too, to catch a write to the wrong disk.
        panel->hide();
        for (int n = 0; n < 5; ++n) QCOMPARE(Digest(n), before[n]);
    }

    // The failing stick onto disk 2: the copy, zeros at its unreadable sectors, and an ending that
    // says so; the stop button enabled at the start even after a stop disabled it.
    void cloneWithUnreadableSectors() {
        // This is the one case that lets a copy run, so it is skipped before any start unless the
        // described machine is in the environment.
        if (qgetenv("VARNEL_MACHINE").isEmpty()) QSKIP("no machine");
        Choose(3, 2);
        w->StopButton->setEnabled(false);
        w->OnCloneStart();
        w->OnCloningStart();
        CloneDisk* page = w->m_pCloneDisk;
        QVERIFY(page->m_Cloning);
        QVERIFY(w->StopButton->isEnabled() && !w->StopButton->isHidden());
        QVERIFY(!w->DriveCombobox->isEnabled() && !w->m_pScanDiskButton->isEnabled());
        QVERIFY(page->SourceComboBox->isHidden() && !page->ProgressLabel->isHidden());
        QCOMPARE(page->m_pProgressBar->geometry(), QRect(0, 0, 210, 210));
        QVERIFY2(page->m_pCloneThread->wait(60000), "the clone did not end within 60 s");
        // wait() blocks this thread without handling events, so the worker's closing signal is
        // still queued. QTRY_VERIFY runs the event loop until the page has dealt with it.
        QTRY_VERIFY(!page->m_Cloning);
        InfoDialogClass* panel = page->m_pInfoDialog;
        QCOMPARE(panel->HeaderLabel->text(), QStringLiteral("Clone Disk"));
        QCOMPARE(panel->label_2->text(), ZeroedSectorsText(5));
        QLabel* line2 = panel->label_2;   // the whole ending readable, above the OK button
        QVERIFY(line2->heightForWidth(line2->width()) <= line2->height());
        QVERIFY(line2->geometry().bottom() < panel->OkButton->y());
        QCOMPARE(page->m_pProgressBar->value(), 100.0);
        QVERIFY(!OperationRunning);
        QVERIFY(w->StopButton->isHidden() && w->DriveCombobox->isEnabled());
        QCOMPARE(machine.Peek(2, 100 * 512, 512), QByteArray(512, 'S'));
        QCOMPARE(machine.Peek(2, (kSize - 2) * 512, 512), QByteArray(512, 'E'));
        for (quint64 bad : {quint64(7), quint64(40001), kSize - 1}) QCOMPARE(machine.Peek(2, bad * 512, 512), QByteArray(512, '\0'));
        panel->OkButton->click();
        QVERIFY(!page->SourceComboBox->isHidden() && page->ProgressLabel->isHidden());
        QVERIFY(w->m_pCloneDiskButton->isDown());
    }
};

// Builds a QApplication, which the window's widgets need.
QTEST_MAIN(CloneDiskTest)
#include "tst_CloneDisk.moc"
