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
    // The started program outlives the caller: it gets no share of the caller's terminal or pipes,
    // which would otherwise stay open (and keep a reader of the caller's output waiting) until it ends.
    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!process.startDetached(&pid))
        return fail(QStringLiteral("the process could not be started"));
    if (error) error->clear();
    return true;
}

}  // namespace platform
