#pragma once
// Handing the user over to the main program or the recovery program, each started only when the
// task list does not show it running.
#include <QString>
#include <QStringList>

namespace tray {

// A program the tray hands over to: the name the task list shows it by, and its file in the
// program folder.
struct HandOverProgram {
    QString taskName;  // "VarnelKestrix.exe", as Windows names it
    QString fileName;  // the platform's name of the executable
};

// The main program and the recovery program; process-wide, so that tests can put stand-ins of
// names of their own in their place.
extern HandOverProgram MainProgram;
extern HandOverProgram RecoveryProgram;

// Whether the task list, filtered for `taskName`, names it. False when the filtered list cannot be
// read (the caller then starts nothing: `readable` tells the two apart).
bool IsProgramRunning(const QString& taskName, bool* readable = nullptr);

// The full path a program is started by: the program folder and its file.
QString ProgramPath(const HandOverProgram& program);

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
