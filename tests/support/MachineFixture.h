#pragma once
// A small machine file in a temporary folder, with sparse images laid out by the image writer, made
// current through $VARNEL_MACHINE for the life of the fixture.
#include "demo/DiskImageWriter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <dirent.h>

class MachineFixture {
public:
    MachineFixture() = default;
    ~MachineFixture() { qunsetenv("VARNEL_MACHINE"); }

    // Adds disk n with an image "diskN.img" (unless `image` is false) and returns n.
    int AddDisk(quint64 sectors, QJsonObject entry = {}, bool image = true) {
        const int n = disks_.size();
        if (image && !entry.contains(QStringLiteral("image"))) entry[QStringLiteral("image")] = QStringLiteral("disk%1.img").arg(n);
        entry[QStringLiteral("sectors")] = double(sectors);
        disks_.append(entry);
        return n;
    }
    void AddVolume(const QJsonObject& volume) { volumes_.append(volume); }

    // Writes machine.json, lays out the images and makes the machine current.
    bool Start(QString* error = nullptr) {
        QFile f(Path());
        if (!f.open(QIODevice::WriteOnly)) return false;
        f.write(QJsonDocument(QJsonObject{{QStringLiteral("disks"), disks_}, {QStringLiteral("volumes"), volumes_}}).toJson());
        f.close();
        QString why;
        if (!demo::WriteMachineImages(Path(), &why)) {
            if (error) *error = why;
            return false;
        }
        qputenv("VARNEL_MACHINE", QFile::encodeName(Path()));
        return true;
    }

    QString Path() const { return dir_.filePath(QStringLiteral("machine.json")); }
    QString Image(int n) const { return dir_.filePath(QStringLiteral("disk%1.img").arg(n)); }
    QString File(const QString& name) const { return dir_.filePath(name); }

    // Writes bytes straight into disk n's image at a sector.
    bool Poke(int n, quint64 sector, const QByteArray& bytes) const {
        QFile f(Image(n));
        return f.open(QIODevice::ReadWrite) && f.seek(qint64(sector * 512)) && f.write(bytes) == bytes.size();
    }
    bool Poke(int n, quint64 sector, const demo::Sector& s) const {
        return Poke(n, sector, QByteArray(reinterpret_cast<const char*>(s.data()), int(s.size())));
    }
    QByteArray Peek(int n, quint64 byteOffset, int size) const {
        QFile f(Image(n));
        if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(byteOffset))) return QByteArray();
        return f.read(size);
    }

private:
    QTemporaryDir dir_;
    QJsonArray disks_, volumes_;
};

// A volume entry of a machine file: letter (empty for none), disk, start and size in sectors,
// file system, and any further fields.
inline QJsonObject MachineVolume(const char* letter, int disk, double start, double sectors, const char* fs,
                                 QJsonObject more = {}) {
    if (*letter) more["letter"] = letter;
    more["disk"] = disk;
    more["startSector"] = start;
    more["sectors"] = sectors;
    more["fileSystem"] = fs;
    return more;
}

// Open descriptors of this process, for leak checks.
inline int OpenDescriptorCount() {
    int n = 0;
    if (DIR* d = opendir("/proc/self/fd")) {
        while (readdir(d)) ++n;
        closedir(d);
    }
    return n;
}
