/*
 * Holds the state that the update check, the offer and the download share, and fetches update
 * files into a private folder. FetchUpdateFile tries the direct download first and starts an
 * external transfer tool only for failures that another route might avoid. The two routes write to
 * separate folders, and the returned path tells the caller which copy to use. PrepareUpdatePaths
 * must run before the two global file paths are used, as they are empty until then.
 */
#include "help/UpdateFiles.h"

#include "app/GlobalApp.h"
#include "platform/Download.h"
#include "platform/Paths.h"
#include "platform/SettingsFile.h"
#include "ui/Languages.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

bool UpdateOfferShown = false;
bool MajorUpdateFound = false;
bool MinorUpdateFound = false;
QString OfferedUpdateVersion;
QString OfferedMajorVersion;
QString OfferedInstallerSha256;
QString UpdateVersionFilePath;
QString UpdateInstallerPath;
UpdateTimeLimits UpdateLimits;

const char kVersionFileName[] = "VarnelKestrix.txt";
const char kInstallerFileName[] = "VarnelKestrix.exe";

// The folder name is appended without a separator, so TempDir() has to end with one.
QString UpdateFolderPath() { return platform::TempDir() + QStringLiteral("updatetmp"); }
QString FallbackFolderPath() { return platform::TempDir() + QStringLiteral("updatetmp-fallback"); }

void PrepareUpdatePaths() {
    QDir().mkpath(UpdateFolderPath());
    UpdateVersionFilePath = UpdateFolderPath() + '/' + QLatin1String(kVersionFileName);
    UpdateInstallerPath = UpdateFolderPath() + '/' + QLatin1String(kInstallerFileName);
}

QString UpdateBaseLink() {
    const QString group = QLatin1String(kLanguages[static_cast<int>(CurrentUiLanguage())].code);
    return platform::SettingsKey(gApp.SettingsKeyPath).ReadText(group + QStringLiteral("/kxUpdateNewLink"));
}

void RemoveUpdateFiles(const QString& folder) {
    // QDir takes an empty path for the current directory, so `folder` must not be empty.
    QDir dir(folder);
    if (!dir.exists()) return;
    dir.remove(QLatin1String(kVersionFileName));
    dir.remove(QLatin1String(kInstallerFileName));
    QDir().rmdir(folder);  // only when empty
}

namespace {
// The fallback folder holds nothing but the fallback's fetches: anything left there is stale.
void EmptyFolder(const QString& folder) {
    // removeRecursively deletes the folder itself too, hence the mkpath after it.
    QDir dir(folder);
    if (dir.exists()) dir.removeRecursively();
    QDir().mkpath(folder);
}
}  // namespace

QString FetchUpdateFile(const QString& link, const QString& name, int totalMs, int stallMs, qint64 maxBytes,
                        int fallbackWaitMs) {
    QElapsedTimer clock;
    // Started before the direct fetch, so that the time it uses counts against the fallback's
    // wait.
    clock.start();
    QDir().mkpath(UpdateFolderPath());
    const QString direct = UpdateFolderPath() + '/' + name;
    platform::FetchLimits limits;
    limits.totalMs = totalMs;
    limits.stallMs = stallMs;
    limits.maxBytes = maxBytes;
    const platform::FetchResult result = platform::DownloadToFile(link, direct, limits);
    if (result == platform::FetchResult::Done) return direct;
    // A refused link or an oversized file is no matter of the route: the fallback would meet the same.
    if (result == platform::FetchResult::Refused || result == platform::FetchResult::TooLarge) return QString();

    const QString folder = FallbackFolderPath();
    // With the folder emptied first, a file found at `target` afterwards comes from this run.
    EmptyFolder(folder);
    const QString target = folder + '/' + name;
    const QString tool = platform::SystemDirPath() + QStringLiteral("/bitsadmin.exe");
    const QStringList arguments{QStringLiteral("/transfer"), QStringLiteral("myDownloadJob"), QStringLiteral("/download"),
                                QStringLiteral("/priority"), QStringLiteral("normal"), link, target};
    qDebug().noquote() << "Fallback fetch:" << tool << arguments.join(' ');
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    // The stand-in of the tool fetches under the same time limits as the direct fetch.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VARNEL_TRANSFER_STALL_MS"), QString::number(stallMs));
    environment.insert(QStringLiteral("VARNEL_TRANSFER_TOTAL_MS"), QString::number(totalMs));
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    if (!process.waitForStarted()) {
        qWarning().noquote() << "The fallback fetch could not start:" << process.errorString();
        return QString();
    }
    int wait = -1;
    // With a wait of 15000 and 6000 ms already spent, 9000 remain. The lower bound of 1 matters
    // because a negative value would make waitForFinished wait without limit.
    if (fallbackWaitMs >= 0) wait = qMax(1, fallbackWaitMs - int(clock.elapsed()));
    if (!process.waitForFinished(wait)) {
        qWarning() << "The fallback fetch ran out of time";
        process.kill();
        // Waits for the killed process to be gone before its partial file is deleted.
        process.waitForFinished();
        QFile::remove(target);
        return QString();
    }
    // The presence of the file decides; the tool's exit code is not consulted.
    return QFileInfo::exists(target) ? target : QString();
}

qint64 GetFolderSize(const QString& folder) {
    qint64 total = 0;
    // Symbolic links are neither counted nor followed, so the walk stays inside the folder and
    // cannot loop.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}
