#include "platform/Machine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>

#include <cstdio>
#include <sys/stat.h>

namespace platform {

bool MachineDisk::IsBadSector(quint64 sector) const { return HasBadSector(sector, 1); }

bool MachineDisk::HasBadSector(quint64 first, quint64 count) const {
    if (count == 0) return false;
    const quint64 last = first + count - 1;
    for (const auto& r : badSectors)
        if (r.first <= last && r.second >= first) return true;
    return false;
}

const MachineDisk* Machine::Disk(int n) const {
    return n >= 0 && n < disks.size() ? &disks[n] : nullptr;
}

const MachineVolume* Machine::VolumeByLetter(QChar letter) const {
    for (const auto& v : volumes)
        if (!v.letter.isNull() && v.letter.toUpper() == letter.toUpper()) return &v;
    return nullptr;
}

QString Machine::Resolve(const QString& relative) const {
    if (relative.isEmpty()) return QString();
    if (QDir::isAbsolutePath(relative)) return relative;
    return QDir::cleanPath(folder + '/' + relative);
}

namespace {

quint64 ToU64(const QJsonValue& v) {
    if (v.isString()) return v.toString().toULongLong();
    const double d = v.toDouble();
    return d > 0 ? static_cast<quint64>(d) : 0;
}

// Size and modification time (ns) of a file, (-1, -1) when it cannot be looked at.
QPair<qint64, qint64> FileStamp(const QString& path) {
    struct stat st;
    if (stat(QFile::encodeName(path).constData(), &st) != 0) return {-1, -1};
    return {qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

}  // namespace

std::shared_ptr<const Machine> LoadMachine(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return nullptr;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!doc.isObject()) {
        if (error) *error = QStringLiteral("%1: %2").arg(path, parseError.errorString());
        return nullptr;
    }
    auto m = std::make_shared<Machine>();
    m->path = QFileInfo(path).absoluteFilePath();
    m->folder = QFileInfo(path).absolutePath();
    const QJsonObject root = doc.object();

    const QJsonArray disks = root.value(QStringLiteral("disks")).toArray();
    for (int i = 0; i < disks.size(); ++i) {
        const QJsonObject o = disks.at(i).toObject();
        MachineDisk d;
        d.number = i;
        d.raw = o;
        d.image = m->Resolve(o.value(QStringLiteral("image")).toString());
        d.sectors = ToU64(o.value(QStringLiteral("sectors")));
        d.removable = o.value(QStringLiteral("removable")).toBool();
        d.model = o.value(QStringLiteral("model")).toString();
        d.serial = o.value(QStringLiteral("serial")).toString();
        d.firmware = o.value(QStringLiteral("firmware")).toString();
        d.interfaceType = o.value(QStringLiteral("interface")).toString();
        d.mediaType = o.value(QStringLiteral("mediaType")).toString(QStringLiteral("Unspecified"));
        d.status = o.value(QStringLiteral("status")).toString(QStringLiteral("OK"));
        d.boot = o.value(QStringLiteral("boot")).toBool();
        d.system = o.value(QStringLiteral("system")).toBool();
        const QJsonObject reports = o.value(QStringLiteral("smartctl")).toObject();
        d.reportA = m->Resolve(reports.value(QStringLiteral("a")).toString());
        d.reportC = m->Resolve(reports.value(QStringLiteral("c")).toString());
        d.reportSelfTest = m->Resolve(reports.value(QStringLiteral("selftest")).toString());
        d.identifyBlock = m->Resolve(o.value(QStringLiteral("identify")).toString());
        d.smartDataBlock = m->Resolve(o.value(QStringLiteral("smartData")).toString());
        d.smartThresholdBlock = m->Resolve(o.value(QStringLiteral("smartThresholds")).toString());
        for (const QJsonValue& b : o.value(QStringLiteral("badSectors")).toArray()) {
            if (b.isArray()) {
                const QJsonArray r = b.toArray();
                const quint64 a = ToU64(r.at(0)), z = ToU64(r.at(1));
                if (z >= a) d.badSectors.append({a, z});
            } else {
                const quint64 s = ToU64(b);
                d.badSectors.append({s, s});
            }
        }
        m->disks.append(d);
    }

    for (const QJsonValue& value : root.value(QStringLiteral("volumes")).toArray()) {
        const QJsonObject o = value.toObject();
        MachineVolume v;
        v.raw = o;
        const QString letter = o.value(QStringLiteral("letter")).toString();
        if (!letter.isEmpty()) v.letter = letter.at(0).toUpper();
        v.disk = o.value(QStringLiteral("disk")).toInt(-1);
        v.startSector = ToU64(o.value(QStringLiteral("startSector")));
        v.sectors = ToU64(o.value(QStringLiteral("sectors")));
        v.fileSystem = o.value(QStringLiteral("fileSystem")).toString();
        v.freeBytes = ToU64(o.value(QStringLiteral("freeBytes")));
        v.label = o.value(QStringLiteral("label")).toString();
        v.encrypted = o.value(QStringLiteral("encrypted")).toBool();
        m->volumes.append(v);
    }
    return m;
}

bool OnMachineFile() { return !qgetenv("VARNEL_MACHINE").isEmpty(); }

std::shared_ptr<const Machine> CurrentMachine() {
    static QMutex mutex;
    static QString loadedPath;
    static QPair<qint64, qint64> loadedStamp;
    static std::shared_ptr<const Machine> loaded;
    const QString path = QString::fromUtf8(qgetenv("VARNEL_MACHINE"));
    if (path.isEmpty()) return nullptr;
    QMutexLocker lock(&mutex);
    // A machine file that changed (a volume added or taken away) is read again.
    const QPair<qint64, qint64> stamp = FileStamp(path);
    if (!loaded || loadedPath != path || loadedStamp != stamp) {
        loadedStamp = stamp;
        QString error;
        loaded = LoadMachine(path, &error);
        if (!loaded) {
            std::fprintf(stderr, "machine file: %s\n", qPrintable(error));
            auto empty = std::make_shared<Machine>();
            empty->path = path;
            loaded = empty;
        }
        loadedPath = path;
    }
    return loaded;
}

}  // namespace platform
