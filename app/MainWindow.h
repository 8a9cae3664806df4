#pragma once
// The one main window: title and tool rows, header row with the drive box, navigation column,
// page stack and bottom bar; it owns the pages, the dialogs and the two disk workers.
#include "app/ExitRules.h"
#include "disk/RefreshThread.h"
#include "disk/SMARTThread.h"
#include "ui/LayoutRows.h"
#include "ui_MainWindow.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPoint>

#include <vector>

class AboutDlg;
struct DriveListNode;
class CloneDisk;
class CloneWarning;
class CloseWgt;
class ConfarmetionClass;
class DestinitionWarning;
class DiskPartition;
class DiskStatus;
class MyButton;
class MyButton1;
class QAction;
class QCheckUpdate;
class QLabel;
class QMovie;
class QPushButton;
class QTimer;
class QTreeWidgetItem;
class ScanDisk;
class ScanSwitchClass;
class SelfTestNotSupported;
class Settings;
class ShutDownWarning;
class SmartStatus;
class SmartWarning;

// The temperature poll of the Disk Status page.
constexpr int kTemperaturePollMs = 60000;

class MainWindow : public QMainWindow, public Ui::m_pMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The per-language geometry of the window, its frame, the busy indicator and the save buttons.
    static const std::vector<layout::LayoutRow> LayoutTable;
    void ApplyLayout();

    // Builds pages, dialogs, top bar, layout, drive boxes and Settings page, wires the signals
    // and holds down the start page's button. Run once by the constructor.
    void SetupMainWindowUi();
    // The tool row's buttons, separator, logo and the menu of the menu button.
    void CreateTopBar();
    // Nests the form's widgets into the window's seven rows, fills the drive boxes and
    // preselects the system disk's row.
    void BuildMainLayout();
    // Refills the drive box and the Clone Disk page's source and target boxes.
    void FillDriveLists();
    // Makes the disk of a drive-box row the current disk (null for a row without disk).
    void SelectDriveByRow(int row);
    // The disk node of the drive box's current row, without making it the current disk; null for
    // a row without an inventoried disk (item data 0) or whose disk left the list: such a row is
    // never read nor made the clone source.
    DriveListNode* ReadableRowDisk() const;
    // Every connection of the main window's table, in its order.
    void ConnectMainWindowSignals();
    // Steps UiScale down while the window does not fit the primary screen's available area, and
    // gives the window the lowered scale's size.
    void FitMainWindowToScreen();
    // At a first launch ("FirstTimeLaunch" reads false) the thresholds of ThresholdDefaults for
    // the stored unit and the boot disk's kind are written; later starts keep what was saved.
    void ApplyFirstLaunchDefaults();

    // Page-show operations of the navigation: each shows its page and its bottom-bar buttons.
    void OnShowDiskStatus();
    void OnShowSmartStatus();
    void OnShowDiskPartition();
    void OnShowScanDisk();
    void OnShowCloneDisk();
    // Filled by the health views and reports.
    void UpdateDiskStatus();
    void ShowSmartAttributes();
    void ShowPartitionDetails();
    // The self-test's abort, run by the stop confirmation of a self-test; tests count its calls.
    virtual void StopConfirm();

    QList<QWidget*> m_PartitionRowFrames;
    QList<QWidget*> m_PartitionRowItems;
    QTimer* m_pSelfTestTimer = nullptr;
    bool m_bRefreshing = false;
    QPoint m_DragOffset;
    MyButton* m_pDiskStatusButton = nullptr;
    MyButton* m_pSmartStatusButton = nullptr;
    MyButton* m_pDiskPartitionButton = nullptr;
    MyButton* m_pScanDiskButton = nullptr;
    MyButton* m_pCloneDiskButton = nullptr;
    MyButton1* m_pBackButton = nullptr;
    int m_PartitionRowCount = 0;
    QPushButton* m_pMenuButton = nullptr;
    QPushButton* m_pHelpButton = nullptr;
    QLabel* m_pMenuSeparator = nullptr;
    QLabel* m_pCompanyLogo = nullptr;
    SMARTThread m_SmartThread;
    DiskStatus* m_pDiskStatus = nullptr;
    SmartStatus* m_pSmartStatus = nullptr;
    DiskPartition* m_pDiskPartition = nullptr;
    ScanDisk* m_pScanDisk = nullptr;
    CloneDisk* m_pCloneDisk = nullptr;
    Settings* m_pSettings = nullptr;
    CloseWgt* m_pCloseWgt = nullptr;
    AboutDlg* m_pAboutDlg = nullptr;
    SmartWarning* m_pSmartWarning = nullptr;
    ShutDownWarning* m_pShutDownWarning = nullptr;
    CloneWarning* m_pCloneWarning = nullptr;
    QCheckUpdate* m_pCheckUpdate = nullptr;
    ConfarmetionClass* m_pConfirm = nullptr;
    DestinitionWarning* m_pDestinationWarning = nullptr;
    ScanSwitchClass* m_pScanSwitch = nullptr;
    QRefThreadDevicesLoad m_RefreshThread;
    QAction* m_pSettingsAction = nullptr;
    SelfTestNotSupported* m_pSelfTestNotSupported = nullptr;
    QAction* m_pAboutAction = nullptr;
    QMovie* m_pBusyMovie = nullptr;
    QHash<int, int> m_DriveNumbers;
    QTimer* m_pTemperatureTimer = nullptr;
    bool m_PendingPage[5] = {};
    // The "CloneDisk####" start argument has selected its disk and pressed the Clone Disk button;
    // later drive changes keep the source the user chose.
    bool m_CloneArgumentApplied = false;

