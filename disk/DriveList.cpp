/*
 * Probes the machine for disks, volumes and Linux partitions and puts the resulting list into
 * gApp. BuildDriveListSet gathers everything in a DriveListSet of its own, in steps that rely on
 * each other: disks, lettered volumes, the volumes' places on the disks, then partitions found by
 * walking the listed disks. InstallDriveList swaps the finished set in, and both users of a build,
 * CCreateDiskDriveList and FreshDriveListSet, end there. Positions count 512-byte sectors, and
 * sector reads take either a letter index or 0x80 + disk number.
 */
#include "disk/DriveList.h"

#include "app/GlobalApp.h"
#include "disk/PartitionWalk.h"
#include "disk/RefreshThread.h"
#include "platform/DeviceControl.h"
#include "platform/HostDisks.h"
#include "platform/Machine.h"
#include "platform/Volumes.h"

#include <QDebug>

#include <cstring>
#include <limits>
#include <vector>

using namespace platform;

namespace {

template <size_t N>
void SetText(char16_t (&field)[N], const QString& text) {
    std::memset(field, 0, sizeof field);
    const int n = qMin(text.size(), int(N) - 1);   // always terminated
    for (int i = 0; i < n; ++i) field[i] = char16_t(text.at(i).unicode());
}

template <size_t N>
QString Text(const char16_t (&field)[N]) {
    size_t n = 0;
    while (n < N && field[n]) ++n;
    return QString::fromUtf16(field, int(n));
}

// Text of at most `max` bytes at `p`, up to its first zero byte.
QString DiskText(const uint8_t* p, int max) {
    int n = 0;
    while (n < max && p[n]) ++n;
    return QString::fromUtf8(reinterpret_cast<const char*>(p), n);
}

// The OEM name of a boot sector starts at byte 3. Only the length of `name` is compared, so
// padding after it does not matter, but case does. A sector that could not be read is all zeros
// and matches none of the names.
bool OemBegins(const uint8_t* sector, const char* name) {
    return std::strncmp(reinterpret_cast<const char*>(sector) + 3, name, std::strlen(name)) == 0;
}

uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint64_t U64(const uint8_t* p) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

// Reads one 512-byte sector into a zero-filled buffer; a failed read leaves the zeros.
std::vector<uint8_t> ProbeSector(uint8_t driveId, uint64_t sector) {
    std::vector<uint8_t> b(512, 0);
    if (!ReadWriteSectors(driveId, sector, b.data(), 512, nullptr, false)) std::fill(b.begin(), b.end(), 0);
    return b;
}

// The node's record is still null on return: the caller must attach Disk or Volume before a later
// step walks the list, since those steps pick the record by Kind and dereference it.
DriveListNode* Append(DriveListSet& set, uint16_t id, uint8_t kind) {
    auto* node = new DriveListNode;
    node->DriveItemId = id;
    node->Kind = kind;
    if (set.Tail) set.Tail->Next = node;
    else set.Head = node;
    set.Tail = node;
    return node;
}

// The extents of the volume with the given letter index; false when it cannot be opened or asked.
bool VolumeExtents(uint8_t letterIndex, std::vector<DiskExtent>* extents) {
    DriveHandlePtr h = OpenDrive(letterIndex);
    if (!h) return false;
    alignas(8) uint8_t buffer[1024] = {};
    uint32_t returned = 0;
    const bool ok = DeviceIoControl(h.get(), IOCTL_VOLUME_GET_VOLUME_DISK_EXTENTS, nullptr, 0, buffer,
                                    sizeof buffer, &returned);
    h.reset();
    if (!ok) return false;
    const auto* x = reinterpret_cast<const VolumeDiskExtents*>(buffer);
    // The count comes from the device control, so it is capped at the entries the buffer can hold;
    // a larger one would make the copy run past the end.
    const uint32_t fit = (sizeof buffer - offsetof(VolumeDiskExtents, Extents)) / sizeof(DiskExtent);
    extents->assign(x->Extents, x->Extents + qMin(x->NumberOfDiskExtents, fit));
    return true;
}

// Works from the FileSystem text, which must be set first; a name outside this chain leaves both
// codes 0. For "FAT" the 16-bit sectors-per-FAT field at byte 22 decides: 9 gives FsKind 0, 200
// gives 1, and a failed read counts as 0 sectors.
void SetFileSystemCodes(VolumeRecord& v) {
    const QString fs = Text(v.FileSystem);
    v.FsKind = v.FsFamily = 0;
    if (fs == QLatin1String("RAW")) v.FsKind = 4;
    else if (fs == QLatin1String("exFAT")) v.FsKind = v.FsFamily = 3;
    else if (fs == QLatin1String("NTFS")) v.FsKind = 7, v.FsFamily = 4;
    else if (fs == QLatin1String("FAT32")) v.FsKind = v.FsFamily = 2;
    else if (fs == QLatin1String("FAT")) {
        const std::vector<uint8_t> b = ProbeSector(v.LetterIndex, 0);
        v.FsKind = U16(b.data() + 22) <= 12 ? 0 : 1;
        v.FsFamily = 2;
    }
}

struct DriveTypeRow {
    int type;
    const char* text;
    // False drops a root of this type. A type with no row here is kept with an empty text, and
    // then needs a size above 0 to stay.
    bool keep;
};
const DriveTypeRow kDriveTypes[] = {
    {kDriveUnknown, "UNKNOWN", false},    {kDriveNoRootDir, "DRIVE_NO_ROOT_DIR", true},
    {kDriveRemovable, "REMOVABLE", true}, {kDriveFixed, "FIXED", true},
    {kDriveRemote, "REMOTE", false},      {kDriveCdrom, "CDROM", false},
    {kDriveRamdisk, "RAMDISK", true},
};

const DriveListNode* FirstRemovableDisk(const DriveListSet& set) {
    for (const DriveListNode* n = set.Head; n; n = n->Next)
        if (n->Kind == RemovableDisk) return n;
    return nullptr;
}

// The disk nodes must be in place, as a volume may borrow its size from the only removable disk.
// Roots are skipped before Append is reached, so a skipped one uses up no volume number.
void AppendVolumes(DriveListSet& set, const QStringList& roots) {
    int taken = 0;
    for (const QString& root : roots) {
        if (root.isEmpty() || taken++ >= 26) break;
        auto v = std::make_unique<VolumeRecord>();
        const QChar letter = root.at(0).toUpper();
        if (letter < QLatin1Char('A') || letter > QLatin1Char('Z')) continue;
        v->LetterIndex = uint8_t(letter.unicode() - 'A');
        const QString name = QString(letter) + root.mid(1, 2);
        SetText(v->Name, name);

        QString label;
        VolumeInformation(name, &label, nullptr);
        SetText(v->Label, label.isEmpty() ? QStringLiteral("Local Disk") : label);

        const int type = DriveType(name);
        QString typeText;
        bool keep = true;
        for (const DriveTypeRow& row : kDriveTypes) {
            if (row.type == type) {
                typeText = QLatin1String(row.text);
                keep = row.keep;
            }
        }
        if (!keep) continue;
        SetText(v->DriveTypeText, typeText);
        const bool removable = typeText == QLatin1String("REMOVABLE");
        const bool fixed = typeText == QLatin1String("FIXED");
        if (removable) v->RawDriveId = v->LetterIndex;

        quint64 freeBytes = 0, size = 0;
        if (!DiskFreeSpace(name, &freeBytes, &size)) freeBytes = size = 0;
        // A fixed or removable volume stays without a size because one may still turn up: from the
        // removable disk, the exFAT boot sector or, for fixed volumes, the disk extents.
        if (size == 0 && !fixed && !removable) continue;
        if (size == 0 && freeBytes == 0 && set.RemovableDiskCount == 1 && removable) {
            // The one removable disk may lie beyond the listed numbers, or report no size.
            const DriveListNode* disk = FirstRemovableDisk(set);
            // One byte short of the whole disk, so that size / 512 is the number of its last
            // sector: 1000 sectors give 511999 bytes, and 511999 / 512 = 999. The NTFS probe below
            // reads that sector.
            if (disk && disk->Disk->SectorCount > 0) size = disk->Disk->SectorCount * 512 - 1;
        }

        QString fs;
        VolumeInformation(name, nullptr, &fs);
        if (fs.isEmpty()) {
            const std::vector<uint8_t> boot = ProbeSector(v->LetterIndex, 0);
            if (OemBegins(boot.data(), "EXFAT")) {
                fs = QStringLiteral("exFAT");
                // The volume length of the boot sector, when its byte count is a size at all.
                const uint64_t sectors = U64(boot.data() + 72);
                if (size == 0 && sectors <= uint64_t(std::numeric_limits<int64_t>::max()) / 512) size = sectors * 512;
            } else if (removable) {
                // Sector 0 gave no exFAT name, so the backup boot sectors are tried: NTFS keeps
                // one at the end of the volume, FAT32 usually at sector 6, exFAT at sector 12.
                // When none matches, FAT32 is assumed.
                if (OemBegins(ProbeSector(v->LetterIndex, size / 512).data(), "NTFS")) fs = QStringLiteral("NTFS");
                else if (OemBegins(ProbeSector(v->LetterIndex, 6).data(), "MSDOS")) fs = QStringLiteral("FAT32");
                else if (OemBegins(ProbeSector(v->LetterIndex, 12).data(), "EXFAT")) fs = QStringLiteral("EXFAT");
                else fs = QStringLiteral("FAT32");
            } else {
                if (letter == QLatin1Char('A')) continue;
                fs = QStringLiteral("FAT32");
            }
        }
        SetText(v->FileSystem, fs);
        v->FreeBytes = freeBytes;
        v->SizeBytes = size;
        SetText(v->SizeText, DriveSizeText(int64_t(size)));
        v->StartSector = 0;
        v->SectorCount = v->EndSector = size / 512;
        DriveListNode* node = Append(set, set.NextVolumeId++, fs == QLatin1String("RAW") ? RawVolume : Volume);
        SetFileSystemCodes(*v);
        node->Volume = std::move(v);
    }
}

// The list grows while it is walked, so its old tail marks where to stop. Unlike lettered volumes,
// these records use the disk's own identifier for I/O, count StartSector from the start of the
// disk and keep the partition type in FsKind.
void AppendLinuxPartitions(DriveListSet& set) {
    DriveListNode* const lastBefore = set.Tail;
    int made = 0;
    PartitionList partitions;
    for (DriveListNode* node = set.Head; node; node = node->Next) {
        if (node->Kind == FixedDisk || node->Kind == RemovableDisk) {
            const uint8_t disk = node->Disk->DriveId;
            partitions.Clear();
            WalkPartitionTable(partitions, disk, 0);
            for (const PartitionNode* p = partitions.Head; p; p = p->Next) {
                auto v = std::make_unique<VolumeRecord>();
                v->StartSector = p->StartSector;
                v->SectorCount = p->SectorCount;
                v->EndSector = p->EndSector;
                v->FsKind = p->Type;
                v->RawDriveId = disk;
                v->SizeBytes = p->SectorCount * 512;
                SetText(v->FileSystem, QStringLiteral("EXTx"));
                SetText(v->DriveTypeText, QStringLiteral("FIXED"));
                SetText(v->Label, QStringLiteral("Linux Disk"));
                SetText(v->SizeText, DriveSizeText(int64_t(v->SizeBytes)));
                ++made;
                // The first half of the ext superblock: last mount path at 136, volume name at 120.
                const std::vector<uint8_t> sb = ProbeSector(disk, p->StartSector + 2);
                QString name;
                // The superblock starts 1024 bytes into the partition, hence the two sectors
                // skipped above. Only text beginning with '/' is taken as a name. The fallback
                // number runs over all disks, so a third partition becomes "Volume 3" even when
                // the first two have paths.
                if (sb[136] == '/') name = DiskText(sb.data() + 136, 16);
                else if (sb[120] == '/') name = DiskText(sb.data() + 120, 16);
                else name = QStringLiteral("Volume %1").arg(made);
                SetText(v->Name, name);
                DriveListNode* added = Append(set, set.NextVolumeId++, LinuxPartition);
                added->Volume = std::move(v);
            }
            partitions.Clear();
        }
        if (node == lastBefore) break;   // nodes appended here are not disks to walk
    }
}

}  // namespace

