// The drive's own self-test from the Scan Disk page: the capability check, the start, the
// once-a-second poll, the stop and the log read for the report. Every tool run happens on the
// GUI thread and is read from its report file in the private temporary folder.
#include "app/GlobalApp.h"
#include "app/MainWindow.h"
#include "app/SelfTestState.h"
#include "disk/CommandRunner.h"
#include "disk/DiskInfo.h"
#include "disk/DiskInventory.h"
#include "disk/ToolReport.h"
#include "disk/SmartReport.h"
#include "disk/SmartctlRuns.h"
#include "tools/ScanDisk.h"
#include "tools/ScanState.h"
#include "ui/ConfarmetionClass.h"
#include "ui/LocalizedLayout.h"
#include "ui/MyButton.h"
#include "ui/ReusedDialog.h"
#include "ui/SelfTestNotSupported.h"
#include "views/DiskDetails.h"
#include "views/DiskStatus.h"
#include "views/SelfTestReaders.h"
#include "views/ViewState.h"

#include <QFile>
#include <QFont>
#include <QTimer>

namespace {

// A self-test is carried through by a chain of short tool runs that share the SelfTest state
// variables. DetailsforSelftest must come first, as it sets the device the later commands name;
// OnCheckShortTest1 then asks for the capabilities and sets SelfTestAvailable, and
// OnStartShortSelfTest starts a test only if that is true. From then on a timer drives
// PollSelfTest, which updates the page until an ending is read or an abort is flagged, and
// EndSelfTest brings the page back. A stop passes from the confirmation box through StopConfirm to
// the next poll. Reading the drive's log for the last result stands apart from this chain.
const char kBlackValue[] = "QLabel {color : #000000;}";
const char kRunningLook[] = "QLabel {color : Black;}";
const char kGoodLook[] = "QLabel {color : Green;}";
const char kBadLook[] = "QLabel {color : Red;}";

// How each ending of the drive's status shows.
struct EndingRow {
    SelfTestPoll::Kind kind;
    const char* look;
    // Only marked for translation here; PollSelfTest passes it to tr, which looks in the
    // "MainWindow" context, so the context named in the table has to stay the same.
    const char* text;
};
// PollSelfTest looks an ending up here by its kind. A new kind needs a row, or the poll would pass
// over it and the timer would go on.
const EndingRow kEndings[] = {
    {SelfTestPoll::Completed, kGoodLook, QT_TRANSLATE_NOOP("MainWindow", "Successfully Completed")},
    {SelfTestPoll::ReadElementFailed, kBadLook, QT_TRANSLATE_NOOP("MainWindow", "Test failed by Read Element")},
    {SelfTestPoll::Aborted, kBadLook, QT_TRANSLATE_NOOP("MainWindow", "Test Aborted by Host")},
    {SelfTestPoll::Failed, kBadLook, QT_TRANSLATE_NOOP("MainWindow", "Test Failed")},
};

// Runs the tool with `options` and `device` into the report `name` (deleted first) and leaves
// the report's text in `text`; false when the tool left no readable report. The report is deleted
// after reading.
bool RunSelfTestTool(const QString& options, const QString& device, const char* name, QString* text = nullptr) {
    const QString path = ReportPath(QLatin1String(name));
    if (path.isEmpty()) return false;
    // The presence of the file is the sign of success, so a report left by an earlier run must be
    // gone before the tool starts.
    DeleteReport(path);
    RunSilent(SmartctlCommandLine(device, path, options).toUtf8().constData(), "");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    // A caller that needs only the command's effect, such as StopConfirm, passes no text.
    if (text) *text = QString::fromUtf8(file.readAll());
    // Closed before the deletion, because Windows does not normally delete a file that is still
    // open.
    file.close();
    DeleteReport(path);
    return true;
}

void ShowValue(QLabel* label, const QString& text) {
    label->setText(text);
    label->setFont(QFont(QStringLiteral("Segoe UI"), 10));
    label->setStyleSheet(QLatin1String(kBlackValue));
}

}  // namespace

