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

bool IsDiskNumber(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("\\A[0-9]+\\z"));
    return digits.match(text).hasMatch();
}

bool WriteScript(const QString& path, const QString& script) {
    DeleteReport(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = script.toUtf8();
    return file.write(bytes) == bytes.size();
}

}  // namespace

QString BootDiskScript(const QString& disk) {
    return QStringLiteral("list disk  \nselect disk ") + disk + QStringLiteral("\ndetail disk");
}

bool IsBootDiskLine(const QString& line) {
    return line.contains(QLatin1String("Boot    ")) ||
           (line.contains(QLatin1String("Boot Disk"), Qt::CaseInsensitive) &&
            line.contains(QLatin1String("Yes"), Qt::CaseInsensitive));
}

QString GetBootDiskNumber() {
    const QString indexReport = ReportPath(QLatin1String(kDiskIndexQuery.reportName));
    QStringList disks;
    {
        ReportLock lock(indexReport);
        RunWmiQuery(kDiskIndexQuery);
        QStringList lines;
        const bool opened = ReadToolReportLines(indexReport, &lines);
        DeleteReport(indexReport);
        if (!opened) return QString();
        for (const QString& line : lines)
            if (IsDataLine(line, QStringLiteral("Index"))) disks << line;
    }

    const QString scriptPath = ReportPath(QLatin1String(kScriptName));
    const QString outputPath = ReportPath(QLatin1String(kDiskpartOutputName));
    ReportLock scriptLock(scriptPath);
    ReportLock outputLock(outputPath);
    for (const QString& entry : disks) {
        const QString disk = entry.trimmed();
        qDebug() << entry;
        // Only a disk number reaches the script: the index text comes from a tool's report.
        if (!IsDiskNumber(disk)) continue;
        if (!WriteScript(scriptPath, BootDiskScript(disk))) return QString();
        DeleteReport(outputPath);
        const QString command = ShellQuote(SystemToolPath(QStringLiteral("diskpart.exe"))) + QStringLiteral(" /s ") +
                                ShellQuote(scriptPath) + QLatin1Char('>') + ShellQuote(outputPath);
        RunSilent(command.toUtf8().constData(), "");
        QStringList lines;
        if (!ReadToolReportLines(outputPath, &lines)) return QString();
        for (const QString& line : lines) {
            if (!IsBootDiskLine(line)) continue;
            BootDiskFound = true;
            qDebug() << "boot disk" << disk;
            return disk;
        }
        DeleteReport(outputPath);
    }
    return QString();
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
        if (!parts.isEmpty()) result = QString(parts.first()).remove(QStringLiteral("Disk #")).trimmed();
        break;
    }
    DeleteReport(report);
    return result;
}
