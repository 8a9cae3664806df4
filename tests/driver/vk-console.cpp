// Console driver: lists the disks of the current machine (host or $VARNEL_MACHINE) and, for each,
// runs the S.M.A.R.T. tool and prints the parsed report. With report files on the command line it
// parses those instead. "-v" keeps the debug streams.
#include "PrintHealth.h"
#include "PrintInventory.h"
#include "app/GlobalApp.h"
#include "disk/DiskInventory.h"
#include "disk/SmartReport.h"
#include "disk/SmartReportParser.h"
#include "disk/SmartctlRuns.h"
#include "platform/HostDisks.h"
#include "platform/Machine.h"
#include "platform/Paths.h"
#include "tests/driver/PrintDriveList.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

const char* VerdictText(SmartVerdict v) {
    switch (v) {
    case SmartVerdict::Passed: return "PASSED";
    case SmartVerdict::Failed: return "FAILED";
    case SmartVerdict::None: break;
    }
    return "none";
}

void PrintIdentity(QTextStream& out) {
    out << "  model:    " << ReportModelNumber << "\n"
        << "  serial:   " << ReportSerialNumber << "\n"
        << "  firmware: " << ReportFirmwareVersion << "\n"
        << "  ATA version: " << ReportAtaVersion << "\n";
}

void PrintVerdict(QTextStream& out) {
    out << "  kind: " << (gApp.IsNvmeDisk ? "NVMe" : "ATA") << "   passed: " << (SmartPassed ? "yes" : "no")
        << "   verdict: " << VerdictText(ReportVerdict) << "\n";
}

void PrintAtaRows(QTextStream& out) {
    int count = 0;
    for (const AtaAttributeRecord* r = AtaAttributeList.First; r; r = r->Next) ++count;
    out << "  attributes: " << count << "\n";
    for (const AtaAttributeRecord* r = AtaAttributeList.First; r; r = r->Next) {
        out << QStringLiteral("  %1 %2 %3 %4 %5 %6 %7 %8 %9 ")
                   .arg(r->Id, 3)
                   .arg(QString::fromUtf8(r->AttributeName), -24)
                   .arg(QString::fromUtf8(r->Flag), -7)
                   .arg(r->Value, 3)
                   .arg(r->Worst, 3)
                   .arg(r->Threshold, 3)
                   .arg(QString::fromUtf8(r->Type), -9)
                   .arg(QString::fromUtf8(r->Updated), -8)
                   .arg(QString::fromUtf8(r->WhenFailed), -11)
            << QString::fromUtf8(r->RawValue) << "\n";
    }
}

void PrintNvmeRows(QTextStream& out) {
    int count = 0;
    for (const NvmeHealthRecord* r = NvmeHealthList.First; r; r = r->Next) ++count;
    out << "  health entries: " << count << "\n";
    for (const NvmeHealthRecord* r = NvmeHealthList.First; r; r = r->Next)
        out << "  " << QString::fromUtf8(r->Name).leftJustified(36) << QString::fromUtf8(r->Value) << "\n";
}

// Everything printed about one parsed report; further lines (health, drive list) join here.
void PrintParsedReport(QTextStream& out) {
    PrintIdentity(out);
    PrintVerdict(out);
    PrintHealth(out);
    if (gApp.IsNvmeDisk)
        PrintNvmeRows(out);
    else
        PrintAtaRows(out);
}

void ParseAndPrint(QTextStream& out, const QString& reportPath) {
    DetectNvmeReport(reportPath);
    ParseSmartReport(reportPath);
    PrintParsedReport(out);
}

void PrintDisk(QTextStream& out, int disk, const QString& title) {
    out << "disk " << disk << ": " << title << "\n";
    RunSmartctlForDisk(disk);
    out << "  device argument: " << SmartDeviceArg << "\n";
    ParseAndPrint(out, SmartReportPath);
    out << "\n";
}

// The parser deletes what it reads: work on a copy of the given file.
int PrintReportFile(QTextStream& out, const QString& path) {
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("report.txt"));
    if (!dir.isValid() || !QFile::copy(path, copy)) {
        QTextStream(stderr) << "cannot read " << path << "\n";
        return 1;
    }
    out << "report " << path << "\n";
    ParseAndPrint(out, copy);
    out << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList files = app.arguments().mid(1);
    if (!files.removeAll(QStringLiteral("-v"))) QLoggingCategory::setFilterRules(QStringLiteral("vk.*.debug=false\ndefault.debug=false"));
    QTextStream out(stdout);
    int rc = 0;
    if (!files.isEmpty()) {
        for (const QString& f : files) rc |= PrintReportFile(out, f);
        return rc;
    }
    // The disk inventory's interface types give a USB disk its own device argument, as in the program.
    if (gApp.SystemDir.isEmpty()) gApp.SystemDir = platform::SystemDirPath();
    LoadDiskDriveInfo();
    if (auto m = platform::CurrentMachine()) {
        for (const auto& d : m->disks) PrintDisk(out, d.number, d.model);
    } else {
        platform::HostRoots withIdentify;  // models in full, as the inventory gives them
        withIdentify.identify = true;
        const auto disks = platform::ListHostDisks(withIdentify);
        platform::HostDisksReadable(disks);  // one line on the error stream when the disks are refused
        for (const auto& d : disks) PrintDisk(out, d.number, d.model + " (" + d.node + ")");
    }
    PrintInventory(out);
    PrintDriveList(out);
    return rc;
}
