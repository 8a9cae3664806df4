/*
 * Builds the tool's command line, runs it into a report file and reads the disk's identity or its
 * full S.M.A.R.T. data from there. Every run goes the same way: take the report's lock, delete the
 * old report, run the tool, then read the result or leave it to the caller. The identity readers
 * come in two forms, one filling the shared report strings and one filling a caller's own record.
 * The NVMe test must come before the full parse, which depends on its flag.
 */
#include "disk/SmartctlRuns.h"

#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "disk/CommandRunner.h"
#include "disk/DiskInfo.h"
#include "disk/SmartReport.h"
#include "disk/SmartReportParser.h"
#include "disk/SmartReportText.h"
#include "platform/Paths.h"

#include <QFileInfo>
#include <QStringList>

const char kSmartReportName[] = "SMART.txt";

QString SmartReportPath;
QString SmartDeviceArg;

QString SmartctlDeviceArgument(int disk, const QString& interfaceType) {
    QString device;
    // The letter is counted from 'a', so disk 2 gives "/dev/sdc", and " -d sat,12 /dev/sdc" when
    // it is a USB disk.
    if (disk >= 0 && disk <= 13) device = QStringLiteral("/dev/sd") + QChar('a' + disk);
    if (interfaceType == QLatin1String("USB")) device.prepend(QStringLiteral(" -d sat,12 "));
    return device;
}

QString DiskInterfaceType(int disk) {
    for (const DiskInfoNode* node = DiskInfoList.First; node; node = node->Next) {
        // Disk 2 is looked up as item 130, and the first match wins. The length is bounded by the
        // field's size, so a field filled to its last byte is not read past its end.
        if (node->DriveItemId == 128 + disk)
            return QString::fromUtf8(node->InterfaceType, static_cast<int>(qstrnlen(node->InterfaceType, sizeof node->InterfaceType)));
    }
    return QString();
}

QString SmartctlProgramPath() {
    // The tray copies the tool into the temporary folder on its logon start; until that copy is
    // there, the wrapper beside the programs answers.
    if (LaunchSource == QLatin1String("Schedular") && !gApp.SmartctlTempPath.isEmpty() &&
        QFileInfo(gApp.SmartctlTempPath).isExecutable())
        return gApp.SmartctlTempPath;
    // Always the full path: the shell does not look in the current folder for a bare name.
    return platform::ProgramDir() + QLatin1Char('/') + platform::ExecutableName(QStringLiteral("smartctl64Bit"));
}

QString SmartctlCommandLine(const QString& deviceArgument, const QString& reportPath, const QString& options) {
    // The device argument is our own text ("/dev/sdX", " -d sat,12 "): it needs no quoting.
    return ShellQuote(SmartctlProgramPath()) + QLatin1Char(' ') + options + QLatin1Char(' ') + deviceArgument +
           QStringLiteral(" >> ") + ShellQuote(reportPath);
}

namespace {

void RunInto(const QString& reportPath, const QString& deviceArgument) {
    // The command appends with ">>", so a report left in place would put an earlier disk's lines
    // in front of the new ones.
    DeleteReport(reportPath);
    RunSilent(SmartctlCommandLine(deviceArgument, reportPath).toUtf8().constData(), "");
}

}  // namespace

QString WorkerSmartReportPath() {
    const QString temp = platform::TempDir();
    if (temp.isEmpty()) return QString();
    // The folder name is joined without a separator, so the temporary path has to end with one. An
    // empty result also means that the private folder could not be set up.
    const QString folder = temp + QStringLiteral("smart-worker");
    if (!platform::EnsurePrivateDir(folder)) return QString();
    return folder + QLatin1Char('/') + QLatin1String(kSmartReportName);
}

void RunSmartctlForDisk(int disk) { RunSmartctlForDisk(disk, DiskInterfaceType(disk)); }

