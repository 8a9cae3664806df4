/*
 * Reads a JSON machine file into disks and volumes, refuses it at the first fault, and keeps the
 * last result for the process. LoadMachine builds the disks before the volumes, because volumes
 * and their extents are measured against the disks already loaded. Faults travel in one error
 * string: EntryReader writes it while it is empty, and the loaders take an empty string for
 * success, so it must be empty when they start. CurrentMachine hands out shared pointers to a
 * const Machine, so a reload leaves a machine that is still in use unchanged.
 */
#include "platform/Machine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool MachineDisk::IsBadSector(quint64 sector) const { return HasBadSector(sector, 1); }

bool MachineDisk::HasBadSector(quint64 first, quint64 count) const {
    // Without sectors there is no last one: for first 0 the subtraction below would wrap to the
    // highest number and match every range.
    if (count == 0) return false;
    const quint64 last = first + count - 1;
    // Two inclusive ranges overlap when each starts no later than the other ends. With [2000,
    // 2047] bad, 8 sectors from 2047 hit it, and 8 sectors from 2048 do not.
    for (const auto& r : badSectors)
        if (r.first <= last && r.second >= first) return true;
    return false;
}

// The pointer leads into `disks` and is good as long as the Machine lives. A number out of range,
// such as the -1 of a volume without a disk, gives null.
const MachineDisk* Machine::Disk(int n) const {
    return n >= 0 && n < disks.size() ? &disks[n] : nullptr;
}

// Upper and lower case are alike, and the first match wins. Unlettered volumes are passed over, so
// a null letter finds nothing.
const MachineVolume* Machine::VolumeByLetter(QChar letter) const {
    for (const auto& v : volumes)
        if (!v.letter.isNull() && v.letter.toUpper() == letter.toUpper()) return &v;
    return nullptr;
}

QString Machine::Resolve(const QString& relative) const {
    // An absent path stays empty; joined to the folder it would name the folder itself.
    if (relative.isEmpty()) return QString();
    if (QDir::isAbsolutePath(relative)) return relative;
    // Cleaning folds ".." parts and may lead out of the folder; for images, CheckImage tests that
    // afterwards.
    return QDir::cleanPath(folder + '/' + relative);
}

bool PathInsideFolder(const QString& folder, const QString& path) {
    // The slash at the end keeps "/m/box2/x" from counting as inside "/m/box". The folder itself
    // does not count as inside either.
    const QString cleanFolder = QDir::cleanPath(folder) + '/';
    const QString clean = QDir::cleanPath(path);
    if (!clean.startsWith(cleanFolder)) return false;
    // No symlink on the way leads out: the nearest existing part, resolved, is still inside.
    QString existing = clean;
    while (!QFileInfo::exists(existing) && existing.size() > 1) existing = QFileInfo(existing).absolutePath();
    // Canonical paths are empty for what does not exist, so a missing folder gives false. For a
    // file still to be made directly in the folder, the nearest existing part is the folder
    // itself; the slash added to both sides lets that match.
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    const QString real = QFileInfo(existing).canonicalFilePath();
    return !realFolder.isEmpty() && (real + '/').startsWith(realFolder + '/');
}

namespace {

// Sectors of 512 bytes whose byte count still fits a file offset.
constexpr quint64 kMaxSectors = quint64(std::numeric_limits<qint64>::max()) / 512;
constexpr quint64 kMaxBytes = quint64(std::numeric_limits<qint64>::max());

// Reads one entry's values by type; the first fault is kept as the entry's error.
class EntryReader {
public:
    // `error` is not owned and must not be null, as Fail writes through it. Several readers can
    // share one string, and the first fault among them is the one reported.
    EntryReader(const QJsonObject& o, QString name, QString* error) : o_(o), name_(std::move(name)), error_(error) {}