// Picks the largest unit whose whole quotient is not 0: 500107862016 bytes hold 465 whole GB and
// print as "465.76 GB". Rounding comes after the choice, so 1048575 bytes, one short of a MB,
// print as "1024.00 KB".
QString DriveSizeText(int64_t b) {
    if (b / (int64_t(1) << 30)) return QString::asprintf("%.2f GB", double(b) / double(1 << 30));
    if (b / (int64_t(1) << 20)) return QString::asprintf("%.2f MB", double(b) / double(1 << 20));
    return QString::asprintf("%.2f KB", double(b) / 1024.0);
}

// A number that cannot be opened is skipped, not taken as the end. Disk 3 sets MediaFlags[3] when
// fixed and MediaFlags[131] when removable. The counts cover every probed number, so they can
// exceed the disk nodes, which stop at number 23.
bool DetectPhysicalDrives(DriveDetection* d) {
    *d = DriveDetection();
    for (int n = 0; n < kProbedDiskNumbers; ++n) {
        DriveHandlePtr h = OpenDrive(uint8_t(0x80 + n));
        if (!h) continue;
        DiskGeometry g{};
        uint32_t returned = 0;
        DeviceIoControl(h.get(), IOCTL_DISK_GET_DRIVE_GEOMETRY, nullptr, 0, &g, sizeof g, &returned);
        h.reset();
        if (g.MediaType == kMediaFixed) {
            ++d->FixedDiskCount;
            d->MediaFlags[n] = 1;
            d->FixedBytesPerSector.insert(n, int(g.BytesPerSector));
        } else if (g.MediaType == kMediaRemovable) {
            ++d->RemovableDiskCount;
            d->MediaFlags[128 + n] = 1;
            d->RemovableBytesPerSector.insert(n, int(g.BytesPerSector));
        }
    }
    // Disks there but refused (no root, not in the "disk" group): the debug stream says so once.
    if (d->FixedDiskCount + d->RemovableDiskCount == 0 && !platform::OnMachineFile())
        platform::HostDisksReadable(platform::ListHostDisks());
    return d->FixedDiskCount > 0;
}

