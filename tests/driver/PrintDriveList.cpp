/*
 * Builds a fresh drive list, prints its disk counts and then one line per node, and frees it
 * again. A node's line starts with its id and kind and goes on with its disk record or, failing
 * that, its volume record; with neither, it ends there.
 */
#include "tests/driver/PrintDriveList.h"

#include "disk/DriveList.h"

#include <QTextStream>

namespace {

// Turns a fixed UTF-16 field into a string, stopping at the first zero or at N, so a completely
// filled field without a terminator is not read past its end.
template <size_t N>
QString T(const char16_t (&field)[N]) {
    size_t n = 0;
    while (n < N && field[n]) ++n;
    return QString::fromUtf16(field, int(n));
}

const char* KindName(uint8_t kind) {
    switch (kind) {
    case FixedDisk: return "fixed disk";
    case RemovableDisk: return "removable disk";
    case Volume: return "volume";
    case RawVolume: return "raw volume";
    case LinuxPartition: return "Linux partition";
    }
    return "?";
}

}  // namespace

void PrintDriveList(QTextStream& out) {
    DriveListSet set = BuildDriveListSet();
    out << "drive list: " << set.FixedDiskCount << " fixed, " << set.RemovableDiskCount << " removable\n";
    for (const DriveListNode* n = set.Head; n; n = n->Next) {
        out << QStringLiteral("  %1 %2").arg(n->DriveItemId, 4).arg(QString::fromLatin1(KindName(n->Kind)), -16);
        if (const PhysicalDiskRecord* d = n->Disk.get()) {
            // The id is padded to two hex digits, so 5 prints as 0x05 and 128 as 0x80.
            out << QStringLiteral(" id 0x%1 sectors %2 (%3) sector/512 %4 %5")
                       .arg(d->DriveId, 2, 16, QLatin1Char('0'))
                       .arg(d->SectorCount)
                       .arg(T(d->SizeText))
                       .arg(d->SectorSizeUnits)
                       .arg(T(d->LettersText));
            // Identify may be null or hold an empty model; the line then ends after the letters.
            if (d->Identify && d->Identify->Model[0])
                out << QStringLiteral(" identify: %1 / %2 / %3, %4 attributes, status %5, %6 C")
                           .arg(QString::fromLatin1(d->Identify->Model), QString::fromLatin1(d->Identify->Serial),
                                QString::fromLatin1(d->Identify->Firmware))
                           .arg(d->Identify->AttributeCount)
                           .arg(d->Identify->OverallStatus)
                           .arg(d->Identify->Temperature);
        } else if (const VolumeRecord* v = n->Volume.get()) {
            out << QStringLiteral(" %1 \"%2\" %3 %4 %5 free %6, sectors %7-%8 (%9) raw 0x")
                       .arg(T(v->Name), T(v->Label), T(v->DriveTypeText), T(v->FileSystem), T(v->SizeText))
                       .arg(v->FreeBytes)
                       .arg(v->StartSector)
                       .arg(v->EndSector)
                       .arg(v->SectorCount)
                << QString::number(v->RawDriveId, 16) << " codes " << v->FsKind << "/" << v->FsFamily
                << (v->Spanned ? " spanned" : "");
        }
        out << "\n";
    }
    // Only now, since the loop above reads through the nodes of the set.
    FreeDriveList(set);
}
