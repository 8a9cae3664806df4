#pragma once
// How the stand-ins write: WMIC's padded tables in UTF-16LE, PowerShell's tables in ASCII.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// Writes bytes to standard output unchanged.
void WriteStdout(const QByteArray& bytes);

// A cell as the tables write it: every control character (CR, LF, tab ...) a blank, so that a
// value never breaks its row.
QString TableCell(QString text);

// WMIC's table: every column padded with blanks to its widest cell plus two, CRLF line ends,
// a closing empty line.
QString WmicTable(const QStringList& headers, const QVector<QStringList>& rows);

// Text as WMIC writes it into a redirected file: UTF-16LE with a byte-order mark.
// To a terminal it writes UTF-8, for people.
QByteArray WmicBytes(const QString& text);

// PowerShell's Format-Table: columns one blank apart, each as wide as its widest cell, numbers
// right-aligned, the header underlined with dashes as long as each header; CRLF between lines.
QString PowerShellTable(const QStringList& headers, const QVector<QStringList>& rows,
                        const QVector<bool>& rightAligned);

// ASCII as PowerShell's "-Encoding ASCII" writes it: every other character becomes '?'.
QByteArray Ascii(const QString& text);

// Writes `bytes` to the file `path`, replacing it. False when the file cannot be written.
bool WriteFileBytes(const QString& path, const QByteArray& bytes);
