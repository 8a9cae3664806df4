/*
 * Keeps a tray icon with the boot disk's temperature and a menu with a submenu per readable disk,
 * and raises warnings on temperature, health and performance. The constructor makes one full pass,
 * then two timers take over: GetSmartTemprature refreshes icon and menu through OnInitialize, and
 * GetHealthAndPerformanceWarning checks the percentages. Looking up the boot disk fills
 * DiskIndexList, which the menu then walks, so that lookup has to come before RebuildMenu.
 * Settings are read afresh in each pass, so a change takes effect without a restart.
 */
#include "tray/QTrayMonitorClass.h"

#include "app/GlobalApp.h"
#include "disk/BootDisk.h"
#include "disk/CommandRunner.h"
#include "disk/SmartReportText.h"
#include "disk/WmiQuery.h"
#include "platform/SettingsFile.h"
#include "tray/DiskProbes.h"
#include "tray/Launchers.h"
#include "tray/TrayReport.h"
#include "tray/TrayStart.h"
#include "tray/TrayWarnings.h"

#include <QApplication>
#include <QDebug>
#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QTimer>

namespace tray {

QString TempText;
QString BootDiskModel;

namespace {

const char kBootReportName[] = "Temp.txt";
const char kDiskReportName[] = "SMART.txt";

// The values each step reads afresh.
struct Thresholds {
    // Chooses the unit of the temperatures shown; the two limits below are compared with the
    // reading in that same unit, so they have to be stored in it.
    bool fahrenheit;
    int warning;
    int shutDown;
    bool dontShow;
    bool shutDownDontShow;
    bool showWarning;
};

Thresholds ReadThresholds() {
    const platform::SettingsKey key(gApp.SettingsKeyPath);
    return {key.ReadText(QStringLiteral("TempValue")) == QLatin1String("F"),
            key.ReadInteger(QStringLiteral("WarningValue")),
            key.ReadInteger(QStringLiteral("ShutDownValue")),
            key.ReadBoolean(QStringLiteral("DontShow")),
            key.ReadBoolean(QStringLiteral("ShutDownDontShow")),
            key.ReadBoolean(QStringLiteral("ShowWarning"))};
}

int InShownUnit(int celsius, bool fahrenheit) { return fahrenheit ? ToFahrenheit(celsius) : celsius; }

QString DiskLabelText() {
    return QCoreApplication::translate("tray::QTrayMonitorClass", "Disk: ") + BootDiskModel;
}

}  // namespace

// 41 gives "41°" or, in Fahrenheit, "105°"; 0 is tested before the conversion because it would
// come out as a plausible 32.
QString IconTemperatureText(int celsius, bool fahrenheit) {
    if (celsius == 0) return QStringLiteral("--");
    return QString::number(InShownUnit(celsius, fahrenheit)) + QChar(0x00B0);
}

// The dialogs come first because OnInitialize connects their buttons and may already show them.
// The first pass runs here, since the timers fire only after a full interval: 30 seconds for the
// temperature, 90 minutes for health and performance.
QTrayMonitorClass::QTrayMonitorClass(QObject* parent) : QObject(parent) {
    CreateWarningDialogs();
    OnInitialize();
    GetInitialPerformanceandHealthWarning();
    m_pRefreshTimer = new QTimer(this);
    m_pRefreshTimer->start(30000);
    m_pHealthTimer = new QTimer(this);
    m_pHealthTimer->start(5400000);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &QTrayMonitorClass::GetSmartTemprature);
    connect(m_pHealthTimer, &QTimer::timeout, this, &QTrayMonitorClass::GetHealthAndPerformanceWarning);
}

void QTrayMonitorClass::CreateWarningDialogs() {
    m_pSmartWarning = new SmartWarning();
    m_pSmartWarning->hide();
    m_pShutDownWarning = new ShutDownWarning();
    m_pShutDownWarning->hide();
    m_pHealthWarning = new HealthWarning();
    m_pHealthWarning->hide();
    m_pPerformanceWarning = new PerformanceWarning();
    m_pPerformanceWarning->hide();
}

