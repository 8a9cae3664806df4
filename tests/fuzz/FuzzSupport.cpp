/*
 * Gives a fuzz target one scratch folder per process and overwrites the same named file in it for
 * each input.
 */
#include "FuzzSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdlib>

namespace fuzz {

namespace {
void Silent(QtMsgType, const QMessageLogContext&, const QString&) {}
}  // namespace

QString Scratch() {
    static QTemporaryDir* dir = [] {
        qInstallMessageHandler(Silent);
        auto* d = new QTemporaryDir;
        // Deleting the QTemporaryDir removes the folder; dir is static, so the lambda needs no
        // capture and reads it at exit.
        std::atexit([] { delete dir; });
        return d;
    }();
    return dir->path();
}

QString WriteInput(const char* name, const uint8_t* data, size_t size) {
    const QString path = Scratch() + '/' + QLatin1String(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), qint64(qMin(size, kMaxInput)));
    return path;
}

}  // namespace fuzz