// Fixes the model, serial and device for the chosen row. It has to run before OnCheckShortTest1,
// which shows the first two and sends its command to the third.
void MainWindow::DetailsforSelftest() {
    const int row = DriveCombobox->currentIndex();
    const int itemData = DriveCombobox->itemData(row, Qt::UserRole).toInt();
    SelectDriveByRow(row);

    const DiskInfoNode* node = FindDiskInfo(itemData);
    QString interfaceType;
    if (node) {
        SelfTestModel = FixedText(node->SmartModel);
        SelfTestSerial = FixedText(node->SmartSerial);
        interfaceType = FixedText(node->InterfaceType);
        m_pDiskStatus->ModelNumValLbl->setText(SelfTestModel);
        // The serial's label shows the serial number, not the model words.
        m_pDiskStatus->SerialValLbl->setText(SelfTestSerial);
    } else {
        // With no inventory node the old names must not stay beside the new disk. The interface
        // text is then empty, and the device is worked out from the item data alone.
        SelfTestModel.clear();
        SelfTestSerial.clear();
    }
    SelfTestDevice = SelfTestDeviceFor(itemData, interfaceType);
}

// Asks the drive what it supports and prepares the page, but starts nothing. Its answer is left in
// SelfTestAvailable, the minute counts and ExtendedTestChosen, which OnStartShortSelfTest reads
// next.
void MainWindow::OnCheckShortTest1() {
    ScanDisk* page = m_pScanDisk;
    ExtendedTestChosen = false;
    SelfTestSupported = false;
    // A check that finds no report must not start a test on the last check's answer.
    SelfTestAvailable = false;
    SelfTestAbortIssued = false;
    ShortPollingMinutes = ExtendedPollingMinutes = 0;
    page->ModelVal->clear();
    page->SerialNumVal->clear();
    page->TestHeadingLabel->clear();

    // The dialog is made once and kept, and the connection is made with it, so one click on its
    // button calls the slot once.
    if (!m_pSelfTestNotSupported) {
        ReusedDialog(m_pSelfTestNotSupported);
        // A notice beside the window, not a modal one.
        m_pSelfTestNotSupported->setModal(false);
        m_pSelfTestNotSupported->setWindowModality(Qt::NonModal);
        connect(m_pSelfTestNotSupported->CloseButton, SIGNAL(clicked()), this, SLOT(OnCloseSelfTestNotSupported()));
    }

    ShowValue(page->ModelVal, SelfTestModel);
    ShowValue(page->SerialNumVal, SelfTestSerial);

    QString report;
    // On this return SelfTestAvailable is still false, so the start that follows runs no test.
    if (!RunSelfTestTool(QStringLiteral("-c"), SelfTestDevice, kSelfTestCapabilityFile, &report)) return;
    const bool shortChosen = page->radioButton_2->isChecked();
    const bool extendedChosen = !shortChosen && page->radioButton_3->isChecked();
    const SelfTestCapability capability =
        ReadSelfTestCapability(report, extendedChosen ? SelfTestChoice::Extended : SelfTestChoice::Short);
    SelfTestSupported = capability.supported;
    // Two copies with different uses: ShortPollingMinutes stays as the full length for the poll
    // limit, while ShortMinutesLeft is counted down for display. The extended pair works alike.
    if (shortChosen) ShortPollingMinutes = ShortMinutesLeft = capability.shortMinutes;
    if (extendedChosen) {
        ExtendedPollingMinutes = ExtendedMinutesLeft = capability.extendedMinutes;
        // Taken from the drive's answer and not from the radio button. This flag later picks the
        // heading, the minute counts and the -t option.
        ExtendedTestChosen = capability.extendedChosen;
    }

    const QString testName = ExtendedTestChosen ? tr("Extended Self-test") : tr("Short Self-test");
    page->TestHeadingLabel->setText(testName);
    ShowValue(page->TestNameVal, testName);

    // An NVMe disk is turned away here even if its report was read as supporting the test.
    SelfTestAvailable = SelfTestSupported && !gApp.IsNvmeDisk;
    if (!SelfTestAvailable) {
        CenterOnRect(m_pSelfTestNotSupported, geometry());
        m_pSelfTestNotSupported->show();
        return;
    }
    // The drive must not change while a test is prepared and run, since SelfTestDevice was worked
    // out for the current row.
    DriveCombobox->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(page->frame), static_cast<QWidget*>(page->frame_2),
                       static_cast<QWidget*>(ScanButton), static_cast<QWidget*>(m_pBackButton),
                       static_cast<QWidget*>(page->frame_4)})
        w->hide();
    StopTestButton->show();
    page->progressBar->show();
    for (QWidget* w : {static_cast<QWidget*>(page->frame_3), static_cast<QWidget*>(page->ModelStr),
                       static_cast<QWidget*>(page->ModelVal), static_cast<QWidget*>(page->SerialNumStr),
                       static_cast<QWidget*>(page->SerialNumVal), static_cast<QWidget*>(page->TestNameStr),
                       static_cast<QWidget*>(page->TestNameVal), static_cast<QWidget*>(page->TestHeadingLabel)})
        w->show();
    // The status and time labels wait for OnStartShortSelfTest, which clears their old values
    // before it shows them.
    for (QWidget* w : {page->StatusStr, page->StatusVal, page->Elapsedtime, page->ElapsedtimeVal, page->RemainingTime,
                       page->RemainingtimeVal})
        w->hide();
    // While this is set, OnShowSettings returns without opening the Settings page.
    SelfTestPanelShown = true;
    page->ShowScanDiskInfo();
    page->show();
}

