/*
 * Hands the user over to one of two programs after asking the Windows task list whether it already
 * runs. A launch goes through NotRunning, which has IsProgramRunning pipe tasklist into findstr,
 * and then to StartOrTell, which starts the file or shows a box. A task list that cannot be read
 * counts as a reason not to start.
 */
#include "tray/Launchers.h"

#include "app/GlobalApp.h"
#include "disk/CommandRunner.h"
#include "disk/SmartReportText.h"
#include "disk/WmiQuery.h"
#include "platform/Paths.h"
#include "platform/ProgramStart.h"
#include "platform/SettingsFile.h"
#include "tray/TrayReport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QMessageBox>

namespace tray {

HandOverProgram MainProgram{QStringLiteral("VarnelKestrix.exe"), platform::ExecutableName(QStringLiteral("VarnelKestrix"))};
HandOverProgram RecoveryProgram{QStringLiteral("VarnelMorrow.exe"), platform::ExecutableName(QStringLiteral("VarnelMorrow"))};

bool IsProgramRunning(const QString& taskName, bool* readable) {
    const QString report = ReportPath(QStringLiteral("tmpFile"));
    ReportLock lock(report);
    // The command appends with >>, so a report left from an earlier check would be read as part of
    // this one and could show a program that has since ended.
    DeleteReport(report);
    // The name is one of our two constants; it is quoted all the same, as every word of a line.
    const QString command = ShellQuote(SystemToolPath(QStringLiteral("tasklist.exe"))) + QStringLiteral(" | ") +
                            ShellQuote(SystemToolPath(QStringLiteral("findstr.exe"))) + QLatin1Char(' ') +
                            ShellQuote(taskName) + QStringLiteral(" >> ") + ShellQuote(report);
    RunSilent(command.toUtf8().constData(), "");
    QStringList lines;
    const bool opened = ReadReportLines(report, &lines);
    // Set before the early return, so a caller can tell a failed check from a program that is
    // absent.
    if (readable) *readable = opened;
    DeleteReport(report);
    if (!opened) return false;
    for (const QString& line : lines)
        if (line.contains(taskName)) return true;
    return false;
}

QString ProgramPath(const HandOverProgram& program) { return platform::ProgramDir() + QLatin1Char('/') + program.fileName; }

bool StartOrTell(const QString& path, const QStringList& arguments) {
    QString why;
    if (platform::StartProgram(path, arguments, &why)) return true;
    // Shown without a modal loop: the tray's menus and timers go on.
    auto* box = new QMessageBox(QMessageBox::Information,
                                QCoreApplication::translate("tray::Launchers", "Varnel Kestrix"),
                                QCoreApplication::translate("tray::Launchers", "The program %1 could not be started.")
                                    .arg(QDir::toNativeSeparators(path)),
                                QMessageBox::Ok);
    // Nothing keeps the pointer, so the box frees itself when it is closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
    return false;
}

namespace {

// The running check that decides a start: true when the program may be started.
bool NotRunning(const QString& taskName) {
    bool readable = false;
    const bool running = IsProgramRunning(taskName, &readable);
    qDebug() << taskName << (readable ? (running ? "runs" : "does not run") : "unknown: no task list");
    return readable && !running;
}

void StartMainProgram(const QStringList& arguments) {
    if (!NotRunning(MainProgram.taskName)) return;
    platform::SettingsKey key(gApp.SettingsKeyPath);
    // Set ahead of the start and not put back when the start fails.
    key.setValue(QStringLiteral("SystemTrayLaunch"), false);
    StartOrTell(ProgramPath(MainProgram), arguments);
}

}  // namespace

void LaunchMainProgram() { StartMainProgram({}); }

// A model of "Disk X200 " becomes the single argument "CloneDisk####DiskX200".
void LaunchMainProgramForClone(const QString& model) { StartMainProgram({CloneDiskArgument(model)}); }

void LaunchRecoveryProgram() {
    if (!NotRunning(RecoveryProgram.taskName)) return;
    // This changes the tray's own working folder, and it stays changed after the start.
    QDir::setCurrent(platform::ProgramDir());
    StartOrTell(ProgramPath(RecoveryProgram), {});
}

}  // namespace tray
