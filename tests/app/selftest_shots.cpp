// Draws the self-test panel of the Scan Disk page while a test runs, with the stop prompt, after
// the stop, and the notice of a disk without self-tests, into PNG files for looking at them:
//   selftest_shots <output folder> <VKXTranslation folder> <scale> [codes]
// Run it under xvfb-run; $VARNEL_MACHINE names the machine (the demo: disk 1 runs a test, disk 2
// has none).
#include "app/TrayMonitorControl.h"
#include "app/AppState.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "disk/BootDisk.h"
#include "resources/Pictures.h"
#include "tools/ScanDisk.h"
#include "ui/ConfarmetionClass.h"
#include "ui/SelfTestNotSupported.h"
#include "views/DiskStatus.h"
#include "views/DiskPartition.h"
#include "views/SmartStatus.h"
#include "tests/support/ShotProgram.h"
#include "tools/CloneDisk.h"

#include <QApplication>
#include <QTest>

namespace {

void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(30);
    }
}

// What the scan start does for the short self-test of disk `n`.
void StartShortTest(MainWindow* w, int n) {
    ScanDisk* page = w->m_pScanDisk;
    page->radioButton_2->setChecked(true);
    w->DriveCombobox->setCurrentIndex(w->DriveCombobox->findData(128 + n));
    page->ModelVal->clear();
    page->SerialNumVal->clear();
    page->frame_3->hide();
    page->ScanDiskLbl->hide();
    w->DetailsforSelftest();
    w->OnCheckShortTest1();
    w->OnStartShortSelfTest();
}

}  // namespace

int main(int argc, char** argv) {
    ShotArguments shot;
    if (!ReadShotArguments(argc, argv, &shot)) return 2;
    if (qEnvironmentVariableIsEmpty("VARNEL_PROGRAM_DIR")) qputenv("VARNEL_PROGRAM_DIR", VK_PROGRAM_DIR);
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    VkInitResources();
    gApp.SystemDir = QStringLiteral(VK_PROGRAM_DIR "/system");
    // A tray monitor name that no real program has, so none is ever started.
    TrayMonitorProgram = {QStringLiteral("VkNoTrayMonitor"), QStringLiteral("VkNoTrayMonitor.exe")};
    LoadDiskTables();
    const QString out = shot.out;
    ForEachShotLanguage(shot, [&](const LanguageEntry&, const QString& suffix) {
        gApp.UiScale = shot.scale;
        BootDiskFound = false;

        auto* w = new MainWindow();
        w->move(0, 0);
        w->show();
        for (QWidget* page : std::initializer_list<QWidget*>{w->m_pDiskStatus, w->m_pSmartStatus, w->m_pDiskPartition,
                                                             w->m_pCloneDisk})
            page->hide();
        w->m_pScanDisk->show();
        StartShortTest(w, 1);
        for (int i = 0; i < 3; ++i) w->CheckShortTestStatus1();
        Settle();
        w->grab().save(out + QStringLiteral("/SelfTest_Running") + suffix);

        w->OnClickStopTestButton();
        Settle();
        w->m_pConfirm->grab().save(out + QStringLiteral("/SelfTest_StopPrompt") + suffix);
        w->m_pConfirm->hide();
        w->StopConfirm();
        w->CheckShortTestStatus1();
        Settle();
        w->grab().save(out + QStringLiteral("/SelfTest_Stopped") + suffix);

        StartShortTest(w, 2);
        Settle();
        w->m_pSelfTestNotSupported->grab().save(out + QStringLiteral("/SelfTest_NotSupported") + suffix);
        w->OnCloseSelfTestNotSupported();
        w->hide();
    });
    return 0;
}
