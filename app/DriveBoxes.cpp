/*
 * Turns the linked drive list and the disk inventory into rows for two combo boxes, and finds out
 * whether the boot disk is an HDD. DriveBoxRows walks the list once, fills text fields in the
 * nodes as it goes and looks each disk up in the inventory by number. The media-type part builds a
 * PowerShell query, runs it into a report file and scans the lines.
 */
#include "app/DriveBoxes.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstring>

#include "disk/CommandRunner.h"
#include "disk/DiskInventory.h"
#include "disk/DriveList.h"
#include "disk/WmiQuery.h"

namespace {

constexpr int kDisplayNameUnits = int(sizeof(DriveListNode::DisplayName) / sizeof(char16_t));
constexpr int kCapacityBytes = int(sizeof(DriveListNode::CapacityText));

// A fixed-size field may be filled to its last byte without a terminator, so the length is bounded
// by the field size.
QString FieldText(const char* field, size_t size) { return QString::fromLatin1(field, int(qstrnlen(field, size))); }

QString SizeText(const PhysicalDiskRecord& disk) {
    int n = 0;
    while (n < int(sizeof disk.SizeText / sizeof(char16_t)) && disk.SizeText[n]) ++n;
    return QString::fromUtf16(disk.SizeText, n);
}

QString DiskDriveText(int diskNumber) {
    return QCoreApplication::translate("MainWindow", "Disk Drive ") + QString::number(diskNumber);
}

}  // namespace

void WriteDisplayName(DriveListNode* node, const QString& name) {
    std::memset(node->DisplayName, 0, sizeof node->DisplayName);
    int units = qMin(name.size(), kDisplayNameUnits);
    // With 70 units and a high surrogate at index 63, the cut moves from 64 to 63 units and
    // DisplayNameBytes becomes 126.
    if (units > 0 && units < name.size() && name.at(units - 1).isHighSurrogate()) --units;
    std::memcpy(node->DisplayName, name.utf16(), size_t(units) * sizeof(char16_t));
    node->DisplayNameBytes = int32_t(units * int(sizeof(char16_t)));
}

void WriteCapacityText(DriveListNode* node, const QString& text) {
    std::memset(node->CapacityText, 0, sizeof node->CapacityText);
    const QByteArray bytes = text.left(kCapacityBytes).toLatin1();
    std::memcpy(node->CapacityText, bytes.constData(), size_t(bytes.size()));
}

QVector<DriveBoxRow> DriveBoxRows(DriveListNode* head, const DiskInfoListHead& inventory) {
    QVector<DriveBoxRow> rows;
    for (DriveListNode* node = head; node; node = node->Next) {
        const bool fixed = node->Kind == FixedDisk;
        if ((!fixed && node->Kind != RemovableDisk) || !node->Disk) continue;
        DriveBoxRow row;
        row.fixed = fixed;
        row.driveItemId = node->DriveItemId;
        const int diskNumber = int(node->DriveItemId) - kDiskItemBase;
        const AtaIdentifyRecord* identify = node->Disk->Identify.get();
        const QString ataModel = identify ? FieldText(identify->Model, sizeof identify->Model) : QString();
        const QString ataSerial = identify ? FieldText(identify->Serial, sizeof identify->Serial) : QString();
        WriteDisplayName(node, fixed ? ataModel + QStringLiteral(" (") + ataSerial + QLatin1Char(')')
                                     : QStringLiteral("Removable Drive"));
        // Must come before the capacity is read back below: the row shows the node's stored,
        // possibly cut text.
        WriteCapacityText(node, SizeText(*node->Disk));

        const DiskInfoNode* info = FindDiskInfo(inventory, diskNumber);
        if (info) {
            row.listed = true;
            row.itemData = node->DriveItemId;
            const QString capacity = FieldText(node->CapacityText, sizeof node->CapacityText);
            if (fixed) {
                const QString model = FieldText(info->SmartModel, sizeof info->SmartModel);
                const QString serial = FieldText(info->SmartSerial, sizeof info->SmartSerial);
                row.driveText = model + QStringLiteral(" | ") + serial + QStringLiteral(" | ") + capacity;
                // The first non-empty candidate wins: without an inventory model the identify
                // model is shown, then the identify serial, and at last the "Disk Drive" text,
                // which holds at least the number.
                for (const QString& candidate : {model, ataModel, ataSerial, DiskDriveText(diskNumber)}) {
                    if (candidate.isEmpty()) continue;
                    row.sourceText = candidate;
                    break;
                }
            } else {
                const QString model = FieldText(info->Model, sizeof info->Model);
                row.driveText = model.isEmpty() ? DiskDriveText(diskNumber) : model;
                row.sourceText = row.driveText;
            }
        }
        // A disk missing from the inventory still gets its row, with empty texts and item data 0,
        // so the rows after it keep their numbers.
        rows.append(row);
    }
    return rows;
}

QString MediaTypeQuery(const QString& number) {
    if (number.isEmpty()) return QString();
    // The number is pasted into a command, so one character outside 0 to 9 gives an empty query:
    // "1" passes, "1 " does not.
    for (const QChar c : number) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return QString();
    }
    return QStringLiteral("Get-PhysicalDisk | Where-Object {$_.DeviceID -eq ") + number +
           QStringLiteral("} | Select-Object MediaType");
}

void ReadMediaTypeReport(const QStringList& lines, bool* isHdd) {
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].contains(QLatin1String("MediaType"))) continue;
        // The inner loop advances the outer index, so lines already searched are not looked at
        // again. A "MediaType" line after an answer starts another search, whose answer then
        // overrides the first.
        while (++i < lines.size()) {
            if (lines[i].contains(QLatin1String("HDD"))) {
                *isHdd = true;
                break;
            }
            if (lines[i].contains(QLatin1String("SSD"))) {
                *isHdd = false;
                break;
            }
        }
    }
}

void QueryBootDiskMediaType(const QString& number, bool* isHdd) {
    const QString report = ReportPath(QStringLiteral("BootDiskType.txt"));
    // Removed first, so that a run which writes no report cannot be answered by an old file.
    DeleteReport(report);
    const QString query = MediaTypeQuery(number);
    if (query.isEmpty()) return;
    RunPowerShell(QStringList{query}, report, kPowerShellTimeoutMs);
    QFile file(report);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QStringList lines;
        QTextStream in(&file);
        while (!in.atEnd()) lines << in.readLine();
        file.close();
        ReadMediaTypeReport(lines, isHdd);
    }
    DeleteReport(report);
}