void GetDiskSectorCount(uint8_t driveId, uint64_t* count) {
    *count = 0;
    DriveHandlePtr h = OpenDrive(driveId);
    if (!h) return;
    DiskGeometryEx g{};
    uint32_t returned = 0;
    if (DeviceIoControl(h.get(), IOCTL_DISK_GET_DRIVE_GEOMETRY_EX, nullptr, 0, &g, sizeof g, &returned))
        *count = uint64_t(g.DiskSize) / 512;
}

bool DiskExtentFits(const DriveListSet& set, const DiskExtent& e) {
    // The order of the tests matters: once neither value is negative the subtraction cannot
    // overflow, and once that test passes the sum below cannot either.
    if (e.StartingOffset < 0 || e.ExtentLength < 0 ||
        e.ExtentLength > std::numeric_limits<int64_t>::max() - e.StartingOffset)
        return false;
    for (const DriveListNode* n = set.Head; n; n = n->Next) {
        if (!n->Disk || e.DiskNumber >= 128 || n->Disk->DriveId != 0x80 + e.DiskNumber || !n->Disk->SectorCount) continue;
        // An extent may end exactly at the disk's end: with 1000 sectors the limit is 512000, so
        // offset 500000 with length 12000 fits and length 12001 does not. An extent on a disk that
        // is unlisted or has no size is accepted.
        return uint64_t(e.StartingOffset + e.ExtentLength) <= n->Disk->SectorCount * 512;
    }
    return true;
}

