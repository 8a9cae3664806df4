/*
 * Builds the program's main window and wires it up. The constructor applies the size table, then
 * SetupMainWindowUi creates the buttons, pages and dialogs, puts the widgets into nested layouts,
 * connects the wiring table and presses the start page's button. FillDriveLists turns the drive
 * list into box rows, and the row number is the shared key: the drive box, the clone source box
 * and m_DriveNumbers use it for the same disk. Pictures and some sizes depend on the image tier,
 * and several steps are skipped when it is empty.
 */
#include "app/MainWindow.h"

#include "app/AppState.h"
#include "app/DriveBoxes.h"
#include "app/GlobalApp.h"
#include "app/HeaderRow.h"
#include "app/MainWindowLooks.h"
#include "app/MainWindowNavigationTable.h"
#include "app/MainWindowWiring.h"
#include "app/Settings.h"
#include "app/TrayMonitorControl.h"
#include "disk/BootDisk.h"
#include "disk/DriveList.h"
#include "disk/SelectDrive.h"
#include "help/AboutDlg.h"
#include "help/HelpPages.h"
#include "help/QCheckUpdate.h"
#include "platform/SettingsFile.h"
#include "tools/CloneDisk.h"
#include "tools/ScanDisk.h"
#include "ui/CloneWarning.h"
#include "ui/CloseWgt.h"
#include "ui/ConfarmetionClass.h"
#include "ui/DialogStyle.h"
#include "ui/LocalizedLayout.h"
#include "ui/MyButton.h"
#include "ui/ScanSwitchClass.h"
#include "ui/ShutDownWarning.h"
#include "ui/SmartWarning.h"
#include "ui/UiScale.h"
#include "views/DiskPartition.h"
#include "views/DiskStatus.h"
#include "views/SmartStatus.h"

#include <QAction>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

using namespace layout;
namespace looks = MainWindowLooks;

// In the two button rows that differ by language, each of the eleven languages appears in exactly
// one group. A new language has to join a group in both rows, or the table holds no size for it
// there.
const std::vector<LayoutRow> MainWindow::LayoutTable = {
    {"MainFrame", Size | Position, {{AllLangs, {0, 0, 905, 600}}}},
    {"GifFrame", Size | Position, {{AllLangs, {160, 179, 450, 26}}}},
    {"Giflabel", Size | Position, {{AllLangs, {10, 3, 32, 24}}}},
    {"label", Size | Position, {{AllLangs, {54, 3, 400, 24}}}},
    {"ReportSaveButton", Size,
     {{EN | IT | JA | CN | KO | DU, {0, 0, 117, 32}}, {DE, {0, 0, 128, 32}}, {FR, {0, 0, 152, 32}},
      {ES | HI, {0, 0, 122, 32}}, {BR, {0, 0, 130, 32}}}},
    {"", Size, {{AllLangs, {0, 0, 905, 600}}}},
    {"ScreenshotButton", Size,
     {{EN | DE | ES | CN | DU | BR | HI | JA | KO, {0, 0, 128, 32}}, {FR, {0, 0, 180, 32}}, {IT, {0, 0, 160, 32}}}},
};

// Sets both the creation of the page buttons and their order from top to bottom. The first field
// points to the member that CreateNavigationButtons fills, so no button can be reached through the
// array before that has run. The texts are only marked here and are translated with tr at
// creation.
const NavigationButton kNavigation[5] = {
    {&MainWindow::m_pDiskStatusButton, QT_TRANSLATE_NOOP("MainWindow", "   Disk Status"),
     QT_TRANSLATE_NOOP("MainWindow", "View the health status of your hard disk"), "img_DiskStatusSel.png"},
    {&MainWindow::m_pSmartStatusButton, QT_TRANSLATE_NOOP("MainWindow", "   SMART Status"),
     QT_TRANSLATE_NOOP("MainWindow", "Detailed SMART status of the hard disk"), "img_SmartStatusNor.png"},
    {&MainWindow::m_pDiskPartitionButton, QT_TRANSLATE_NOOP("MainWindow", "   Disk Partition"),
     QT_TRANSLATE_NOOP("MainWindow", "View description of partitions in your hard disk"), "img_DiskPartitionNor.png"},
    {&MainWindow::m_pScanDiskButton, QT_TRANSLATE_NOOP("MainWindow", "   Scan Disk"),
     QT_TRANSLATE_NOOP("MainWindow", "Scan your hard disk for bad sectors"), "img_ScanDiskNo.png"},
    {&MainWindow::m_pCloneDiskButton, QT_TRANSLATE_NOOP("MainWindow", "   Clone Disk"),
     QT_TRANSLATE_NOOP("MainWindow", "Clone hard disk to avoid impending disk issues"), "img_CloneDiskNormal.png"},
};

