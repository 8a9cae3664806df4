#pragma once
// The tray monitor's one controller: the icon and its menu, the two timers and the four warnings.
#include <QHash>
#include <QIcon>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QTimer;

namespace tray {

class SmartWarning;
class ShutDownWarning;
class HealthWarning;
class PerformanceWarning;

// The temperature as the icon shows it ("41°", or "--" without a reading).
extern QString TempText;
// The boot disk's model; every warning names it.
extern QString BootDiskModel;

// The icon text of a reading in the shown unit; 0 is no reading.
QString IconTemperatureText(int celsius, bool fahrenheit);

class QTrayMonitorClass : public QObject {
    Q_OBJECT
public:
    explicit QTrayMonitorClass(QObject* parent = nullptr);

    QSystemTrayIcon* m_pTrayIcon = nullptr;
    SmartWarning* m_pSmartWarning = nullptr;
    HealthWarning* m_pHealthWarning = nullptr;
    PerformanceWarning* m_pPerformanceWarning = nullptr;
    ShutDownWarning* m_pShutDownWarning = nullptr;
    QMenu* m_pTrayMenu = nullptr;
    QMenu* m_pDiskMenu = nullptr;
    QAction* m_pTemperatureAction = nullptr;
    QAction* m_pHealthAction = nullptr;
    QAction* m_pPerformanceAction = nullptr;
    QAction* m_pPartitionAction = nullptr;
    QAction* m_pGoToAction = nullptr;
    QAction* m_pExitAction = nullptr;
    QTimer* m_pRefreshTimer = nullptr;
    QTimer* m_pHealthTimer = nullptr;

public slots:
    void OnInitialize();
    void GetAllDiskTemperature();
    void OnQutiApplication();
    void OnLaunchApplication();
    void GetSmartTemprature();
    void GetHealthAndPerformanceWarning();
    void OnSystemShutDown();
    void GetInitialPerformanceandHealthWarning();
    void CreateTrayIcon();

private:
    void CreateWarningDialogs();
    // The boot disk's report into "Temp.txt", read; false when it cannot be read. `forStart`
    // reads sda when no boot disk is found.
    bool ReadBootDiskReport(bool forStart, QStringList* lines, QString* index);
    // The same, read for its temperature (0 without a reading); the report is deleted.
    bool ReadBootTemperature(bool forStart, int* celsius, QString* index);
    // The temperature and shut-down warnings for a reading `t` in the shown unit.
    void ShowTemperatureWarnings(int t, bool reading);
    void RebuildMenu();
    // A menu picture by its resource path, decoded on first use only: the menu is rebuilt every tick.
    QIcon Picture(const QString& path);
    // The picture `name` of an image set; none without a set.
    QIcon SetIcon(const QString& set, const QString& name);

    bool m_ShutDownConnected = false;
    QHash<QString, QIcon> m_Pictures;
};

}  // namespace tray
