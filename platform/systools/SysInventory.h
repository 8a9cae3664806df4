#pragma once
// What the disk and volume tools report: the disks, partitions and lettered volumes of the
// current machine (machine file) or of this computer (host), in the terms Windows uses.
#include <QChar>
#include <QString>
#include <QVector>

struct SysDisk {
    int index = 0;              // n of "\\.\PHYSICALDRIVEn"
    QString model;              // the model words as the disk query reports them ("... ATA Device")
    QString plainModel;         // the model alone, as diskpart's detail shows it
    QString interfaceType;      // "IDE", "SCSI", "USB"
    QString status = QStringLiteral("OK");
    QString mediaType;          // "SSD", "HDD", "Unspecified"
    QString busType;            // diskpart's "Type": "SATA", "NVMe", "USB", "SCSI"
    bool boot = false;
    bool removable = false;
    bool gpt = false;
    bool readOnly = false;
    QString diskId;             // diskpart's "Disk ID": the MBR signature or the GPT disk GUID
    quint64 bytes = 0;
};

struct SysPartition {
    int disk = 0;
    int indexOnDisk = 0;        // "Partition #k"
    quint64 startSector = 0;
    quint64 bytes = 0;
    QString type;               // "GPT: System", "GPT: Basic Data", "Installable File System", ...
    bool container = false;     // the MBR extended container or the GPT reserved partition: no volume
    QChar letter;               // of the volume on it, null when unlettered
    QString fileSystem, label;
};

struct SysVolume {
    QChar letter;
    int disk = -1;              // -1: on no disk of the list (an overlay root, a network share)
    QString fileSystem, label;
    quint64 sizeBytes = 0, freeBytes = 0;
    bool encrypted = false;
    bool bootVolume = false;    // the volume the system runs from
    bool wholeDisk = false;     // a file system on a disk without a partition table
};

struct SysComputer {
    QVector<SysDisk> disks;
    QVector<SysPartition> partitions;   // disk by disk, each disk's by start sector
    QVector<SysVolume> volumes;         // by letter
};

// The machine of $VARNEL_MACHINE when set, else this computer.
SysComputer CurrentComputer();

// Text of a byte count as diskpart shows it: "476 GB", "100 MB", "0 B".
QString DiskpartSize(quint64 bytes);
