#pragma once
// A described computer for the inventory tests, and a system folder whose tools can be swapped
// for scripts that misbehave.
#include "app/GlobalApp.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace fixture {

inline QJsonObject Disk(const char* model, const char* iface, const char* media, const char* scheme,
                        bool boot = false, bool removable = false) {
    return QJsonObject{{"image", "none.img"}, {"sectors", 2000000}, {"model", model}, {"serial", "S"},
                       {"firmware", "F"}, {"interface", iface}, {"mediaType", media}, {"scheme", scheme},
                       {"boot", boot}, {"system", boot}, {"removable", removable}};
}

inline QJsonObject Volume(const char* letter, int disk, qint64 start, const char* fs, const char* type,
                          bool encrypted = false) {
    return QJsonObject{{"letter", letter}, {"disk", disk}, {"startSector", start}, {"sectors", 100000},
                       {"fileSystem", fs}, {"freeBytes", 1000}, {"label", "L"}, {"type", type},
                       {"encrypted", encrypted}};
}

// Four disks as on the demo machine: an SSD with an EFI partition and C:, an HDD with D:, E:
// and an unlettered Linux partition, an NVMe disk with the encrypted F:, a USB disk with G:.
inline QJsonObject DemoLike(int bootDisk = 0) {
    QJsonArray disks{Disk("Halvard SSD S512", "IDE", "SSD", "gpt", bootDisk == 0),
                     Disk("Torvane HD2000", "IDE", "HDD", "mbr", bootDisk == 1),
                     Disk("Quillon NV1 1TB", "SCSI", "SSD", "gpt", bootDisk == 2),
                     Disk("Pellmark Portable 1TB", "USB", "HDD", "mbr", false, true)};
    QJsonArray volumes{Volume("", 0, 2048, "FAT32", "efi"), Volume("C", 0, 206848, "NTFS", "basic"),
                       Volume("D", 1, 2048, "NTFS", "0x07"), Volume("E", 1, 300000, "FAT32", "0x0c"),
                       Volume("", 1, 600000, "ext4", "0x83"), Volume("F", 2, 2048, "NTFS", "basic", true),
                       Volume("G", 3, 2048, "exFAT", "0x07")};
    return QJsonObject{{"disks", disks}, {"volumes", volumes}};
}

// Writes the machine file into `dir` and points $VARNEL_MACHINE at it.
inline void UseMachine(const QTemporaryDir& dir, const QJsonObject& machine, const char* name = "machine.json") {
    const QString path = dir.filePath(QLatin1String(name));
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(QJsonDocument(machine).toJson());
    f.close();
    qputenv("VARNEL_MACHINE", QFile::encodeName(path));
}

inline QString RealSystemDir() { return QStringLiteral(VK_PROGRAM_DIR "/system"); }

// A system folder of links to the real stand-ins, where single tools can be replaced by scripts.
class FakeSystemDir {
public:
    FakeSystemDir() {
        QDir(dir_.path()).mkpath(QStringLiteral("wbem"));
        for (const char* tool : {"wbem/WMIC.exe", "diskpart.exe", "manage-bde.exe", "powershell.exe"})
            QFile::link(RealSystemDir() + QStringLiteral("/systools"), Path(tool));
        gApp.SystemDir = dir_.path();
    }
    ~FakeSystemDir() { gApp.SystemDir = RealSystemDir(); }

    QString Path(const char* tool) const { return dir_.filePath(QLatin1String(tool)); }

    // Replaces a tool by a shell script.
    void Script(const char* tool, const QByteArray& body) const {
        QFile::remove(Path(tool));
        QFile f(Path(tool));
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\n" + body + "\n");
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // Replaces a tool by one that prints `bytes` (written to a data file beside it).
    void Prints(const char* tool, const QByteArray& bytes) const {
        const QString data = Path(tool) + QStringLiteral(".out");
        QFile f(data);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        Script(tool, "cat '" + QFile::encodeName(data) + "'");
    }

private:
    QTemporaryDir dir_;
};

// Text as WMIC writes it into a file: UTF-16LE with a byte-order mark.
inline QByteArray Utf16(const QString& text) {
    QByteArray bytes("\xff\xfe", 2);
    for (QChar c : text) {
        bytes += char(c.unicode() & 0xff);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

}  // namespace fixture
