/*
 * Decides whether one disk may be cloned onto another and words the outcome for the user.
 * CheckCloneDisks copies what it needs from the shared drive list under a read lock, then asks the
 * platform layer about the real disks and returns the first problem found. CloneTargetUnchanged
 * repeats the target checks later against the identity chosen before. The problem codes become
 * translated texts through one table, and small helpers format the capacity text and the progress
 * value.
 */
#include "tools/CloneCheck.h"

#include "app/GlobalApp.h"
#include "disk/DriveList.h"
#include "disk/RefreshThread.h"
#include "platform/DriveMap.h"

#include <QCoreApplication>
#include <QTextCodec>

#include <algorithm>
#include <cstring>

namespace {

// The caller must hold InventoryListsLock while it uses the returned node. Item 0 means no
// selection, and a node without Disk is passed over, so callers may follow Disk without a check.
const DriveListNode* FindDisk(uint16_t itemId) {
    if (!itemId) return nullptr;
    for (const DriveListNode* n = gApp.DriveListHead; n; n = n->Next)
        if (n->DriveItemId == itemId && (n->Kind == FixedDisk || n->Kind == RemovableDisk) && n->Disk) return n;
    return nullptr;
}

CloneProblem TargetUse(int number) {
    switch (platform::DiskBusyState(number).use) {
    case platform::DiskUse::Free: return CloneProblem::None;
    case platform::DiskUse::Missing: return CloneProblem::NoTarget;
    case platform::DiskUse::System: return CloneProblem::TargetIsSystem;
    case platform::DiskUse::InUse: return CloneProblem::TargetInUse;
    }
    // Reached by a value outside the four cases; an unknown state refuses the target.
    return CloneProblem::TargetInUse;
}

struct ProblemTexts {
    CloneProblem problem;
    const char* header;
    const char* line1;
    const char* line2;
};

// QT_TRANSLATE_NOOP marks the text for the translation tools but leaves it in English. Tr()
// translates on each call, so a language change takes effect, and its context must match the one
// given here.
const char* const kClone = QT_TRANSLATE_NOOP("ThreadDriveClone", "Clone Disk");
const char* const kFailed = QT_TRANSLATE_NOOP("ThreadDriveClone", "Cloning Failed");
const char* const kOtherSource = QT_TRANSLATE_NOOP("ThreadDriveClone", "Select different source disk.");
const char* const kOtherTarget = QT_TRANSLATE_NOOP("ThreadDriveClone", "Select different destination disk.");

const ProblemTexts kProblemTexts[] = {
    {CloneProblem::NoSource, kClone, QT_TRANSLATE_NOOP("ThreadDriveClone", "The source disk is no longer available."), kOtherSource},
    {CloneProblem::NoTarget, kClone, QT_TRANSLATE_NOOP("ThreadDriveClone", "The destination disk is no longer available."), kOtherTarget},
    {CloneProblem::SameDisk, kClone, QT_TRANSLATE_NOOP("ThreadDriveClone", "Source and destination disks are same."), kOtherTarget},
    {CloneProblem::SourceSizeUnknown, kClone, QT_TRANSLATE_NOOP("ThreadDriveClone", "The size of the source disk could not be read."), kOtherSource},
    {CloneProblem::TargetSizeUnknown, kClone, QT_TRANSLATE_NOOP("ThreadDriveClone", "The size of the destination disk could not be read."), kOtherTarget},
    {CloneProblem::TargetSmaller, kClone, QT_TRANSLATE_NOOP("ThreadDriveClone", "Destination disk size is smaller than source disk."), kOtherTarget},
    {CloneProblem::TargetIsSystem, kClone, QT_TRANSLATE_NOOP("ThreadDriveClone", "The destination disk holds the system volume."), kOtherTarget},
    {CloneProblem::TargetInUse, kClone, QT_TRANSLATE_NOOP("ThreadDriveClone", "A volume of the destination disk is in use."), kOtherTarget},
    {CloneProblem::TargetChanged, kClone, QT_TRANSLATE_NOOP("ThreadDriveClone", "The destination disk has changed since it was selected."), kOtherTarget},
    {CloneProblem::OutOfMemory, kFailed, QT_TRANSLATE_NOOP("ThreadDriveClone", "Not enough memory to clone the disk."),
     QT_TRANSLATE_NOOP("ThreadDriveClone", "Close other programs and try again.")},
    {CloneProblem::SourceUnreadable, kFailed, QT_TRANSLATE_NOOP("ThreadDriveClone", "Unable to read source disk."), kOtherSource},
    {CloneProblem::TargetUnwritable, kFailed, QT_TRANSLATE_NOOP("ThreadDriveClone", "Unable to write on destination disk."),
     QT_TRANSLATE_NOOP("ThreadDriveClone", "Select other destination disk.")},
};

QString Tr(const char* text) { return QCoreApplication::translate("ThreadDriveClone", text); }

}  // namespace

