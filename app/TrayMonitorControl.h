#pragma once
// Control of the tray monitor from the main program: its logon task (an XDG autostart entry),
// the running check through the task list, its start by full path, its stop, and the system
// shut-down that both programs run.
#include <QString>

// The tray monitor as the main program knows it. Tests put a stub program of their own here.
struct TrayProgram {
    QString baseName;    // the program file in the program folder, by ExecutableName
    QString imageName;   // its name in the task list
};
extern TrayProgram TrayMonitorProgram;   // VarnelSMART, "VarnelSMART.exe"

// The program folder (ApplicationDir) + the tray monitor's file name.
QString TrayMonitorPath();

// The logon task: $XDG_CONFIG_HOME/autostart/<base name>.desktop.
QString LogonTaskPath();

// One argument of a desktop entry's Exec line, quoted by the entry's rules (the quoting, then the
// escapes of a string value, then the doubled percent sign).
QString DesktopExecArgument(const QString& word);

// Writes the logon task (replacing an older one): the tray monitor by its full path with the one
// argument "Schedular". False, with the reason on the debug stream, when it is not written.
bool CreateSchedulerTask();

// Removes the logon task. True when it is gone, also when there was none.
bool DeleteSchedulerTask();

enum class TrayRunState { Running, NotRunning, NoAnswer };

// The task list piped into the find tool, into "tmpFile" of the temporary folder; running when a
// line holds the image name as written. NoAnswer when the report cannot be opened; it is then left
// alone, else it is removed.
TrayRunState IsTrayMonitorRunning();

// The check, and on NotRunning the start by full path without arguments. True when it was started.
bool StartTrayMonitorAtLaunch();
bool StartTrayMonitorIfNeeded();

// The tray switch "ShowTrayIcon" of the settings key; absent reads as on.
bool TraySwitchOn();

// The main window's start: with the tray switch on, or at the first launch (no "FirstTimeLaunch"
// yet), the tray monitor is started unless it runs, and "FirstTimeLaunch" becomes true.
void StartTrayMonitorOnFirstOrWanted();

// The two task-kill lines: the settings save's and language change's, and the Disk Status refresh's.
enum class StopLine { SettingsSave, DiskStatusRefresh };
QString StopTrayMonitorLine(StopLine line);
void StopTrayMonitor(StopLine line);

// The language change's restart: the settings save's task kill, then the start by full path without
// arguments, not waited for, whether or not one ran. False when the start failed.
bool RestartTrayMonitor();

// "shutdown /s" from the system folder, waited for.
QString SystemShutDownLine();
void RunSystemShutDown();
