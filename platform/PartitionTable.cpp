/*
 * Builds a map from partition number to type name, plus a disk identifier, out of the raw sectors
 * of a disk or image. ReadPartitionTable checks the boot sector's signature, then takes either the
 * GPT header and its entry array or the four MBR slots and the chain of logical drives. The small
 * helpers decode fields byte by byte, so no structure is laid over the buffers. A read that fails
 * part way leaves what was gathered until then in the result.
 */
#include "platform/PartitionTable.h"

#include "platform/FileSystemProbe.h"
#include "platform/HostDisks.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace platform {

// Type 0x85 has no case here, although ReadPartitionTable follows it as an extended partition, so
// it is named "Unknown".
QString MbrTypeName(unsigned type) {
    switch (type) {
    case 0x01: return QStringLiteral("12-bit FAT");
    case 0x04: return QStringLiteral("16-bit FAT");
    case 0x05: return QStringLiteral("Extended Partition");
    case 0x06: return QStringLiteral("MS-DOS V4 Huge");
    case 0x07: return QStringLiteral("Installable File System");
    case 0x0b: case 0x0c: case 0x0e: return QStringLiteral("Win95 w/Extended Int 13");
    case 0x0f: return QStringLiteral("Extended w/Extended Int 13");
    default: return QStringLiteral("Unknown");
    }
}

namespace {

// The top byte is made unsigned before its shift, because 0x80 or more moved up 24 bits would not
// fit a signed int. Bytes 78 56 34 12 give 0x12345678.
quint32 Le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | quint32(p[3]) << 24; }
quint64 Le64(const unsigned char* p) { return Le32(p) | quint64(Le32(p + 4)) << 32; }

// A short read counts as a failure, so a truncated image never passes off a partly filled buffer
// as a whole one.
bool ReadAt(int fd, quint64 offset, unsigned char* buf, size_t n) {
    return pread(fd, buf, n, off_t(offset)) == ssize_t(n);
}

// The first three groups are stored little-endian and the last two in plain byte order: 01 02 03
// 04 05 06 07 08 starts the text as 04030201-0605-0807.
QString GuidText(const unsigned char* g) {
    return QStringLiteral("%1-%2-%3-%4-%5")
        .arg(Le32(g), 8, 16, QLatin1Char('0'))
        .arg(g[4] | g[5] << 8, 4, 16, QLatin1Char('0'))
        .arg(g[6] | g[7] << 8, 4, 16, QLatin1Char('0'))
        .arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(g + 8), 2).toHex()))
        .arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(g + 10), 6).toHex()))
        .toUpper();
}

}  // namespace

PartitionTable ReadPartitionTable(const QString& node, const QString& sysPath) {
    PartitionTable table;
    QHash<int, QString>& types = table.types;
    const int fd = OpenForProbe(node);
    if (fd < 0) return table;
    quint64 lbs = sysPath.isEmpty() ? 512 : ReadSysAttribute(sysPath + QStringLiteral("/queue/logical_block_size")).toULongLong();
    // Text that is no number converts to 0 and so falls back to 512 as well.
    if (lbs < 512 || lbs > 65536) lbs = 512;
    unsigned char mbr[512];
    if (ReadAt(fd, 0, mbr, 512) && mbr[510] == 0x55 && mbr[511] == 0xaa) {
        bool protective = false;
        // Slots are 16 bytes each from offset 446 with the type at byte 4, so the second slot's
        // type is at 466. One 0xee slot is enough to look for a GPT header.
        for (int i = 0; i < 4; ++i) protective = protective || mbr[446 + 16 * i + 4] == 0xee;
        unsigned char header[92];
        // The header sits in block 1, at byte 512 or 4096 depending on the block size. Without its
        // signature the disk is read as plain MBR.
        if (protective && ReadAt(fd, lbs, header, sizeof header) && std::memcmp(header, "EFI PART", 8) == 0) {
            table.gpt = true;
            table.diskId = QLatin1Char('{') + GuidText(header + 56) + QLatin1Char('}');
            static const unsigned char reserved[16] = {0x16, 0xe3, 0xc9, 0xe3, 0x5c, 0x0b, 0xb8, 0x4d,
                                                       0x81, 0x7d, 0xf9, 0x2d, 0xf0, 0x02, 0x15, 0xae};
            static const unsigned char efi[16] = {0x28, 0x73, 0x2a, 0xc1, 0x1f, 0xf8, 0xd2, 0x11,
                                                  0xba, 0x4b, 0x00, 0xa0, 0xc9, 0x3e, 0xc9, 0x3b};
            static const unsigned char basic[16] = {0xa2, 0xa0, 0xd0, 0xeb, 0xe5, 0xb9, 0x33, 0x44,
                                                    0x87, 0xc0, 0x68, 0xb6, 0xb7, 0x26, 0x99, 0xc7};
            const quint64 first = Le64(header + 72);
            const quint32 count = std::min<quint32>(Le32(header + 80), 256);
            const quint32 size = Le32(header + 84);
            // With at most 256 entries of at most 4096 bytes the buffer stays within 1 MiB, and
            // the 16-byte type comparisons stay inside each entry.
            if (size >= 128 && size <= 4096) {
                QByteArray entries(int(count * size), '\0');
                if (ReadAt(fd, first * lbs, reinterpret_cast<unsigned char*>(entries.data()), size_t(entries.size()))) {
                    for (quint32 i = 0; i < count; ++i) {
                        const unsigned char* e = reinterpret_cast<const unsigned char*>(entries.constData()) + i * size;
                        // An all-zero type marks an unused entry. It still uses up its number:
                        // with entries 0 and 2 filled, the partitions are 1 and 3.
                        if (std::all_of(e, e + 16, [](unsigned char c) { return c == 0; })) continue;
                        types.insert(int(i + 1), std::memcmp(e, efi, 16) == 0        ? QStringLiteral("GPT: System")
                                                 : std::memcmp(e, basic, 16) == 0    ? QStringLiteral("GPT: Basic Data")
                                                 : std::memcmp(e, reserved, 16) == 0 ? QStringLiteral("GPT: Reserved")
                                                                                     : QStringLiteral("GPT: Unknown"));
                    }
                }
            }
        } else {
            table.diskId = QString::number(Le32(mbr + 440), 16).toUpper().rightJustified(8, QLatin1Char('0'));
            quint64 extended = 0;
            for (int i = 0; i < 4; ++i) {
                const unsigned type = mbr[446 + 16 * i + 4];
                if (type == 0) continue;
                types.insert(i + 1, MbrTypeName(type));
                if (type == 0x05 || type == 0x0f || type == 0x85) extended = Le32(mbr + 446 + 16 * i + 8);
            }
            // Logical drives: the chain of extended boot records, numbered from 5.
            quint64 ebr = extended;
            // The limit on the number also ends a chain that loops back on itself.
            for (int number = 5; extended && ebr && number < 64; ++number) {
                unsigned char sector[512];
                if (!ReadAt(fd, ebr * 512, sector, 512) || sector[510] != 0x55 || sector[511] != 0xaa) break;
                types.insert(number, MbrTypeName(sector[446 + 4]));
                const quint64 next = Le32(sector + 446 + 16 + 8);
                // The link counts from the start of the whole extended partition, not from the
                // current record: with extended at 1000 and next at 500, the next record is at
                // sector 1500.
                ebr = sector[446 + 16 + 4] ? extended + next : 0;
            }
        }
    }
    ::close(fd);
    return table;
}


}  // namespace platform