// Finding the boot disk's number also rebuilds DiskIndexList, which GetAllDiskTemperature depends
// on. `index` is set even when the report then cannot be read, and it stays empty when sda stands
// in for a missing boot disk.
bool QTrayMonitorClass::ReadBootDiskReport(bool forStart, QStringList* lines, QString* index) {
    const QString report = ReportPath(QLatin1String(kBootReportName));
    ReportLock lock(report);
    DeleteReport(report);
    *index = GetBootDiskNumber();
    qDebug() << "boot disk" << *index;
    // No boot disk (null or empty alike): the start reads the first disk.
    const QString device = forStart && index->isEmpty() ? QStringLiteral("sda") : DeviceName(*index);
    RunSmartctlInto(device, report);
    return ReadReportLines(report, lines);
}

bool QTrayMonitorClass::ReadBootTemperature(bool forStart, int* celsius, QString* index) {
    QStringList lines;
    if (!ReadBootDiskReport(forStart, &lines, index)) return false;
    *celsius = DecimalOrZero(TemperatureField(lines));
    DeleteReport(ReportPath(QLatin1String(kBootReportName)));
    return true;
}

// Runs at the start and again on temperature ticks, so each step has to bear repetition: the icon
// is reused, the menu replaced and the buttons connected once.
void QTrayMonitorClass::OnInitialize() {
    int t = 0;
    QString index;
    // An unreadable report leaves the icon, menu and model as they were. If that happens at the
    // start there is no icon yet, and a later tick that can read the report creates it.
    if (!ReadBootTemperature(true, &t, &index)) return;
    const Thresholds values = ReadThresholds();
    // CreateTrayIcon draws this text, so it has to be set first; BootDiskModel likewise precedes
    // the warnings that name it.
    TempText = IconTemperatureText(t, values.fahrenheit);
    CreateTrayIcon();
    BootDiskModel = GetDiskModel(index);
    RebuildMenu();
    ShowTemperatureWarnings(InShownUnit(t, values.fahrenheit), t != 0);
    // Without this guard each tick would add another connection, and one click would then run the
    // shutdown command many times.
    if (!m_ShutDownConnected) {
        m_ShutDownConnected = true;
        connect(m_pSmartWarning->ShutDownButton, &QPushButton::clicked, this, &QTrayMonitorClass::OnSystemShutDown);
        connect(m_pShutDownWarning->ShutDownButton, &QPushButton::clicked, this,
                &QTrayMonitorClass::OnSystemShutDown);
    }
}

void QTrayMonitorClass::ShowTemperatureWarnings(int t, bool reading) {
    // A reading of 0 is no reading (no report, no line, an odd line): nothing to warn about.
    if (!reading) return;
    const Thresholds values = ReadThresholds();
    if (!values.showWarning) return;
    // The two tests are independent: with limits of 50 and 60, a reading of 62 can show both
    // dialogs, while 55 can show just the temperature warning.
    if (t >= values.shutDown && !values.shutDownDontShow) {
        m_pShutDownWarning->MediaNameLabel->setText(DiskLabelText());
        m_pShutDownWarning->show();
    }
    // DontShow is a stored setting; TemperatureWarningMute is set by the dialog's OK button and
    // lasts for this process.
    if (t >= values.warning && !values.dontShow && !TemperatureWarningMute) {
        m_pSmartWarning->MediaNameLabel->setText(DiskLabelText());
        m_pSmartWarning->show();
    }
}

// The first reading decides whether the tick goes on: if it fails, nothing is refreshed.
// OnInitialize then takes a reading of its own, and the last line applies the first one to the
// warnings.
void QTrayMonitorClass::GetSmartTemprature() {
    int t2 = 0;
    QString index;
    if (!ReadBootTemperature(false, &t2, &index)) return;
    OnInitialize();
    ShowTemperatureWarnings(InShownUnit(t2, ReadThresholds().fahrenheit), t2 != 0);
}

