// The start of a disk (its first MiB, from the input): the partition walk, and the whole drive list
// with its boot-sector probes, over a machine of one fixed disk with two volumes on it.
#include "FuzzSupport.h"
#include "disk/DriveList.h"
#include "disk/PartitionWalk.h"

#include <QFile>

namespace {

constexpr qint64 kDiskBytes = 2048 * 512;

QString MakeMachine() {
    const QString folder = fuzz::Scratch();
    QFile machine(folder + QStringLiteral("/machine.json"));
    if (machine.open(QIODevice::WriteOnly | QIODevice::Truncate))
        machine.write(R"({"disks": [{"image": "disk.img", "sectors": 2048, "model": "Fuzz Disk"}],
            "volumes": [{"letter": "C", "disk": 0, "startSector": 0, "sectors": 2048, "fileSystem": ""},
                        {"letter": "D", "disk": 0, "startSector": 63, "sectors": 1024, "fileSystem": "FAT"}]})");
    qputenv("VARNEL_MACHINE", QFile::encodeName(machine.fileName()));
    return folder + QStringLiteral("/disk.img");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString image = MakeMachine();
    QFile disk(image);
    if (!disk.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    disk.write(reinterpret_cast<const char*>(data), qMin(qint64(size), kDiskBytes));
    disk.resize(kDiskBytes);
    disk.close();

    PartitionList partitions;
    WalkPartitionTable(partitions, 0x80, 0);
    partitions.Clear();
    DriveListSet set = BuildDriveListSet();
    FreeDriveList(set);
    return 0;
}
