#pragma once
// Runs of the S.M.A.R.T. tool for one disk into the report "SMART.txt", and the first readers of
// that report: the identity lines and the NVMe test. Disk n is the n of "\\.\PHYSICALDRIVEn".
#include <QString>
#include <QStringList>

// The fixed name of the report in the temporary folder.
extern const char kSmartReportName[];

// "/dev/sda" for disk 0 up to "/dev/sdn" for disk 13, empty for any other number; prefixed by
// " -d sat,12 " when `interfaceType` is exactly "USB".
QString SmartctlDeviceArgument(int disk, const QString& interfaceType);

// The interface type of disk n in DiskInfoList (the node whose DriveItemId is 128 + n), or empty.
QString DiskInterfaceType(int disk);

// The tool to run: the temporary copy when the tray's last start came from the logon task
// ("Schedular") and that copy is there, else the wrapper in the program folder.
QString SmartctlProgramPath();

// The whole command line for RunSilent: program " -a " device argument " >> " report path,
// with the program and the report path quoted for the shell.
QString SmartctlCommandLine(const QString& deviceArgument, const QString& reportPath,
                            const QString& options = QStringLiteral("-a"));

// The report of the S.M.A.R.T. worker: "SMART.txt" in a private sub-folder of the temporary
// folder that no other run writes, so that the temperature timer's and the refresh's runs never
// replace it between the worker's run and its parse. Empty without a temporary folder.
QString WorkerSmartReportPath();

// The worker's run: sets SmartReportPath (to WorkerSmartReportPath) and SmartDeviceArg, runs the
// tool under the report's lock and leaves the report for the caller to parse under that lock.
void RunSmartctlForDisk(int disk);
// The same with the disk's interface type already looked up (no read of DiskInfoList).
void RunSmartctlForDisk(int disk, const QString& interfaceType);

// Runs the tool for the disk, then DetectNvmeReport and ParseSmartReport on its report.
void ReadSmartReport(int disk);

// Runs the tool for the disk and reads the model, serial and firmware lines into the identity
// strings, then deletes the report. `traceSerial` also writes the serial number to the debug
// stream (the start-up loader's use).
void ReadSmartctlIdentity(int disk, const QString& interfaceType, bool traceSerial = false);

// Reads the identity lines of a report already on disk (the reading half of ReadSmartctlIdentity).
// False, with the identity strings unchanged, when the report cannot be opened.
bool ReadIdentityLines(const QString& reportPath, bool traceSerial = false);

// One disk's identity as the tool reports it.
struct SmartIdentity {
    QString model, serial, firmware;
};

// ReadIdentityLines into `identity` alone, leaving the shared strings as they are.
bool ReadIdentityLines(const QString& reportPath, SmartIdentity* identity, bool traceSerial = false);

// ReadSmartctlIdentity into `identity` alone: for builds off the GUI thread, which must not write
// the strings of the report the GUI parsed last. Empty fields when the tool gives no identity.
void ReadSmartctlIdentity(int disk, const QString& interfaceType, SmartIdentity* identity, bool traceSerial = false);

// Sets gApp.IsNvmeDisk from the report's section heading; leaves the file in place.
void DetectNvmeReport(const QString& reportPath);
// The same for a report already read.
void DetectNvmeLines(const QStringList& lines);