namespace {

// All three colour groups are set, so the colour stays the same when the window loses focus or the
// widget is disabled.
void SetInAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, role, QBrush(colour, Qt::SolidPattern));
}

// A label without text that only takes room in a row.
QLabel* Blank() { return new QLabel(); }

bool IsJapanese() { return gApp.UiLanguage.Japanese; }

}  // namespace

// The order matters: setupUi creates the form's widgets that the rest touches, and
// SetupMainWindowUi fills the drive boxes and presses the start button. The steps after it read
// that state, namely the current row and the held button, so they cannot move ahead of it.
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setupUi(this);
    RepeatDisplayEnvironment();
    ApplyLayout();
    FitMainWindowToScreen();

    // The middle of the screen; the splash moves the window onto its own place right after.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move((screen->geometry().width() - width()) / 2, (screen->virtualGeometry().height() - height()) / 2 - 25);

    std::fill(std::begin(m_PendingPage), std::end(m_PendingPage), false);
    setWindowFlags(Qt::FramelessWindowHint);
    setWindowTitle(tr("Varnel Kestrix"));
    setFocusPolicy(Qt::NoFocus);

    const QRect box = DriveCombobox->geometry();
    DriveCombobox->setFixedSize(Scaled(box.width()), Scaled(box.height()));
    DriveCombobox->move(Scaled(box.x()), Scaled(box.y()));

    const QString tier = CurrentImageTier();
    if (tier == QLatin1String("120-DPI") || tier == QLatin1String("144-DPI")) SideButtonLabel->setFixedWidth(Scaled(172));
    // Comes after the line above so that the Japanese width wins: at "120-DPI" the column is first
    // set to 172 and then to 180, both scaled. With an empty tier neither line applies.
    if (IsJapanese() && !tier.isEmpty()) SideButtonLabel->setFixedWidth(Scaled(180));

    // The logon task is an autostart entry here: there is nothing to initialise for it.

    for (QLabel* row : {BottamLabel, ButtonLabel, HeaderLabel}) row->setFixedHeight(Scaled(row->minimumHeight()));

    QPalette pal = palette();
    SetInAllGroups(pal, QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    label->setStyleSheet(QStringLiteral("QLabel {color : #000000;}"));
    label->setFont(QFont(QStringLiteral("Segoe UI"), 8));

    SetupMainWindowUi();
    ApplyFirstLaunchDefaults();
    // The box was filled and its row chosen before the wiring table was connected, so none of
    // those changes arrived through it; this call handles the initial row. The index is -1 when
    // the box is empty.
    OnActivatedDriveCombo(DriveCombobox->currentIndex());

    {
        // The block ends the key object's life before the tray monitor is started below.
        gApp.SettingsKeyPathCopy = gApp.SettingsKeyPath;
        platform::SettingsKey key(gApp.SettingsKeyPathCopy);
        key.setValue(QStringLiteral("SmartctlFolderPath"), gApp.SmartctlTempPath);
    }
    StartTrayMonitorOnFirstOrWanted();

    // The minute's temperature: started only when the program opens on the Disk Status page,
    // never stopped; the slot itself stays idle on the other pages.
    m_pTemperatureTimer = new QTimer(this);
    // Reads the state that PressStartPageButton left. With a launch argument that names the Clone
    // Disk page this button is up, so the timer exists but is neither started nor connected.
    if (m_pDiskStatusButton->isDown()) {
        m_pTemperatureTimer->start(kTemperaturePollMs);
        connect(m_pTemperatureTimer, &QTimer::timeout, this, &MainWindow::GetSmartTemprature);
    }

    m_pCheckUpdate = new QCheckUpdate(this);
    CenterOnRect(m_pCheckUpdate, SplashGeometry);
}

