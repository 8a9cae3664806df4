#include "disk/DiskInventory.h"

#include "disk/CommandRunner.h"
#include "disk/SmartReport.h"
#include "disk/SmartctlRuns.h"
#include "disk/ToolReport.h"
#include "disk/WmiQuery.h"

#include <QDebug>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// The tool's model, serial number and firmware for one disk, copied into the node. Read into a
// value of its own: the refresh builds while the GUI may parse a report into the shared strings,
// and a disk whose report cannot be read must not keep the identity of the disk before it.
void ReadToolIdentity(DiskInfoNode* node, bool trace) {
    SmartIdentity identity;
    ReadSmartctlIdentity(node->Index, FixedText(node->InterfaceType), &identity, trace);
    CopyFixedText(node->SmartModel, identity.model);
    CopyFixedText(node->SmartSerial, identity.serial);
    CopyFixedText(node->SmartFirmware, identity.firmware);
}

}  // namespace

bool FillDiskInfoNode(DiskInfoNode* node, const QStringList& fields) {
    std::memset(node, 0, sizeof *node);
    const int n = fields.size();
    const QString index = n > 0 ? fields[0] : QString();
    bool ok = false;
    const qlonglong value = index.toLongLong(&ok);
    // A number is a disk only where its item number, 128 + index, is a number too; a word reads as 0.
    const int digitsFrom = index.startsWith(QLatin1Char('-')) || index.startsWith(QLatin1Char('+')) ? 1 : 0;
    const bool number = index.size() > digitsFrom &&
                        std::all_of(index.cbegin() + digitsFrom, index.cend(), [](QChar c) { return c.isDigit(); });
    if (ok ? value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max() - 128 : number)
        return false;
    node->Index = ok ? int32_t(value) : 0;
    node->DriveItemId = node->Index + 128;
    CopyFixedText(node->InterfaceType, n >= 2 ? fields[1] : QString());
    CopyFixedText(node->Status, n >= 3 ? fields[n - 1] : QString());
    // Every model word but the last, less the blank and three letters of the word before it:
    // "... ATA Device" and "... USB Device" keep the words before the suffix.
    QString model;
    for (int i = 2; i <= n - 3; ++i) model += fields[i] + QLatin1Char(' ');
    model.chop(4);
    CopyFixedText(node->Model, model);
    return true;
}

bool BuildDiskInfoList(DiskInfoListHead* list, bool trace) {
    const QString report = ReportPath(QLatin1String(kDiskDriveQuery.reportName));
    QStringList lines;
    {
        ReportLock lock(report);
        RunWmiQuery(kDiskDriveQuery);
        const bool opened = ReadToolReportLines(report, &lines);
        DeleteReport(report);
        if (!opened) return false;
    }
    for (const QString& line : lines) {
        if (trace) qDebug() << line;
        if (!IsDataLine(line, QStringLiteral("Index"))) continue;
        const QStringList fields = ReportFields(line);
        if (fields.isEmpty()) continue;
        auto* node = new DiskInfoNode;
        if (!FillDiskInfoNode(node, fields)) {
            qDebug() << "disk query row with an index out of range left out:" << line;
            delete node;
            continue;
        }
        if (list->Last) list->Last->Next = node; else list->First = node;
        list->Last = node;
        ReadToolIdentity(node, trace);
    }
    return true;
}

void FreeDiskInfoList(DiskInfoListHead* list) {
    for (DiskInfoNode* node = list->First; node;) {
        DiskInfoNode* next = node->Next;
        delete node;
        node = next;
    }
    list->First = list->Last = nullptr;
}

void LoadDiskDriveInfo(bool trace) {
    DiskInfoListHead fresh;
    if (!BuildDiskInfoList(&fresh, trace)) return;
    FreeDiskInfoList(&DiskInfoList);
    DiskInfoList = fresh;
    // Nothing else runs yet: the strings keep the last disk's identity, as its read leaves them.
    if (const DiskInfoNode* last = DiskInfoList.Last) {
        ReportModelNumber = FixedText(last->SmartModel);
        ReportSerialNumber = FixedText(last->SmartSerial);
        ReportFirmwareVersion = FixedText(last->SmartFirmware);
    }
}

const DiskInfoNode* FindDiskInfo(const DiskInfoListHead& list, int disk) {
    for (const DiskInfoNode* node = list.First; node; node = node->Next)
        if (node->DriveItemId == disk + 128) return node;
    return nullptr;
}
