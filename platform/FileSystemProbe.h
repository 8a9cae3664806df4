#pragma once
// What a volume holds, read from the volume itself: its file system's name, as Windows names it
// where Windows has a name ("NTFS", "exFAT", "FAT32", "FAT"), else the kernel's ("ext4", "btrfs"),
// and its label as the file system records it.
#include <QString>

namespace platform {

struct ProbedFileSystem {
    QString name;   // empty: nothing recognised
    QString label;
};

// Reads the boot sector or superblock of the volume in `path` (a partition node or an image file),
// starting `offset` bytes in. Empty name when the file cannot be read or holds nothing known.
ProbedFileSystem ProbeFileSystem(const QString& path, quint64 offset = 0);

// Opens a block device or a regular file read-only; -1 for anything else (a FIFO, a socket, a
// terminal), which is never waited on.
int OpenForProbe(const QString& path);

// A udev or mountinfo text with its escapes decoded: udev's "\xNN" (hex) and mountinfo's "\NNN"
// (octal), the bytes taken as UTF-8.
QString DecodeEscapes(const QString& text);

}  // namespace platform
