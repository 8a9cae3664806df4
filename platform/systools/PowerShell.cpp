// powershell: the disk and volume scripts the programs send ("-NoProfile -ExecutionPolicy Bypass
// -Command <script>"), each writing its table as ASCII into the file the script names, and the
// boot disk's media-type command (one argument, the table on standard output). Anything else
// is an error.
#include "platform/systools/SysInventory.h"
#include "platform/systools/Tools.h"
#include "platform/systools/ToolOutput.h"
#include "platform/systools/WmiClasses.h"

#include <QRegularExpression>

#include <cstdio>

namespace {

// Answers a fixed set of scripts by comparing text; no script is interpreted. RunPowerShell finds
// the entry whose text surrounds the quoted report path, cuts the path out, and RunScript loads
// the named class and writes the chosen columns there. The media-type command takes a separate way
// through RunMediaType and prints instead. Whatever matches neither ends in Fail.
struct KnownScript {
    const char* before;      // the text before the quoted report path
    const char* after;       // the text after it
    const char* className;
    const char* columns;     // in the script's order
};

// The text must equal what the caller sends, down to case and blanks, or the script is refused.
// The quotes around the path are left out here and added when matching. Column names serve both as
// headings and as keys into the class's rows, and are split at bare commas, so put no blank after
// a comma.
const KnownScript kScripts[] = {
    {"($output = Get-WmiObject -Class Win32_DiskDrive | Select-Object Index, InterfaceType, Model, Status | "
     "Format-Table -AutoSize | Out-String).Trim() | Set-Content -Path ",
     " -Encoding ASCII", "Win32_DiskDrive", "Index,InterfaceType,Model,Status"},
    {"(Get-CimInstance -Class Win32_LogicalDisk | Select-Object @{Name='Caption';Expression={$_.DeviceID}}, "
     "@{Name='FileSystem';Expression={$_.FileSystem}}, @{Name='FreeSpace';Expression={$_.FreeSpace}}, "
     "@{Name='Size';Expression={$_.Size}} | Format-Table -AutoSize | Out-String).Trim() | "
     "Out-File -Encoding ASCII -FilePath ",
     "", "Win32_LogicalDisk", "Caption,FileSystem,FreeSpace,Size"},
    {"(Get-CimInstance Win32_DiskPartition | Select-Object DiskIndex | Format-Table | Out-String).Trim() | "
     "Set-Content -Encoding ASCII -Path ",
     "", "Win32_DiskPartition", "DiskIndex"},
    {"($output = Get-WmiObject -Class Win32_DiskDrive | Select-Object Index | Format-Table -AutoSize | "
     "Out-String).Trim() | Set-Content -Path ",
     " -Encoding ASCII", "Win32_DiskDrive", "Index"},
    {"($output = Get-WmiObject -Class Win32_DiskPartition | Select-Object Name, Size, Type | "
     "Format-Table -AutoSize | Out-String).Trim() | Set-Content -Path ",
     " -Encoding ASCII", "Win32_DiskPartition", "Name,Size,Type"},
    {"($output = Get-CimInstance -Class Win32_DiskDrive | Select-Object Index,Model | Format-Table -AutoSize | "
     "Out-String).Trim() | Set-Content -Path ",
     " -Encoding ASCII", "Win32_DiskDrive", "Index,Model"},
};

// Returns the exit code, so callers can report and leave in one statement.
int Fail(const QString& what) {
    std::fprintf(stderr, "powershell: %s\n", qPrintable(what));
    return 1;
}

int RunScript(const KnownScript& s, const QString& reportPath) {
    WmiClass wmi;
    if (!LoadWmiClass(QLatin1String(s.className), &wmi)) return Fail(QStringLiteral("no such class"));
    const QStringList columns = QString::fromLatin1(s.columns).split(QLatin1Char(','));
    // One flag for each column, in the same order as columns, telling the table which ones hold
    // numbers.
    QVector<bool> right;
    for (const QString& c : columns) right << wmi.numeric.contains(c);
    QVector<QStringList> rows;
    for (const auto& instance : wmi.rows) {
        QStringList cells;
        for (const QString& c : columns) cells << instance.value(c);
        rows.append(cells);
    }
    // Format-Table of nothing is nothing; Set-Content still ends the file with a line end.
    const QString table = rows.isEmpty() ? QString() : PowerShellTable(columns, rows, right).trimmed();
    // The table was trimmed, as the script's own Trim() would do, so the file ends with exactly
    // one line end. Nothing is printed on success; the exit code is the only sign.
    if (!WriteFileBytes(reportPath, Ascii(table + QStringLiteral("\r\n"))))
        return Fail(QStringLiteral("cannot write ") + reportPath);
    return 0;
}

// A number that matches no disk prints nothing and still returns 0, so the caller has to tell an
// empty answer from a table.
int RunMediaType(int deviceId) {
    for (const SysDisk& d : CurrentComputer().disks) {
        if (d.index != deviceId) continue;
        WriteStdout(Ascii(QStringLiteral("\r\nMediaType\r\n---------\r\n") + d.mediaType + QStringLiteral("\r\n\r\n\r\n")));
    }
    return 0;
}

}  // namespace

int RunPowerShell(const QStringList& args) {
    // The count comes first because it guards the indexes after it. The options must come in this
    // order and spelling.
    if (args.size() == 5 && args[0] == QLatin1String("-NoProfile") && args[1] == QLatin1String("-ExecutionPolicy") &&
        args[2] == QLatin1String("Bypass") && args[3] == QLatin1String("-Command")) {
        const QString& script = args[4];
        for (const KnownScript& s : kScripts) {
            const QString before = QString::fromLatin1(s.before) + QLatin1Char('"');
            const QString after = QLatin1Char('"') + QString::fromLatin1(s.after);
            // The length test demands at least one character of path and keeps the two texts from
            // sharing a quote. Without it, a script ending right after the opening quote could
            // match both ends and give a negative length below.
            if (script.size() <= before.size() + after.size() || !script.startsWith(before) || !script.endsWith(after))
                continue;
            // With 100 characters before and 17 after, a script of 137 leaves a path of 20.
            const QString path = script.mid(before.size(), script.size() - before.size() - after.size());
            // A further quote means the script holds more than one quoted path, so this entry does
            // not fit.
            if (path.contains(QLatin1Char('"'))) continue;
            return RunScript(s, path);
        }
        return Fail(QStringLiteral("the script is not one this computer answers"));
    }
    if (args.size() == 1) {
        // The script's own bars, braces, dollar and dots are escaped to match literally; only the
        // digits vary. "-eq 2" passes 2 to RunMediaType.
        static const QRegularExpression mediaType(QStringLiteral(
            "^Get-PhysicalDisk \\| Where-Object \\{\\$_\\.DeviceID -eq ([0-9]+)\\} \\| Select-Object MediaType$"));
        const QRegularExpressionMatch m = mediaType.match(args[0]);
        if (m.hasMatch()) return RunMediaType(m.captured(1).toInt());
    }
    return Fail(QStringLiteral("the command is not one this computer answers"));
}