void QTrayMonitorClass::GetHealthAndPerformanceWarning() {
    QStringList lines;
    QString index;
    if (!ReadBootDiskReport(false, &lines, &index)) return;
    const QString report = ReportPath(QLatin1String(kBootReportName));
    bool read = false;
    // One verdict line anywhere in the report is enough. Without one both percentages stay 0,
    // which would look like a failing disk, so the check below returns before any warning.
    for (const QString& line : lines) read = read || CountsAsRead(line);
    int h = 0, p = 0;
    if (read) PercentsOfLines(lines, &h, &p);
    DeleteReport(report);
    const platform::SettingsKey key(gApp.SettingsKeyPath);
    if (!key.ReadBoolean(QStringLiteral("ShowWarning")) || !read) return;
    if (h < 40 && !key.ReadBoolean(QStringLiteral("HealthDontShow"))) {
        m_pHealthWarning->MediaNameLabel->setText(DiskLabelText());
        // Refilled before each show, because starting the clone strips the blanks from the
        // dialog's copy.
        m_pHealthWarning->m_DiskModel = BootDiskModel;
        m_pHealthWarning->show();
    }
    if (p < 40 && !key.ReadBoolean(QStringLiteral("PerformanceDontShow"))) {
        m_pPerformanceWarning->MediaNameLabel->setText(DiskLabelText());
        m_pPerformanceWarning->m_DiskModel = BootDiskModel;
        m_pPerformanceWarning->show();
    }
}

void QTrayMonitorClass::GetInitialPerformanceandHealthWarning() { GetHealthAndPerformanceWarning(); }

void QTrayMonitorClass::OnSystemShutDown() {
    // By full path: a bare name would reach the host's own shutdown.
    const QString command = ShellQuote(SystemToolPath(QStringLiteral("shutdown.exe"))) + QStringLiteral(" /s");
    RunSilent(command.toUtf8().constData(), "");
}

void QTrayMonitorClass::CreateTrayIcon() {
    const float f = TrayDisplayFactor();
    QPixmap picture(int(29 * f), int(24 * f));
    picture.fill(QColor(33, 140, 254));
    // The first call creates the icon; it is made visible once it has its picture.
    if (!m_pTrayIcon) m_pTrayIcon = new QSystemTrayIcon(this);
    {
        // The inner block ends the painter before the picture is made into an icon, as a pixmap
        // should not be copied while it is being painted on.
        QPainter painter(&picture);
        painter.setPen(Qt::white);
        painter.setFont(QFont(QStringLiteral("Segoe UI"), 11, QFont::Normal, false));
        painter.drawText(QRect(QPoint(0, 0), picture.size()), Qt::AlignCenter, TempText);
    }
    m_pTrayIcon->setToolTip(tr("Varnel Kestrix") + QLatin1Char('\n') + TempText);
    m_pTrayIcon->setIcon(QIcon(picture));
    m_pTrayIcon->setVisible(true);
}

void QTrayMonitorClass::RebuildMenu() {
    // The old menu goes once control is back in the event loop: a tick may run while it is open
    // or from inside one of its entries' signals. Submenus and entries are its children.
    if (m_pTrayMenu) m_pTrayMenu->deleteLater();
    m_pTrayMenu = new QMenu();
    // These point into the old menu, which is about to go; a pass that lists no disk would
    // otherwise leave them dangling.
    m_pDiskMenu = nullptr;
    m_pTemperatureAction = m_pHealthAction = m_pPerformanceAction = m_pPartitionAction = nullptr;
    GetAllDiskTemperature();
    m_pExitAction = new QAction(tr("Exit"), m_pTrayMenu);
    m_pGoToAction = new QAction(tr("Go to Varnel Kestrix"), m_pTrayMenu);
    m_pTrayMenu->addSeparator();
    m_pTrayMenu->addAction(m_pGoToAction);
    m_pTrayMenu->addSeparator();
    m_pTrayMenu->addSeparator();
    m_pTrayMenu->addAction(m_pExitAction);
    if (m_pTrayIcon) m_pTrayIcon->setContextMenu(m_pTrayMenu);
    connect(m_pExitAction, &QAction::triggered, this, &QTrayMonitorClass::OnQutiApplication);
    connect(m_pGoToAction, &QAction::triggered, this, &QTrayMonitorClass::OnLaunchApplication);
}

