// Lays out the images of a machine file: sparse disk images with their partition tables and boot
// sectors, and the recorded IDENTIFY and S.M.A.R.T. blocks the disks name.
#include "demo/DiskImageWriter.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkimages <machine.json>\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (!QFileInfo::exists(path)) {
        std::printf("mkimages: no machine file at %s, nothing to lay out\n", argv[1]);
        return 0;
    }
    QString error;
    QStringList written;
    if (!demo::WriteMachineImages(path, &error, &written)) {
        std::fprintf(stderr, "mkimages: %s\n", qPrintable(error));
        return 1;
    }
    for (const QString& f : written) std::printf("mkimages: %s\n", qPrintable(f));
    return 0;
}