// A missing entry is first stored as true, so the variables are set only when the user's settings
// already hold false. They change this process's environment, which child processes started later
// inherit by default.
void MainWindow::RepeatDisplayEnvironment() {
    gApp.SettingsKeyPathCopy = gApp.SettingsKeyPath;
    platform::SettingsKey key(gApp.SettingsKeyPathCopy);
    const QString resize = QStringLiteral("ResizeAppforDPI");
    if (!key.contains(resize)) key.setValue(resize, true);
    // As start-up set them before the application existed; the running program does not change.
    if (!key.ReadBoolean(resize)) {
        qputenv("QT_SCALE_FACTOR", "1");
        qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "0");
        qputenv("QT_FONT_DPI", "102");
    }
}

MainWindow::~MainWindow() = default;

void MainWindow::ApplyLayout() { ApplyRows(this, LayoutTable); }

// Buttons, pages and the top bar have to exist before BuildMainLayout, which adds them to layouts
// and fills the boxes of the Clone Disk page. The signals are connected after that, so filling the
// boxes does not run the wired slots, and the start button is pressed last.
void MainWindow::SetupMainWindowUi() {
    const QString tier = CurrentImageTier();

    QPalette separator = palette();
    SetInAllGroups(separator, QPalette::Window, QColor(226, 226, 226));
    for (QLabel* line : {this->line, line_2, line_3}) {
        line->setPalette(separator);
        line->setAutoFillBackground(true);
    }

    for (QPushButton* title : {minimizeButton, CloseButton}) title->setFixedSize(Scaled(45), Scaled(29));
    minimizeButton->setStyleSheet(looks::MinimizeFace(tier));
    CloseButton->setStyleSheet(looks::CloseFace(tier));

    StyleActionButtons();

    m_pBackButton = new MyButton1(this);
    m_pBackButton->setIcon(QIcon(QStringLiteral(":/images/img_BackButton1.png")));
    m_pBackButton->setText(tr("Back"));

    CreateNavigationButtons();
    CreatePages();
    CreateDialogs();

    ReportSaveButton->hide();
    ScreenshotButton->hide();
    for (QLabel* header : {SerialNumLabel, SerialNumValLabel, InterfaceTypeLabel, CapacityValLabel, SmartStatusLabel, ResultLabel})
        header->hide();

    CreateTopBar();
    BuildMainLayout();

    m_pSettings = new Settings(nullptr);
    m_pSettings->hide();

    ConnectMainWindowSignals();
    PressStartPageButton();
}

void MainWindow::StyleActionButtons() {
    const QString tier = CurrentImageTier();
    const QFont captions(QStringLiteral("Segoe UI"), 11, QFont::Normal);
    const QString white = DialogStyle::WhiteCaption;

    ReportSaveButton->setFont(captions);
    ScreenshotButton->setFont(captions);
    ReportSaveButton->setText(tr("Save Report"));
    ScreenshotButton->setText(tr("Save Graph"));
    ReportSaveButton->setStyleSheet(looks::PushButtonFace(tier) + white);
    ScreenshotButton->setStyleSheet(looks::PushButtonFace(tier) + white);

    StopTestButton->setFont(captions);
    StopTestButton->setText(tr("Stop"));
    StopTestButton->setFixedSize(Scaled(117), Scaled(32));
    StopTestButton->setStyleSheet(looks::StopFace(QStringLiteral("96-DPI")) + white);
    for (QPushButton* button : {ScanButton, CloneButton, StopButton}) {
        // setFixedSize overwrites the minimum size that is read here, so a second run over the
        // same buttons would scale the already scaled size again.
        button->setFixedSize(Scaled(button->minimumWidth()), Scaled(button->minimumHeight()));
        button->setStyleSheet((button == StopButton ? looks::StopFace(tier) : looks::PushButtonFace(tier)) + white);
    }
}

