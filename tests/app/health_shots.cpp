// Draws the Disk Status and SMART Status pages of the main window for every disk of a machine file
// into PNG files, for looking at them, after a read of each disk as the program makes it:
//   health_shots <output folder> <VKXTranslation folder> <scale> [codes]
// Run it under xvfb-run; $VARNEL_MACHINE names the machine. The day's history goes to a temporary
// data folder, so each SMART Status picture graphs today's point.
#include "../support/ShotProgram.h"
#include "app/TrayMonitorControl.h"
#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "disk/BootDisk.h"
#include "disk/DriveList.h"
#include "disk/Health.h"
#include "disk/SmartReport.h"
#include "disk/SmartctlRuns.h"
#include "platform/SettingsFile.h"
#include "resources/Pictures.h"
#include "tools/CloneDisk.h"
#include "tools/ScanDisk.h"
#include "ui/MyButton.h"
#include "views/DiskPartition.h"
#include "views/DiskStatus.h"
#include "views/HealthGauges.h"
#include "views/SmartStatus.h"
#include "views/Verdict.h"
#include "views/ViewState.h"

#include <QApplication>
#include <QChartView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(30);
    }
}

void ShowPage(MainWindow* w, QWidget* shown, MyButton* down) {
    for (QWidget* page : std::initializer_list<QWidget*>{w->m_pDiskStatus, w->m_pSmartStatus, w->m_pDiskPartition,
                                                          w->m_pScanDisk, w->m_pCloneDisk})
        page->setVisible(page == shown);
    for (MyButton* button : {w->m_pDiskStatusButton, w->m_pSmartStatusButton, w->m_pDiskPartitionButton,
                             w->m_pScanDiskButton, w->m_pCloneDiskButton})
        button->setDown(button == down);
}

// What the read handler does on the SMART Status page before it fills the tree.
void ShowSmartVerdict(SmartStatus* page) {
    SmartPassed = GetCurrentTemperature() != 0;
    if (SmartPassed)
        GraphView->show();
    else
        GraphView->close();
    const VerdictLook verdict = VerdictLookOf(ReportVerdict);
    page->SmartResultLabel->setStyleSheet(verdict.StyleSheet);
    page->SmartResultLabel->setText(verdict.Text);
    page->m_pAttributeTree->clear();
}

}  // namespace

int main(int argc, char** argv) {
    ShotArguments shot;
    if (!ReadShotArguments(argc, argv, &shot)) return 2;
    // The report tool is the build's, beside the programs, not beside this picture program.
    if (qEnvironmentVariableIsEmpty("VARNEL_PROGRAM_DIR")) qputenv("VARNEL_PROGRAM_DIR", VK_PROGRAM_DIR);
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    qputenv("VARNEL_SETTINGS", QFile::encodeName(data.filePath(QStringLiteral("settings.ini"))));
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    VkInitResources();
    gApp.SystemDir = QStringLiteral(VK_PROGRAM_DIR "/system");
    // A tray monitor name that no real program has, so none is ever started.
    TrayMonitorProgram = {QStringLiteral("VkNoTrayMonitor"), QStringLiteral("VkNoTrayMonitor.exe")};
    platform::SettingsKey(gApp.SettingsKeyPath).setValue(QStringLiteral("TempValue"), QStringLiteral("C"));
    LoadDiskTables();
    ForEachShotLanguage(shot, [&](const LanguageEntry&, const QString& suffix) {
        gApp.UiScale = shot.scale;
        BootDiskFound = false;
        auto* w = new MainWindow();
        w->move(0, 0);
        w->show();
        for (int row = 0; row < w->DriveCombobox->count(); ++row) {
            const int item = w->DriveCombobox->itemData(row, Qt::UserRole).toInt();
            if (item < kDiskItemBase) continue;
            const QString name = QStringLiteral("_disk%1").arg(item - kDiskItemBase) + suffix;
            w->DriveCombobox->setCurrentIndex(row);
            SelectedDiskIndex = item - kDiskItemBase;

            ShowPage(w, w->m_pDiskStatus, w->m_pDiskStatusButton);
            DiskStatus* status = w->m_pDiskStatus;
            w->GetSmartTemprature();  // reads the disk: the report's lists, the temperature gauge
            CalculateDiskPerformance(status);
            CalculateDiskHealth(status);
            // The temperature gauge's caption and looks, as the read handler writes them.
            status->m_pTemperatureCaption->setFont(status->m_pHealthCaption->font());
            status->m_pTemperatureCaption->setStyleSheet(status->m_pHealthCaption->styleSheet());
            status->m_pTemperatureCaption->setText(DiskStatus::tr("Temperature"));
            status->m_pTemperatureValue->setFont(status->m_pHealthValue->font());
            status->m_pTemperatureValue->setStyleSheet(status->m_pHealthValue->styleSheet());
            w->UpdateDiskStatus();
            Settle();
            w->grab().save(shot.out + QStringLiteral("/Health_DiskStatus") + name);

            ShowPage(w, w->m_pSmartStatus, w->m_pSmartStatusButton);
            ReportSerialNumber.clear();
            ReadSmartReport(item - kDiskItemBase);
            ShowSmartVerdict(w->m_pSmartStatus);
            w->ShowSmartAttributes();
            Settle();
            w->grab().save(shot.out + QStringLiteral("/Health_SmartStatus") + name);
        }
        delete w;
    });
    return 0;
}
