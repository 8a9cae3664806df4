/*
 * Prepares the disk tables on a worker thread and keeps a private, executable copy of the
 * S.M.A.R.T. tool up to date. The thread waits for the settle time, loads the tables and only then
 * signals, so a receiver finds them built.
 */
#include "app/DevicesLoadThread.h"

#include "app/GlobalApp.h"
#include "app/Startup.h"
#include "platform/Paths.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

bool SameContent(const QString& a, const QString& b) {
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size()) return false;
    while (!fa.atEnd()) {
        if (fa.read(1 << 16) != fb.read(1 << 16)) return false;
    }
    return true;
}

}  // namespace

bool CopySmartctlTool() {
    const QString tool = platform::ExecutableName(QStringLiteral("smartctl64Bit"));
    const QString source = platform::ProgramDir() + QLatin1Char('/') + tool;
    const QString folder = platform::TempDir();
    gApp.SmartctlTempPath = folder + tool;
    const QString target = gApp.SmartctlTempPath;
    auto fail = [&](const char* why) {
        qDebug().noquote() << "tool copy:" << why << source << "->" << target;
        return false;
    };
    if (folder.isEmpty()) return fail("no private temporary folder");
    const QFileInfo present(target);
    if (present.isFile() && !present.isSymLink() && present.isExecutable() && SameContent(source, target)) return true;

    const QString part = target + QStringLiteral(".part");
    // A side file left by an interrupted run would make the NewOnly open below fail.
    QFile::remove(part);
    QFile in(source), out(part);
    if (!in.open(QIODevice::ReadOnly)) return fail("cannot read the tool");
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return fail("cannot write beside the copy");
    // The mode is narrowed while the file is still empty, so no content is written under wider
    // permissions.
    bool written = out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    while (written && !in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        // An empty chunk before the end means a failed read; counting it as a failure also keeps
        // the loop from running for ever.
        written = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    written = written && out.flush();
    out.close();
    // The target name is touched only by the rename, so a failed write leaves an earlier copy in
    // place.
    if (!written || std::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(part);
        return fail("copy failed");
    }
    return true;
}

QThreadDevicesLoad::~QThreadDevicesLoad() {
    m_Condition.wakeOne();
    wait();
}

void QThreadDevicesLoad::run() {
    QMutexLocker lock(&m_Mutex);
    msleep(m_SettleMs);
    LoadDiskTables();
    emit OnLoadingDevices();
}
