/*
 * Each query is tried in two ways that end in the same report file: RunWmiQuery deletes the old
 * report, runs the WMIC command line, and turns to PowerShell when the file is missing or has no
 * bytes. The constants hold the fragments, and WmicCommandLine and PowerShellScript put the report
 * path into them. Several queries share a report name, so a report has to be read before the next
 * query with that name runs.
 */
#include "disk/WmiQuery.h"

#include "app/GlobalApp.h"
#include "disk/CommandRunner.h"

#include <QDebug>
#include <QFileInfo>
#include <QProcess>

const WmiQuery kDiskDriveQuery = {
    "DiskInfo.txt", "diskdrive get Model,InterfaceType,Status,Index",
    "($output = Get-WmiObject -Class Win32_DiskDrive | Select-Object Index, InterfaceType, Model, Status | "
    "Format-Table -AutoSize | Out-String).Trim() | Set-Content -Path ",
    " -Encoding ASCII"};

// The computed columns give DeviceID the heading Caption, so the PowerShell table carries the
// column names that the WMIC query asks for.
const WmiQuery kLogicalDiskQuery = {
    "DiskInfo.txt", "logicaldisk get size,caption,freespace,filesystem",
    "(Get-CimInstance -Class Win32_LogicalDisk | Select-Object @{Name='Caption';Expression={$_.DeviceID}}, "
    "@{Name='FileSystem';Expression={$_.FileSystem}}, @{Name='FreeSpace';Expression={$_.FreeSpace}}, "
    "@{Name='Size';Expression={$_.Size}} | Format-Table -AutoSize | Out-String).Trim() | "
    "Out-File -Encoding ASCII -FilePath ",
    ""};

const WmiQuery kPartitionDiskIndexQuery = {
    "DiskInfo.txt", "partition get diskindex",
    "(Get-CimInstance Win32_DiskPartition | Select-Object DiskIndex | Format-Table | Out-String).Trim() | "
    "Set-Content -Encoding ASCII -Path ",
    ""};

const WmiQuery kDiskIndexQuery = {
    "SMART1.txt", "diskdrive get index",
    "($output = Get-WmiObject -Class Win32_DiskDrive | Select-Object Index | Format-Table -AutoSize | "
    "Out-String).Trim() | Set-Content -Path ",
    " -Encoding ASCII"};

const WmiQuery kDiskModelQuery = {
    "DiskInfo.txt", "diskdrive get Model,Index",
    "($output = Get-CimInstance -Class Win32_DiskDrive | Select-Object Index,Model | Format-Table -AutoSize | "
    "Out-String).Trim() | Set-Content -Path ",
    " -Encoding ASCII"};

const WmiQuery kPartitionTypeQuery = {
    "SMART1.txt", "partition get name,size,type",
    "($output = Get-WmiObject -Class Win32_DiskPartition | Select-Object Name, Size, Type | "
    "Format-Table -AutoSize | Out-String).Trim() | Set-Content -Path ",
    " -Encoding ASCII"};

QString SystemToolPath(const QString& subPath) { return gApp.SystemDir + QLatin1Char('/') + subPath; }

// The ">>" is shell syntax and appends, so text left from an earlier run would stay in front of
// the new table; RunWmiQuery deletes the report first for that reason.
QString WmicCommandLine(const WmiQuery& query, const QString& reportPath) {
    return ShellQuote(SystemToolPath(QStringLiteral("wbem/WMIC.exe"))) + QLatin1Char(' ') +
           QLatin1String(query.wmicQuery) + QStringLiteral(" >> ") + ShellQuote(reportPath);
}

QString PowerShellScript(const WmiQuery& query, const QString& reportPath) {
    return QLatin1String(query.scriptBefore) + QLatin1Char('"') + reportPath + QLatin1Char('"') +
           QLatin1String(query.scriptAfter);
}

// True says only that the process ended in time. The exit code is not looked at, so a script that
// failed quickly also gives true.
bool RunPowerShell(const QStringList& arguments, const QString& stdoutPath, int timeoutMs) {
    QProcess process;
    if (stdoutPath.isEmpty())
        process.setStandardOutputFile(QProcess::nullDevice());
    else
        process.setStandardOutputFile(stdoutPath, QIODevice::Truncate);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(SystemToolPath(QStringLiteral("powershell.exe")), arguments);
    if (!process.waitForStarted()) return false;
    if (process.waitForFinished(timeoutMs)) return true;
    qDebug() << "powershell overran its limit of" << timeoutMs << "ms and is ended";
    process.kill();
    // After the kill this waits without a limit, so the process is gone before the QProcess object
    // is destroyed.
    process.waitForFinished(-1);
    return false;
}

QString RunWmiQuery(const WmiQuery& query, int powerShellTimeoutMs) {
    const QString report = ReportPath(QLatin1String(query.reportName));
    DeleteReport(report);
    RunSilent(WmicCommandLine(query, report).toUtf8().constData(), "");
    const QFileInfo info(report);
    // Redirection creates the file even when the tool writes nothing, so an existing report of
    // zero bytes counts as a failure too.
    if (!info.exists() || info.size() == 0) {
        const QStringList args{QStringLiteral("-NoProfile"), QStringLiteral("-ExecutionPolicy"),
                               QStringLiteral("Bypass"), QStringLiteral("-Command"),
                               PowerShellScript(query, report)};
        // The script writes the report itself, hence no stdout path. The result is ignored: after
        // a timeout the path is still returned, and the report may be missing or incomplete.
        RunPowerShell(args, QString(), powerShellTimeoutMs);
    }
    return report;
}