// Creates one button for each kNavigation entry and stores it through the entry's member pointer.
// A style sheet is joined from the picture part and a text colour, blue for Disk Status and black
// for the others. With an empty tier a button gets no fixed size and no picture, and it is left
// out of the font fitting at the end, which needs the sizes and fonts set before it.
void MainWindow::CreateNavigationButtons() {
    const QString tier = CurrentImageTier();
    QPalette text;
    SetInAllGroups(text, QPalette::WindowText, QColor(57, 57, 57));
    const int width = IsJapanese() ? 280 : 172;
    std::vector<QPushButton*> column;
    for (const NavigationButton& nav : kNavigation) {
        MyButton* button = new MyButton(tr(nav.text), this);
        this->*nav.member = button;
        const bool selected = nav.member == &MainWindow::m_pDiskStatusButton;
        QString image;
        if (!tier.isEmpty()) {
            button->setFixedSize(Scaled(width), Scaled(50));
            image = looks::NavigationImagePart(tier, QLatin1String(nav.picture));
        }
        button->setFont(QFont(QStringLiteral("Segoe UI"), IsJapanese() ? 12 : 13));
        button->setStyleSheet(image + (selected ? QStringLiteral("QPushButton {color : rgb(42,129,229);}")
                                                : QStringLiteral("QPushButton {color : rgb(0,0,0);}")));
        button->setFlat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolTip(tr(nav.tooltip));
        if (selected) button->setPalette(text);
        if (!tier.isEmpty()) column.push_back(button);
    }
    // The captions stay whole inside their fixed pictures, whatever the fonts' scale.
    DialogStyle::FitButtonFonts(column);
}

// The pages are children of WidgetFrame and exist from the start; switching pages is a matter of
// hiding and showing. Only Disk Status is left unhidden. The Clone Disk page must exist before
// FillDriveLists runs, because its two combo boxes are filled there.
void MainWindow::CreatePages() {
    m_pDiskStatus = new DiskStatus(WidgetFrame);

    // Each page's constructor builds it whole (form, white background, layout, contents).
    m_pSmartStatus = new SmartStatus(WidgetFrame);
    m_pSmartStatus->hide();
    m_pDiskPartition = new DiskPartition(WidgetFrame);
    m_pDiskPartition->hide();

    m_pScanDisk = new ScanDisk(WidgetFrame);
    m_pScanDisk->hide();
    m_pCloneDisk = new CloneDisk(WidgetFrame);
    m_pCloneDisk->hide();
}

// Made once without a parent, so that each is a top-level window of its own, and kept hidden until
// it is needed.
void MainWindow::CreateDialogs() {
    m_pCloseWgt = new CloseWgt(nullptr);
    m_pCloseWgt->hide();
    m_pSmartWarning = new SmartWarning(nullptr);
    m_pSmartWarning->hide();
    m_pShutDownWarning = new ShutDownWarning(nullptr);
    m_pShutDownWarning->hide();
    m_pCloneWarning = new CloneWarning(nullptr);
    m_pCloneWarning->hide();
    m_pConfirm = new ConfarmetionClass(nullptr);
    m_pConfirm->hide();
    m_pScanSwitch = new ScanSwitchClass(nullptr);
    m_pScanSwitch->hide();
}

