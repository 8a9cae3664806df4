/*
 * Finds the boot disk and the system disk by running tools that write text reports and searching
 * their lines. GetBootDiskNumber lists the disk indexes with one query, then has RunDiskDetail run
 * diskpart on each until a line marks the boot disk. GetSystemDiskNumber needs only the partition
 * query. Reports have fixed names, so a ReportLock is held while each is produced and read.
 */
#include "disk/BootDisk.h"

#include "disk/CommandRunner.h"
#include "disk/ToolReport.h"
#include "disk/WmiQuery.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>

bool BootDiskFound = false;

namespace {

const char kScriptName[] = "DiskList.txt";
const char kDiskpartOutputName[] = "Out.txt";

bool WriteScript(const QString& path, const QString& script) {
    DeleteReport(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // Access is narrowed to the owner before any of the script is written.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = script.toUtf8();
    return file.write(bytes) == bytes.size();
}

}  // namespace

bool IsDiskNumber(const QString& text) {
    // \z, unlike $, does not match before a final newline, so "1\n" is refused and no second line
    // can slip into the script. Empty text is refused too.
    static const QRegularExpression digits(QStringLiteral("\\A[0-9]+\\z"));
    return digits.match(text).hasMatch();
}

QString BootDiskScript(const QString& disk) {
    return QStringLiteral("list disk  \nselect disk ") + disk + QStringLiteral("\ndetail disk");
}

bool IsBootDiskLine(const QString& line) {
    // The first test needs four blanks after "Boot", so "Boot Disk  : Yes" passes by the second
    // test only and "Boot Disk  : No" by neither.
    return line.contains(QLatin1String("Boot    ")) ||
           (line.contains(QLatin1String("Boot Disk"), Qt::CaseInsensitive) &&
            line.contains(QLatin1String("Yes"), Qt::CaseInsensitive));
}

QString GetBootDiskNumber(QStringList* indexLines) {
    if (indexLines) indexLines->clear();
    const QString indexReport = ReportPath(QLatin1String(kDiskIndexQuery.reportName));
    QStringList disks;
    {
        // The braces release this lock before the diskpart runs begin.
        ReportLock lock(indexReport);
        RunWmiQuery(kDiskIndexQuery);
        QStringList lines;
        const bool opened = ReadToolReportLines(indexReport, &lines);
        DeleteReport(indexReport);
        if (!opened) return QString();
        for (const QString& line : lines)
            if (IsDataLine(line, QStringLiteral("Index"))) disks << line;
        if (indexLines) *indexLines = disks;
        qDebug() << disks << disks.size();
    }

    for (const QString& entry : disks) {
        const QString disk = entry.trimmed();
        qDebug() << entry;
        // Only a disk number reaches the script: the index text comes from a tool's report.
        if (!IsDiskNumber(disk)) continue;
        QStringList lines;
        // An unreadable detail ends the whole search; the remaining disks are not tried.
        if (!RunDiskDetail(disk, &lines)) return QString();
        for (const QString& line : lines) {
            if (!IsBootDiskLine(line)) continue;
            BootDiskFound = true;
            qDebug() << "boot disk" << disk;
            return disk;
        }
        DeleteReport(ReportPath(QLatin1String(kDiskpartOutputName)));
    }
    return QString();
}

bool RunDiskDetail(const QString& disk, QStringList* lines) {
    lines->clear();
    if (!IsDiskNumber(disk)) return false;
    const QString scriptPath = ReportPath(QLatin1String(kScriptName));
    const QString outputPath = ReportPath(QLatin1String(kDiskpartOutputName));
    // Both locks last until the output is read, so another holder of them cannot swap the script
    // or the output in between.
    ReportLock scriptLock(scriptPath);
    ReportLock outputLock(outputPath);
    if (!WriteScript(scriptPath, BootDiskScript(disk))) return false;
    // Removes earlier output, so that a failed run is not answered with another disk's details.
    DeleteReport(outputPath);
    const QString command = ShellQuote(SystemToolPath(QStringLiteral("diskpart.exe"))) + QStringLiteral(" /s ") +
                            ShellQuote(scriptPath) + QLatin1Char('>') + ShellQuote(outputPath);
    // The exit code is not used; success depends on whether the output can be read.
    RunSilent(command.toUtf8().constData(), "");
    return ReadToolReportLines(outputPath, lines);
}

QString GetSystemDiskNumber() {
    const QString report = ReportPath(QLatin1String(kPartitionTypeQuery.reportName));
    ReportLock lock(report);
    RunWmiQuery(kPartitionTypeQuery);
    QStringList lines;
    if (!ReadToolReportLines(report, &lines)) return QString();
    QString result;
    for (const QString& line : lines) {
        qDebug() << line;
        if (!line.contains(QLatin1String("System"))) continue;
        const QStringList parts = line.split(QLatin1Char(','), Qt::SkipEmptyParts);
        // A line starting "Disk #0, Partition #1" yields "0": the part before the first comma,
        // without its prefix.
        if (!parts.isEmpty()) result = QString(parts.first()).remove(QStringLiteral("Disk #")).trimmed();
        break;
    }
    DeleteReport(report);
    return result;
}
