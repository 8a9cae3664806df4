#pragma once
// A described computer: when $VARNEL_MACHINE names a machine file, the drive map, the stand-in
// tools and the smartctl wrapper answer from it instead of from this computer's own disks.
//
// The file is JSON. Relative paths are taken from the machine file's folder.
// {
//   "disks": [ { "image": "disk0.img", "sectors": 2097152, "removable": false,
//                "model": "...", "serial": "...", "firmware": "...",
//                "interface": "IDE" | "SCSI" | "USB", "mediaType": "SSD" | "HDD" | "Unspecified",
//                "status": "OK", "boot": true, "system": true,
//                "smartctl": { "a": "reports/x-a.txt", "c": "...", "selftest": "..." },
//                "identify": "blocks/x-identify.bin", "smartData": "blocks/x-data.bin",
//                "smartThresholds": "blocks/x-thresh.bin",
//                "badSectors": [ 1000, [2000, 2047] ],
//                "scheme": "gpt" | "mbr",   (the partition table the image generator lays)
//                "wmiModel": "...",  (the disk query's model words, when not the model + driver suffix)
//                "selfTestSeconds": 90,   (how long a played self-test runs; default: the report's polling time)
//                "selfTestResult": "completed" | "read failure" | "aborted" | "interrupted" | "fatal" |
//                                  "unknown failure" | "electrical failure" | "servo failure" | "handling damage",
//                "layout": { ... partition table written by the demo generator ... } } ],
//   "volumes": [ { "letter": "C", "disk": 0, "startSector": 2048, "sectors": 1000000,
//                  "fileSystem": "NTFS", "freeBytes": 123, "label": "System",
//                  "encrypted": false,
//                  "mounted": true,  (in use: its disk is never wiped or written over)
//                  "type": "0x07" | "efi" | "basic" | "linux",  (MBR type byte, or GPT type name)
//                  "logical": true,  (MBR only: a logical drive inside the extended partition)
//                  "extents": [[0, 2048, 1000], [1, 2048, 500]] } ]
//                             ([disk, startSector, sectors] of each part of a volume that spans disks)
// A volume without "letter" is an unlettered partition (an EFI or Linux partition).
// }
#include <QJsonObject>
#include <QPair>
#include <QString>
#include <QVector>

#include <memory>

namespace platform {

struct MachineDisk {
    int number = 0;             // disk n of "\\.\PHYSICALDRIVEn": its place in "disks"
    QString image;              // absolute path of the image file or block device
    quint64 sectors = 0;        // size in 512-byte sectors
    bool removable = false;
    QString model, serial, firmware;
    QString interfaceType;      // as WMIC names it: "IDE", "SCSI", "USB"
    QString mediaType;          // "SSD", "HDD", "Unspecified"
    QString status = QStringLiteral("OK");
    bool boot = false;
    bool system = false;
    QString reportA, reportC, reportSelfTest;   // recorded smartctl outputs (absolute paths)
    QString identifyBlock, smartDataBlock, smartThresholdBlock;  // 512-byte device-control blocks
    QVector<QPair<quint64, quint64>> badSectors; // inclusive sector ranges that fail to read
    QJsonObject raw;            // the whole entry, for readers of further keys

    bool IsBadSector(quint64 sector) const;
    // True when any sector of [first, first + count) is unreadable.
    bool HasBadSector(quint64 first, quint64 count) const;
};

struct MachineExtent {
    int disk = 0;
    quint64 startSector = 0;
    quint64 sectors = 0;
};

struct MachineVolume {
    QChar letter;               // 'C'; a null QChar for an unlettered partition
    int disk = -1;              // index into disks
    quint64 startSector = 0;    // first sector on the disk
    quint64 sectors = 0;
    QString fileSystem;         // "NTFS", "FAT32", "exFAT", "ext4", ...
    quint64 freeBytes = 0;
    QString label;
    bool encrypted = false;
    QVector<MachineExtent> extents;  // a spanned volume's parts; empty for one on its disk alone
    QJsonObject raw;
};

struct Machine {
    QString path;               // the machine file
    QString folder;             // its folder, for relative paths
    QVector<MachineDisk> disks;
    QVector<MachineVolume> volumes;

    const MachineDisk* Disk(int n) const;
    const MachineVolume* VolumeByLetter(QChar letter) const;
    QString Resolve(const QString& relative) const;
};

// A machine file larger than this is refused.
constexpr quint64 kMaxMachineFileBytes = 4 * 1024 * 1024;

// Parses and checks a machine file. On failure returns null and, when `error` is given, says why,
// naming the entry ("disks[1].sectors: ..."). Every number is range-checked, every volume and
// extent lies inside its disk, and a disk image is a regular file inside the machine's folder (or
// one still to be made there) or a block device by its absolute /dev path; a FIFO, a folder or a
// path leading out of the folder is refused before anything opens it, as is a recorded report or
// block that exists but is no regular file. Files above kMaxMachineFileBytes are refused.
std::shared_ptr<const Machine> LoadMachine(const QString& path, QString* error = nullptr);

// True when `path` lies inside `folder`, also once symlinks on the way are resolved.
bool PathInsideFolder(const QString& folder, const QString& path);

// The machine of $VARNEL_MACHINE, loaded once per file name and read again when the file changes; null on the host.
// A machine file that cannot be read is reported on stderr and yields a machine without disks,
// never a silent fall-back to the host's real disks.
std::shared_ptr<const Machine> CurrentMachine();

// True when $VARNEL_MACHINE is set.
bool OnMachineFile();

}  // namespace platform
