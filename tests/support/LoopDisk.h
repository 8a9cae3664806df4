#pragma once
// A loop device over a fresh sparse image, for tests that need a real block device.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

// A loop device over a fresh image, detached when it goes; `error` says why there is none.
struct LoopDisk {
    QTemporaryDir dir;
    QString device;
    QString error;

    LoopDisk(qint64 sectors, int logicalBlock) {
        if (geteuid() != 0 || !QFile::exists(QStringLiteral("/dev/loop-control"))) {
            error = QStringLiteral("needs root and loop devices");
            return;
        }
        const QString image = dir.filePath(QStringLiteral("disk.img"));
        QFile f(image);
        if (!f.open(QIODevice::WriteOnly) || !f.resize(sectors * 512)) {
            error = QStringLiteral("cannot write the image");
            return;
        }
        f.close();
        QProcess losetup;
        losetup.start(QStringLiteral("losetup"), {QStringLiteral("-f"), QStringLiteral("--show"), QStringLiteral("--sector-size"),
                                                  QString::number(logicalBlock), image});
        if (losetup.waitForFinished(30000) && losetup.exitCode() == 0)
            device = QString::fromLocal8Bit(losetup.readAllStandardOutput()).trimmed();
        if (device.isEmpty()) error = QStringLiteral("losetup could not attach the image");
    }
    ~LoopDisk() {
        if (!device.isEmpty()) QProcess::execute(QStringLiteral("losetup"), {QStringLiteral("-d"), device});
    }
};
