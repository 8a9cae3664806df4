// The Scan Disk page's start button in the main window on a described machine: a surface scan of
// a small disk with unreadable sectors to its result, the frame during and after it, the stop
// button after a confirmed stop, and the self-test choices.
#include "tests/ui/UiTestSupport.h"
#include "app/AppState.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "disk/BootDisk.h"
#include "resources/Pictures.h"
#include "tests/support/MachineFixture.h"
#include "tests/support/MainWindowBuild.h"
#include "tests/support/MainWindowTests.h"
#include "tools/QScanDriveThread.h"
#include "tools/ScanDisk.h"
#include "tools/ScanState.h"
#include "ui/InfoDialogClass.h"
#include "ui/Languages.h"
#include "ui/MyButton.h"
#include "views/ViewState.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The main window with the self-test steps recorded instead of run.
class RecordingWindow : public MainWindow {
public:
    QStringList calls;
    void DetailsforSelftest() override { calls << QStringLiteral("details"); }
    void OnCheckShortTest1() override { calls << QStringLiteral("check"); }
    void OnStartShortSelfTest() override { calls << QStringLiteral("start"); }
};

QList<MyButton*> PageButtons(MainWindow& w) {
    return {w.m_pDiskStatusButton, w.m_pSmartStatusButton, w.m_pDiskPartitionButton, w.m_pScanDiskButton,
            w.m_pCloneDiskButton};
}

// The frame of a running scan (true) or of the Scan Disk page at rest (false).
void VerifyFrame(MainWindow& w, bool scanning) {
    QCOMPARE(w.ScanButton->isHidden(), scanning);
    QCOMPARE(w.StopButton->isHidden(), !scanning);
    QCOMPARE(w.m_pBackButton->isHidden(), scanning);
    QCOMPARE(w.DriveCombobox->isEnabled(), !scanning);
    for (MyButton* button : PageButtons(w)) {
        QCOMPARE(button->isEnabled(), !scanning);
        QCOMPARE(button->isDown(), button == w.m_pScanDiskButton);
    }
    QVERIFY(w.m_pMenuButton->isEnabled() && w.m_pHelpButton->isEnabled());
}

}  // namespace

class ScanStartTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    MachineFixture machine;
    std::unique_ptr<RecordingWindow> w;

    bool WaitForResult(QSignalSpy& finished) {
        if (!finished.wait(60000)) return false;
        return w->m_pScanDisk->m_pScanThread->wait(10000);
    }

private slots:
    void initTestCase() {
        VkInitResources();
        QVERIFY(dir.isValid());
        PrepareMainWindowTests(dir.filePath(QStringLiteral("settings.ini")));
        // The system disk, chosen at start, has two unreadable sectors in its first chunk.
        machine.AddDisk(65536, {{"scheme", "gpt"}, {"model", "Worn One"}, {"serial", "W1"}, {"mediaType", "HDD"},
                                {"boot", true}, {"system", true}, {"badSectors", QJsonArray{5, 9}}});
        machine.AddVolume(MachineVolume("C", 0, 2048, 60000, "NTFS"));
        QString error;
        QVERIFY2(machine.Start(&error), qPrintable(error));
        w = BuildMainWindow<RecordingWindow>();
        w->show();
        w->OnScanDiskPressImage();
        QVERIFY(w->m_pScanDiskButton->isDown());
        QVERIFY(w->m_pScanDisk->radioButton->isChecked());
    }
    void cleanupTestCase() {
        w.reset();
        FreeBadSectorList();
    }

    void surfaceScanRunsToItsResult() {
        ScanDisk* page = w->m_pScanDisk;
        QSignalSpy finished(page, &ScanDisk::OnScanFinished);
        w->ScanButton->click();
        VerifyFrame(*w, true);
        QVERIFY(!page->frame->isHidden() && !page->frame_4->isHidden() && page->frame_2->isHidden());
        QVERIFY(ScanPageBusy && !SurfaceScanChosen);
        QCOMPARE(page->TimeReLbl->text(), QStringLiteral("Time Remaining"));
        QCOMPARE(ScanEndSector, qint64(65536));
        QVERIFY(w->calls.isEmpty());

        QVERIFY(WaitForResult(finished));
        QCoreApplication::processEvents();
        VerifyFrame(*w, false);
        QVERIFY(w->ScanButton->isEnabled());
        QCOMPARE(page->BadBlkValLbl->text(), QStringLiteral("2"));
        QCOMPARE(page->m_pInfoDialog->label->text(), QStringLiteral("Scan Completed."));
        QVERIFY(page->m_pInfoDialog->isVisible());
        // Centred, to the pixel that an odd size leaves.
        QVERIFY((page->m_pInfoDialog->geometry().center() - w->geometry().center()).manhattanLength() <= 2);
        QVERIFY(!OperationRunning);
        page->m_pInfoDialog->OnOk();
    }

    // A confirmed stop leaves the stop button disabled until its scan ends; the next start gives
    // it back, and the stopped scan shows the abort texts.
    void aStopAndTheNextScan() {
        ScanDisk* page = w->m_pScanDisk;
        QSignalSpy finished(page, &ScanDisk::OnScanFinished);
        w->ScanButton->click();
        w->OnStop();
        w->OnStopConfirm();
        QVERIFY(OperationAbortRequested);
        QVERIFY(WaitForResult(finished));
        QCoreApplication::processEvents();
        QCOMPARE(page->m_pInfoDialog->label->text(), QStringLiteral("Disk scan aborted."));
        w->StopButton->setEnabled(false);  // as the confirmation leaves it while the worker runs

        w->ScanButton->click();
        QVERIFY(!OperationAbortRequested);
        QVERIFY(w->StopButton->isEnabled() && !w->StopButton->isHidden());
        QVERIFY(WaitForResult(finished));
        QCoreApplication::processEvents();
        QCOMPARE(page->m_pInfoDialog->label->text(), QStringLiteral("Scan Completed."));
        QCOMPARE(page->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    }

    void selfTestChoicesRunTheSelfTestSteps_data() {
        QTest::addColumn<int>("choice");
        QTest::newRow("short") << 2;
        QTest::newRow("extended") << 3;
    }
    void selfTestChoicesRunTheSelfTestSteps() {
        QFETCH(int, choice);
        ScanDisk* page = w->m_pScanDisk;
        (choice == 2 ? page->radioButton_2 : page->radioButton_3)->setChecked(true);
        page->ModelVal->setText(QStringLiteral("old model"));
        w->calls.clear();
        ScanPageBusy = false;
        w->ScanButton->click();
        QCOMPARE(w->calls, (QStringList{"details", "check", "start"}));
        QVERIFY(!SelfTestChosen && !SurfaceScanChosen && !ScanPageBusy);
        QVERIFY(page->ModelVal->text().isEmpty());
        QVERIFY(page->frame_3->isHidden() && page->ScanDiskLbl->isHidden());
        QVERIFY(!page->m_pScanThread->isRunning());
        page->radioButton->setChecked(true);
    }
};

QTEST_MAIN(ScanStartTest)
#include "tst_ScanStart.moc"
