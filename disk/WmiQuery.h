#pragma once
// The query convention of the disk and volume inventories: WMIC into a fixed report name, and
// when WMIC leaves nothing, PowerShell writing the same table into it.
#include <QString>
#include <QStringList>

// PowerShell's time limit; a run that overruns it is ended.
constexpr int kPowerShellTimeoutMs = 30000;

struct WmiQuery {
    const char* reportName;    // "DiskInfo.txt", "SMART1.txt"
    const char* wmicQuery;     // the WMIC arguments ("diskdrive get index")
    const char* scriptBefore;  // the PowerShell script up to the quoted report path
    const char* scriptAfter;   // and after it
};

extern const WmiQuery kDiskDriveQuery;        // index, interface type, model, status
extern const WmiQuery kLogicalDiskQuery;      // caption, file system, free space, size
extern const WmiQuery kPartitionDiskIndexQuery;
extern const WmiQuery kDiskIndexQuery;        // the disks' indexes, for the boot-disk lookup
extern const WmiQuery kPartitionTypeQuery;    // name, size, type, for the system-disk lookup
extern const WmiQuery kDiskModelQuery;        // index and model, for the tray's disk names

// The WMIC command line: the tool's quoted path, the query, " >> " and the quoted report path.
QString WmicCommandLine(const WmiQuery& query, const QString& reportPath);

// The PowerShell script with the report path in double quotes in its place.
QString PowerShellScript(const WmiQuery& query, const QString& reportPath);

// Runs the query and returns the report path. The report is deleted first; WMIC runs through
// RunSilent; when the report is then missing or empty, PowerShell runs directly. The caller
// holds the report's ReportLock and reads the report.
QString RunWmiQuery(const WmiQuery& query, int powerShellTimeoutMs = kPowerShellTimeoutMs);

// Starts SystemDir's powershell directly (no shell) with `arguments`, its standard output into
// `stdoutPath` when given (truncated first), and waits at most `timeoutMs`; a run still going
// then is killed. True when it ended within the limit.
bool RunPowerShell(const QStringList& arguments, const QString& stdoutPath, int timeoutMs = kPowerShellTimeoutMs);

// A system tool's path: SystemDir joined with '/' to its sub-path ("wbem/WMIC.exe").
QString SystemToolPath(const QString& subPath);
