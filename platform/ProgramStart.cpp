#include "platform/ProgramStart.h"

#include <QDebug>
#include <QFileInfo>
#include <QProcess>

namespace platform {

bool StartProgram(const QString& path, const QStringList& arguments, QString* error) {
    auto fail = [&](const QString& why) {
        qWarning().noquote() << "Cannot start" << path << ":" << why;
        if (error) *error = why;
        return false;
    };
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isAbsolute()) return fail(QStringLiteral("not an absolute path"));
    if (!info.exists()) return fail(QStringLiteral("no such program"));
    if (!info.isFile() || !info.isExecutable()) return fail(QStringLiteral("not an executable file"));
    qint64 pid = 0;
    if (!QProcess::startDetached(path, arguments, QString(), &pid))
        return fail(QStringLiteral("the process could not be started"));
    if (error) error->clear();
    return true;
}

}  // namespace platform
