/*
 * Describes the main window's signal and slot connections as data: small accessor functions find
 * the sending object, and a table pairs an accessor with the SIGNAL() and SLOT() texts of one
 * connection. The accessors do their lookup only when called with a window, so the table can be
 * built at program start, before a window exists. The texts have the form that Qt's string-based
 * connect takes; it compares them with the classes' meta-objects at run time, so a misspelt name
 * still compiles and the connection simply fails.
 */
#include "app/MainWindowWiring.h"

#include "app/AppState.h"
#include "app/MainWindow.h"
#include "app/WaitClass.h"
#include "app/Settings.h"
#include "tools/CloneDisk.h"
#include "tools/ScanDisk.h"
#include "ui/CloneWarning.h"
#include "ui/CloseWgt.h"
#include "ui/ConfarmetionClass.h"
#include "ui/MyButton.h"
#include "ui/ScanSwitchClass.h"
#include "ui/ShutDownWarning.h"
#include "views/SmartStatus.h"

#include <QAction>
#include <QTreeWidget>

namespace {
// Apart from Splash, these accessors read the window's members at the moment of the call, so they
// must run after the window has created its widgets. Returning a widget as QObject* needs the full
// class definition for the conversion, which is why the headers of the widget classes are included
// and forward declarations would not do.
QObject* DiskStatusButton(MainWindow& w) { return w.m_pDiskStatusButton; }
QObject* SmartStatusButton(MainWindow& w) { return w.m_pSmartStatusButton; }
// Goes two steps deep: m_pSmartStatus is dereferenced to reach the tree, so the page itself must
// exist before the call.
QObject* AttributeTree(MainWindow& w) { return w.m_pSmartStatus->m_pAttributeTree; }
QObject* DiskPartitionButton(MainWindow& w) { return w.m_pDiskPartitionButton; }
QObject* ScanDiskButton(MainWindow& w) { return w.m_pScanDiskButton; }
// Returns the page and not a button on it, because the page itself emits OnScanFinished.
QObject* ScanDiskPage(MainWindow& w) { return w.m_pScanDisk; }
// Rows 19 to 22 use signal names ending in 1, unlike the other image buttons; ChangePixmap() and
// ChangePixmap1() are different signatures to connect.
QObject* BackButton(MainWindow& w) { return w.m_pBackButton; }
QObject* CloneDiskButton(MainWindow& w) { return w.m_pCloneDiskButton; }
QObject* HelpButton(MainWindow& w) { return w.m_pHelpButton; }
QObject* ReportSaveButton(MainWindow& w) { return w.ReportSaveButton; }
QObject* StopButton(MainWindow& w) { return w.StopButton; }
QObject* ScanButton(MainWindow& w) { return w.ScanButton; }
QObject* CloneButton(MainWindow& w) { return w.CloneButton; }
QObject* CloseButton(MainWindow& w) { return w.CloseButton; }
QObject* MinimizeButton(MainWindow& w) { return w.minimizeButton; }
QObject* ScreenshotButton(MainWindow& w) { return w.ScreenshotButton; }
QObject* StopTestButton(MainWindow& w) { return w.StopTestButton; }
// Reaches through the child widget's pointer, as the accessors for the settings, clone warning,
// confirm, scan switch and shutdown buttons do; that child must have been created first.
QObject* ExitYes(MainWindow& w) { return w.m_pCloseWgt->YesButton; }
QObject* ExitNo(MainWindow& w) { return w.m_pCloseWgt->NoButton; }
QObject* DriveBox(MainWindow& w) { return w.DriveCombobox; }
QObject* TargetBox(MainWindow& w) { return w.m_pCloneDisk->DestinationComboBox; }
// Rows 40 and 41 tie this button and SettingsClose to the same slot, and clicked() passes it
// nothing that tells the two apart.
QObject* SettingsOk(MainWindow& w) { return w.m_pSettings->OkButton; }
QObject* SettingsClose(MainWindow& w) { return w.m_pSettings->CloseButton; }
QObject* CloneCancel(MainWindow& w) { return w.m_pCloneWarning->CancelButton; }
QObject* CloneStart(MainWindow& w) { return w.m_pCloneWarning->StartButton; }
QObject* CloneDiskPage(MainWindow& w) { return w.m_pCloneDisk; }
QObject* StopYes(MainWindow& w) { return w.m_pConfirm->YesButton; }
QObject* StopNo(MainWindow& w) { return w.m_pConfirm->NoButton; }
QObject* SwitchYes(MainWindow& w) { return w.m_pScanSwitch->YesButton; }
QObject* SwitchNo(MainWindow& w) { return w.m_pScanSwitch->NoButton; }
QObject* ShutDown(MainWindow& w) { return w.m_pShutDownWarning->ShutDownButton; }
// The parameter is there only to fit the sender type in WiringRow. The object comes from the
// global WaitClassInstance, read at the call, so rows 53 and 54 depend on that global and not on
// the window.
QObject* Splash(MainWindow&) { return WaitClassInstance; }
QObject* SettingsAction(MainWindow& w) { return w.m_pSettingsAction; }
QObject* AboutAction(MainWindow& w) { return w.m_pAboutAction; }
}  // namespace

