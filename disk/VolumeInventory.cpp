/*
 * Builds the list of volumes with their file system, sizes, disk number and BitLocker state. The
 * volume query is run and read first, then each data line becomes one node, for which a separate
 * protection query is run. Reports are files at fixed names, so each is used under its own lock. A
 * rebuild fills a fresh list and swaps it in only when the volume report could be read.
 */
#include "disk/VolumeInventory.h"

#include "disk/CommandRunner.h"
#include "disk/ToolReport.h"
#include "disk/WmiQuery.h"
#include "platform/HostVolumes.h"

#include <QDebug>
#include <QRegularExpression>

#include <cstring>

LogicalDiskListHead LogicalDiskList;
QString CurrentCapacityText;

namespace {

const char kBitLockerReportName[] = "File.txt";

// The partitions' disk indexes in report order. A partition list also holds unlettered
// partitions, so its order says nothing about which volume lies where; it is kept for the trace.
QVector<int> ReadPartitionDiskIndexes() {
    QVector<int> indexes;
    const QString report = ReportPath(QLatin1String(kPartitionDiskIndexQuery.reportName));
    ReportLock lock(report);
    RunWmiQuery(kPartitionDiskIndexQuery);
    QStringList lines;
    if (!ReadToolReportLines(report, &lines)) return indexes;
    for (const QString& line : lines) {
        if (!IsDataLine(line, QStringLiteral("DiskIndex")) || line.trimmed().isEmpty()) continue;
        indexes.append(line.trimmed().toInt());
    }
    return indexes;
}

}  // namespace

bool IsDriveCaption(const QString& caption) {
    // The \z anchor matters: "$" would also accept a caption followed by a newline.
    static const QRegularExpression pattern(QStringLiteral("\\A[A-Za-z]:\\z"));
    return pattern.match(caption).hasMatch();
}

QString BitLockerStateFromLines(const QStringList& lines) {
    for (const QString& line : lines) {
        if (!line.contains(QLatin1String("BitLocker Version:"))) continue;
        // The first version line decides. "None" is recognised only after exactly four blanks; any
        // other spacing counts as "YES".
        return line.contains(QLatin1String("BitLocker Version:    None")) ? QStringLiteral("NO") : QStringLiteral("YES");
    }
    return QString();
}

QString QueryBitLockerState(const QString& caption) {
    // The caption goes into the shell command unquoted, so this check has to come before the
    // command is built.
    if (!IsDriveCaption(caption)) {
        qDebug() << "volume caption" << caption << "is not a drive letter; no protection query";
        return QString();
    }
    const QString report = ReportPath(QLatin1String(kBitLockerReportName));
    ReportLock lock(report);
    // The command appends, so an earlier volume's report left here would be read first and its
    // state returned for this one.
    DeleteReport(report);
    const QString command = ShellQuote(SystemToolPath(QStringLiteral("manage-bde.exe"))) +
                            QStringLiteral(" -status ") + caption + QStringLiteral(" >> ") + ShellQuote(report);
    RunSilent(command.toUtf8().constData(), "");
    QStringList lines;
    const bool opened = ReadToolReportLines(report, &lines);
    DeleteReport(report);
    if (!opened) {
        qDebug() << "protection report of" << caption << "cannot be opened";
        return QString();
    }
    return BitLockerStateFromLines(lines);
}

bool BuildLogicalDiskList(LogicalDiskListHead* list, bool trace) {
    const QString report = ReportPath(QLatin1String(kLogicalDiskQuery.reportName));
    QStringList lines;
    {
        // The lock lasts only for this block: the lines are in memory by its end, and the
        // protection queries below take the lock of their own report.
        ReportLock lock(report);
        RunWmiQuery(kLogicalDiskQuery);
        const bool opened = ReadToolReportLines(report, &lines);
        DeleteReport(report);
        if (!opened) return false;
    }
    for (const QString& line : lines) {
        if (!IsDataLine(line, QStringLiteral("FileSystem"))) continue;
        const QStringList fields = ReportFields(line);
        if (fields.isEmpty()) continue;
        if (trace) qDebug() << line;
        const int n = fields.size();
        const QString caption = fields[0].trimmed();
        const QString fileSystem = n >= 2 ? fields[1].trimmed() : QString();
        auto* node = new LogicalDiskNode;
        // Zeroing sets Next to null and the texts to empty, which requires the node to stay a
        // plain struct. The disk index then needs its own "unknown" value, as 0 is a real disk.
        std::memset(node, 0, sizeof *node);
        node->DiskIndex = -1;
        // "C: NTFS 1000 5000" gives 1000 free bytes of 5000. A line with a caption alone still
        // gets a node, but with empty caption, zero sizes and disk -1.
        if (!fileSystem.isEmpty()) {
            CopyFixedText(node->Caption, caption);
            CopyFixedText(node->FileSystem, fileSystem);
            node->FreeBytes = n >= 3 ? fields[2].toLongLong() : 0;
            node->Size = n >= 4 ? fields[3].toLongLong() : 0;
            // The volume's own disk, as its first extent says; not its place among partitions.
            if (IsDriveCaption(caption)) node->DiskIndex = platform::VolumeDiskNumber(caption.at(0));
        }
        CopyFixedText(node->BitLockerState, QueryBitLockerState(caption));
        // Appending at the tail keeps the report's order; both pointers must be null for the first
        // node.
        if (list->Last) list->Last->Next = node; else list->First = node;
        list->Last = node;
    }
    const QVector<int> partitionDisks = ReadPartitionDiskIndexes();
    if (trace) qDebug() << "partition disk indexes" << partitionDisks;
    return true;
}

void FreeLogicalDiskList(LogicalDiskListHead* list) {
    for (LogicalDiskNode* node = list->First; node;) {
        LogicalDiskNode* next = node->Next;
        delete node;
        node = next;
    }
    // Resetting both ends leaves an empty list that can be filled again.
    list->First = list->Last = nullptr;
}

void LoadLogicalDiskInfo(bool trace) {
    LogicalDiskListHead fresh;
    if (!BuildLogicalDiskList(&fresh, trace)) return;
    FreeLogicalDiskList(&LogicalDiskList);
    // Copying the head hands the new nodes over to the shared list, so `fresh` must not be freed
    // here. Pointers to nodes of the previous list are invalid from now on.
    LogicalDiskList = fresh;
}