// Builds a submenu for each disk number in DiskIndexList that yields a usable report. The member
// pointers are overwritten in each round and end up on the last disk listed.
void QTrayMonitorClass::GetAllDiskTemperature() {
    const QString diskReport = ReportPath(QLatin1String(kDiskReportName));
    DeleteReport(ReportPath(QLatin1String(kDiskIndexQuery.reportName)));
    qDebug() << "disks" << DiskIndexList.size();
    const QString set = TrayImageSet(TrayDisplayFactor());
    for (const QString& entry : DiskIndexList) {
        const QString index = entry.trimmed();
        // Only a disk number reaches a script or a device name.
        if (!IsDiskNumber(index)) continue;
        const QString model = GetDiskModel(index);
        QStringList detail;
        const bool detailRead = RunDiskDetail(index, &detail);
        ReportLock lock(diskReport);
        RunSmartctlInto(DeviceName(index), diskReport);
        QStringList lines;
        // An unreadable report ends the whole list, whereas a report without a verdict, below,
        // skips just its own disk.
        if (!ReadReportLines(diskReport, &lines)) break;
        bool read = false;
        // The search stops at the first temperature line, so the verdict has to stand at or above
        // that line for the disk to be listed.
        const QString temperature = TemperatureField(lines, &read);
        if (!read) continue;
        const bool fahrenheit = ReadThresholds().fahrenheit;
        int h = 0, p = 0;
        PercentsOfLines(lines, &h, &p);
        const int t = DecimalOrZero(temperature);
        QString shown;
        // Celsius shows the field as it was read, even if it is not a number; Fahrenheit needs a
        // number and shows "--" for 0.
        if (!fahrenheit)
            shown = temperature + QChar(0x00B0) + QLatin1Char('C');
        else
            shown = t == 0 ? QStringLiteral("--") : QString::number(ToFahrenheit(t)) + QChar(0x00B0) + QLatin1Char('F');

        m_pDiskMenu = new QMenu(model, m_pTrayMenu);
        m_pDiskMenu->setIcon(Picture(QStringLiteral(":/images/img_Moniter-drive.png")));
        m_pTemperatureAction = new QAction(SetIcon(set, TemperatureIconName(t)), tr("Temperature: ") + shown, m_pDiskMenu);
        m_pHealthAction = new QAction(SetIcon(set, HealthIconName(h)),
                                      tr("Health: ") + QString::number(h) + QStringLiteral(" %"), m_pDiskMenu);
        m_pPerformanceAction = new QAction(SetIcon(set, PerformanceIconName(p)),
                                           tr("Performance: ") + QString::number(p) + QStringLiteral(" %"), m_pDiskMenu);
        m_pTrayMenu->addMenu(m_pDiskMenu);
        m_pTrayMenu->addSeparator();
        // By now the submenu hangs in the tray menu; without the partition details it gets no
        // entries, and the disks after it are not listed.
        if (!detailRead) break;
        m_pPartitionAction = new QAction(tr("Partition: ") + DriveLetters(detail), m_pDiskMenu);
        for (QAction* action : {m_pTemperatureAction, m_pHealthAction, m_pPerformanceAction, m_pPartitionAction}) {
            m_pDiskMenu->addSeparator();
            m_pDiskMenu->addAction(action);
        }
        m_pPartitionAction->setIcon(SetIcon(set, QStringLiteral("Partition")));
        DeleteReport(diskReport);
        DeleteReport(ReportPath(QStringLiteral("Out.txt")));
    }
}

QIcon QTrayMonitorClass::Picture(const QString& path) {
    auto it = m_Pictures.constFind(path);
    if (it == m_Pictures.constEnd()) it = m_Pictures.insert(path, QIcon(path));
    return *it;
}

QIcon QTrayMonitorClass::SetIcon(const QString& set, const QString& name) {
    return set.isEmpty() ? QIcon() : Picture(QStringLiteral(":/images/%1/%2.png").arg(set, name));
}

void QTrayMonitorClass::OnQutiApplication() {
    platform::SettingsKey key(gApp.SettingsKeyPath);
    key.setValue(QStringLiteral("ShowTrayIcon"), false);
    key.setValue(QStringLiteral("FirstTimeLaunch"), true);
    if (m_pTrayIcon) m_pTrayIcon->hide();
    QCoreApplication::quit();
}

void QTrayMonitorClass::OnLaunchApplication() { LaunchMainProgram(); }

}  // namespace tray