// A row's number is its index plus one (row 53 sits at index 52), so inserting a row means
// renumbering those after it. The texts hold parameter types without names, and a slot may not
// take more arguments than its signal passes. A const at namespace scope is private to its source
// file unless declared extern first, which the included header does. The vector is filled during
// static initialisation, so another file's static initialiser could still find it empty.
const std::vector<WiringRow> kMainWindowWiring = {
    {1, DiskStatusButton, SIGNAL(ChangePixmap()), SLOT(OnShowHoverImage())},
    {2, DiskStatusButton, SIGNAL(OnUpdatePixmap()), SLOT(OnShowNormalImage())},
    {3, DiskStatusButton, SIGNAL(OnPressPixmap()), SLOT(OnShowPressImage())},
    {4, DiskStatusButton, SIGNAL(OnReleasePixmap()), SLOT(OnShowReleaseImageImage())},
    {5, SmartStatusButton, SIGNAL(ChangePixmap()), SLOT(OnSmartHoverImage())},
    {6, SmartStatusButton, SIGNAL(OnUpdatePixmap()), SLOT(OnSmartNormalImage())},
    {7, SmartStatusButton, SIGNAL(OnPressPixmap()), SLOT(OnSmartPressImage())},
    {8, SmartStatusButton, SIGNAL(OnReleasePixmap()), SLOT(OnSmartReleaseImageImage())},
    {9, AttributeTree, SIGNAL(itemClicked(QTreeWidgetItem*, int)), SLOT(GraphWithAttributes(QTreeWidgetItem*, int))},
    {10, DiskPartitionButton, SIGNAL(ChangePixmap()), SLOT(OnDiskPartitionHoverImage())},
    {11, DiskPartitionButton, SIGNAL(OnUpdatePixmap()), SLOT(OnDiskPartitionNormalImage())},
    {12, DiskPartitionButton, SIGNAL(OnPressPixmap()), SLOT(OnDiskPartitionPressImage())},
    {13, DiskPartitionButton, SIGNAL(OnReleasePixmap()), SLOT(OnDiskPartReleaseImageImage())},
    {14, ScanDiskButton, SIGNAL(ChangePixmap()), SLOT(OnScanDiskHoverImage())},
    {15, ScanDiskButton, SIGNAL(OnUpdatePixmap()), SLOT(OnScanDiskNormalImage())},
    {16, ScanDiskButton, SIGNAL(OnPressPixmap()), SLOT(OnScanDiskPressImage())},
    {17, ScanDiskButton, SIGNAL(OnReleasePixmap()), SLOT(OnScanDiskReleaseImageImage())},
    {18, ScanDiskPage, SIGNAL(OnScanFinished()), SLOT(OnFinishScanDisk())},
    {19, BackButton, SIGNAL(ChangePixmap1()), SLOT(OnBackTestHoverImage())},
    {20, BackButton, SIGNAL(OnPressPixmap1()), SLOT(OnBackTestPressImage())},
    {21, BackButton, SIGNAL(OnReleasePixmap1()), SLOT(OnBackTestReleaseImage())},
    {22, BackButton, SIGNAL(OnUpdatePixmap1()), SLOT(OnBackTestNormalImage())},
    {23, CloneDiskButton, SIGNAL(ChangePixmap()), SLOT(OnCloneDiskHoverImage())},
    {24, CloneDiskButton, SIGNAL(OnUpdatePixmap()), SLOT(OnCloneDiskNormalImage())},
    {25, CloneDiskButton, SIGNAL(OnPressPixmap()), SLOT(OnCloneDiskPressImage())},
    {26, CloneDiskButton, SIGNAL(OnReleasePixmap()), SLOT(OnCloneDiskReleaseImageImage())},
    {27, HelpButton, SIGNAL(clicked()), SLOT(OnOpenHelp())},
    {28, ReportSaveButton, SIGNAL(clicked()), SLOT(SavePDFReport())},
    {29, StopButton, SIGNAL(clicked()), SLOT(OnStop())},
    {30, ScanButton, SIGNAL(clicked()), SLOT(OnScanStart())},
    {31, CloneButton, SIGNAL(clicked()), SLOT(OnCloneStart())},
    {32, CloseButton, SIGNAL(clicked()), SLOT(OnClose())},
    {33, MinimizeButton, SIGNAL(clicked()), SLOT(OnMinimized())},
    {34, ScreenshotButton, SIGNAL(clicked()), SLOT(TakeScreenshot())},
    {35, StopTestButton, SIGNAL(clicked()), SLOT(OnClickStopTestButton())},
    {36, ExitYes, SIGNAL(clicked()), SLOT(Onyes())},
    {37, ExitNo, SIGNAL(clicked()), SLOT(OnNo())},
    {38, DriveBox, SIGNAL(activated(int)), SLOT(OnActivatedDriveCombo(int))},
    {39, TargetBox, SIGNAL(activated(int)), SLOT(OnTargetChangeIndex(int))},
    {40, SettingsOk, SIGNAL(clicked()), SLOT(OnSetSmartSettings())},
    {41, SettingsClose, SIGNAL(clicked()), SLOT(OnSetSmartSettings())},
    {42, CloneCancel, SIGNAL(clicked()), SLOT(OnCloningCancel())},
    {43, CloneStart, SIGNAL(clicked()), SLOT(OnCloningStart())},
    {44, CloneDiskPage, SIGNAL(CloningProcesFailed()), SLOT(OnCloningProcesFailed())},
    {45, CloneDiskPage, SIGNAL(DiskCloneFinished()), SLOT(OnFinishDiskCloning())},
    {46, CloneDiskPage, SIGNAL(OnCloneFinish()), SLOT(OnCloningFinish())},
    {47, CloneDiskPage, SIGNAL(ComboboxIndexChange(int)), SLOT(OnComboboxIndexChange(int))},
    {48, StopYes, SIGNAL(clicked()), SLOT(OnStopConfirm())},
    {49, StopNo, SIGNAL(clicked()), SLOT(OnStopCancel())},
    {50, SwitchYes, SIGNAL(clicked()), SLOT(OnSwitchConfirm())},
    {51, SwitchNo, SIGNAL(clicked()), SLOT(OnSwitchCancel())},
    {52, ShutDown, SIGNAL(clicked()), SLOT(OnSystemShutDown())},
    {53, Splash, SIGNAL(DriveArrived()), SLOT(OnRefresh())},
    {54, Splash, SIGNAL(DriveRemoved()), SLOT(OnRefresh())},
    {55, SettingsAction, SIGNAL(triggered()), SLOT(OnShowSettings())},
    {56, AboutAction, SIGNAL(triggered()), SLOT(OnShowAbout())},
};
