#pragma once
// Handing the user over to the main program or the recovery program, each started only when the
// task list does not show it running.
#include <QString>
#include <QStringList>

namespace tray {

// The Windows names of the programs as the task list shows them.
extern const char kMainProgramTaskName[];      // "VarnelKestrix.exe"
extern const char kRecoveryProgramTaskName[];  // "VarnelMorrow.exe"

// Whether the task list, filtered for `taskName`, names it. False when the filtered list cannot be
// read (the caller then starts nothing: `readable` tells the two apart).
bool IsProgramRunning(const QString& taskName, bool* readable = nullptr);

// The full paths the programs are started by: the program folder and the platform's name.
QString MainProgramPath();
QString RecoveryProgramPath();

// Starts `path` with `arguments` (each one word, no shell); a program that cannot be started is
// named in an information box that is shown, not waited for. True when it started.
bool StartOrTell(const QString& path, const QStringList& arguments);

// Go to Varnel Kestrix: the main program without arguments, unless it runs.
void LaunchMainProgram();

// Clone Disk: the main program on its Clone Disk page for `model`, unless it runs.
void LaunchMainProgramForClone(const QString& model);

// Recover Data: the recovery program, unless it runs.
void LaunchRecoveryProgram();

}  // namespace tray
