/*
 * Holds the single definition of each shared application value, with the state it has before any
 * other code assigns it.
 */
#include "app/AppState.h"

float DisplayScale = 1.0f;
QRect SplashGeometry;
QString LaunchArgument;
QString LaunchSource;
QString TranslationDir;
QWaitClass* WaitClassInstance = nullptr;
bool MainWindowCreated = false;
const quint8 SectorIoRetryCount = 1;
std::atomic<bool> DragArmed{false};
QString TemperatureText;
QString InterfaceText;
bool BootDiskIsHdd = false;
int SelectedDiskIndex = 0;
bool NoPartitionData = false;
bool BackPressed = false;
QString SelectDestinationText;
