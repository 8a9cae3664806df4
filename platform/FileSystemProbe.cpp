/*
 * Names the file system at an offset of a device or image and reads its label from the on-disk
 * structures, without mounting. ProbeFileSystem opens one Reader, tries the signatures in the
 * first 512 bytes, then those at 1024, 32768 and 0x10000, and returns at the first match; an empty
 * name means nothing was recognised. The label helpers get the boot sector already read and fetch
 * further blocks through the same Reader. DecodeEscapes stands apart and works on text only.
 */
#include "platform/FileSystemProbe.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace platform {

namespace {

class Reader {
public:
    Reader(const QString& path, quint64 offset) : m_offset(offset) {
        m_fd = OpenForProbe(path);
    }
    ~Reader() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    bool ok() const { return m_fd >= 0; }
    // `n` bytes at `at`; empty when they are not all there.
    QByteArray At(quint64 at, int n) const {
        QByteArray b(n, '\0');
        return m_fd >= 0 && pread(m_fd, b.data(), size_t(n), off_t(m_offset + at)) == n ? b : QByteArray();
    }

private:
    int m_fd = -1;
    quint64 m_offset;
};

// The quint8 casts keep a signed char from extending its sign: bytes 34 12 give 0x1234. The caller
// must keep at + 1 inside b.
quint16 Le16(const QByteArray& b, int at) { return quint8(b[at]) | quint8(b[at + 1]) << 8; }
quint32 Le32(const QByteArray& b, int at) { return Le16(b, at) | quint32(Le16(b, at + 2)) << 16; }
quint64 Le64(const QByteArray& b, int at) { return Le32(b, at) | quint64(Le32(b, at + 4)) << 32; }

// Cuts at the first NUL, then trims the space padding of fixed-width fields: an 11-byte field
// holding DATA comes back as four characters.
QString Latin(const QByteArray& b, int at, int n) {
    QByteArray s = b.mid(at, n);
    const int nul = s.indexOf('\0');
    if (nul >= 0) s.truncate(nul);
    return QString::fromLatin1(s).trimmed();
}

QString Utf8(const QByteArray& b, int at, int n) {
    QByteArray s = b.mid(at, n);
    const int nul = s.indexOf('\0');
    if (nul >= 0) s.truncate(nul);
    return QString::fromUtf8(s).trimmed();
}

QString Utf16(const QByteArray& b, int at, int chars) {
    QString s;
    for (int i = 0; i < chars && at + 2 * i + 1 < b.size(); ++i) s += QChar(Le16(b, at + 2 * i));
    return s;
}

bool IsPowerOfTwo(quint32 v) { return v && !(v & (v - 1)); }

// NTFS: the label is the $VOLUME_NAME attribute of MFT record 3 ($Volume).
QString NtfsLabel(const Reader& r, const QByteArray& boot) {
    const quint32 bps = Le16(boot, 11), spc = quint8(boot[13]);
    if (!IsPowerOfTwo(bps) || bps < 256 || !IsPowerOfTwo(spc)) return QString();
    const qint8 perRecord = qint8(boot[64]);
    // A negative value is a power of two in bytes, -10 giving 1024; a positive one counts
    // clusters, so 1 with 8 sectors of 512 gives 4096. Anything below -20 becomes 0, which the
    // next test rejects.
    const quint32 recordSize = perRecord < 0 ? (perRecord < -20 ? 0 : 1u << -perRecord) : perRecord * spc * bps;
    if (recordSize < 512 || recordSize > 65536) return QString();
    QByteArray rec = r.At(Le64(boot, 48) * spc * bps + 3 * quint64(recordSize), int(recordSize));
    if (rec.isEmpty() || !rec.startsWith("FILE")) return QString();
    const int usaOffset = Le16(rec, 4), usaCount = Le16(rec, 6);
    // NTFS replaces the last two bytes of each 512-byte block with a check value and keeps the
    // originals in this array. They must go back before the attributes are parsed; entry 0 is the
    // check value, so i starts at 1. With usaOffset 48, bytes 50 and 51 return to 510 and 511.
    for (int i = 1; i < usaCount && i * 512 <= rec.size() && usaOffset + 2 * i + 1 < rec.size(); ++i) {
        rec[i * 512 - 2] = rec[usaOffset + 2 * i];
        rec[i * 512 - 1] = rec[usaOffset + 2 * i + 1];
    }
    for (int at = Le16(rec, 20); at + 24 <= rec.size();) {
        const quint32 type = Le32(rec, at), length = Le32(rec, at + 4);
        if (type == 0xffffffff || length < 24 || at + int(length) > rec.size()) break;
        if (type == 0x60 && rec.at(at + 8) == 0) {
            const int valueLength = int(Le32(rec, at + 16)), valueOffset = Le16(rec, at + 20);
            if (valueOffset + valueLength <= int(length)) return Utf16(rec, at + valueOffset, valueLength / 2);
        }
        at += int(length);
    }
    return QString();
}

// exFAT: the label is the volume-label entry (type 0x83) of the root directory's first cluster.
QString ExfatLabel(const Reader& r, const QByteArray& boot) {
    const int bpsShift = quint8(boot[108]), spcShift = quint8(boot[109]);
    // Allows sectors of 512 to 4096 bytes and clusters of at most 32 MiB, which also keeps the
    // shifts below in range.
    if (bpsShift < 9 || bpsShift > 12 || spcShift > 25 - bpsShift) return QString();
    const quint64 bps = 1ull << bpsShift, cluster = bps << spcShift;
    const quint32 root = Le32(boot, 96);
    if (root < 2) return QString();
    // Cluster numbers start at 2, so root 5 with 4096-byte clusters lies 12288 bytes into the
    // cluster area.
    const QByteArray dir = r.At(Le32(boot, 88) * bps + (root - 2) * cluster, int(qMin<quint64>(cluster, 65536)));
    for (int at = 0; at + 32 <= dir.size(); at += 32) {
        const quint8 type = quint8(dir[at]);
        if (type == 0x00) break;
        if (type == 0x83) return Utf16(dir, at + 2, qMin<int>(quint8(dir[at + 1]), 11));
    }
    return QString();
}

// FAT: the label is the root directory's volume-label entry, else the boot sector's.
ProbedFileSystem Fat(const Reader& r, const QByteArray& boot) {
    const quint32 bps = Le16(boot, 11), spc = quint8(boot[13]), reserved = Le16(boot, 14), fats = quint8(boot[16]);
    const quint32 rootEntries = Le16(boot, 17), fat16Size = Le16(boot, 22);
    ProbedFileSystem fs;
    QString bootLabel;
    QByteArray dir;
    // A zero 16-bit FAT size marks FAT32, whose root directory starts at a numbered cluster;
    // otherwise a fixed-size root directory follows the FATs.
    if (fat16Size == 0) {
        const quint32 fat32Size = Le32(boot, 36), rootCluster = Le32(boot, 44);
        if (fat32Size == 0 || rootCluster < 2) return fs;
        fs.name = QStringLiteral("FAT32");
        bootLabel = Latin(boot, 71, 11);
        const quint64 data = (reserved + quint64(fats) * fat32Size) * bps;
        dir = r.At(data + (rootCluster - 2) * quint64(spc) * bps, int(qMin<quint32>(spc * bps, 65536)));
    } else {
        fs.name = QStringLiteral("FAT");
        bootLabel = Latin(boot, 43, 11);
        dir = r.At((reserved + quint64(fats) * fat16Size) * bps, int(qMin<quint32>(rootEntries * 32, 65536)));
    }
    for (int at = 0; at + 32 <= dir.size(); at += 32) {
        const quint8 first = quint8(dir[at]), attributes = quint8(dir[at + 11]);
        if (first == 0x00) break;
        // Long-name parts (0x0f) also have bit 0x08 set, so they must be ruled out before that bit
        // is taken for a label.
        if (first == 0xe5 || attributes == 0x0f || !(attributes & 0x08)) continue;
        fs.label = Latin(dir, at, 11);
        return fs;
    }
    if (bootLabel != QLatin1String("NO NAME")) fs.label = bootLabel;
    return fs;
}

// No single signature is relied on, so several fields must agree; passing also means Fat gets a
// nonzero sector and cluster size.
bool LooksLikeFat(const QByteArray& boot) {
    const quint32 bps = Le16(boot, 11), spc = quint8(boot[13]);
    return (quint8(boot[0]) == 0xeb || quint8(boot[0]) == 0xe9) && quint8(boot[510]) == 0x55 &&
           quint8(boot[511]) == 0xaa && IsPowerOfTwo(bps) && bps >= 512 && bps <= 4096 && IsPowerOfTwo(spc) &&
           Le16(boot, 14) >= 1 && quint8(boot[16]) >= 1;
}

}  // namespace

