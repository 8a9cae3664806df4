// ATA blocks as a disk returns them: IDENTIFY (the first 512 bytes of the input), the S.M.A.R.T.
// data table (the next 512) and its thresholds (the 512 after), zero-filled where the input ends.
// Read as the program reads them, through the device controls of a machine's disk, and parsed alone.
#include "FuzzSupport.h"
#include "disk/AtaIdentify.h"

#include <QFile>

#include <cstring>

namespace {

const char* const kBlockNames[3] = {"identify.bin", "data.bin", "thresholds.bin"};

void MakeMachine() {
    QFile machine(fuzz::Scratch() + QStringLiteral("/machine.json"));
    if (machine.open(QIODevice::WriteOnly | QIODevice::Truncate))
        machine.write(R"({"disks": [{"image": "disk.img", "sectors": 8, "identify": "identify.bin",
            "smartData": "data.bin", "smartThresholds": "thresholds.bin"}]})");
    QFile image(fuzz::Scratch() + QStringLiteral("/disk.img"));
    if (image.open(QIODevice::WriteOnly)) image.resize(8 * 512);
    qputenv("VARNEL_MACHINE", QFile::encodeName(machine.fileName()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool made = (MakeMachine(), true);
    (void)made;
    uint8_t blocks[3][512] = {};
    std::memcpy(blocks, data, qMin(size, sizeof blocks));
    for (int k = 0; k < 3; ++k) fuzz::WriteInput(kBlockNames[k], blocks[k], 512);

    AtaIdentifyRecord record;
    ReadAtaSmart(0x80, &record);

    char text[41];
    IdentityString(blocks[0], 27, 20, text, 40);   // model
    IdentityString(blocks[0], 10, 10, text, 20);   // serial
    IdentityString(blocks[0], 23, 4, text, 8);     // firmware
    uint8_t count = 0, status = 0, temperature = 0;
    FreeSmartAttributes(ParseSmartAttributes(blocks[1], blocks[2], &count, &status, &temperature));
    return 0;
}