// Expects the answer of OnCheckShortTest1. The counters and labels are reset in either case, but
// without an available test the method returns before any command is sent.
void MainWindow::OnStartShortSelfTest() {
    ScanDisk* page = m_pScanDisk;
    if (SelfTestAvailable) {
        SelfTestRunning = true;
        SelfTestPageBusy = true;
        m_pScanDiskButton->setEnabled(false);
    } else {
        m_pScanDiskButton->setEnabled(true);
        SelfTestPageBusy = false;
    }
    MinuteTickCount = 0;
    SelfTestPollCount = 0;
    page->StatusVal->clear();
    page->RemainingtimeVal->clear();
    for (QWidget* w : {static_cast<QWidget*>(page->progressBar), static_cast<QWidget*>(page->Elapsedtime),
                       static_cast<QWidget*>(page->ElapsedtimeVal), static_cast<QWidget*>(page->RemainingTime),
                       static_cast<QWidget*>(page->RemainingtimeVal), static_cast<QWidget*>(page->StatusStr),
                       static_cast<QWidget*>(page->StatusVal)})
        w->show();
    m_pScanDiskButton->setDown(true);
    for (MyButton* up : {m_pDiskStatusButton, m_pSmartStatusButton, m_pDiskPartitionButton, m_pCloneDiskButton})
        up->setDown(false);
    if (!SelfTestAvailable) return;

    QString started;
    const QString options = ExtendedTestChosen ? QStringLiteral("-t long") : QStringLiteral("-t short");
    // The report is judged only if it could be read; a missing report and a refused start end the
    // same way.
    if (!RunSelfTestTool(options, SelfTestDevice, kSelfTestStartFile, &started) || !SelfTestStarted(started)) {
        // Nothing runs: the page comes back as after an ending.
        EndSelfTest(kBadLook, tr("Self-test could not be started."));
        return;
    }
    page->RemainingtimeVal->setText(QString::number(ExtendedTestChosen ? ExtendedPollingMinutes : ShortPollingMinutes) +
                                    tr(" minutes"));
    // Must be a valid time: a default QTime is invalid, and addSecs on it would stay invalid,
    // leaving the elapsed label empty.
    SelfTestElapsedTime = QTime::fromString(QStringLiteral("00:00:00"), QStringLiteral("HH:mm:ss"));

    // A first poll at once, so the page does not wait for the timer. Endings are not counted here,
    // because the status read so soon may still be that of an earlier test.
    PollSelfTest(false);
    // The timer is made by the first test that starts and reused by later ones, so its slot is
    // connected once.
    if (!m_pSelfTestTimer) {
        m_pSelfTestTimer = new QTimer(this);
        connect(m_pSelfTestTimer, SIGNAL(timeout()), this, SLOT(CheckShortTestStatus1()));
    }
    m_pSelfTestTimer->start(kSelfTestPollMs);
}

