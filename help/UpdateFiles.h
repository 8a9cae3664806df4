#pragma once
// Process-wide state of the update check and download, the update folders and the fetch of an
// update file with its fallback.
#include <QString>

// Set when a check has shown the offer; cleared by the ends that found nothing to read.
extern bool UpdateOfferShown;
// The hits of the last comparison and the version each hit names: the offer's minor-update text
// names OfferedUpdateVersion, its major-release text OfferedMajorVersion.
extern bool MajorUpdateFound;
extern bool MinorUpdateFound;
extern QString OfferedUpdateVersion;
extern QString OfferedMajorVersion;
// The installer's SHA-256 from the version file of the last check (lower-case hex; empty: none).
extern QString OfferedInstallerSha256;
// The copies in the update folder that earlier checks and downloads may have left.
extern QString UpdateVersionFilePath;
extern QString UpdateInstallerPath;

extern const char kVersionFileName[];    // "VarnelKestrix.txt"
extern const char kInstallerFileName[];  // "VarnelKestrix.exe"

// Time limits of the fetches (tests shorten them).
struct UpdateTimeLimits {
    int versionFileMs = 15000;    // the whole fetch of the version file, fallback included
    int installerStallMs = 30000; // the installer's fetch without a byte received
};
extern UpdateTimeLimits UpdateLimits;

// The update folder "updatetmp" and the fallback tool's folder, both in the private temporary folder.
QString UpdateFolderPath();
QString FallbackFolderPath();

// Creates the update folder and sets UpdateVersionFilePath and UpdateInstallerPath.
void PrepareUpdatePaths();

// The settings value LG + "/kxUpdateNewLink" of the interface language's group.
QString UpdateBaseLink();

// Deletes the version file and the installer from `folder`, then the folder when nothing else is in it.
void RemoveUpdateFiles(const QString& folder);

// Fetches `link` as the file `name`: into the update folder, or, when that fetch fails, through
// the fallback tool into the emptied fallback folder. The fallback is waited for at most
// `fallbackWaitMs` (negative: until it ends); `totalMs` and `stallMs` bound the direct fetch and
// `maxBytes` its size. Returns the copy's path, empty when neither fetch left one.
QString FetchUpdateFile(const QString& link, const QString& name, int totalMs, int stallMs, qint64 maxBytes,
                        int fallbackWaitMs);

// The size of every file in `folder` and its subfolders, hidden ones included.
qint64 GetFolderSize(const QString& folder);