void UpdateVolumeExtents(DriveListSet& set) {
    for (DriveListNode* node = set.Head; node; node = node->Next) {
        if (node->Kind != Volume && node->Kind != RawVolume) continue;
        VolumeRecord& v = *node->Volume;
        if (Text(v.DriveTypeText) != QLatin1String("FIXED")) continue;
        std::vector<DiskExtent> extents;
        if (!VolumeExtents(v.LetterIndex, &extents) || extents.empty()) continue;
        bool fit = true;
        for (const DiskExtent& e : extents) fit = fit && DiskExtentFits(set, e);
        if (!fit) {
            qDebug() << "volume" << Text(v.Name) << "has a disk extent out of range; its extents are left out";
            continue;
        }
        if (extents.size() == 1) {
            const DiskExtent& e = extents.front();
            v.Spanned = 0;
            // An extent at byte 1048576 with length 104857600 gives StartSector 2048 and EndSector
            // 206848, the first sector after it. RawDriveId then names the disk, so that I/O and
            // these sector numbers share one origin.
            v.StartSector = uint64_t(e.StartingOffset) / 512;
            v.EndSector = uint64_t(e.StartingOffset + e.ExtentLength) / 512;
            v.RawDriveId = e.DiskNumber < 128 ? uint8_t(0x80 + e.DiskNumber) : 0;
        } else {
            // Several extents have no single start on one disk, so the volume is addressed as a
            // whole: sectors count from 0 and I/O goes through the letter.
            v.Spanned = 1;
            v.StartSector = 0;
            v.EndSector = v.SectorCount;
            v.RawDriveId = v.LetterIndex;
        }
        // A size found earlier wins over the extent. Only a volume still without one takes its
        // length from here and gets another try at its file system.
        if (v.SectorCount != 0) continue;
        v.SectorCount = v.EndSector > v.StartSector ? v.EndSector - v.StartSector : 0;
        v.SizeBytes = v.SectorCount * 512;
        SetText(v.SizeText, DriveSizeText(int64_t(v.SizeBytes)));
        static const char* const known[] = {"NTFS", "FAT32", "FAT12", "FAT16", "exFAT"};
        const QString fs = Text(v.FileSystem);
        bool isKnown = false;
        for (const char* k : known) isKnown = isKnown || fs == QLatin1String(k);
        if (isKnown) continue;
        // Read through the letter, not RawDriveId, because sector 0 there would be the disk's
        // first sector and not the volume's boot sector.
        const std::vector<uint8_t> b = ProbeSector(v.LetterIndex, 0);
        if (b[510] == 0x55 && b[511] == 0xAA && OemBegins(b.data(), "NTFS")) {
            SetText(v.FileSystem, QStringLiteral("NTFS"));
            v.FsKind = 7;
            v.FsFamily = 4;
        }
    }
}