    // A value of the wrong type records the fault and still returns an empty text, so a loader can
    // read all its fields in a row and look at the error once at the end. The other readers work
    // alike.
    QString Text(const char* key, const QString& absent = QString()) {
        const QJsonValue v = o_.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull()) return absent;
        if (!v.isString()) Fail(key, QStringLiteral("is not a text"));
        return v.toString();
    }
    bool Bool(const char* key) {
        const QJsonValue v = o_.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull()) return false;
        if (!v.isBool()) Fail(key, QStringLiteral("is not true or false"));
        return v.toBool();
    }
    QJsonObject Object(const char* key) {
        const QJsonValue v = o_.value(QLatin1String(key));
        if (!v.isUndefined() && !v.isNull() && !v.isObject()) Fail(key, QStringLiteral("is not an object"));
        // Anything but an object gives an empty one, from which further reads get their absent
        // values.
        return v.toObject();
    }
    QJsonArray Array(const char* key) {
        const QJsonValue v = o_.value(QLatin1String(key));
        if (!v.isUndefined() && !v.isNull() && !v.isArray()) Fail(key, QStringLiteral("is not a list"));
        return v.toArray();
    }
    // A whole number from 0 to `max`, as a JSON number or a text of digits; 0 when absent.
    quint64 Count(const char* key, quint64 max) { return CountOf(o_.value(QLatin1String(key)), QLatin1String(key), max); }
    // Takes the value itself rather than a key, so that elements of a list can be read too; `what`
    // is then the place named in the message, such as "badSectors[3]".
    quint64 CountOf(const QJsonValue& v, const QString& what, quint64 max) {
        if (v.isUndefined() || v.isNull()) return 0;
        quint64 n = 0;
        bool ok = false;
        QString shown;
        // A double holds each whole number exactly only up to 2^53, so larger counts are better
        // given as a text of digits. 2097152 passes, 1.5 fails the floor test, and -1 and 1e19
        // fail the bounds.
        if (v.isDouble()) {
            const double d = v.toDouble();
            shown = QString::number(d, 'g', 17);
            // Doubles from 2^63 up do not convert; the bound is checked on the double first.
            ok = std::isfinite(d) && d >= 0 && d == std::floor(d) && d < 9223372036854775808.0;
            if (ok) n = quint64(d);
        } else if (v.isString()) {
            shown = QLatin1Char('"') + v.toString() + QLatin1Char('"');
            const QString text = v.toString();
            // 20 digits are the length of the largest 64-bit number. A 20-digit text above it
            // passes this test, but the conversion then clears `ok`. Testing for digits first
            // keeps out signs and blanks.
            ok = !text.isEmpty() && text.size() <= 20 &&
                 std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
            if (ok) n = text.toULongLong(&ok);
        } else {
            shown = QStringLiteral("a value of another type");
        }
        if (!ok || n > max) {
            Fail(what, QStringLiteral("%1 is not a whole number from 0 to %2").arg(shown).arg(max));
            return 0;
        }
        return n;
    }
    void Fail(const QString& key, const QString& why) {
        // Later faults may merely follow from the zeros and empty texts returned after the first,
        // so they are dropped. The result reads like "disks[1].sectors: ...".
        if (error_->isEmpty()) *error_ = QStringLiteral("%1.%2: %3").arg(name_, key, why);
    }
    void Fail(const char* key, const QString& why) { Fail(QLatin1String(key), why); }
    const QString& Name() const { return name_; }

private:
    QJsonObject o_;
    QString name_;
    QString* error_;
};