void RunSmartctlForDisk(int disk, const QString& interfaceType) {
    SmartReportPath = WorkerSmartReportPath();
    ReportLock lock(SmartReportPath);
    SmartDeviceArg = SmartctlDeviceArgument(disk, interfaceType);
    qCDebug(lcSmart) << SmartDeviceArg;
    RunInto(SmartReportPath, SmartDeviceArg);
}

void ReadSmartReport(int disk) {
    const QString path = ReportPath(QLatin1String(kSmartReportName));
    // One lock spans the run, the NVMe test and the parse, because all three work on the same
    // file. The test comes first: the parser chooses its list by the flag and deletes the report
    // when done.
    ReportLock lock(path);
    RunInto(path, SmartctlDeviceArgument(disk, DiskInterfaceType(disk)));
    DetectNvmeReport(path);
    ParseSmartReport(path);
}

bool ReadIdentityLines(const QString& reportPath, SmartIdentity* identity, bool traceSerial) {
    QStringList lines;
    // The record is reset only once the report has been opened, so a failed read leaves the
    // caller's values alone.
    if (!ReadReportLines(reportPath, &lines)) return false;
    *identity = SmartIdentity();
    for (const QString& line : lines) {
        // Identity lines stand above this heading, so nothing below it can be mistaken for one.
        if (line.contains(QLatin1String("START OF READ SMART DATA SECTION"))) break;
        if (line.contains(QLatin1String("Device Model:")) || line.contains(QLatin1String("Model Number:"))) {
            identity->model = SmartLineValue(line);
        } else if (line.contains(QLatin1String("Serial Number:"))) {
            identity->serial = SmartLineValue(line);
            if (traceSerial) qCDebug(lcSmart) << identity->serial;
        } else if (line.contains(QLatin1String("Firmware Version:"))) {
            identity->firmware = SmartLineValue(line);
            // The firmware line ends the search, so model and serial are found only if they stand
            // before it.
            break;
        }
    }
    return true;
}

bool ReadIdentityLines(const QString& reportPath, bool traceSerial) {
    // Reading into a local record first keeps the shared strings intact on failure. On success all
    // three are replaced together, and one whose line is absent becomes empty.
    SmartIdentity identity;
    if (!ReadIdentityLines(reportPath, &identity, traceSerial)) return false;
    ReportModelNumber = identity.model;
    ReportSerialNumber = identity.serial;
    ReportFirmwareVersion = identity.firmware;
    return true;
}

void ReadSmartctlIdentity(int disk, const QString& interfaceType, SmartIdentity* identity, bool traceSerial) {
    *identity = SmartIdentity();
    const QString path = ReportPath(QLatin1String(kSmartReportName));
    ReportLock lock(path);
    RunInto(path, SmartctlDeviceArgument(disk, interfaceType));
    // The record was emptied at the start, so a report that cannot be opened yields empty fields,
    // not old ones.
    if (ReadIdentityLines(path, identity, traceSerial)) DeleteReport(path);
}

void ReadSmartctlIdentity(int disk, const QString& interfaceType, bool traceSerial) {
    const QString path = ReportPath(QLatin1String(kSmartReportName));
    ReportLock lock(path);
    RunInto(path, SmartctlDeviceArgument(disk, interfaceType));
    if (ReadIdentityLines(path, traceSerial)) DeleteReport(path);
}

void DetectNvmeReport(const QString& reportPath) {
    QStringList lines;
    if (ReadReportLines(reportPath, &lines)) DetectNvmeLines(lines);
}

void DetectNvmeLines(const QStringList& lines) {
    // The loop runs to the end, so the last matching heading decides. With neither heading present
    // the flag keeps its earlier value.
    for (const QString& line : lines) {
        if (line.contains(QLatin1String("START OF READ SMART DATA SECTION")))
            gApp.IsNvmeDisk = false;
        else if (line.contains(QLatin1String("SMART/Health Information (NVMe Log")))
            gApp.IsNvmeDisk = true;
    }
}
