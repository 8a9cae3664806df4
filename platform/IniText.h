#pragma once
// The text of a settings file: INI sections of "name=value" lines, every value a text. The layout
// and escapes are those the framework's INI format writes, so files written by either side read
// alike, but nothing is ever deserialised: "@Variant(...)" or "@ByteArray(...)" reads as the text
// it is.
#include <QByteArray>
#include <QMap>
#include <QString>

namespace platform {

// Value names as the settings key uses them: "Name" for a value of the [General] section,
// "Group/Name" for one of [Group].
using IniValues = QMap<QString, QString>;

// Reads INI text (UTF-8, or Latin-1 where it is not valid UTF-8). Lines that are no section and no
// "name=value" are skipped; an unquoted list "a,b" reads as the text "a, b".
IniValues ParseIniText(const QByteArray& text);

// Writes values as INI text that ParseIniText and the framework's INI reader both read back as the
// same texts. Pure ASCII: other characters are escaped.
QByteArray WriteIniText(const IniValues& values);

}  // namespace platform
