// manage-bde "-status <X:>": the protection state of one lettered volume, as the tool prints it.
// A volume on a dm-crypt (LUKS) mapping, or marked "encrypted" in the machine file, is protected.
#include "platform/systools/SysInventory.h"
#include "platform/systools/Tools.h"
#include "platform/systools/ToolOutput.h"

#include <QRegularExpression>

#include <cstdio>

// Checks the arguments, looks the letter up in a fresh snapshot of the computer and builds the
// whole report in one string before writing it. The volume supplies the letter, label, size, and
// the boot and encrypted flags; the rest is fixed text. Wrong usage is reported on standard error,
// an unknown letter on standard output, and both return 1.
int RunManageBde(const QStringList& args) {
    // The whole argument must be one letter and a colon: "c:" passes, "C:\" and "CC:" do not. The
    // \z also refuses a trailing line end, which $ would let through.
    static const QRegularExpression letterColon(QStringLiteral("\\A([A-Za-z]):\\z"));
    // The count is tested before args[1] is read. With another count the match stays empty, and
    // hasMatch is then false.
    const QRegularExpressionMatch m = args.size() == 2 ? letterColon.match(args[1]) : QRegularExpressionMatch();
    if (args.size() != 2 || args[0].compare(QLatin1String("-status"), Qt::CaseInsensitive) != 0 || !m.hasMatch()) {
        std::fprintf(stderr, "manage-bde: only \"-status <X:>\" is supported\n");
        return 1;
    }
    // Letters are compared exactly below, so "c:" has to become C first.
    const QChar letter = m.captured(1).at(0).toUpper();
    QString out = QStringLiteral("BitLocker Drive Encryption: Configuration Tool version 10.0\r\n\r\n");
    // Kept in a local because the volume pointer leads into its list and is used until the report
    // is done.
    const SysComputer computer = CurrentComputer();
    const SysVolume* volume = nullptr;
    for (const SysVolume& v : computer.volumes)
        if (v.letter == letter) volume = &v;
    if (!volume) {
        out += QStringLiteral("ERROR: An attempt to access a required resource was denied.\r\n"
                              "Volume %1: could not be opened by the BitLocker tools.\r\n").arg(letter);
        WriteStdout(Ascii(out));
        return 1;
    }
    // GB here means 1024 cubed: 536870912000 bytes print as 500.00.
    const double gb = double(volume->sizeBytes) / (1024.0 * 1024.0 * 1024.0);
    out += QStringLiteral("Volume %1: [%2]\r\n%3\r\n\r\n")
               .arg(letter).arg(volume->label)
               .arg(volume->bootVolume ? QStringLiteral("[OS Volume]") : QStringLiteral("[Data Volume]"));
    out += QStringLiteral("    Size:                 %1 GB\r\n").arg(gb, 0, 'f', 2);
    // This flag alone chooses between the two blocks; method, percentage and lock state are not
    // measured. Keep the labels padded alike in both, so values start in the same column.
    if (volume->encrypted) {
        out += QStringLiteral("    BitLocker Version:    2.0\r\n"
                              "    Conversion Status:    Fully Encrypted\r\n"
                              "    Percentage Encrypted: 100.0%\r\n"
                              "    Encryption Method:    XTS-AES 128\r\n"
                              "    Protection Status:    Protection On\r\n"
                              "    Lock Status:          Unlocked\r\n"
                              "    Identification Field: Unknown\r\n"
                              "    Key Protectors:\r\n"
                              "        Numerical Password\r\n");
    } else {
        out += QStringLiteral("    BitLocker Version:    None\r\n"
                              "    Conversion Status:    Fully Decrypted\r\n"
                              "    Percentage Encrypted: 0.0%\r\n"
                              "    Encryption Method:    None\r\n"
                              "    Protection Status:    Protection Off\r\n"
                              "    Lock Status:          Unlocked\r\n"
                              "    Identification Field: None\r\n"
                              "    Key Protectors:       None Found\r\n");
    }
    WriteStdout(Ascii(out + QStringLiteral("\r\n")));
    return 0;
}