// A disk's image: a regular file inside the machine's folder (or not yet made there), or a block
// device by its absolute /dev path. Checked before anything opens it: a FIFO would block the open.
QString CheckImage(const Machine& m, const QString& given, const QString& resolved) {
    struct stat st;
    const QByteArray name = QFile::encodeName(resolved);
    // The path as given must be absolute and the cleaned one must still lie in /dev: "/dev/../m/x"
    // cleans to "/m/x" and has to pass the folder test instead, as does a relative path that leads
    // into /dev.
    if (QDir::isAbsolutePath(given) && QDir::cleanPath(resolved).startsWith(QLatin1String("/dev/"))) {
        if (stat(name.constData(), &st) != 0 || !S_ISBLK(st.st_mode))
            return QStringLiteral("%1 is not a block device").arg(given);
        return QString();
    }
    if (!PathInsideFolder(m.folder, resolved))
        return QStringLiteral("%1 lies outside the machine's folder").arg(given);
    // A failing stat is accepted, since the image may still have to be made.
    if (stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return QStringLiteral("%1 is not a regular file").arg(given);
    return QString();
}

// The machine file's bytes: a regular file of at most kMaxMachineFileBytes.
bool ReadMachineFile(const QString& path, QByteArray* bytes, QString* error) {
    // O_NONBLOCK lets the open of a FIFO return at once instead of waiting for a writer. The type
    // and size are then taken from the open descriptor, so they belong to the very file that is
    // read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *error = QStringLiteral("cannot open %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!ok) *error = QStringLiteral("%1 is not a regular file").arg(path);
    else if (quint64(st.st_size) > kMaxMachineFileBytes) {
        ok = false;
        *error = QStringLiteral("%1 is larger than the %2 bytes a machine file may have").arg(path).arg(kMaxMachineFileBytes);
    }
    if (ok) {
        QFile file;
        // QFile leaves the descriptor open, so the one close below serves every outcome.
        ok = file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
        // A file that grew since its size was taken is cut at the limit and then fails as JSON.
        if (ok) *bytes = file.read(qint64(kMaxMachineFileBytes) + 1);
        if (!ok) *error = QStringLiteral("cannot read %1").arg(path);
    }
    ::close(fd);
    return ok;
}

// An entry of "disks" or "volumes": an object, or an error naming it.
bool EntryObject(const QJsonValue& value, const QString& name, QJsonObject* object, QString* error) {
    if (!value.isObject()) *error = QStringLiteral("%1: is not an object").arg(name);
    *object = value.toObject();
    return value.isObject();
}

// The disk is appended even after a fault; the false result makes LoadMachine drop the whole
// machine. A disk's number is its place in the list, which volumes refer to.
bool LoadDisk(Machine& m, int i, const QJsonValue& value, QString* error) {
    const QString name = QStringLiteral("disks[%1]").arg(i);
    QJsonObject o;
    if (!EntryObject(value, name, &o, error)) return false;
    EntryReader r(o, name, error);
    MachineDisk d;
    d.number = i;
    d.raw = o;
    // The path as written is kept beside the resolved one, because CheckImage decides by it
    // whether a device is meant and names it in its messages.
    const QString image = r.Text("image");
    d.image = m.Resolve(image);
    d.sectors = r.Count("sectors", kMaxSectors);
    d.removable = r.Bool("removable");
    d.model = r.Text("model");
    d.serial = r.Text("serial");
    d.firmware = r.Text("firmware");
    d.interfaceType = r.Text("interface");
    d.mediaType = r.Text("mediaType", QStringLiteral("Unspecified"));
    d.status = r.Text("status", QStringLiteral("OK"));
    d.boot = r.Bool("boot");
    d.system = r.Bool("system");
    const QJsonObject reportsObject = r.Object("smartctl");
    // Shares the error string with `r` under a longer name, so a fault reads "disks[0].smartctl.a:
    // is not a text".
    EntryReader reports(reportsObject, name + QStringLiteral(".smartctl"), error);
    d.reportA = m.Resolve(reports.Text("a"));
    d.reportC = m.Resolve(reports.Text("c"));
    d.reportSelfTest = m.Resolve(reports.Text("selftest"));
    d.identifyBlock = m.Resolve(r.Text("identify"));
    d.smartDataBlock = m.Resolve(r.Text("smartData"));
    d.smartThresholdBlock = m.Resolve(r.Text("smartThresholds"));
    const QJsonArray bad = r.Array("badSectors");
    for (int k = 0; k < bad.size(); ++k) {
        const QString what = QStringLiteral("badSectors[%1]").arg(k);
        const QJsonValue b = bad.at(k);
        // Either a pair such as [2000, 2047], both ends included, or a single number such as 1000,
        // stored as the range 1000 to 1000.
        if (b.isArray()) {
            const QJsonArray range = b.toArray();
            if (range.size() != 2) {
                r.Fail(what, QStringLiteral("is not a range of two sectors"));
                break;
            }
            const quint64 a = r.CountOf(range.at(0), what, kMaxSectors), z = r.CountOf(range.at(1), what, kMaxSectors);
            if (z >= a) d.badSectors.append({a, z});  // a reversed range is dropped, never "everything"
        } else {
            const quint64 s = r.CountOf(b, what, kMaxSectors);
            d.badSectors.append({s, s});
        }
    }
    // A disk without an image is allowed. After an earlier fault the file system is not asked, as
    // the result could not be reported anyway.
    if (error->isEmpty() && !image.isEmpty()) {
        const QString problem = CheckImage(m, image, d.image);
        if (!problem.isEmpty()) r.Fail("image", problem);
    }
    // The recorded reports and blocks are read whole by the program and the stand-ins: a FIFO or a
    // folder in their place would hold that read forever.
    const std::pair<const char*, const QString*> recorded[] = {
        {"smartctl.a", &d.reportA},     {"smartctl.c", &d.reportC},     {"smartctl.selftest", &d.reportSelfTest},
        {"identify", &d.identifyBlock}, {"smartData", &d.smartDataBlock}, {"smartThresholds", &d.smartThresholdBlock}};
    for (const auto& file : recorded) {
        struct stat st;
        if (error->isEmpty() && !file.second->isEmpty() &&
            stat(QFile::encodeName(*file.second).constData(), &st) == 0 && !S_ISREG(st.st_mode))
            r.Fail(file.first, QStringLiteral("%1 is not a regular file").arg(*file.second));
    }
    m.disks.append(d);
    return error->isEmpty();
}

// Why `sectors` sectors from `start` are not on disk `disk` of the machine; empty when they are.
QString OffDisk(const Machine& m, quint64 disk, quint64 start, quint64 sectors) {
    if (disk >= quint64(m.disks.size())) return QStringLiteral("names no disk of the machine (it has %1)").arg(m.disks.size());
    const quint64 size = m.disks[int(disk)].sectors;
    // Written as a subtraction because start + sectors could wrap; `start <= size` has to come
    // first, or size - start would. On a disk of 1000 sectors, 100 from 900 fit and 101 do not,
    // while 0 sectors from 1000 are accepted.
    if (start <= size && sectors <= size - start) return QString();
    return QStringLiteral("%1 sectors from sector %2 lie beyond the end of disk %3 (%4 sectors)")
        .arg(sectors).arg(start).arg(disk).arg(size);
}

bool LoadVolume(Machine& m, int i, const QJsonValue& value, QString* error) {
    const QString name = QStringLiteral("volumes[%1]").arg(i);
    QJsonObject o;
    if (!EntryObject(value, name, &o, error)) return false;
    EntryReader r(o, name, error);
    MachineVolume v;
    v.raw = o;
    const QString letter = r.Text("letter");
    // Only the first character counts: "c:" gives 'C'.
    if (!letter.isEmpty()) v.letter = letter.at(0).toUpper();
    const quint64 maxDisk = quint64(std::numeric_limits<int>::max());
    // Asked for explicitly, because Count gives 0 for an absent key and that would name the first
    // disk; without the key `disk` stays -1.
    if (o.contains(QStringLiteral("disk"))) {
        const quint64 disk = r.Count("disk", maxDisk);
        // The number is known to be off the list here; OffDisk is called for the wording of the
        // fault.
        if (error->isEmpty() && disk >= quint64(m.disks.size())) r.Fail("disk", OffDisk(m, disk, 0, 0));
        v.disk = int(disk);
    }
    v.startSector = r.Count("startSector", kMaxSectors);
    v.sectors = r.Count("sectors", kMaxSectors);
    v.fileSystem = r.Text("fileSystem");
    v.freeBytes = r.Count("freeBytes", kMaxBytes);
    v.label = r.Text("label");
    v.encrypted = r.Bool("encrypted");
    // A volume without a disk has nothing to be measured against. The error test comes first
    // because, after a fault, `v.disk` may name no existing disk.
    if (error->isEmpty() && v.disk >= 0) {
        const QString off = OffDisk(m, quint64(v.disk), v.startSector, v.sectors);
        if (!off.isEmpty()) r.Fail("sectors", off);
    }
    const QJsonArray extents = r.Array("extents");
    for (int k = 0; k < extents.size() && error->isEmpty(); ++k) {
        const QString what = QStringLiteral("extents[%1]").arg(k);
        const QJsonArray e = extents.at(k).toArray();
        if (!extents.at(k).isArray() || e.size() != 3) {
            r.Fail(what, QStringLiteral("is not a list of disk, start sector and sectors"));
            break;
        }
        const quint64 disk = r.CountOf(e.at(0), what, maxDisk);
        MachineExtent x;
        x.startSector = r.CountOf(e.at(1), what, kMaxSectors);
        x.sectors = r.CountOf(e.at(2), what, kMaxSectors);
        // After a faulty number the fields hold zeros, which would be measured to no purpose.
        if (!error->isEmpty()) break;
        const QString off = OffDisk(m, disk, x.startSector, x.sectors);
        if (!off.isEmpty()) r.Fail(what, off);
        // The number fits an int, since `maxDisk` limited it when it was read.
        x.disk = int(disk);
        v.extents.append(x);
    }
    m.volumes.append(v);
    return error->isEmpty();
}

}  // namespace