// The order decides which message the user sees. chosen may be null, which skips the comparison
// with an earlier selection, and *disks is written on success alone.
CloneProblem CheckCloneDisks(uint16_t sourceItemId, uint16_t targetItemId, const platform::DiskIdentity* chosen,
                             CloneDisks* disks) {
    CloneDisks d;
    {
        // The numbers are copied out so that the lock is released before the platform calls; the
        // node pointers are not used beyond this block.
        QReadLocker lists(&InventoryListsLock);
        const DriveListNode* source = FindDisk(sourceItemId);
        const DriveListNode* target = FindDisk(targetItemId);
        if (!source) return CloneProblem::NoSource;
        if (!target) return CloneProblem::NoTarget;
        if (source == target || source->Disk->DriveId == target->Disk->DriveId) return CloneProblem::SameDisk;
        d.sourceDriveId = source->Disk->DriveId;
        d.targetDriveId = target->Disk->DriveId;
        d.sourceSectors = source->Disk->SectorCount;
        d.targetSectors = target->Disk->SectorCount;
    }
    // Drive IDs start at 0x80, so 0x81 is disk number 1. Refusing lower ones keeps the
    // subtractions below from going negative.
    if (d.sourceDriveId < 0x80) return CloneProblem::NoSource;
    if (d.targetDriveId < 0x80) return CloneProblem::NoTarget;
    // Unknown sizes come before the comparison: a source of 0 sectors would fit any target, and a
    // target of 0 would be called too small. Equal sizes are accepted.
    if (!d.sourceSectors) return CloneProblem::SourceSizeUnknown;
    if (!d.targetSectors) return CloneProblem::TargetSizeUnknown;
    if (d.targetSectors < d.sourceSectors) return CloneProblem::TargetSmaller;
    const int number = d.targetDriveId - 0x80;
    const CloneProblem use = TargetUse(number);
    if (use != CloneProblem::None) return use;
    if (!platform::IdentifyDisk(number, &d.target)) return CloneProblem::NoTarget;
    // Two entries of one medium: an image named twice or through a link.
    platform::DiskIdentity source;
    if (platform::IdentifyDisk(d.sourceDriveId - 0x80, &source) && platform::SameMedium(source.devicePath, d.target.devicePath))
        return CloneProblem::SameDisk;
    // A list older than the disk behind the number, or a disk other than the one chosen.
    if (d.target.sectors != d.targetSectors || (chosen && *chosen != d.target)) return CloneProblem::TargetChanged;
    if (disks) *disks = d;
    return CloneProblem::None;
}

// Identity is compared first and use last, so a different disk under the same number is refused
// even when it is free.
bool CloneTargetUnchanged(const platform::DiskIdentity& chosen) {
    platform::DiskIdentity now;
    return platform::IdentifyDisk(chosen.number, &now) && now == chosen &&
           platform::DiskBusyState(chosen.number).use == platform::DiskUse::Free;
}

CloneMessage CloneProblemMessage(CloneProblem problem) {
    for (const ProblemTexts& t : kProblemTexts)
        if (t.problem == problem) return CloneMessage{Tr(t.header), Tr(t.line1), Tr(t.line2)};
    // A problem without a table entry, such as None, gets the title with two empty lines.
    return CloneMessage{Tr(kClone), QString(), QString()};
}

QString ZeroedSectorsText(qint64 count) {
    return Tr(QT_TRANSLATE_NOOP("ThreadDriveClone", "Disk cloning finished: %1 unreadable sectors were written as zeros."))
        .arg(count);
}

void SetCapacityText(DriveListNode& node, const QString& text) {
    QTextCodec* codec = QTextCodec::codecForLocale();
    QByteArray bytes = codec ? codec->fromUnicode(text) : text.toLatin1();
    // Whole characters only: drop characters from the end until the text fits.
    QString kept = text;
    // The limit counts encoded bytes, not characters, so the text is encoded again after each cut.
    // One byte stays free for the terminating zero.
    while (bytes.size() > int(sizeof node.CapacityText) - 1 && !kept.isEmpty()) {
        kept.chop(1);
        bytes = codec ? codec->fromUnicode(kept) : kept.toLatin1();
    }
    // Clearing the whole field removes the rest of a longer old text and supplies the terminator.
    std::memset(node.CapacityText, 0, sizeof node.CapacityText);
    std::memcpy(node.CapacityText, bytes.constData(), size_t(bytes.size()));
}

// Multiplying before dividing keeps the fraction: sector 50 of 200 gives 5000 / 200 = 25, and 199
// gives 99. Positions past the end stay at 100, and a total of 0 returns before the division.
int CloneGaugeValue(qint64 sector, qint64 copiedSectors) {
    if (copiedSectors <= 0 || sector <= 0) return 0;
    return int(std::min<qint64>(100, sector * 100 / copiedSectors));
}
