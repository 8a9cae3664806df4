// WMIC: "<alias> get <Property,Property,...>" for the disk, volume and partition classes, written
// as WMIC writes into a redirected file. Anything else is refused as WMIC refuses it.
#include "platform/systools/Tools.h"
#include "platform/systools/ToolOutput.h"
#include "platform/systools/WmiClasses.h"

#include <QHash>

#include <algorithm>
#include <cstdio>

namespace {

int Fail(const char* description) {
    std::fprintf(stderr, "ERROR:\r\nDescription = %s\r\n", description);
    return 1;
}

}  // namespace

// Checks the request, loads the class, settles the columns and only then writes, so a refused
// query leaves standard output empty.
int RunWmic(const QStringList& args) {
    static const QHash<QString, QString> aliases = {{"diskdrive", "Win32_DiskDrive"},
                                                    {"logicaldisk", "Win32_LogicalDisk"},
                                                    {"partition", "Win32_DiskPartition"}};
    if (args.size() < 3 || args[1].compare(QLatin1String("get"), Qt::CaseInsensitive) != 0)
        return Fail("Invalid query");
    const QString className = aliases.value(args[0].toLower());
    WmiClass wmi;
    if (className.isEmpty() || !LoadWmiClass(className, &wmi)) return Fail("Invalid alias verb.");

    QStringList columns;
    // The shell may split the list at blanks, so the words are joined without a separator:
    // "Index," and "Model" become "Index,Model". Without the comma they would form "IndexModel",
    // which is refused.
    for (const QString& word : args.mid(2).join(QString()).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = wmi.Canonical(word.trimmed());
        if (name.isEmpty()) return Fail("Invalid query");
        // Compared in canonical spelling, so "size,Size" gives one column.
        if (!columns.contains(name)) columns << name;
    }
    if (columns.isEmpty()) return Fail("Invalid GET Expression.");
    // Columns come out alphabetically, not as asked: "Size,Index" prints Index first.
    std::sort(columns.begin(), columns.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });

    // An empty class is no failure: the notice goes to standard error and the exit code is 0.
    if (wmi.rows.isEmpty()) {
        std::fprintf(stderr, "No Instance(s) Available.\r\n");
        return 0;
    }
    QVector<QStringList> rows;
    for (const auto& instance : wmi.rows) {
        QStringList cells;
        for (const QString& c : columns) cells << instance.value(c);
        rows.append(cells);
    }
    WriteStdout(WmicBytes(WmicTable(columns, rows)));
    return 0;
}
