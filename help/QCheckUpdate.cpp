/*
 * Runs one update check from start to end in the constructor: fetch the version file, read it,
 * compare its two lines with the installed version, and pass the outcome to Finish. Each way out
 * of CheckForUpdate goes through Finish, which shows the offer, removes the update files and
 * clears the request flag. The findings are kept in shared variables, from which the offer's
 * version and QDownloadApp's checksum are taken.
 */
#include "help/QCheckUpdate.h"

#include "app/AppState.h"
#include "app/GlobalApp.h"
#include "help/QShowUpdate.h"
#include "help/UpdateFiles.h"
#include "help/VersionFile.h"
#include "platform/Download.h"
#include "platform/SettingsFile.h"
#include "ui/LocalizedLayout.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

namespace {
// Records the hit of one line and the version the offer's text for that hit will name; of two
// lines with the same kind of hit the greater version is named.
void RecordHit(const QString& line, const QString& installed) {
    const VersionHit hit = CompareVersionLine(line, installed);
    if (hit == VersionHit::None) return;
    const QString cut = CutVersionLine(line);
    bool& found = hit == VersionHit::Major ? MajorUpdateFound : MinorUpdateFound;
    QString& named = hit == VersionHit::Major ? OfferedMajorVersion : OfferedUpdateVersion;
    // The first hit of a kind is taken as it is. A second one replaces it only when comparing it
    // with the version already named gives a hit, that is, when it is newer.
    if (!found || CompareVersionLine(cut, named) != VersionHit::None) named = cut;
    found = true;
}
}  // namespace

QCheckUpdate::QCheckUpdate(QWidget* parent) : QDialog(parent), m_VersionFileName(QLatin1String(kVersionFileName)) {
    // The check uses UpdateVersionFilePath, so the paths must be prepared before it.
    PrepareUpdatePaths();
    CheckForUpdate();
}

QCheckUpdate::~QCheckUpdate() = default;

void QCheckUpdate::CheckForUpdate() {
    const QString link = UpdateBaseLink();
    const QUrl url(link + m_VersionFileName);
    // A test server on the loopback address needs no network.
    if (url.host() != QLatin1String("127.0.0.1") && !platform::NetworkConnectionUp()) return Finish(End::NoNetwork);
    qDebug() << "System has a network connection.";
    // An earlier copy is removed before the download, so that it cannot be taken for the new one.
    QFile::remove(UpdateVersionFilePath);
    if (link.isEmpty()) return Finish(End::EmptyLink);

    m_CopyPath = FetchUpdateFile(url.toString(), m_VersionFileName, UpdateLimits.versionFileMs, UpdateLimits.installerStallMs,
                                 kMaxVersionFileBytes, UpdateLimits.versionFileMs);
    const qint64 size = m_CopyPath.isEmpty() ? 0 : QFileInfo(m_CopyPath).size();
    if (size < 4) return Finish(End::NoUsableCopy);

    // Results of an earlier check are cleared before this file is judged; RecordHit relies on the
    // flags to recognise a first hit.
    MajorUpdateFound = false;
    MinorUpdateFound = false;
    OfferedUpdateVersion.clear();
    OfferedMajorVersion.clear();
    OfferedInstallerSha256.clear();
    QFile copy(m_CopyPath);
    if (!copy.open(QIODevice::ReadOnly)) return Finish(End::CopyCannotBeOpened);
    // One byte more than the limit is requested, so an oversized file yields more bytes than one
    // exactly at the limit.
    const QByteArray bytes = copy.read(kMaxVersionFileBytes + 1);
    copy.close();
    VersionFile file;
    QString why;
    if (!ReadVersionFile(bytes, &file, &why)) {
        qWarning().noquote() << "Update check: ignoring the version file:" << why;
        return Finish(End::NoUsableCopy);
    }

    const QString installed = platform::SettingsKey(gApp.SettingsKeyPath).ReadText(QStringLiteral("kxVersion")).trimmed();
    std::array<int, 4> numbers{};
    // Without a readable installed version there is nothing to compare with, so the check ends
    // before any hit is recorded.
    if (!ReadVersionNumbers(CutVersionLine(installed), &numbers)) return Finish(End::InstalledVersionMissing);

    m_Line1 = file.line1;
    m_Line2 = file.line2;
    RecordHit(m_Line1, installed);
    RecordHit(m_Line2, installed);
    OfferedInstallerSha256 = file.sha256;
    Finish(MajorUpdateFound || MinorUpdateFound ? End::UpdateFound : End::NoNewerVersion);
}

void QCheckUpdate::Finish(End end) {
    m_End = end;
    // The flag is copied here because it is cleared below, before the decision whether to report.
    const bool requested = gApp.UpdateCheckRequested;
    if (end == End::UpdateFound) {
        UpdateOfferShown = true;
        // The offer is a child of this object and is destroyed with it, so this object must
        // outlive the offer's use.
        auto* offer = new QShowUpdate(this);
        if (SplashGeometry.isValid()) CenterOnRect(offer, SplashGeometry);
        else if (QScreen* screen = QGuiApplication::primaryScreen()) CenterOnRect(offer, screen->availableGeometry());
        offer->show();
    }
    // Only our own files go: the folders are shared with the download.
    RemoveUpdateFiles(UpdateFolderPath());
    RemoveUpdateFiles(FallbackFolderPath());

    if (end == End::EmptyLink || end == End::NoUsableCopy || end == End::InstalledVersionMissing) UpdateOfferShown = false;
    gApp.UpdateCheckRequested = false;
    // A check that was not requested ends silently, and a found update is already announced by its
    // offer.
    if (!requested || end == End::UpdateFound) return;
    switch (end) {
    case End::EmptyLink:
    case End::NoNewerVersion:
        gApp.ShowSmallMessage(tr("No update available."), 1);
        break;
    case End::CopyCannotBeOpened:
        // With an offer on display no message is added; otherwise the case shares the failure text
        // of the default branch.
        if (UpdateOfferShown) break;
        [[fallthrough]];
    default:
        gApp.ShowSmallMessage(tr("The update check could not be completed."), 1);
        break;
    }
}
