/*
 * Answers Windows-style volume questions from one of two sources: the machine CurrentMachine
 * returns, or the host's own lists when it returns none. The queries by root path first reduce the
 * path to a drive letter and give up at once if it has none. They then look that letter up in the
 * chosen source and copy out what the volume holds. Nothing is kept between calls, so each call
 * asks the source again.
 */
#include "platform/Volumes.h"

#include "platform/HostDisks.h"
#include "platform/HostVolumes.h"
#include "platform/Machine.h"


#include <algorithm>

namespace platform {

namespace {

// Only the first two characters count: "c:\temp" gives 'C', while "\\server" gives a null QChar.
QChar LetterOf(const QString& root) {
    if (root.size() < 2 || root.at(1) != QLatin1Char(':')) return QChar();
    const QChar c = root.at(0).toUpper();
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? c : QChar();
}

// `out` is written only on a match, so callers must test the result first.
bool HostVolumeOf(QChar letter, HostVolume* out) {
    for (const HostVolume& v : ListHostVolumes()) {
        if (v.letter == letter) {
            *out = v;
            return true;
        }
    }
    return false;
}

}  // namespace

QStringList LogicalDriveStrings() {
    QString letters;
    if (auto m = CurrentMachine()) {
        for (const MachineVolume& v : m->volumes)
            if (!v.letter.isNull() && !letters.contains(v.letter)) letters.append(v.letter);
    } else {
        for (const HostVolume& v : ListHostVolumes()) letters.append(v.letter);
    }
    std::sort(letters.begin(), letters.end());
    QStringList roots;
    for (QChar c : letters) roots << QString(c) + QStringLiteral(":\\");
    return roots;
}

bool VolumeInformation(const QString& root, QString* label, QString* fileSystem) {
    const QChar letter = LetterOf(root);
    if (letter.isNull()) return false;
    if (auto m = CurrentMachine()) {
        const MachineVolume* v = m->VolumeByLetter(letter);
        if (!v) return false;
        if (label) *label = v->label;
        if (fileSystem) *fileSystem = v->fileSystem;
        return true;
    }
    HostVolume v;
    if (!HostVolumeOf(letter, &v)) return false;
    if (label) *label = v.label;
    if (fileSystem) *fileSystem = v.fileSystem;
    return true;
}

int DriveType(const QString& root) {
    const QChar letter = LetterOf(root);
    if (letter.isNull()) return kDriveNoRootDir;
    if (auto m = CurrentMachine()) {
        const MachineVolume* v = m->VolumeByLetter(letter);
        if (!v) return kDriveNoRootDir;
        // A stated type wins over the removable flag; a value that is no number reads as 0,
        // kDriveUnknown.
        const QJsonValue stated = v->raw.value(QStringLiteral("driveType"));
        if (!stated.isUndefined()) return stated.toInt();
        const MachineDisk* d = m->Disk(v->disk);
        return d && d->removable ? kDriveRemovable : kDriveFixed;
    }
    HostVolume v;
    if (!HostVolumeOf(letter, &v)) return kDriveNoRootDir;
    const QVector<HostDisk> disks = ListHostDisks();
    // The range check lets a volume without a listed disk count as fixed.
    if (v.disk >= 0 && v.disk < disks.size() && disks[v.disk].removable) return kDriveRemovable;
    return kDriveFixed;
}

bool DiskFreeSpace(const QString& root, quint64* freeBytes, quint64* totalBytes) {
    const QChar letter = LetterOf(root);
    if (letter.isNull()) return false;
    if (auto m = CurrentMachine()) {
        const MachineVolume* v = m->VolumeByLetter(letter);
        if (!v) return false;
        if (freeBytes) *freeBytes = v->freeBytes;
        if (totalBytes) *totalBytes = v->sectors * 512;
        return true;
    }
    HostVolume v;
    if (!HostVolumeOf(letter, &v)) return false;
    // Two zeros mean unknown; a full volume still has a size and succeeds.
    if (v.sizeBytes == 0 && v.freeBytes == 0) return false;
    if (freeBytes) *freeBytes = v.freeBytes;
    if (totalBytes) *totalBytes = v.sizeBytes;
    return true;
}

}  // namespace platform
