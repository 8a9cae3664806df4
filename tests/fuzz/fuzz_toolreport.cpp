// The system tools' reports (WMIC, PowerShell, diskpart, manage-bde): decoding, the disk query's
// rows, the boot-disk lines and the protection state.
#include "FuzzSupport.h"
#include "disk/BootDisk.h"
#include "disk/DiskInventory.h"
#include "disk/ToolReport.h"
#include "disk/VolumeInventory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QStringList lines;
    if (!ReadToolReportLines(fuzz::WriteInput("report.txt", data, size), &lines)) return 0;
    for (const QString& line : lines) {
        const QStringList fields = ReportFields(line);
        if (IsDataLine(line, QStringLiteral("Index")) && !fields.isEmpty()) {
            DiskInfoNode node;
            if (FillDiskInfoNode(&node, fields)) FixedText(node.Model);
        }
        IsBootDiskLine(line);
        if (!fields.isEmpty()) IsDriveCaption(fields.first());
    }
    BitLockerStateFromLines(lines);
    return 0;
}
