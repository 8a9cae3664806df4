#pragma once
// Whether one disk may be cloned onto another: the one check that the clone start and the clone
// worker both run, and the texts that tell the user why not.
#include "platform/DiskUse.h"

#include <QString>

#include <cstdint>

struct DriveListNode;

enum class CloneProblem {
    None,
    NoSource,           // no disk in the drive list has the source's DriveItemId (or it is 0)
    NoTarget,           // the same for the destination, or the drive map no longer has it
    SameDisk,           // one disk twice, or two entries of one medium
    SourceSizeUnknown,  // a sector count of 0: the size could not be read
    TargetSizeUnknown,
    TargetSmaller,
    TargetIsSystem,     // the destination holds the system volume
    TargetInUse,        // a volume of the destination is mounted or otherwise in use
    TargetChanged,      // the destination is not the disk it was when it was chosen
    OutOfMemory,        // the worker's buffer could not be had
    SourceUnreadable,   // the source could not be opened
    TargetUnwritable,   // the destination could not be opened, prepared, written or flushed
};

// What a check found: the two disks as the clone will use them.
struct CloneDisks {
    uint8_t sourceDriveId = 0;
    uint8_t targetDriveId = 0;
    quint64 sourceSectors = 0;   // the number of sectors copied
    quint64 targetSectors = 0;
    platform::DiskIdentity target;   // the destination as the drive map has it now
};

// Resolves both disks afresh from their DriveItemIds in the current drive list (under the inventory
// lock, so any thread may call it) and checks them: both exist, they differ (also as media: an image
// named twice or through a link is one disk), neither has size 0, the
// destination is not smaller and is neither the system disk nor in use, and it is the disk of
// `chosen` when one is given (number, device, size and serial). Fills `disks` when it returns None.
CloneProblem CheckCloneDisks(uint16_t sourceItemId, uint16_t targetItemId, const platform::DiskIdentity* chosen,
                             CloneDisks* disks);

// Just before the destination is wiped: true when disk `chosen.number` is still that disk.
bool CloneTargetUnchanged(const platform::DiskIdentity& chosen);

// The result panel's texts for a problem: header and two lines, translated now.
struct CloneMessage {
    QString header;
    QString line1;
    QString line2;
};
CloneMessage CloneProblemMessage(CloneProblem problem);

// The end of a clone that wrote `count` unreadable source sectors as zeros, translated now.
QString ZeroedSectorsText(qint64 count);

// Copies a capacity text into a node's 32-byte field: at most 31 bytes, never a cut character, and
// the terminator.
void SetCapacityText(DriveListNode& node, const QString& text);

// The gauge's value for progress at `sector` of a copy of `copiedSectors`: 0 to 100.
int CloneGaugeValue(qint64 sector, qint64 copiedSectors);
