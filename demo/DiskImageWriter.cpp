/*
 * Builds disk images and recorded device-control blocks from a machine file, by putting standard
 * on-disk structures together byte by byte. WriteMachineImages drives the work: for a disk that
 * names an image it creates a sparse file, writes the partition table, then the start of a file
 * system in its volumes, then the identify and S.M.A.R.T. blocks as one-sector files. Sectors are
 * assembled in zeroed memory, so a field that is not set reads as zero, and checksums must be
 * computed after the fields they cover. Image data goes through ImageFile::Write, which keeps it
 * inside the size given at creation. Volumes get only the structures that identify them, not a
 * complete file system.
 */
#include "demo/DiskImageWriter.h"

#include "platform/Machine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace demo {

namespace {

// These three store a value lowest byte first whatever the host's own byte order, and need no
// alignment of p. Put32 of 0x0000AA55 gives 55 AA 00 00.
void Put16(uint8_t* p, uint16_t v) { p[0] = uint8_t(v); p[1] = uint8_t(v >> 8); }
void Put32(uint8_t* p, uint32_t v) { for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i)); }
void Put64(uint8_t* p, uint64_t v) { for (int i = 0; i < 8; ++i) p[i] = uint8_t(v >> (8 * i)); }

// Marks the last two bytes of a partition table or boot sector. Readers that miss 55 AA there take
// the sector for neither.
void Signature(Sector& s) {
    s[510] = 0x55;
    s[511] = 0xAA;
}

// A stable serial number for a volume, so regenerated images look the same.
uint64_t SerialOf(uint64_t start, uint64_t sectors) { return (start * 0x9E3779B97F4A7C15ull) ^ (sectors << 7) ^ 0x5641524E454Cull; }

}  // namespace

// Opens or creates the file and gives it its full size as a hole, so that sectors not written
// later read as zeros. Returns null with the reason in error, if the caller passed one. The object
// returned owns the descriptor and closes it.
std::unique_ptr<ImageFile> ImageFile::Create(const QString& path, uint64_t sectors, QString* error) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    // A missing file fails lstat and goes on to be created. lstat looks at a symbolic link itself,
    // so a link is refused here as well as a device or a folder.
    if (lstat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (error) *error = QStringLiteral("%1 is not a regular file; it is left alone").arg(path);
        return nullptr;
    }
    // The path can change between lstat and open: O_NOFOLLOW refuses a link put there since, and
    // fstat checks the file that was really opened. O_TRUNC is left out so that the old content
    // stays until these checks have passed.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (error) *error = QStringLiteral("cannot create %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno)));
        if (fd >= 0) ::close(fd);
        return nullptr;
    }
    // Emptied first so that the new image holds nothing of an old one; the size costs no disk space.
    if (ftruncate(fd, 0) != 0 || ftruncate(fd, off_t(sectors * 512)) != 0) {
        if (error) *error = QStringLiteral("cannot size %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno)));
        ::close(fd);
        return nullptr;
    }
    std::unique_ptr<ImageFile> f(new ImageFile);
    f->fd_ = fd;
    f->sectors_ = sectors;
    return f;
}

ImageFile::~ImageFile() {
    if (fd_ >= 0) ::close(fd_);
}