// The order of the steps matters: volumes may borrow a disk node's size, the extent check compares
// with the disks' sector counts, and the partition walk goes over the disk nodes. The roots are
// read once, so letter texts and volume nodes come from the same letters.
DriveListSet BuildDriveListSet() {
    DriveListSet set;
    const QStringList roots = LogicalDriveStrings();
    DriveDetection detection;
    DetectPhysicalDrives(&detection);
    set.FixedDiskCount = detection.FixedDiskCount;
    set.RemovableDiskCount = detection.RemovableDiskCount;

    for (const uint8_t kind : {uint8_t(FixedDisk), uint8_t(RemovableDisk)}) {
        const bool fixed = kind == FixedDisk;
        for (int n = 0; n < kListedDiskNumbers; ++n) {
            if (!detection.MediaFlags[fixed ? n : 128 + n]) continue;
            DriveListNode* node = Append(set, uint16_t(kDiskItemBase + n), kind);
            node->Disk = std::make_unique<PhysicalDiskRecord>();
            PhysicalDiskRecord& d = *node->Disk;
            d.DriveId = uint8_t(0x80 + n);
            d.SectorSizeUnits = (fixed ? detection.FixedBytesPerSector : detection.RemovableBytesPerSector).value(n, 0) / 512;
            GetDiskSectorCount(d.DriveId, &d.SectorCount);
            SetText(d.SizeText, DriveSizeText(int64_t(d.SectorCount * 512)));
            if (fixed) {
                d.Identify = std::make_unique<AtaIdentifyRecord>();
                ReadAtaSmart(d.DriveId, d.Identify.get());
            }
            QString letters = QStringLiteral("Drive: ");
            for (const QString& root : roots) {
                const QChar letter = root.isEmpty() ? QChar() : root.at(0).toUpper();
                if (letter < QLatin1Char('A') || letter > QLatin1Char('Z')) continue;
                std::vector<DiskExtent> extents;
                // Only the first extent counts, so a volume that spans disks is named under one of
                // them. With 26 letters the text takes 7 + 26 * 3 = 85 units, which fits the
                // field.
                if (VolumeExtents(uint8_t(letter.unicode() - 'A'), &extents) && !extents.empty() &&
                    extents.front().DiskNumber == uint32_t(n))
                    letters += QString(letter) + QStringLiteral(": ");
            }
            SetText(d.LettersText, letters);
        }
    }
    AppendVolumes(set, roots);
    if (!set.Head) return set;
    UpdateVolumeExtents(set);
    AppendLinuxPartitions(set);
    return set;
}