// Non-blocking, so a FIFO cannot hold the open; the type is checked on the descriptor, because the
// path could change in between. The caller closes the result.
int OpenForProbe(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (fd >= 0 && fstat(fd, &st) == 0 && (S_ISBLK(st.st_mode) || S_ISREG(st.st_mode))) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

ProbedFileSystem ProbeFileSystem(const QString& path, quint64 offset) {
    ProbedFileSystem fs;
    Reader r(path, offset);
    if (!r.ok()) return fs;
    const QByteArray boot = r.At(0, 512);
    if (boot.size() == 512) {
        if (boot.mid(3, 8) == "NTFS    ") return {QStringLiteral("NTFS"), NtfsLabel(r, boot)};
        if (boot.mid(3, 8) == "EXFAT   ") return {QStringLiteral("exFAT"), ExfatLabel(r, boot)};
        if (boot.startsWith("XFSB")) return {QStringLiteral("xfs"), Latin(boot, 108, 12)};
        if (boot.startsWith("hsqs")) return {QStringLiteral("squashfs"), QString()};
        if (LooksLikeFat(boot)) {
            fs = Fat(r, boot);
            if (!fs.name.isEmpty()) return fs;
        }
    }
    const QByteArray ext = r.At(1024, 256);
    if (ext.size() == 256 && Le16(ext, 56) == 0xef53) {
        const quint32 compat = Le32(ext, 92), incompat = Le32(ext, 96);
        // The ext4 bits win: incompat 0x40 gives ext4 even when compat 0x4 is set.
        const char* name = incompat & (0x40 | 0x80 | 0x200) ? "ext4" : compat & 0x4 ? "ext3" : "ext2";
        return {QString::fromLatin1(name), Utf8(ext, 120, 16)};
    }
    const QByteArray iso = r.At(32768, 80);
    if (iso.size() == 80 && iso.mid(1, 5) == "CD001") return {QStringLiteral("iso9660"), Latin(iso, 40, 32)};
    const QByteArray btrfs = r.At(0x10000, 0x22b);
    if (btrfs.size() == 0x22b && btrfs.mid(0x40, 8) == "_BHRfS_M")
        return {QStringLiteral("btrfs"), Utf8(btrfs, 0x12b, 256)};
    return fs;
}

// Works on bytes, so escapes for one multi-byte character join: \xc3\xa9 becomes é, and \040 a
// space. A sequence above 255, such as \777, or one cut short stays as written.
QString DecodeEscapes(const QString& text) {
    const QByteArray in = text.toUtf8();
    QByteArray out;
    for (int i = 0; i < in.size(); ++i) {
        if (in[i] == '\\' && i + 3 < in.size()) {
            const bool hex = in[i + 1] == 'x';
            bool ok = false;
            const int code = hex ? in.mid(i + 2, 2).toInt(&ok, 16) : in.mid(i + 1, 3).toInt(&ok, 8);
            if (ok && code < 256) {
                out += char(code);
                // With the loop's own ++i this passes all four bytes of the escape.
                i += 3;
                continue;
            }
        }
        out += in[i];
    }
    return QString::fromUtf8(out);
}

}  // namespace platform
