// The Disk Partition page's rebuild for the drive box's disk, on small machines: its rows, ring
// slices, scroll bar, "No Partition Found" and the container's height; rebuilds leave no widgets
// of the ones before.
#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "app/MainWindow.h"
#include "disk/DriveList.h"
#include "tests/support/MachineFixture.h"
#include "tests/support/MainWindowBuild.h"
#include "tests/support/ProgramLanguage.h"
#include "ui/Languages.h"
#include "ui/MyButton.h"
#include "views/DiskPartition.h"
#include "views/DonutChart.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr double kGiBSectors = 2097152;  // sectors of 1 GiB

// The texts of the page's row labels, row by row: name, health, free-of text, percentage.
QStringList RowTexts(const MainWindow& w) {
    QStringList out;
    for (QWidget* frame : w.m_PartitionRowFrames) {
        const QList<QLabel*> labels = frame->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        // Children in the order made: two captions, name, health, a caption, blank, free-of, percentage.
        out << labels.at(2)->text() + '|' + labels.at(3)->text() + '|' + labels.at(6)->text() + '|' + labels.at(7)->text();
    }
    return out;
}

int NoPartitionLabels(const DiskPartition* page) {
    int n = 0;
    for (const QLabel* label : page->m_pRowsWidget->findChildren<QLabel*>())
        n += label->text() == QLatin1String("No Partition Found");
    return n;
}

}  // namespace

class PartitionDetailsTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<MachineFixture> machine;
    std::unique_ptr<MainWindow> window;

    // Disk 0 without volume, disk 1 with three, disk 2 with four (D: BitLocker-protected NTFS),
    // disk 3 with six.
    void Machine() {
        machine = std::make_unique<MachineFixture>();
        for (const char* model : {"Bare Disk", "Three Disk", "Four Disk", "Six Disk"})
            machine->AddDisk(8 * kGiBSectors, {{"scheme", "gpt"}, {"model", model}, {"interface", "SCSI"}});
        machine->AddVolume(MachineVolume("C", 1, 2048, kGiBSectors, "NTFS", {{"freeBytes", 1000000000.0}}));
        machine->AddVolume(MachineVolume("E", 1, 2048 + kGiBSectors, kGiBSectors, "FAT32", {{"freeBytes", 0}}));
        machine->AddVolume(MachineVolume("H", 1, 2048 + 2 * kGiBSectors, kGiBSectors, "exFAT"));
        machine->AddVolume(MachineVolume("D", 2, 2048, kGiBSectors, "NTFS", {{"encrypted", true}}));
        machine->AddVolume(MachineVolume("I", 2, 2048 + kGiBSectors, kGiBSectors, "NTFS"));
        machine->AddVolume(MachineVolume("J", 2, 2048 + 2 * kGiBSectors, kGiBSectors, "NTFS"));
        machine->AddVolume(MachineVolume("K", 2, 2048 + 3 * kGiBSectors, kGiBSectors, "NTFS"));
        for (int i = 0; i < 6; ++i) {
            const QByteArray letter(1, char('L' + i));
            machine->AddVolume(MachineVolume(letter.constData(), 3, 2048 + i * kGiBSectors, kGiBSectors, "NTFS"));
        }
        QString error;
        QVERIFY2(machine->Start(&error), qPrintable(error));
        window = BuildMainWindow<MainWindow>();
    }

    // The drive box's row of disk n, the Disk Partition page's button held down, the rebuild.
    void ShowDisk(int disk) {
        int row = -1;
        for (int r = 0; r < window->DriveCombobox->count(); ++r)
            if (window->DriveCombobox->itemData(r, Qt::UserRole).toInt() == 128 + disk) row = r;
        QVERIFY(row >= 0);
        window->DriveCombobox->setCurrentIndex(row);
        SelectedDiskIndex = disk;  // as the drive box's change records it
        for (MyButton* b : {window->m_pDiskStatusButton, window->m_pSmartStatusButton, window->m_pScanDiskButton,
                            window->m_pCloneDiskButton})
            b->setDown(false);
        window->m_pDiskPartitionButton->setDown(true);
        window->ShowPartitionDetails();
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        PrepareMainWindowTest(dir);
        Machine();
    }
    void init() { SetUiLanguage(LanguageEnglish); }
    void cleanupTestCase() {
        window.reset();
        machine.reset();
    }

    void rebuildOfADisk_data() {
        QTest::addColumn<int>("disk");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("scrollBar");
        QTest::addColumn<int>("slices");
        QTest::newRow("no volume") << 0 << QStringList() << false << 1;
        QTest::newRow("three") << 1
                               << QStringList{"C: (NTFS)|Healthy|953.7 MB Free of 1024 MB|93% Free",
                                              "E: (FAT32)|Healthy| Free of 1024 MB|0% Free",
                                              "H: (exFAT)|Healthy| Free of 1024 MB|0% Free"}
                               << false << 3;
        QTest::newRow("four") << 2
                              << QStringList{"D: (NTFS)(BitLocker)|Healthy| Free of 1024 MB|0% Free",
                                             "I: (NTFS)|Healthy| Free of 1024 MB|0% Free",
                                             "J: (NTFS)|Healthy| Free of 1024 MB|0% Free",
                                             "K: (NTFS)|Healthy| Free of 1024 MB|0% Free"}
                              << true << 4;
    }
    void rebuildOfADisk() {
        QFETCH(int, disk);
        QFETCH(QStringList, rows);
        QFETCH(bool, scrollBar);
        QFETCH(int, slices);
        ShowDisk(disk);
        DiskPartition* page = window->m_pDiskPartition;
        QCOMPARE(RowTexts(*window), rows);
        QCOMPARE(page->m_pDonutData->SliceCount(), slices);
        QCOMPARE(NoPartitionData, rows.isEmpty());
        QCOMPARE(page->m_listSliceValues.size(), rows.size());
        if (rows.isEmpty()) QCOMPARE(page->m_pDonutData->SliceAt(0).value, 12.0);
        QCOMPARE(NoPartitionLabels(page), rows.isEmpty() ? 1 : 0);
        QCOMPARE(page->m_pRowsArea->verticalScrollBar()->isEnabled(), scrollBar);
        QCOMPARE(page->m_pRowsArea->verticalScrollBarPolicy(), scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // Counted over all letters, as the drive selection counts them.
        QCOMPARE(window->m_PartitionRowCount, rows.size());
        QCOMPARE(page->m_pRowsWidget->minimumHeight(), 300 * rows.size());
        QCOMPARE(gApp.CurrentDriveNode ? int(gApp.CurrentDriveNode->DriveItemId) : 0, 128 + disk);
        if (!rows.isEmpty()) QVERIFY(page->m_pRowFrame[rows.size() - 1] == window->m_PartitionRowFrames.last());
    }

    void koreanAddsAvailable() {
        SetUiLanguage(LanguageKorean);
        ShowDisk(1);
        QVERIFY2(RowTexts(*window).at(0).endsWith(QStringLiteral("1024 MB Available|93% Free")),
                 qPrintable(RowTexts(*window).at(0)));
    }

    // A language change: the rows rebuilt in the new language, the BitLocker mark as it stands.
    void rowsInTheLanguage_data() {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("row");
        QTest::newRow("DE") << QByteArray("DE") << int(LanguageGerman)
                            << QString::fromUtf8("D: (NTFS)(BitLocker)|Fehlerfrei| frei von 1024 MB|0% frei");
        QTest::newRow("KO") << QByteArray("KO") << int(LanguageKorean)
                            << QString::fromUtf8("D: (NTFS)(BitLocker)|정상| 여유 / 전체 1024 MB 사용 가능|0% 여유");
    }
    void rowsInTheLanguage() {
        QFETCH(QByteArray, code);
        QFETCH(int, language);
        QFETCH(QString, row);
        ShowDisk(2);
        SetUiLanguage(language);
        ScopedProgramLanguage texts(code.constData());
        QVERIFY(texts.IsLoaded());
        QCoreApplication::processEvents();  // the language change reaches the page
        window->ShowPartitionDetails();
        QCOMPARE(RowTexts(*window).at(0), row);
        QCOMPARE(window->m_pDiskPartition->TreeStringLbl->text(), window->m_pDiskPartition->tr("Partition Details"));
    }

    // Only while the page is shown.
    void otherPageLeavesTheRows() {
        ShowDisk(2);
        window->m_pDiskPartitionButton->setDown(false);
        window->m_pDiskStatusButton->setDown(true);
        window->DriveCombobox->setCurrentIndex(0);
        window->ShowPartitionDetails();
        QCOMPARE(window->m_PartitionRowFrames.size(), 4);
    }

    // Ten rebuilds, disks in turn: the container holds the widgets of the last one only.
    void rebuildsLeaveOnlyTheLastRows() {
        const int disks[] = {2, 0, 1, 0, 2, 1, 0, 0, 2, 1};
        for (int disk : disks) ShowDisk(disk);
        QWidget* container = window->m_pDiskPartition->m_pRowsWidget;
        QList<QFrame*> frames = container->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly);
        frames.erase(std::remove_if(frames.begin(), frames.end(), [](QFrame* f) { return qobject_cast<QLabel*>(f); }),
                     frames.end());
        QCOMPARE(frames.size(), 3);
        for (QFrame* frame : frames) QVERIFY(window->m_PartitionRowFrames.contains(frame));
        QCOMPARE(NoPartitionLabels(window->m_pDiskPartition), 0);
        QVERIFY(window->m_PartitionRowItems.isEmpty());
        // The container's own: three frames of nine labels each and the stretch label below them.
        QCOMPARE(container->findChildren<QWidget*>().size(), 3 * 10 + 1);
        ShowDisk(0);
        QCOMPARE(container->findChildren<QWidget*>().size(), 2);  // "No Partition Found" and the stretch label
        QCOMPARE(NoPartitionLabels(window->m_pDiskPartition), 1);
    }

    // Six volumes on the page while it is shown: the container is at least as high as its rows
    // need, so no row frame overlaps the next or stands beyond the container.
    void sixRowsDoNotOverlap() {
        window->resize(window->minimumSize());
        window->show();
        window->m_pDiskPartition->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        ShowDisk(1);
        QCoreApplication::processEvents();
        ShowDisk(3);
        QCoreApplication::processEvents();
        QWidget* container = window->m_pDiskPartition->m_pRowsWidget;
        const QList<QWidget*>& frames = window->m_PartitionRowFrames;
        QCOMPARE(frames.size(), 6);
        QCOMPARE(window->m_PartitionRowCount, 6);
        QVERIFY(container->minimumHeight() >= 300);
        for (int i = 0; i < frames.size(); ++i) {
            QCOMPARE(frames[i]->height(), 50);
            if (i > 0) QVERIFY2(frames[i]->y() >= frames[i - 1]->geometry().bottom() + 1, qPrintable(QString::number(i)));
        }
        QVERIFY(frames.last()->geometry().bottom() < container->height());
        window->hide();
    }

    // The header of the drive box's disk; a language change fills it again.
    void headerOfTheDisk() {
        ShowDisk(1);
        DiskPartition* page = window->m_pDiskPartition;
        page->SerialNunValueLbl->clear();
        page->CapcityValLbl->clear();
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page, &change);
        // No tool serial on this machine: the inventory's model words stand in, as it holds them.
        QCOMPARE(page->SerialNunValueLbl->text(), QStringLiteral("Three Disk "));
        QCOMPARE(page->CapcityValLbl->text(), QStringLiteral("8.00 GB"));
        QCOMPARE(page->InterfaceValLbl->text(), QStringLiteral("SCSI"));
        QCOMPARE(int(gApp.CurrentDriveNode->DriveItemId), 129);
    }
};

QTEST_MAIN(PartitionDetailsTest)
#include "tst_PartitionDetails.moc"
