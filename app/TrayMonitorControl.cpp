/*
 * Manages a separate tray program from outside its process, through an autostart file, shell
 * command lines and direct program starts. Paths and lines are put together from
 * TrayMonitorProgram and the folders in gApp, so SystemDir must be filled before the running
 * check, a stop or the shut-down is used. The checked starts go through StartTrayMonitorIfNeeded,
 * while RestartTrayMonitor stops and starts without asking. The stored values ShowTrayIcon and
 * FirstTimeLaunch decide whether the start at launch is tried.
 */
#include "app/TrayMonitorControl.h"

#include "app/GlobalApp.h"
#include "disk/CommandRunner.h"
#include "platform/Paths.h"
#include "platform/ProgramStart.h"
#include "platform/SettingsFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

TrayProgram TrayMonitorProgram{QStringLiteral("VarnelSMART"), QStringLiteral("VarnelSMART.exe")};

namespace {

const char kCheckReportName[] = "tmpFile";

// ApplicationDir is empty until main() fills it; until then the platform is asked directly.
QString ProgramFolder() { return gApp.ApplicationDir.isEmpty() ? platform::ProgramDir() : gApp.ApplicationDir; }

QString SystemTool(const char* name) { return ShellQuote(gApp.SystemDir + QLatin1Char('/') + QLatin1String(name)); }

void Run(const QString& line) { RunSilent(line.toUtf8().constData(), ""); }

QString ConfigHome() {
    const QString env = QString::fromUtf8(qgetenv("XDG_CONFIG_HOME"));
    return env.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : env;
}

}  // namespace

QString TrayMonitorPath() {
    return ProgramFolder() + QLatin1Char('/') + platform::ExecutableName(TrayMonitorProgram.baseName);
}

QString LogonTaskPath() {
    return ConfigHome() + QStringLiteral("/autostart/") + TrayMonitorProgram.baseName + QStringLiteral(".desktop");
}

// Two escaping layers lie over each other, and their order matters. The loop escapes for the
// quoted argument, then every backslash is doubled for the string value, those the loop added
// included. So a$b becomes "a\$b" and then "a\\$b", and a single backslash in the word ends as
// four.
QString DesktopExecArgument(const QString& word) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : word) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    // A lone percent sign would start a field code in Exec, so 50% is written as 50%%.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return quoted;
}

bool CreateSchedulerTask() {
    const QString program = TrayMonitorPath();
    const QString entry = LogonTaskPath();
    auto fail = [&](const char* why) {
        qDebug().noquote() << "logon task not written:" << why << entry;
        return false;
    };
    // A line break or other control character cannot stand in an entry's value.
    for (const QChar c : program)
        if (c.category() == QChar::Other_Control) return fail("the program path holds a control character");
    if (!QDir().mkpath(QFileInfo(entry).absolutePath())) return fail("no autostart folder");
    // The text goes to a temporary file that replaces the entry only at commit(), so a failed
    // write leaves an older entry as it was.
    QSaveFile file(entry);
    if (!file.open(QIODevice::WriteOnly)) return fail("cannot open");
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << "[Desktop Entry]\n"
        << "Type=Application\n"
        << "Name=" << TrayMonitorProgram.baseName << "\n"
        << "Exec=" << DesktopExecArgument(program) << " Schedular\n";
    // The stream has a buffer of its own; it must reach the file before commit() closes it.
    out.flush();
    if (!file.commit()) return fail("cannot write");
    return true;
}

bool DeleteSchedulerTask() {
    const QString entry = LogonTaskPath();
    // exists() follows links and is false for a dangling one, so the link itself is tested too and
    // still gets removed.
    if (!QFileInfo::exists(entry) && !QFileInfo(entry).isSymLink()) return true;
    if (QFile::remove(entry)) return true;
    qDebug().noquote() << "logon task not removed:" << entry;
    return false;
}

TrayRunState IsTrayMonitorRunning() {
    const QString report = ReportPath(QLatin1String(kCheckReportName));
    if (report.isEmpty()) return TrayRunState::NoAnswer;
    ReportLock lock(report);
    // The command appends with >>, so lines left from an earlier check would be read as a running
    // program.
    DeleteReport(report);
    Run(SystemTool("tasklist.exe") + QStringLiteral(" | ") + SystemTool("findstr.exe") + QLatin1Char(' ') +
        ShellQuote(TrayMonitorProgram.imageName) + QStringLiteral(" >> ") + ShellQuote(report));
    QFile file(report);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return TrayRunState::NoAnswer;
    // The shell creates the report even when the find tool matches nothing, so an empty file means
    // NotRunning.
    TrayRunState state = TrayRunState::NotRunning;
    while (!file.atEnd()) {
        if (QString::fromUtf8(file.readLine()).contains(TrayMonitorProgram.imageName)) {
            state = TrayRunState::Running;
            break;
        }
    }
    file.close();
    file.remove();
    return state;
}

bool StartTrayMonitorIfNeeded() {
    // NoAnswer also ends here: without a clear NotRunning, a start could put a second copy beside
    // a running one.
    if (IsTrayMonitorRunning() != TrayRunState::NotRunning) return false;
    return platform::StartProgram(TrayMonitorPath(), {});
}

// At launch too by full path: a bare name would be looked for in whatever the current folder is.
bool StartTrayMonitorAtLaunch() { return StartTrayMonitorIfNeeded(); }

bool TraySwitchOn() {
    gApp.SettingsKeyPathCopy = gApp.SettingsKeyPath;
    const platform::SettingsKey key(gApp.SettingsKeyPathCopy);
    return !key.contains(QStringLiteral("ShowTrayIcon")) || key.ReadBoolean(QStringLiteral("ShowTrayIcon"));
}

void StartTrayMonitorOnFirstOrWanted() {
    const bool wanted = TraySwitchOn();
    gApp.SettingsKeyPathCopy = gApp.SettingsKeyPath;
    platform::SettingsKey key(gApp.SettingsKeyPathCopy);
    // Despite its name, FirstTimeLaunch is true once the first launch is over. Only a stored true
    // together with the switch off skips the start; the value is then written whether or not the
    // start worked.
    if (!wanted && key.ReadBoolean(QStringLiteral("FirstTimeLaunch"))) return;
    StartTrayMonitorAtLaunch();
    key.setValue(QStringLiteral("FirstTimeLaunch"), true);
}

// Both lines force the same image to end. They differ in the order of the switches and in the
// letter case of the tool's name, which matters where file names are case-sensitive.
QString StopTrayMonitorLine(StopLine line) {
    const QString image = ShellQuote(TrayMonitorProgram.imageName);
    if (line == StopLine::SettingsSave)
        return SystemTool("Taskkill.exe") + QStringLiteral(" /IM ") + image + QStringLiteral(" /F");
    return SystemTool("TASKKILL.exe") + QStringLiteral(" /F /IM ") + image;
}

void StopTrayMonitor(StopLine line) { Run(StopTrayMonitorLine(line)); }

// The stop has to come first, or it would kill the new copy. Its outcome is not known here; the
// result tells of the start alone.
bool RestartTrayMonitor() {
    StopTrayMonitor(StopLine::SettingsSave);
    return platform::StartProgram(TrayMonitorPath(), {});
}

QString SystemShutDownLine() { return SystemTool("shutdown.exe") + QStringLiteral(" /s"); }

void RunSystemShutDown() { Run(SystemShutDownLine()); }
