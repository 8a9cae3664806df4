#pragma once
// The update server's version file and the comparison of its lines with the installed version.
#include <QByteArray>
#include <QString>

#include <array>

// What a version line offers against the installed version.
enum class VersionHit { None, Minor, Major };

// The line cut to its first 7 characters (one-digit major) or 8 (two-digit major); empty when the
// part before the first full stop has another length.
QString CutVersionLine(const QString& line);

// The four numbers of a cut version ("10.2.0.0"); false unless it is exactly four decimal numbers
// split at full stops.
bool ReadVersionNumbers(const QString& cut, std::array<int, 4>* numbers);

// A line against the installed version, both cut first: the first differing number decides; a
// greater major is a major hit, the same major with a greater later number a minor hit; an older
// or equal version, or a line or installed version that is not four numbers, no hit.
VersionHit CompareVersionLine(const QString& line, const QString& installed);

struct VersionFile {
    QString line1;   // the newest update
    QString line2;   // the newest major release (may be empty)
    QString sha256;  // the installer's checksum in lower-case hex, empty when the file has none
};

// The largest version file that is read.
constexpr qint64 kMaxVersionFileBytes = 4096;

// Reads a fetched version file: at most 4096 bytes of UTF-8 text; a byte-order mark and carriage
// returns are dropped and each line is trimmed. A third line "SHA256: " + 64 hex digits gives the
// checksum. False, with the reason in `why`, for a file too large or not text.
bool ReadVersionFile(const QByteArray& bytes, VersionFile* file, QString* why);