// Only the menu button gets its parent here. The separator, the help button and the logo have none
// until BuildMainLayout adds them to the layout on ButtonLabel, so that step has to follow.
void MainWindow::CreateTopBar() {
    const QString tier = CurrentImageTier();

    m_pMenuButton = new QPushButton(ButtonLabel);
    m_pMenuButton->setFixedSize(Scaled(20), Scaled(20));
    m_pMenuButton->setStyleSheet(looks::MenuButtonFace(tier));

    m_pMenuSeparator = new QLabel();
    m_pMenuSeparator->setFixedSize(Scaled(3), Scaled(25));
    if (!tier.isEmpty()) m_pMenuSeparator->setPixmap(QPixmap(looks::MenuSeparatorPicture(tier)));

    m_pHelpButton = new QPushButton();
    m_pHelpButton->setFixedSize(Scaled(20), Scaled(20));
    m_pHelpButton->setToolTip(tr("View Varnel Kestrix help document"));
    m_pHelpButton->setStyleSheet(looks::HelpButtonFace(tier));

    m_pCompanyLogo = new QLabel();
    m_pCompanyLogo->setFixedSize(Scaled(75), Scaled(25));
    if (!tier.isEmpty()) m_pCompanyLogo->setPixmap(QPixmap(looks::CompanyLogoPicture(tier)));

    const QFont entries(QStringLiteral("Segoe UI"), 9);
    m_pSettingsAction = new QAction(tr("Settings"), nullptr);
    m_pSettingsAction->setFont(entries);
    m_pAboutAction = new QAction(tr("About"), nullptr);
    m_pAboutAction->setFont(entries);
    QMenu* menu = new QMenu(nullptr);
    menu->addAction(m_pSettingsAction);
    if (!tier.isEmpty()) {
        m_pSettingsAction->setIcon(QIcon(looks::SettingsIcon(tier)));
        m_pAboutAction->setIcon(QIcon(looks::AboutIcon(tier)));
    }
    menu->addSeparator();
    menu->addAction(m_pAboutAction);
    m_pMenuButton->setMenu(menu);
}