void FreeDriveList(DriveListNode* head) {
    while (head) {
        DriveListNode* next = head->Next;
        delete head;
        head = next;
    }
}

void FreeDriveList(DriveListSet& set) {
    FreeDriveList(set.Head);
    set = DriveListSet();
}

// The nodes change hands without a copy. Resetting the set at the end is what keeps its owner,
// when it frees the set later, from deleting nodes that gApp now holds.
void InstallDriveList(DriveListSet& set) {
    FreeDriveList(gApp.DriveListHead);
    gApp.CurrentDriveNode = nullptr;
    gApp.CloneTargetNode = nullptr;
    gApp.DriveListHead = set.Head;
    gApp.DriveListTail = set.Tail;
    gApp.FixedDiskCount = set.FixedDiskCount;
    gApp.RemovableDiskCount = set.RemovableDiskCount;
    gApp.NextVolumeId = set.NextVolumeId;
    set = DriveListSet();
}

DriveListNode* FindDiskNode(int driveItemId) {
    for (DriveListNode* node = gApp.DriveListHead; node; node = node->Next) {
        if (int(node->DriveItemId) == driveItemId && (node->Kind == FixedDisk || node->Kind == RemovableDisk))
            return node;
    }
    return nullptr;
}

namespace {

// Owns a finished list between build and installation. If Install is never called, the destructor
// frees the nodes; after Install it finds an empty set.
class FreshDriveListSet : public FreshDriveList {
public:
    DriveListSet set;
    ~FreshDriveListSet() override { FreeDriveList(set); }
    void Install() override { InstallDriveList(set); }
};

}  // namespace

std::unique_ptr<FreshDriveList> BuildFreshDriveList() {
    auto fresh = std::make_unique<FreshDriveListSet>();
    fresh->set = BuildDriveListSet();
    return fresh;
}

CCreateDiskDriveList::CCreateDiskDriveList() {
    DriveListSet empty;
    InstallDriveList(empty);
}

CCreateDiskDriveList::~CCreateDiskDriveList() = default;

// The new list is complete before InstallDriveList frees the current one, so during the slow
// probing gApp still holds its earlier list, or the empty one the constructor left.
void CCreateDiskDriveList::BuildDriveList() {
    DriveListSet set = BuildDriveListSet();
    InstallDriveList(set);
}
