// systools: one program installed under the names of the Windows tools; argv[0] says which one.
#include "platform/systools/Tools.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    QString name = QFileInfo(args.takeFirst()).fileName().toLower();
    // Called by its own name, the program takes the tool from the first argument, so "systools
    // tasklist" acts as tasklist and the tool sees only what follows.
    if (name == QLatin1String("systools") && !args.isEmpty()) name = args.takeFirst().toLower();
    // Done after both ways of finding the name, so "WMIC.exe" and "systools wmic.exe" both end as
    // "wmic".
    if (name.endsWith(QLatin1String(".exe"))) name.chop(4);

    if (name == QLatin1String("wmic")) return RunWmic(args);
    if (name == QLatin1String("powershell")) return RunPowerShell(args);
    if (name == QLatin1String("diskpart")) return RunDiskpart(args);
    if (name == QLatin1String("manage-bde")) return RunManageBde(args);
    if (name == QLatin1String("tasklist")) return RunTasklist(args);
    if (name == QLatin1String("findstr")) return RunFindstr(args);
    if (name == QLatin1String("taskkill")) return RunTaskkill(args);
    if (name == QLatin1String("shutdown")) return RunShutdown(args);
    if (name == QLatin1String("bitsadmin")) return RunBitsadmin(args);
    // Also reached by "systools" without arguments, as its name is then left unchanged.
    std::fprintf(stderr, "systools: unknown tool name '%s'\n", qPrintable(name));
    return 1;
}
