// Draws the Clone Disk flow of the main window on a machine file into PNG files, for looking at it:
//   clone_shots <output folder> <VKXTranslation folder> <scale> <source> <target> [codes]
// the page with both disks chosen, the destination and clone warnings, the running clone and its
// result panel. The clone runs for real on the machine's images: give it a copy of a machine.
// Run it under xvfb-run; $VARNEL_MACHINE names the machine, $CLONE_SHOTS_STOP stops each clone early.
#include "app/AppState.h"
#include "app/MainWindow.h"
#include "disk/BootDisk.h"
#include "tests/support/ShotProgram.h"
#include "tests/support/WindowShots.h"
#include "tools/CloneDisk.h"
#include "tools/ScanState.h"
#include "tools/ThreadDriveClone.h"
#include "ui/CloneWarning.h"
#include "ui/DestinitionWarning.h"
#include "ui/InfoDialogClass.h"

#include <QApplication>
#include <QTest>

#include <vector>

namespace {

void Settle(int rounds = 5) {
    for (int i = 0; i < rounds; ++i) {
        QApplication::processEvents();
        QTest::qWait(30);
    }
}

int RowOf(const QComboBox* list, int disk) {
    for (int row = 0; row < list->count(); ++row)
        if (list->itemData(row, Qt::UserRole).toInt() == 0x80 + disk) return row;
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) return 2;
    const int source = atoi(argv[4]);
    const int target = atoi(argv[5]);
    // The shared command line without the two disk numbers.
    std::vector<char*> shared(argv, argv + 4);
    shared.insert(shared.end(), argv + 6, argv + argc);
    ShotArguments shots;
    if (!ReadShotArguments(int(shared.size()), shared.data(), &shots)) return 2;
    if (qEnvironmentVariableIsEmpty("VARNEL_PROGRAM_DIR")) qputenv("VARNEL_PROGRAM_DIR", VK_PROGRAM_DIR);
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    PrepareWindowShots();
    CloneDisk::WorkerSettleMs = 100;
    int failed = 0;
    ForEachShotLanguage(shots, [&](const LanguageEntry&, const QString& suffix) {
        if (failed) return;
        gApp.UiScale = shots.scale;
        BootDiskFound = false;
        auto save = [&](QWidget* w, const char* name) { w->grab().save(shots.out + '/' + name + suffix); };

        auto* window = new MainWindow();
        window->move(0, 0);
        window->show();
        Settle();
        // The page as its navigation button opens it.
        window->OnCloneDiskPressImage();
        window->OnCloneDiskReleaseImageImage();
        CloneDisk* page = window->m_pCloneDisk;
        page->SourceComboBox->setCurrentIndex(RowOf(page->SourceComboBox, source));
        page->UpdateSourceDetails();
        window->OnCloneStart();
        Settle();
        save(window->m_pDestinationWarning, "DestinationWarning");
        window->OnCloseDestinitionWarning();
        const int row = RowOf(page->DestinationComboBox, target);
        page->DestinationComboBox->setCurrentIndex(row);
        page->OnActivatedDestinationComboBox(row);
        window->OnTargetChangeIndex(row);
        Settle();
        save(window, "ClonePage");
        window->OnCloneStart();
        Settle();
        save(window->m_pCloneWarning, "CloneWarning");
        window->OnCloningStart();
        Settle(20);
        page->OnSetProgressValue(page->m_SourceSectors / 3, 5400000);   // a running clone's look
        Settle();
        save(window, "CloneRunning");
        // $CLONE_SHOTS_STOP: stop the clone as the stop confirmation does, for the abort ending.
        if (!qEnvironmentVariableIsEmpty("CLONE_SHOTS_STOP")) OperationAbortRequested = true;
        if (!page->m_pCloneThread->wait(600000)) {
            failed = 1;
            return;
        }
        Settle();
        save(page->m_pInfoDialog, "CloneResult");
        save(window, "CloneEnd");
        page->m_pInfoDialog->OkButton->click();
        Settle();
        delete window;
    });
    return failed;
}