void MainWindow::BuildMainLayout() {
    const QString tier = CurrentImageTier();
    GifFrame->hide();

    QPalette toolRow;
    SetInAllGroups(toolRow, QPalette::Window, QColor(245, 245, 245));
    SetInAllGroups(toolRow, QPalette::WindowText, Qt::blue);
    ButtonLabel->setPalette(toolRow);
    ButtonLabel->setAutoFillBackground(true);

    // Title row: two stretching blanks left of the logo and title, one right of them.
    auto* titleRow = new QHBoxLayout();
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(0, 0, 0, 0);
    QLabel* leftBlank = Blank();
    leftBlank->setFixedSize(Scaled(90), Scaled(29));
    titleRow->addWidget(leftBlank, 1);
    titleRow->addWidget(Blank(), 1);
    if (!tier.isEmpty()) PixmapLabel->setPixmap(QPixmap(looks::SmallLogoPicture(tier)));
    PixmapLabel->setAlignment(Qt::AlignCenter);
    PixmapLabel->setFixedSize(38, 29);
    titleRow->addWidget(PixmapLabel);
    HeaderLabel->setText(tr("Varnel Kestrix"));
    HeaderLabel->setStyleSheet(DialogStyle::BlackLabel);
    HeaderLabel->setFont(QFont(QStringLiteral("Segoe UI SemiBold"), 10));
    titleRow->addWidget(HeaderLabel);
    QLabel* rightBlank = Blank();
    rightBlank->setFixedHeight(Scaled(29));
    titleRow->addWidget(rightBlank, 1);
    titleRow->addWidget(minimizeButton);
    titleRow->addWidget(CloseButton);

    auto* toolRowLayout = new QHBoxLayout(ButtonLabel);
    toolRowLayout->addWidget(m_pMenuButton);
    toolRowLayout->addWidget(m_pMenuSeparator);
    toolRowLayout->addWidget(m_pHelpButton);
    toolRowLayout->addWidget(Blank(), 1);
    toolRowLayout->addWidget(m_pCompanyLogo);
    toolRowLayout->setSpacing(Scaled(14));
    toolRowLayout->setContentsMargins(Scaled(10), Scaled(2), Scaled(10), Scaled(2));

    for (QLabel* line : {this->line, line_2, line_3}) line->setPixmap(QPixmap(QStringLiteral(":/images/line.png")));

    DriveCombobox->setStyleSheet(looks::DriveBoxSheet(tier));

    FillDriveLists();

    // The system disk's row, in the drive box and the source box alike (same rows).
    const int systemItem = kDiskItemBase + GetSystemDiskNumber().toInt();
    for (int row = 0; row < DriveCombobox->count(); ++row) {
        if (DriveCombobox->itemData(row, Qt::UserRole).toInt() != systemItem) continue;
        DriveCombobox->setCurrentIndex(row);
        m_pCloneDisk->SourceComboBox->setCurrentIndex(row);
        break;
    }

    DriveCombobox->setFont(QFont(QStringLiteral("Segoe UI"), 8));
    DriveCombobox->setFixedSize(Scaled(362), Scaled(26));

    auto* headerRow = new QHBoxLayout();
    headerRow->setSpacing(0);
    headerRow->setContentsMargins(0, Scaled(5), Scaled(15), Scaled(5));
    const QString grey = QStringLiteral("QLabel {color : #64778b;}");
    const QFont semiBold(QStringLiteral("Segoe UI SemiBold"), 10);
    const QFont regular(QStringLiteral("Segoe UI"), 10);
    SerialNumLabel->setText(tr("  Serial Number "));
    SerialNumLabel->setFont(semiBold);
    SerialNumLabel->setStyleSheet(grey);
    for (QLabel* value : {SerialNumValLabel, InterfaceTypeLabel, CapacityValLabel}) {
        value->setFont(regular);
        value->setStyleSheet(grey);
        value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        DialogStyle::PlainTextLabel(value);
    }
    SmartStatusLabel->setText(tr("SMART Status"));
    SmartStatusLabel->setFont(semiBold);
    SmartStatusLabel->setStyleSheet(grey);
    ResultLabel->setFont(semiBold);
    ResultLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Call it once per window: each call installs a further paint filter on the three value
    // labels.
    FitHeaderRow(*this);
    QLabel* headerBlank = Blank();
    headerBlank->setFixedHeight(Scaled(10));
    for (QWidget* w : std::initializer_list<QWidget*>{GifFrame, SerialNumLabel, SerialNumValLabel, InterfaceTypeLabel,
                                                       CapacityValLabel, SmartStatusLabel, ResultLabel, headerBlank,
                                                       DriveCombobox})
        headerRow->addWidget(w);

    auto* navigation = new QVBoxLayout(SideButtonLabel);
    navigation->setContentsMargins(0, 0, 0, 0);
    QLabel* topBlank = Blank();
    topBlank->setFixedHeight(Scaled(5));
    // This blank has a fixed height and cannot grow despite its stretch, so the spare height goes
    // to the blank below the buttons and they stay at the top.
    navigation->addWidget(topBlank, 1);
    for (const NavigationButton& nav : kNavigation) navigation->addWidget(this->*nav.member);
    navigation->addWidget(Blank(), 1);

    // All five pages share one row. A hidden widget takes no room in a layout, so the visible page
    // fills the frame as long as the others are hidden.
    auto* pages = new QHBoxLayout(WidgetFrame);
    pages->setContentsMargins(0, 0, 0, 0);
    for (QWidget* page : std::initializer_list<QWidget*>{m_pDiskStatus, m_pSmartStatus, m_pDiskPartition, m_pScanDisk,
                                                          m_pCloneDisk})
        pages->addWidget(page);

    auto* middleRow = new QHBoxLayout();
    middleRow->setContentsMargins(0, 0, 0, 0);
    middleRow->setSpacing(0);
    middleRow->addWidget(SideButtonLabel);
    middleRow->addWidget(line);
    middleRow->addWidget(WidgetFrame);

    auto* bottomBar = new QHBoxLayout(BottamLabel);
    bottomBar->setContentsMargins(0, 0, Scaled(25), 0);
    bottomBar->setSpacing(Scaled(15));
    bottomBar->addWidget(Blank());
    bottomBar->addWidget(m_pBackButton);
    bottomBar->addWidget(Blank(), 1);
    for (QPushButton* button : {CloneButton, StopButton, ScanButton, StopTestButton, ScreenshotButton, ReportSaveButton})
        bottomBar->addWidget(button);
    for (QWidget* hidden : std::initializer_list<QWidget*>{CloneButton, StopButton, ScanButton, m_pBackButton, StopTestButton})
        hidden->hide();

    // The title, header and middle rows were made without an owner. Adding them here hands them to
    // this layout and makes their widgets children of MainFrame.
    auto* column = new QVBoxLayout(MainFrame);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(titleRow);
    column->addWidget(ButtonLabel);
    column->addLayout(headerRow);
    column->addWidget(line_2);
    column->addLayout(middleRow);
    column->addWidget(line_3);
    column->addWidget(BottamLabel);

    QPalette border = MainFrame->palette();
    SetInAllGroups(border, QPalette::WindowText, QColor(150, 150, 150));
    MainFrame->setPalette(border);
}

