// bitsadmin: the one job the programs make, "/transfer <job> [/download] [/priority <p>] <link> <file>",
// fetched under the update links' rules and time limits. The exit code is 0 when the file was written.
#include "platform/Download.h"
#include "platform/systools/Tools.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

int RunBitsadmin(const QStringList& args) {
    if (args.isEmpty() || args.first().compare(QLatin1String("/transfer"), Qt::CaseInsensitive) != 0) {
        std::fprintf(stderr, "bitsadmin: this query is not supported\n");
        return 1;
    }
    QStringList rest = args.mid(1);
    if (!rest.isEmpty()) rest.removeFirst();  // the job's name
    while (!rest.isEmpty() && rest.first().startsWith('/')) {
        const QString option = rest.takeFirst().toLower();
        if (option == QLatin1String("/priority") && !rest.isEmpty()) rest.removeFirst();
        else if (option != QLatin1String("/download")) {
            std::fprintf(stderr, "bitsadmin: unsupported option %s\n", qPrintable(option));
            return 1;
        }
    }
    if (rest.size() != 2) {
        std::fprintf(stderr, "bitsadmin: /transfer needs one remote link and one local file\n");
        return 1;
    }
    const QString link = rest.at(0);
    const QString file = rest.at(1);
    if (!QFileInfo(file).isAbsolute()) {
        std::fprintf(stderr, "bitsadmin: the local file must be a full path\n");
        return 1;
    }
    // The time limits of the caller's own fetch, when it passes them; else 30 s without data. The
    // environment may only shorten the limits, never lengthen them.
    platform::FetchLimits limits;
    bool ok = false;
    const int stall = qEnvironmentVariableIntValue("VARNEL_TRANSFER_STALL_MS", &ok);
    if (ok && stall > 0) limits.stallMs = qMin(stall, limits.stallMs);
    const int total = qEnvironmentVariableIntValue("VARNEL_TRANSFER_TOTAL_MS", &ok);
    if (ok && total > 0) limits.totalMs = total;
    QString why;
    if (platform::DownloadToFile(link, file, limits, &why) != platform::FetchResult::Done) {
        std::fprintf(stderr, "bitsadmin: transfer failed: %s\n", qPrintable(why));
        return 1;
    }
    std::printf("Transfer complete.\n");
    return 0;
}
