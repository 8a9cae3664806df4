#pragma once
// The volume queries of Windows over the current machine (host or machine file): the lettered
// volumes, their labels and file-system names, drive types and free space.
#include <QString>
#include <QStringList>

namespace platform {

// Drive types as Windows numbers them.
enum DriveTypeCode : int {
    kDriveUnknown = 0, kDriveNoRootDir = 1, kDriveRemovable = 2, kDriveFixed = 3,
    kDriveRemote = 4, kDriveCdrom = 5, kDriveRamdisk = 6
};

// The root paths of the lettered volumes in letter order: "C:\", "D:\", ...
QStringList LogicalDriveStrings();

// Label and file-system name of the volume at a root path ("C:\"). False when there is no such volume.
bool VolumeInformation(const QString& root, QString* label, QString* fileSystem);

// The drive type of the volume at a root path; kDriveNoRootDir when there is none.
// On a machine file a volume may state its type ("driveType": 4) to describe network or optical drives.
int DriveType(const QString& root);

// Total free bytes and total bytes of the volume at a root path. False when unknown.
bool DiskFreeSpace(const QString& root, quint64* freeBytes, quint64* totalBytes);

}  // namespace platform