// Rebuilds the boxes from the drive list. One row number has to mean the same disk in the drive
// box, the source box, m_DriveNumbers and m_TargetDrives, so a row is added to all of them in the
// same pass, even for a disk that the inventory lacks. The destination box gets only its prompt
// here.
void MainWindow::FillDriveLists() {
    QComboBox* source = m_pCloneDisk->SourceComboBox;
    QComboBox* target = m_pCloneDisk->DestinationComboBox;
    DriveCombobox->clear();
    source->clear();
    target->clear();
    m_DriveNumbers.clear();

    // Skipped once BootDiskFound is set. The query runs PowerShell and can hold up the calling
    // thread until its timeout; without a usable answer BootDiskIsHdd keeps its value.
    if (!BootDiskFound) QueryBootDiskMediaType(GetBootDiskNumber(), &BootDiskIsHdd);

    SelectDestinationText = tr("Select Destination");
    target->addItem(SelectDestinationText);

    const QVector<DriveBoxRow> rows = DriveBoxRows(gApp.DriveListHead, DiskInfoList);
    for (int row = 0; row < rows.size(); ++row) {
        const DriveBoxRow& r = rows[row];
        m_DriveNumbers[row] = r.driveItemId;
        m_pCloneDisk->m_TargetDrives[row] = r.driveItemId;
        // The lookup goes through m_DriveNumbers, so the entry for this row must be stored first.
        // Each listed fixed disk replaces the selection before it: with rows fixed, fixed,
        // removable, the last lookup is for row 1, whatever row the drive box shows.
        if (r.listed && r.fixed) SelectDriveByRow(row);
        DriveCombobox->addItem(r.driveText, r.itemData);
        source->addItem(r.sourceText, r.itemData);
    }
}

// Both disk kinds are passed, so that a removable disk's row can be selected as well as a fixed
// one's.
void MainWindow::SelectDriveByRow(int row) {
    gApp.CurrentDriveNode = FindDiskNodeByRow(gApp.DriveListHead, m_DriveNumbers, row, uint8_t(FixedDisk), uint8_t(RemovableDisk));
}

// A table row whose sender does not exist yet is skipped and not tried again here. Calling this
// twice would connect the remaining rows twice, and their slots would then run twice for one
// signal.
void MainWindow::ConnectMainWindowSignals() {
    // A window made without the splash (tests, page pictures) has no device-change rows.
    for (const WiringRow& row : kMainWindowWiring)
        if (QObject* sender = row.sender(*this)) connect(sender, row.signal, this, row.slot);
}

// setDown changes only the held state and emits no click, so no page is switched by this. The
// constructor reads the state afterwards: with "clonedisk####X" the Clone Disk button is held and
// the temperature timer stays off; with an empty argument Disk Status is held and the timer
// starts.
void MainWindow::PressStartPageButton() {
    if (LaunchArgument.contains(QLatin1String("CloneDisk"), Qt::CaseInsensitive)) {
        for (MyButton* up : {m_pDiskPartitionButton, m_pSmartStatusButton, m_pScanDiskButton, m_pDiskStatusButton})
            up->setDown(false);
        m_pCloneDiskButton->setDown(true);
    } else {
        m_pDiskStatusButton->setDown(true);
    }
}


// Slots that the page, scan, clone, lifetime, settings, help and About work fills.
void MainWindow::OnOpenHelp() { OpenHelpPage(); }

// A new box for every request, application-modal, released when it is closed.
void MainWindow::OnShowAbout() {
    m_pAboutDlg = new AboutDlg(nullptr);
    // Placed over the main window before it is shown, so that the box does not appear elsewhere
    // and then jump.
    CenterOnRect(m_pAboutDlg, geometry());
    m_pAboutDlg->show();
}
