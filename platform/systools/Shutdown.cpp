// shutdown "/s": powers this computer off through systemd. On a machine file nothing is powered
// off: the request is appended to a record in the user's private temporary folder.
#include "platform/Machine.h"
#include "platform/Paths.h"
#include "platform/systools/Tools.h"

#include <QFile>
#include <QProcess>

#include <cstdio>

namespace {
QString ShutdownRecordPath() { return platform::UserTempRoot() + QStringLiteral("shutdown-requests.txt"); }
}  // namespace

int RunShutdown(const QStringList& args) {
    if (args.size() != 1 || (args[0].compare(QLatin1String("/s"), Qt::CaseInsensitive) != 0 &&
                             args[0].compare(QLatin1String("-s"), Qt::CaseInsensitive) != 0)) {
        std::fprintf(stderr, "shutdown: only \"/s\" is supported\r\n");
        return 1;
    }
    if (platform::OnMachineFile()) {
        QFile record(ShutdownRecordPath());
        if (platform::UserTempRoot().isEmpty() || !record.open(QIODevice::Append) ||
            record.write(args.join(QLatin1Char(' ')).toUtf8() + '\n') <= 0) {
            std::fprintf(stderr, "shutdown: the request could not be recorded\r\n");
            return 1;
        }
        return 0;
    }
    const int code = QProcess::execute(QStringLiteral("/usr/bin/systemctl"), {QStringLiteral("poweroff")});
    if (code != 0) std::fprintf(stderr, "shutdown: systemctl poweroff failed (%d)\r\n", code);
    return code == 0 ? 0 : 1;
}
