// The plain driver of a fuzz target, built by any compiler: runs the target once over each file
// named, or each file in each folder named (and its subfolders), as libFuzzer does with a corpus
// and -runs=0.
#include "FuzzSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv) {
    int runs = 0;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QFile::decodeName(argv[i]);
        QStringList files;
        if (QFileInfo(arg).isDir()) {
            QDirIterator it(arg, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) files << it.next();
            files.sort();
        } else {
            files << arg;
        }
        for (const QString& path : files) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
                return 1;
            }
            const QByteArray input = file.read(qint64(fuzz::kMaxInput));
            std::fprintf(stderr, "input %s\n", qPrintable(path));
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
            ++runs;
        }
    }
    std::fprintf(stderr, "ran %d inputs\n", runs);
    return runs > 0 ? 0 : 1;  // no seed found is a broken run, not a pass
}
