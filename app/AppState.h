#pragma once
// Process-wide values of the application frame (start-up values, selection, the page flags).
#include <QRect>
#include <QString>

#include <atomic>

class QWaitClass;

extern float DisplayScale;              // 1.0 until main derives it
extern QRect SplashGeometry;
extern QString LaunchArgument;
extern QString LaunchSource;            // "Schedular" when the tray's last start came from the logon task
extern QString TranslationDir;
extern QWaitClass* WaitClassInstance;
extern bool MainWindowCreated;
extern const quint8 SectorIoRetryCount; // attempts of one physical-disk transfer
extern std::atomic<bool> DragArmed;
extern QString TemperatureText;
extern QString InterfaceText;
extern bool BootDiskIsHdd;
extern int SelectedDiskIndex;
extern bool NoPartitionData;
extern bool BackPressed;
extern QString SelectDestinationText;