void MainWindow::CheckShortTestStatus1() { PollSelfTest(true); }

// One step of the running test, called once by the start and then by the timer. With endingCounts
// false an ending in the report is passed over.
void MainWindow::PollSelfTest(bool endingCounts) {
    ScanDisk* page = m_pScanDisk;
    // Set by StopConfirm. The drive is not asked again: the page ends with the user's abort, and
    // EndSelfTest stops the timer.
    if (SelfTestAbortIssued) {
        EndSelfTest(kBadLook, tr("Test Aborted by User"));
        SelfTestPollCount = 0;
        SelfTestAbortIssued = false;
        return;
    }
    int seconds;
    if (ExtendedTestChosen)
        seconds = ExtendedTestSeconds = ExtendedPollingMinutes * 60;
    else
        seconds = ShortTestSeconds = ShortPollingMinutes * 60;

    QString status;
    // Without a report this step is dropped whole, so the counters and the elapsed time stand
    // still until a later poll succeeds.
    if (!RunSelfTestTool(QStringLiteral("-c"), SelfTestDevice, kSelfTestStatusFile, &status)) return;
    const SelfTestPoll poll = ReadSelfTestPoll(status);
    switch (poll.kind) {
    case SelfTestPoll::Running: {
        // The report gives the share still to do, so 90 percent remaining sets the bar to 10.
        page->progressBar->setValue(100 - poll.remaining);
        for (MyButton* b : {m_pDiskStatusButton, m_pSmartStatusButton, m_pDiskPartitionButton, m_pCloneDiskButton})
            b->setEnabled(false);
        StopTestButton->show();
        // For a 2-minute test the count reaches 60 at the end of the 60th poll, so the 61st shows
        // 1 minute and the 121st shows 0. The floor at 0 holds if the test takes longer than the
        // drive announced.
        if (MinuteTickCount == 60) {
            MinuteTickCount = 0;
            int& left = ExtendedTestChosen ? ExtendedMinutesLeft : ShortMinutesLeft;
            left = qMax(0, left - 1);
            page->RemainingtimeVal->setText(QString::number(left) + tr(" minutes"));
        }
        page->StatusVal->setStyleSheet(QLatin1String(kRunningLook));
        page->StatusVal->setText(tr("Running, no problems found"));
        break;
    }
    case SelfTestPoll::Nothing:
        break;
    default:
        if (!endingCounts) break;
        for (const EndingRow& row : kEndings)
            if (row.kind == poll.kind) EndSelfTest(row.look, tr(row.text));
        break;
    }

    // The limit is the announced length in seconds, 120 for 2 minutes. Once it is reached the
    // minute count is held at 0, so the remaining time is not lowered again, though polling goes
    // on until an ending is read.
    if (SelfTestPollCount < quint64(qMax(0, seconds))) {
        ++SelfTestPollCount;
        ++MinuteTickCount;
    } else {
        MinuteTickCount = 0;
    }
    // Elapsed time is counted in polls, one second for each that read its report, the first one
    // made by the start included.
    SelfTestElapsedTime = SelfTestElapsedTime.addSecs(1);
    page->ElapsedtimeVal->setText(SelfTestElapsedTime.toString(QStringLiteral("HH:mm:ss")));
}