public slots:
    // Navigation faces and page changes.
    void OnShowHoverImage();
    void OnShowNormalImage();
    void OnShowPressImage();
    void OnShowReleaseImageImage();
    void OnSmartHoverImage();
    void OnSmartNormalImage();
    void OnSmartPressImage();
    void OnSmartReleaseImageImage();
    void OnDiskPartitionHoverImage();
    void OnDiskPartitionNormalImage();
    void OnDiskPartitionPressImage();
    void OnDiskPartReleaseImageImage();
    void OnScanDiskHoverImage();
    void OnScanDiskNormalImage();
    void OnScanDiskPressImage();
    void OnScanDiskReleaseImageImage();
    void OnCloneDiskHoverImage();
    void OnCloneDiskNormalImage();
    void OnCloneDiskPressImage();
    void OnCloneDiskReleaseImageImage();
    void OnBackTestHoverImage();
    void OnBackTestPressImage();
    void OnBackTestReleaseImage();
    void OnBackTestNormalImage();
    // Health views and reports.
    void GraphWithAttributes(QTreeWidgetItem* item, int column);
    void SavePDFReport();
    void TakeScreenshot();
    void OnClickStopTestButton();
    void GetSmartTemprature();
    // The self-test's steps that the scan start runs for a self-test choice; virtual so that
    // tests see the calls.
    virtual void DetailsforSelftest();
    virtual void OnCheckShortTest1();
    virtual void OnStartShortSelfTest();
    void OnCloseSelfTestNotSupported();
    // One poll of the running self-test: the 1000 ms timer's slot.
    void CheckShortTestStatus1();
    // The type and result of the newest logged self-test, for the report.
    void OnCheckPreviousTestResult();
    // Scan and clone.
    void OnScanStart();
    void OnCloneStart();
    void OnFinishScanDisk();
    void OnTargetChangeIndex(int index);
    void OnCloningCancel();
    void OnCloningStart();
    void OnCloningProcesFailed();
    void OnFinishDiskCloning();
    void OnCloningFinish();
    void OnComboboxIndexChange(int index);
    void OnCloseDestinitionWarning();
    // Frame: lifetime, stop, page switch, settings, refresh, help.
    void OnClose();
    void OnMinimized();
    void Onyes();
    void OnNo();
    void OnStop();
    void OnStopConfirm();
    void OnStopCancel();
    void OnSwitchConfirm();
    void OnSwitchCancel();
    void OnActivatedDriveCombo(int index);
    void OnInitializeSmart();
    void OnInitialize();
    // OK (and the hidden close button) of the Settings page: stores it, applies the tray switch,
    // hides the page; a logon entry that cannot be written or removed is reported once.
    void OnSetSmartSettings();
    // The menu's Settings entry: loads the page from the settings and shows it; refused while a
    // scan, clone or self-test runs or the self-test panel is shown.
    void OnShowSettings();
    void OnSystemShutDown();
    void OnRefresh();
    void OnOpenHelp();
    void OnShowAbout();

protected:
    // The window stays open: the exit prompt decides about the end.
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // "ResizeAppforDPI" written when absent, the fixed-scale variables set again when it is off.
    void RepeatDisplayEnvironment();
    // The page held down, as the busy notices tell them apart.
    HeldPage HeldPageNow() const;
    // The exit prompt, a busy notice or the end, for one close request.
    void HandleCloseRequest(CloseRequest request);
    void CreateNavigationButtons();
    void CreatePages();
    void CreateDialogs();
    void StyleActionButtons();
    void PressStartPageButton();
    // A self-test poll; `endingCounts` is false for the direct poll right after the start, which
    // may still show the previous test's ending.
    void PollSelfTest(bool endingCounts);
    // The end of a self-test: navigation back, `text` in the status in `styleSheet`.
    void EndSelfTest(const char* styleSheet, const QString& text);
};