// Writes at an absolute sector of the image and returns false on a range that does not fit or on
// an I/O error. pwrite takes its own offset, so callers may write sectors in whatever order suits
// them.
bool ImageFile::Write(uint64_t sector, const void* data, size_t bytes) {
    // The first test must come first: it keeps sectors_ - sector from wrapping below zero. In a
    // 100-sector image a write at sector 98 may hold at most 1024 bytes, so the file cannot grow
    // past its size.
    if (sector >= sectors_ || bytes > (sectors_ - sector) * 512) return false;
    const auto* p = static_cast<const char*>(data);
    size_t done = 0;
    while (done < bytes) {
        const ssize_t n = ::pwrite(fd_, p + done, bytes - done, off_t(sector * 512 + done));
        // A signal that interrupts the call is no failure, and a short write goes on from where it
        // stopped.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// ---- partition tables ----

Sector PartitionTableSector(const QVector<MbrPartition>& entries) {
    // Serves the MBR as well as the tables in front of logical drives. Starts are stored as given,
    // so the caller chooses what they count from. Entries past the fourth are dropped here, which
    // is why WriteMbr counts them first.
    Sector s{};
    for (int k = 0; k < entries.size() && k < 4; ++k) {
        uint8_t* e = s.data() + 446 + 16 * k;
        e[0] = entries[k].boot ? 0x80 : 0x00;
        e[1] = 0xFE; e[2] = 0xFF; e[3] = 0xFF;   // beyond the reach of CHS addressing
        e[4] = entries[k].type;
        e[5] = 0xFE; e[6] = 0xFF; e[7] = 0xFF;
        Put32(e + 8, uint32_t(entries[k].start));
        Put32(e + 12, uint32_t(entries[k].sectors));
    }
    Signature(s);
    return s;
}

// Writes the MBR and, for logical drives, one extended partition holding a chain of tables, one
// table per drive. The lists may come in any order. The caller supplies the logical drives'
// starts, and the sectors for their tables are found in the gaps before them.
bool WriteMbr(ImageFile& image, const QVector<MbrPartition>& primaries, const QVector<MbrPartition>& logicalsIn,
              QString* error) {
    auto fail = [&](const QString& why) { if (error) *error = why; return false; };
    QVector<MbrPartition> logicals = logicalsIn;
    std::sort(logicals.begin(), logicals.end(), [](const MbrPartition& a, const MbrPartition& b) { return a.start < b.start; });
    QVector<MbrPartition> table = primaries;
    std::sort(table.begin(), table.end(), [](const MbrPartition& a, const MbrPartition& b) { return a.start < b.start; });
    // The logical drives together take one of the four entries, for the extended partition. Three
    // primaries with five logical drives fit; four primaries with one do not.
    const int used = table.size() + (logicals.isEmpty() ? 0 : 1);
    if (used > 4) return fail(QStringLiteral("more than four primary entries"));
    // Entries hold 32-bit sector numbers. Testing both values first also means that their sum
    // cannot overflow 64 bits in the last comparison.
    for (const MbrPartition& p : table + logicals)
        if (p.start > 0xFFFFFFFFull || p.sectors > 0xFFFFFFFFull || p.start + p.sectors > image.Sectors())
            return fail(QStringLiteral("a partition does not fit the MBR"));

    QVector<uint64_t> tables;
    // floor is the lowest sector still free for a table. It starts after the MBR and is moved past
    // the primaries that begin before the first logical drive.
    uint64_t floor = 1;
    for (const MbrPartition& p : primaries)
        if (p.start < (logicals.isEmpty() ? 0 : logicals.first().start)) floor = std::max(floor, p.start + p.sectors);
    for (const MbrPartition& l : logicals) {
        // A table goes 2048 sectors before its drive if that much is free, otherwise right at
        // floor. With floor at 102048, a drive at 104448 gets its table at 102400, while a drive
        // at 103000 gets it at 102048. A drive that starts at floor leaves no sector for one and
        // is an error.
        uint64_t ebr = l.start >= floor + 2048 ? l.start - 2048 : floor;
        if (ebr >= l.start) return fail(QStringLiteral("no room for the table of a logical drive"));
        tables.append(ebr);
        floor = l.start + l.sectors;
    }
    // The extended partition runs from the first table to the end of the last logical drive, so it
    // covers the whole chain. It is added after the count above, which has already allowed for it.
    if (!logicals.isEmpty()) {
        const uint64_t base = tables.first();
        const uint64_t end = logicals.last().start + logicals.last().sectors;
        MbrPartition extended;
        extended.type = 0x0F;
        extended.start = base;
        extended.sectors = end - base;
        table.append(extended);
        std::sort(table.begin(), table.end(), [](const MbrPartition& a, const MbrPartition& b) { return a.start < b.start; });
        for (int i = 0; i < logicals.size(); ++i) {
            QVector<MbrPartition> ebr;
            MbrPartition own = logicals[i];
            own.start = logicals[i].start - tables[i];   // counted from its own table
            ebr.append(own);
            // The second entry leads to the next table and spans that table and its drive. The
            // last drive has no such entry, which ends the chain.
            if (i + 1 < logicals.size()) {
                MbrPartition link;
                link.type = 0x05;
                link.start = tables[i + 1] - base;           // counted from the extended partition
                link.sectors = logicals[i + 1].start + logicals[i + 1].sectors - tables[i + 1];
                ebr.append(link);
            }
            if (!image.WriteSector(tables[i], PartitionTableSector(ebr))) return fail(QStringLiteral("write failed"));
        }
    }
    Sector mbr = PartitionTableSector(table);
    // The table sector is zero below byte 446, where its entries begin, so the four bytes at 440
    // overwrite nothing.
    Put32(mbr.data() + 440, 0x4B56414Eu);   // disk signature
    return image.WriteSector(0, mbr) || fail(QStringLiteral("write failed"));
}

// Turns the usual text form into the 16 bytes stored on disk. C12A7328-F81F-11D2-BA4B-00A0C93EC93B
// becomes 28 73 2A C1, 1F F8, D2 11, and then BA 4B and the rest in written order. The text must
// have 32 hex digits besides its dashes.
std::array<uint8_t, 16> GuidBytes(const char* text) {
    std::array<uint8_t, 16> g{};
    QString hex = QString::fromLatin1(text).remove('-');
    uint8_t b[16];
    for (int i = 0; i < 16; ++i) b[i] = uint8_t(hex.mid(2 * i, 2).toUInt(nullptr, 16));
    // The first three fields are stored little-endian.
    const int order[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    for (int i = 0; i < 16; ++i) g[i] = b[order[i]];
    return g;
}

// Names other than these two get the basic data type, so an unknown name is not reported as an
// error.
std::array<uint8_t, 16> GptTypeGuid(const QString& name) {
    if (name == QLatin1String("efi")) return GuidBytes("C12A7328-F81F-11D2-BA4B-00A0C93EC93B");
    if (name == QLatin1String("linux")) return GuidBytes("0FC63DAF-8483-4772-8E79-3D69D8477DE4");
    return GuidBytes("EBD0A0A2-B9E5-4433-87C0-68B6B72699C7");
}

// The reflected CRC-32 that GPT prescribes, worked out bit by bit without a table. The mask 0u -
// (crc & 1) is all ones when the lowest bit is set and zero otherwise, so the polynomial is
// applied without a branch.
uint32_t Crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

bool WriteGpt(ImageFile& image, const QVector<GptPartition>& partitions, QString* error) {
    auto fail = [&](const QString& why) { if (error) *error = why; return false; };
    const uint64_t total = image.Sectors();
    // The front takes 34 sectors (protective MBR, header, 32 sectors of entries) and the end 33
    // (entries, header). A disk of 68 sectors thus has one usable sector, number 34.
    if (total < 68 || partitions.size() > 128) return fail(QStringLiteral("the disk cannot hold a GPT"));
    const uint64_t firstUsable = 34, lastUsable = total - 34;
    std::vector<uint8_t> entries(128 * 128, 0);
    for (int i = 0; i < partitions.size(); ++i) {
        const GptPartition& p = partitions[i];
        // last is inclusive, so a partition of one sector has first equal to last. Overlaps
        // between partitions are not checked.
        if (p.first < firstUsable || p.last > lastUsable || p.last < p.first)
            return fail(QStringLiteral("a partition lies outside the usable sectors"));
        uint8_t* e = entries.data() + 128 * i;
        std::memcpy(e, p.type.data(), 16);
        Put64(e + 16, SerialOf(p.first, i + 1));
        Put64(e + 24, SerialOf(p.last, total));
        Put64(e + 32, p.first);
        Put64(e + 40, p.last);
        // The name field is 72 bytes and fills the entry up to its end. Cutting at 36 UTF-16 units
        // keeps a long name out of the next entry.
        for (int c = 0; c < p.name.size() && c < 36; ++c) Put16(e + 56 + 2 * c, p.name.at(c).unicode());
    }
    // Taken once the entries are complete, since both headers carry this value. It covers all 128
    // slots, the empty ones included.
    const uint32_t entriesCrc = Crc32(entries.data(), entries.size());
    // The main header and its backup differ in their own sector, the sector of the other one and
    // the place of their entries. Their checksums differ for that reason, so a plain copy would
    // not do.
    auto header = [&](uint64_t self, uint64_t other, uint64_t entryLba) {
        Sector h{};
        std::memcpy(h.data(), "EFI PART", 8);
        Put32(h.data() + 8, 0x00010000);
        Put32(h.data() + 12, 92);
        Put64(h.data() + 24, self);
        Put64(h.data() + 32, other);
        Put64(h.data() + 40, firstUsable);
        Put64(h.data() + 48, lastUsable);
        Put64(h.data() + 56, SerialOf(total, 1));
        Put64(h.data() + 64, SerialOf(total, 2));
        Put64(h.data() + 72, entryLba);
        Put32(h.data() + 80, 128);
        Put32(h.data() + 84, 128);
        Put32(h.data() + 88, entriesCrc);
        // Must stay the last field set: the checksum covers the 92 header bytes with its own field
        // still zero.
        Put32(h.data() + 16, Crc32(h.data(), 92));
        return h;
    };
    MbrPartition protective;
    protective.type = 0xEE;
    protective.start = 1;
    // The protective entry covers the disk after sector 0, capped at what 32 bits hold, so that
    // tools which know only MBR see the disk as taken.
    protective.sectors = std::min<uint64_t>(total - 1, 0xFFFFFFFFull);
    const bool ok = image.WriteSector(0, PartitionTableSector({protective})) &&
                    image.WriteSector(1, header(1, total - 1, 2)) &&
                    image.Write(2, entries.data(), entries.size()) &&
                    image.Write(total - 33, entries.data(), entries.size()) &&
                    image.WriteSector(total - 1, header(total - 1, 1, total - 33));
    return ok || fail(QStringLiteral("write failed"));
}

// ---- file systems ----

bool WriteNtfs(ImageFile& image, uint64_t start, uint64_t sectors) {
    if (sectors < 16) return false;
    Sector s{};
    const uint8_t jump[3] = {0xEB, 0x52, 0x90};
    std::memcpy(s.data(), jump, 3);
    std::memcpy(s.data() + 3, "NTFS    ", 8);
    Put16(s.data() + 11, 512);
    s[13] = 8;                                   // 4 KiB clusters
    s[21] = 0xF8;
    Put16(s.data() + 24, 63);
    Put16(s.data() + 26, 255);
    Put32(s.data() + 28, start <= 0xFFFFFFFFull ? uint32_t(start) : 0);
    s[36] = 0x80;
    s[38] = 0x80;
    Put64(s.data() + 40, sectors - 1);           // the last sector holds the backup boot sector
    // The sector kept for the backup boot sector does not count. With 2097152 sectors this gives
    // 262143 clusters, and the MFT starts at cluster 87381, a third of the way in. Large volumes
    // have it at cluster 786432, which is 3 GiB in.
    const uint64_t clusters = (sectors - 1) / 8;
    Put64(s.data() + 48, std::min<uint64_t>(786432, clusters / 3));
    Put64(s.data() + 56, 2);
    // A negative value means a power of two in bytes: 0xF6 is -10, so 2^10 = 1024. A positive
    // value, as for the index records below, counts clusters.
    s[64] = 0xF6;                                // 1 KiB file records
    s[68] = 0x01;                                // one-cluster index records
    Put64(s.data() + 72, SerialOf(start, sectors));
    Signature(s);
    // File records 0 and 3 of the MFT and record 0 of its mirror, so that tools that look further accept it.
    Sector record{};
    std::memcpy(record.data(), "FILE", 4);
    Put16(record.data() + 4, 0x30);              // update sequence offset
    // One sequence number and one saved word for each of the record's two sectors. All are left
    // zero and agree with the zero bytes at the sector ends, so the record passes the check made
    // on reading.
    Put16(record.data() + 6, 3);
    Put16(record.data() + 0x14, 0x38);           // first attribute
    Put16(record.data() + 0x16, 1);              // in use
    Put32(record.data() + 0x18, 0x40);
    Put32(record.data() + 0x1C, 1024);
    Put32(record.data() + 0x38, 0xFFFFFFFF);     // no attributes
    // The same cluster as in the boot sector, turned into a sector of the disk. A file record
    // takes two sectors, so record 3 lies at mft + 6. The mirror is at cluster 2, sector 16 of the
    // volume.
    const uint64_t mft = start + 8 * std::min<uint64_t>(786432, clusters / 3);
    return image.WriteSector(start, s) && image.WriteSector(start + sectors - 1, s) &&
           image.WriteSector(mft, record) && image.WriteSector(mft + 6, record) &&
           image.WriteSector(start + 16, record);
}

// Writes the boot sector and FSInfo with their backups, and the first sector of both FATs. The
// sector count must fit its 32-bit field. The root directory needs no write: its cluster reads as
// zeros, which means an empty directory.
bool WriteFat32(ImageFile& image, uint64_t start, uint64_t sectors, const QString& label, uint64_t freeBytes) {
    if (sectors < 65536 || sectors > 0xFFFFFFFFull) return false;
    const uint8_t spc = sectors <= 16777216ull ? 8 : sectors <= 33554432ull ? 16 : 64;
    const uint32_t reserved = 32;
    const uint64_t clusters = (sectors - reserved) / spc;
    // Four bytes per cluster plus two reserved entries, rounded up to sectors. The cluster count
    // does not yet leave out the FATs themselves, so the result errs on the large side. For
    // 2097152 sectors: 262140 clusters, 2048 sectors per FAT.
    const uint32_t fatSectors = uint32_t(((clusters + 2) * 4 + 511) / 512);
    Sector s{};
    const uint8_t jump[3] = {0xEB, 0x58, 0x90};
    std::memcpy(s.data(), jump, 3);
    std::memcpy(s.data() + 3, "MSDOS5.0", 8);
    Put16(s.data() + 11, 512);
    s[13] = spc;
    Put16(s.data() + 14, reserved);
    s[16] = 2;
    s[21] = 0xF8;
    Put16(s.data() + 24, 63);
    Put16(s.data() + 26, 255);
    Put32(s.data() + 28, uint32_t(start));
    Put32(s.data() + 32, uint32_t(sectors));
    Put32(s.data() + 36, fatSectors);
    Put32(s.data() + 44, 2);                     // root directory cluster
    Put16(s.data() + 48, 1);                     // FSInfo sector
    Put16(s.data() + 50, 6);                     // backup boot sector
    s[64] = 0x80;
    s[66] = 0x29;
    Put32(s.data() + 67, uint32_t(SerialOf(start, sectors)));
    // The label field is exactly 11 bytes, padded with spaces and without a closing zero, so the
    // name is cut before it is copied.
    QByteArray name = label.toUpper().toLatin1().left(11);
    if (name.isEmpty()) name = "NO NAME";
    std::memset(s.data() + 71, ' ', 11);
    std::memcpy(s.data() + 71, name.constData(), size_t(name.size()));
    std::memcpy(s.data() + 82, "FAT32   ", 8);
    Signature(s);
    Sector info{};
    Put32(info.data(), 0x41615252);
    Put32(info.data() + 484, 0x61417272);
    // Free space in clusters, held to the volume's cluster count. The hint after it, 3, is the
    // first cluster after the root directory's.
    Put32(info.data() + 488, uint32_t(std::min<uint64_t>(freeBytes / (512ull * spc), clusters)));
    Put32(info.data() + 492, 3);
    Put32(info.data() + 508, 0xAA550000);
    Sector fat{};
    // The first two entries stand for no cluster; the low byte of entry 0 repeats the media byte
    // 0xF8 of the boot sector.
    Put32(fat.data(), 0x0FFFFFF8);
    Put32(fat.data() + 4, 0x0FFFFFFF);
    Put32(fat.data() + 8, 0x0FFFFFFF);           // the root directory's one cluster
    return image.WriteSector(start, s) && image.WriteSector(start + 1, info) &&
           image.WriteSector(start + 6, s) && image.WriteSector(start + 7, info) &&
           image.WriteSector(start + reserved, fat) && image.WriteSector(start + reserved + fatSectors, fat);
}

bool WriteExfat(ImageFile& image, uint64_t start, uint64_t sectors, uint64_t freeBytes) {
    if (sectors < 8192) return false;
    const uint8_t shift = sectors > 67108864ull ? 8 : 6;   // 128 KiB or 32 KiB clusters
    const uint32_t fatOffset = 2048;
    // Counted before the FAT's own size is known, so it is a little high and the FAT has room for
    // the final count. With 2097152 sectors: 32736 rough clusters, a FAT of 256 sectors, the heap
    // at 2304 after rounding up to a cluster boundary, and 32732 clusters.
    const uint64_t roughClusters = (sectors - fatOffset) >> shift;
    const uint32_t fatLength = uint32_t(((roughClusters + 2) * 4 + 511) / 512);
    const uint32_t heap = ((fatOffset + fatLength + (1u << shift) - 1) >> shift) << shift;
    const uint32_t clusters = uint32_t((sectors - heap) >> shift);
    std::vector<Sector> region(12);
    Sector& b = region[0];
    const uint8_t jump[3] = {0xEB, 0x76, 0x90};
    std::memcpy(b.data(), jump, 3);
    std::memcpy(b.data() + 3, "EXFAT   ", 8);
    Put64(b.data() + 64, start);
    Put64(b.data() + 72, sectors);
    Put32(b.data() + 80, fatOffset);
    Put32(b.data() + 84, fatLength);
    Put32(b.data() + 88, heap);
    Put32(b.data() + 92, clusters);
    Put32(b.data() + 96, 4);                     // root directory cluster
    Put32(b.data() + 100, uint32_t(SerialOf(start, sectors)));
    Put16(b.data() + 104, 0x0100);
    b[108] = 9;
    b[109] = shift;
    b[110] = 1;
    b[111] = 0x80;
    // The divisor is one percent of the heap in bytes; the added 1 keeps it from being zero. With
    // 32732 clusters of 32 KiB and 536870912 bytes free, the quotient is 50 and the volume counts
    // as 50 percent used.
    const uint64_t used = clusters ? 100 - std::min<uint64_t>(100, freeBytes / ((512ull << shift) * clusters / 100 + 1)) : 0;
    b[112] = uint8_t(used);
    Signature(b);
    for (int i = 1; i <= 8; ++i) Put32(region[i].data() + 508, 0xAA550000);
    // The sum rotates right by one bit before it adds a byte, over the first 11 sectors, so it has
    // to follow all writes to them. The bytes left out are the volume flags and the percentage in
    // use, which change while a volume is in use. Sector 11 repeats the sum to its end.
    uint32_t sum = 0;
    for (int i = 0; i < 11; ++i)
        for (int k = 0; k < 512; ++k) {
            if (i == 0 && (k == 106 || k == 107 || k == 112)) continue;
            sum = ((sum & 1) ? 0x80000000u : 0) + (sum >> 1) + region[i][k];
        }
    for (int k = 0; k < 512; k += 4) Put32(region[11].data() + k, sum);
    // The backup boot region follows directly, in sectors 12 to 23 of the volume.
    for (int copy = 0; copy < 2; ++copy)
        for (int i = 0; i < 12; ++i)
            if (!image.WriteSector(start + 12 * copy + i, region[i])) return false;
    return true;
}

bool WriteExt4(ImageFile& image, uint64_t start, uint64_t sectors, const QString& volumeName,
               const QString& lastMounted, uint64_t freeBytes) {
    if (sectors < 64) return false;
    const uint64_t blocks = sectors / 8;         // 4 KiB blocks
    // Rounded up, since the last group may be partial: 2097152 sectors are 262144 blocks and 8
    // groups, with 65536 inodes.
    const uint32_t groups = uint32_t((blocks + 32767) / 32768);
    std::array<uint8_t, 1024> sb{};
    uint8_t* p = sb.data();
    Put32(p + 0, groups * 8192);                 // inodes
    Put32(p + 4, uint32_t(blocks));
    Put32(p + 12, uint32_t(std::min<uint64_t>(freeBytes / 4096, blocks)));
    // Inodes 1 to 11 count as used; the field at 84 names 11 as the first one that is not
    // reserved.
    Put32(p + 16, groups * 8192 - 11);
    Put32(p + 24, 2);                            // 1024 << 2
    Put32(p + 28, 2);
    Put32(p + 32, 32768);
    Put32(p + 36, 32768);
    Put32(p + 40, 8192);
    Put16(p + 54, 0xFFFF);
    Put16(p + 56, 0xEF53);
    Put16(p + 58, 1);                            // cleanly unmounted
    Put16(p + 60, 1);
    Put32(p + 76, 1);                            // dynamic revision
    Put32(p + 84, 11);
    Put16(p + 88, 256);
    Put32(p + 96, 0x2C2);                        // filetype, extents, 64bit, flex_bg
    Put32(p + 100, 0x6B);
    Put64(p + 104, SerialOf(start, sectors));
    Put64(p + 112, SerialOf(sectors, start));
    const QByteArray name = volumeName.toUtf8().left(16);
    std::memcpy(p + 120, name.constData(), size_t(name.size()));
    // The field has 64 bytes, so a closing zero always remains. The volume name above may fill its
    // 16 bytes without one.
    const QByteArray mounted = lastMounted.toUtf8().left(63);
    std::memcpy(p + 136, mounted.constData(), size_t(mounted.size()));
    Put16(p + 254, 64);                          // group descriptor size
    // The upper halves of the block counts, which readers use because the 64bit feature is set
    // above.
    Put32(p + 336, uint32_t(blocks >> 32));
    Put32(p + 344, uint32_t(std::min<uint64_t>(freeBytes / 4096, blocks) >> 32));
    // The superblock lies 1024 bytes into the volume, whatever the block size.
    return image.Write(start + 2, sb.data(), sb.size());
}

// The first three names must match exactly, while a name that begins with ext, such as ext3, gets
// the ext4 superblock. An unknown name writes nothing and returns false. Only FAT32 and ext take
// the label, and only ext the last mount point.
bool WriteFileSystem(ImageFile& image, const QString& fs, uint64_t start, uint64_t sectors, const QString& label,
                     const QString& lastMounted, uint64_t freeBytes) {
    if (fs == QLatin1String("NTFS")) return WriteNtfs(image, start, sectors);
    if (fs == QLatin1String("FAT32")) return WriteFat32(image, start, sectors, label, freeBytes);
    if (fs == QLatin1String("exFAT")) return WriteExfat(image, start, sectors, freeBytes);
    if (fs.startsWith(QLatin1String("ext"))) return WriteExt4(image, start, sectors, label, lastMounted, freeBytes);
    return false;
}

// ---- recorded device-control blocks ----

namespace {

// ATA strings have a fixed length, are padded with spaces and have the two characters of a word
// swapped: "VK01" is stored as "KV10". Longer text is cut to two characters per word.
void PutAtaText(Sector& s, int firstWord, int words, const QString& text) {
    QByteArray t = text.toLatin1().left(2 * words);
    t.append(QByteArray(2 * words - t.size(), ' '));
    for (int w = 0; w < words; ++w) {
        s[2 * (firstWord + w)] = uint8_t(t[2 * w + 1]);      // the first character sits in the high byte
        s[2 * (firstWord + w) + 1] = uint8_t(t[2 * w]);
    }
}

void PutWord(Sector& s, int w, uint16_t v) { Put16(s.data() + 2 * w, v); }

// Chooses the last byte so that all 512 add up to zero modulo 256: if the others sum to 0x34, it
// becomes 0xCC. It must run after the last change to the block.
void Checksum(Sector& s) {
    uint8_t sum = 0;
    for (int i = 0; i < 511; ++i) sum = uint8_t(sum + s[i]);
    s[511] = uint8_t(0 - sum);
}

}  // namespace

Sector IdentifyBlock(const QString& model, const QString& serial, const QString& firmware, uint64_t sectors) {
    Sector s{};
    PutWord(s, 0, 0x0040);
    PutWord(s, 1, 16383);
    PutWord(s, 3, 16);
    PutWord(s, 6, 63);
    PutAtaText(s, 10, 10, serial);
    PutAtaText(s, 23, 4, firmware);
    PutAtaText(s, 27, 20, model);
    PutWord(s, 49, 0x0200);                      // LBA
    // The 28-bit count stops at its maximum on larger disks, and words 100 to 103 hold the full
    // count. For 2097152 sectors (0x200000), word 60 is 0 and word 61 is 0x20.
    const uint32_t lba28 = uint32_t(std::min<uint64_t>(sectors, 0x0FFFFFFF));
    PutWord(s, 60, uint16_t(lba28));
    PutWord(s, 61, uint16_t(lba28 >> 16));
    PutWord(s, 80, 0x01F0);                      // ATA-4 to ATA-8
    PutWord(s, 82, 0x0001);                      // S.M.A.R.T. supported
    PutWord(s, 83, 0x4400);                      // 48-bit addresses
    PutWord(s, 85, 0x0001);                      // S.M.A.R.T. enabled
    PutWord(s, 86, 0x0400);
    for (int i = 0; i < 4; ++i) PutWord(s, 100 + i, uint16_t(sectors >> (16 * i)));
    // Marks the checksum byte after it as valid, and is itself part of the sum.
    s[510] = 0xA5;
    Checksum(s);
    return s;
}

// Thirty slots of 12 bytes begin at byte 2; further attributes are dropped. The raw value takes
// six bytes, lowest first, and unused slots keep id 0.
Sector SmartDataBlock(const QVector<SmartAttribute>& attributes) {
    Sector s{};
    Put16(s.data(), 0x0010);
    for (int k = 0; k < attributes.size() && k < 30; ++k) {
        uint8_t* e = s.data() + 2 + 12 * k;
        const SmartAttribute& a = attributes[k];
        e[0] = a.id;
        Put16(e + 1, a.flags);
        e[3] = a.current;
        e[4] = a.worst;
        for (int i = 0; i < 6; ++i) e[5 + i] = uint8_t(a.raw >> (8 * i));
    }
    Checksum(s);
    return s;
}

// An attribute has the same slot here as in SmartDataBlock, so both must be given the same list in
// the same order.
Sector SmartThresholdBlock(const QVector<SmartAttribute>& attributes) {
    Sector s{};
    Put16(s.data(), 0x0010);
    for (int k = 0; k < attributes.size() && k < 30; ++k) {
        s[2 + 12 * k] = attributes[k].id;
        s[3 + 12 * k] = attributes[k].threshold;
    }
    Checksum(s);
    return s;
}

// Reads the attribute table out of a text report. The line "5 Reallocated_Sector_Ct 0x0033 100 100
// 010 Pre-fail Always - 8" gives id 5, flags 0x33, current and worst 100, threshold 10 and raw 8.
// Without the heading line the result is empty.
QVector<SmartAttribute> AttributesFromReport(const QString& text) {
    QVector<SmartAttribute> out;
    bool inTable = false;
    static const QRegularExpression row(QStringLiteral(
        "^\\s*(\\d+)\\s+\\S+\\s+0x([0-9a-fA-F]+)\\s+(\\d+)\\s+(\\d+)\\s+(\\d+)\\s+\\S+\\s+\\S+\\s+\\S+\\s+(\\d+)"));
    for (const QString& line : text.split('\n')) {
        if (line.startsWith(QLatin1String("ID# ATTRIBUTE_NAME"))) {
            inTable = true;
            continue;
        }
        if (!inTable) continue;
        const QRegularExpressionMatch m = row.match(line);
        // A blank line ends the table; other lines that do not fit the pattern are passed over.
        if (!m.hasMatch()) {
            if (line.trimmed().isEmpty()) break;
            continue;
        }
        SmartAttribute a;
        a.id = uint8_t(m.captured(1).toUInt());
        a.flags = uint16_t(m.captured(2).toUInt(nullptr, 16));
        a.current = uint8_t(m.captured(3).toUInt());
        a.worst = uint8_t(m.captured(4).toUInt());
        a.threshold = uint8_t(m.captured(5).toUInt());
        // Only the leading digits of the raw column are taken, so "35 (Min/Max 20/45)" gives 35.
        // The mask keeps the 48 bits the data block can store.
        a.raw = m.captured(6).toULongLong() & 0xFFFFFFFFFFFFull;
        out.append(a);
    }
    return out;
}

// ---- the whole machine ----

namespace {

// A path the machine file names, accepted for writing only inside the machine's folder.
bool WritablePath(const platform::Machine& m, const QString& path, QString* error) {
    if (!platform::PathInsideFolder(m.folder, path)) {
        if (error) *error = QStringLiteral("%1 lies outside the machine's folder; it is left alone").arg(path);
        return false;
    }
    return true;
}

// The path is checked before mkpath, so that no folder is made for a path that is refused.
bool WriteBlock(const platform::Machine& m, const QString& path, const Sector& s, QString* error) {
    if (!WritablePath(m, path, error)) return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto f = ImageFile::Create(path, 1, error);
    return f && f->WriteSector(0, s);
}

// A type written as 0x.. in the machine file wins over the one derived from the file system. Other
// text is meant for GptType, which in turn passes over the 0x form, so the same setting can serve
// both schemes.
uint8_t MbrType(const platform::MachineVolume& v) {
    const QString t = v.raw.value(QStringLiteral("type")).toString();
    if (t.startsWith(QLatin1String("0x"))) return uint8_t(t.mid(2).toUInt(nullptr, 16));
    if (v.fileSystem == QLatin1String("FAT32")) return 0x0C;
    if (v.fileSystem.startsWith(QLatin1String("ext"))) return 0x83;
    return 0x07;
}

QString GptType(const platform::MachineVolume& v) {
    const QString t = v.raw.value(QStringLiteral("type")).toString();
    if (!t.isEmpty() && !t.startsWith(QLatin1String("0x"))) return t;
    return v.fileSystem.startsWith(QLatin1String("ext")) ? QStringLiteral("linux") : QStringLiteral("basic");
}

}  // namespace

// Stops at the first error and leaves the files made so far in place. A file system that cannot be
// written does not count as an error.
bool WriteMachineImages(const QString& machinePath, QString* error, QStringList* written) {
    auto m = platform::LoadMachine(machinePath, error);
    if (!m) return false;
    for (const platform::MachineDisk& d : m->disks) {
        // A disk without an image is passed over entirely, its recorded blocks included.
        if (d.image.isEmpty()) continue;
        if (!WritablePath(*m, d.image, error)) return false;
        auto image = ImageFile::Create(d.image, d.sectors, error);
        if (!image) return false;
        // Listed as soon as the file exists, so the caller also learns of an image whose later
        // steps fail.
        if (written) written->append(d.image);
        QVector<const platform::MachineVolume*> volumes;
        for (const platform::MachineVolume& v : m->volumes)
            if (v.disk == d.number) volumes.append(&v);
        // The default is mbr. A scheme other than gpt or mbr writes no partition table, but the
        // volumes still get their file systems.
        const QString scheme = d.raw.value(QStringLiteral("scheme")).toString(QStringLiteral("mbr"));
        bool ok = true;
        if (scheme == QLatin1String("gpt")) {
            QVector<GptPartition> parts;
            for (const auto* v : volumes) {
                GptPartition p;
                p.type = GptTypeGuid(GptType(*v));
                p.first = v->startSector;
                p.last = v->startSector + v->sectors - 1;
                p.name = v->label;
                // An empty volume would have its last sector before its first, and WriteGpt would
                // then refuse the whole table.
                if (v->sectors) parts.append(p);
            }
            ok = WriteGpt(*image, parts, error);
        } else if (scheme == QLatin1String("mbr")) {
            QVector<MbrPartition> primaries, logicals;
            for (const auto* v : volumes) {
                MbrPartition p;
                p.type = MbrType(*v);
                p.start = v->startSector;
                p.sectors = v->sectors;
                p.boot = d.boot && v->letter == QLatin1Char('C');
                (v->raw.value(QStringLiteral("logical")).toBool() ? logicals : primaries).append(p);
            }
            ok = WriteMbr(*image, primaries, logicals, error);
        }
        if (!ok) {
            // Puts the disk number in front of the reason the table writer left in error.
            if (error) *error = QStringLiteral("disk %1: %2").arg(d.number).arg(*error);
            return false;
        }
        for (const auto* v : volumes) {
            if (!WriteFileSystem(*image, v->fileSystem, v->startSector, v->sectors, v->label,
                                 v->raw.value(QStringLiteral("lastMounted")).toString(), v->freeBytes)) {
                // A file system the writer does not know stays unformatted, as a new partition would be.
                continue;
            }
        }
        // Stays empty when there is no report or it cannot be opened; the S.M.A.R.T. blocks are
        // then written with no attributes but a valid checksum.
        QVector<SmartAttribute> attributes;
        if (!d.reportA.isEmpty()) {
            QFile report(d.reportA);
            if (report.open(QIODevice::ReadOnly)) attributes = AttributesFromReport(QString::fromUtf8(report.readAll()));
        }
        const struct { QString path; Sector block; } blocks[] = {
            {d.identifyBlock, IdentifyBlock(d.model, d.serial, d.firmware, d.sectors)},
            {d.smartDataBlock, SmartDataBlock(attributes)},
            {d.smartThresholdBlock, SmartThresholdBlock(attributes)},
        };
        for (const auto& b : blocks) {
            if (b.path.isEmpty()) continue;
            if (!WriteBlock(*m, b.path, b.block, error)) return false;
            if (written) written->append(b.path);
        }
    }
    return true;
}

}  // namespace demo