// Faults gather in the local `why`, which the readers need even when the caller passes no `error`.
// The caller's string is written on failure and left untouched on success.
std::shared_ptr<const Machine> LoadMachine(const QString& path, QString* error) {
    QString why;
    auto fail = [&](const QString& text) {
        if (error) *error = text;
        return nullptr;
    };
    QByteArray bytes;
    if (!ReadMachineFile(path, &bytes, &why)) return fail(why);
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(QStringLiteral("%1: %2 at byte %3").arg(path, parseError.errorString()).arg(parseError.offset));
    if (!doc.isObject()) return fail(QStringLiteral("%1: the machine is not a JSON object").arg(path));
    auto m = std::make_shared<Machine>();
    // Both paths are made absolute, so Resolve gives the same result after a change of the working
    // directory.
    m->path = QFileInfo(path).absoluteFilePath();
    m->folder = QFileInfo(path).absolutePath();
    const QJsonObject root = doc.object();
    EntryReader top(root, QStringLiteral("machine"), &why);
    const QJsonArray disks = top.Array("disks");
    const QJsonArray volumes = top.Array("volumes");
    // The loaders need an empty `why`, so a fault in the two lists has to end the load here.
    if (!why.isEmpty()) return fail(QStringLiteral("%1: %2").arg(path, why));
    for (int i = 0; i < disks.size(); ++i)
        if (!LoadDisk(*m, i, disks.at(i), &why)) return fail(QStringLiteral("%1: %2").arg(path, why));
    for (int i = 0; i < volumes.size(); ++i)
        if (!LoadVolume(*m, i, volumes.at(i), &why)) return fail(QStringLiteral("%1: %2").arg(path, why));
    return m;
}