// The common way out for a completed, failed, aborted or unstarted test. It stops the timer and
// clears SelfTestRunning, after which StopConfirm sends no command.
void MainWindow::EndSelfTest(const char* styleSheet, const QString& text) {
    ScanDisk* page = m_pScanDisk;
    SelfTestRunning = false;
    SelfTestChosen = false;
    // Still null when the first test of all could not be started, because the timer is created
    // only after a successful start.
    if (m_pSelfTestTimer) m_pSelfTestTimer->stop();
    SelfTestStopRequested = false;
    for (MyButton* b : {m_pDiskStatusButton, m_pSmartStatusButton, m_pDiskPartitionButton, m_pScanDiskButton,
                        m_pCloneDiskButton})
        b->setEnabled(true);
    page->StatusVal->clear();
    page->StatusVal->setStyleSheet(QLatin1String(styleSheet));
    page->StatusVal->setText(text);
    page->progressBar->setValue(100);
    page->RemainingtimeVal->setText(QStringLiteral("0") + tr(" minutes"));
    StopTestButton->hide();
    ScanButton->show();
    m_pBackButton->show();
    for (QWidget* w : {static_cast<QWidget*>(page->progressBar), static_cast<QWidget*>(page->RemainingTime),
                       static_cast<QWidget*>(page->RemainingtimeVal), static_cast<QWidget*>(page->Elapsedtime),
                       static_cast<QWidget*>(page->ElapsedtimeVal)})
        w->hide();
}

// Only asks the question. show returns at once, so the test and its polls go on behind the box,
// and the test may have ended by the time the user answers.
void MainWindow::OnClickStopTestButton() {
    SelfTestStopRequested = true;
    m_pConfirm->InfoLbl->clear();
    m_pConfirm->label->clear();
    m_pConfirm->HeaderLabel->setText(tr("Stop Scan"));
    m_pConfirm->InfoLbl->setText(tr("Self-test can not be resumed from the current stage."));
    m_pConfirm->label->setText(tr("Do you wish to abort the Self-test?"));
    CenterOnRect(m_pConfirm, geometry());
    m_pConfirm->show();
}

void MainWindow::StopConfirm() {
    // A test that has ended, or whose abort is already on its way, takes no further "-X".
    if (!SelfTestRunning || SelfTestAbortIssued) return;
    RunSelfTestTool(QStringLiteral("-X"), SelfTestDevice, kSelfTestCapabilityFile);
    // The page is not ended here: the next poll sees this flag, shows the abort and clears it.
    SelfTestAbortIssued = true;
}

void MainWindow::OnCloseSelfTestNotSupported() {
    // Hidden and not deleted, because OnCheckShortTest1 makes the dialog only while the pointer is
    // null and otherwise shows this one again.
    if (m_pSelfTestNotSupported) m_pSelfTestNotSupported->hide();
    DriveCombobox->setEnabled(true);
}

// Reads the drive's self-test log into the two text members. It uses SmartDeviceArg and not
// SelfTestDevice, so it does not depend on DetailsforSelftest. Both texts are emptied first and
// stay empty if no report can be read.
void MainWindow::OnCheckPreviousTestResult() {
    LastSelfTestType.clear();
    LastSelfTestResult.clear();
    QString log;
    if (!RunSelfTestTool(QStringLiteral("-l selftest"), SmartDeviceArg, kSelfTestLogFile, &log)) return;
    const LastSelfTest last = ReadLastSelfTest(log);
    switch (last.type) {
    case LastSelfTest::Extended: LastSelfTestType = tr("Extended Self-test"); break;
    case LastSelfTest::Short: LastSelfTestType = tr("Short Self-test"); break;
    case LastSelfTest::NoType: break;
    }
    // Type and result are read separately, so one text can be set while the other stays empty.
    switch (last.result) {
    case LastSelfTest::AbortedByUser: LastSelfTestResult = tr("Aborted by User"); break;
    case LastSelfTest::Successful: LastSelfTestResult = tr("Successfully Completed"); break;
    case LastSelfTest::ReadFailure: LastSelfTestResult = tr("Failed by Read Element"); break;
    case LastSelfTest::NotAvailable: LastSelfTestResult = tr("Not Available"); break;
    case LastSelfTest::NoResult: break;
    }
}
