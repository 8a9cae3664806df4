/*
 * Loads the global disk and volume lists, prints the boot and system disk numbers and then each
 * disk with its volumes nested below, and frees both lists. An empty number prints as none and
 * marks no disk.
 */
#include "PrintInventory.h"

#include "app/GlobalApp.h"
#include "disk/BootDisk.h"
#include "disk/DiskInventory.h"
#include "disk/ToolReport.h"
#include "disk/VolumeInventory.h"
#include "platform/Paths.h"

void PrintInventory(QTextStream& out) {
    // A folder set earlier is kept.
    if (gApp.SystemDir.isEmpty()) gApp.SystemDir = platform::SystemDirPath();
    LoadDiskDriveInfo();
    LoadLogicalDiskInfo();
    const QString boot = GetBootDiskNumber();
    const QString system = GetSystemDiskNumber();
    out << "inventory: boot disk " << (boot.isEmpty() ? QStringLiteral("none") : boot) << ", system disk "
        << (system.isEmpty() ? QStringLiteral("none") : system) << "\n";
    for (const DiskInfoNode* d = DiskInfoList.First; d; d = d->Next) {
        // Kept as text because the boot and system numbers are strings; disk 0 matches "0".
        const QString n = QString::number(d->Index);
        out << "  disk " << n << ": " << FixedText(d->Model).trimmed() << " | " << FixedText(d->InterfaceType) << " | "
            << FixedText(d->Status);
        if (n == boot) out << " | boot";
        if (n == system) out << " | system";
        out << "\n";
        for (const LogicalDiskNode* v = LogicalDiskList.First; v; v = v->Next) {
            // A volume whose DiskIndex matches no listed disk is never printed.
            if (v->DiskIndex != d->Index) continue;
            out << "    " << FixedText(v->Caption) << " " << FixedText(v->FileSystem) << ", " << v->FreeBytes
                << " of " << v->Size << " bytes free, protected: " << FixedText(v->BitLockerState) << "\n";
        }
    }
    FreeDiskInfoList(&DiskInfoList);
    FreeLogicalDiskList(&LogicalDiskList);
}