// A variable that is set but empty counts as not set, as in CurrentMachine.
bool OnMachineFile() { return !qgetenv("VARNEL_MACHINE").isEmpty(); }

namespace {

// Size and modification time (ns) of a file, (-1, -1) when it cannot be looked at.
QPair<qint64, qint64> FileStamp(const QString& path) {
    struct stat st;
    if (stat(QFile::encodeName(path).constData(), &st) != 0) return {-1, -1};
    return {qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

}  // namespace

// The variable is read at each call, so a new file name takes effect at the next one. The mutex is
// held while loading, so threads that arrive together load the file once.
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
        // The stamp was taken before the read: a change made while the file is being read shows up
        // as a different stamp at the next call and leads to another load.
        loadedStamp = stamp;
        QString error;
        loaded = LoadMachine(path, &error);
        if (!loaded) {
            std::fprintf(stderr, "machine file: %s\n", qPrintable(error));
            // The empty machine is cached under the same path and stamp, so a faulty file is
            // reported once rather than at each call, and is tried again when it changes. A
            // missing file has the stamp (-1, -1) and is picked up when it appears.
            auto empty = std::make_shared<Machine>();
            empty->path = path;
            loaded = empty;
        }
        loadedPath = path;
    }
    return loaded;
}

}  // namespace platform
