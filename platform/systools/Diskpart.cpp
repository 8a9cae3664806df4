// diskpart "/s <script>": the commands "list disk", "select disk N" and "detail disk", the clone's
// script commands and "exit", answered as diskpart prints them (ASCII, CRLF) on standard output,
// which the caller redirects.
#include "platform/systools/DiskpartScripts.h"
#include "platform/systools/SysInventory.h"
#include "platform/systools/Tools.h"
#include "platform/systools/ToolOutput.h"

#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>

#include <cstdio>

namespace {

// Runs a script against one snapshot of the computer, taken when the session is built, and gathers
// the answers in one string. RunDiskpart feeds Run line by line until one fails or "exit" sets
// finished, and writes the string out once after the loop. Run tries its own commands first and
// hands other lines to RunDiskpartScriptCommand. The selected disk is the state the commands
// share, so a script has to select before it asks for details or changes a disk.
class Session {
public:
    Session() : computer_(CurrentComputer()) {}

    // Runs one script line; false ends the script with an error, as diskpart does.
    bool Run(const QString& line) {
        // Blanks are trimmed and collapsed and case is dropped, so "  Select   DISK 1" is compared
        // as "select disk 1". The commands below are therefore spelled in lower case with single
        // blanks, which RunDiskpartScriptCommand also expects.
        const QString command = line.simplified().toLower();
        // Blank lines count as success; splitting a script that ends in a line end leaves one such
        // line at the end.
        if (command.isEmpty() || command.startsWith(QLatin1String("rem "))) return true;
        if (command == QLatin1String("list disk")) return ListDisk();
        static const QRegularExpression select(QStringLiteral("^select disk ([0-9]+)$"));
        const QRegularExpressionMatch m = select.match(command);
        if (m.hasMatch()) return SelectDisk(m.captured(1).toInt());
        if (command == QLatin1String("detail disk")) return DetailDisk();
        if (command == QLatin1String("exit")) {
            finished = true;
            return true;
        }
        // The callee appends its own answer to the same output, so text stays in script order.
        // Only a negative result, meaning the command is unknown there too, goes on to the message
        // below; 0 ends the script.
        const int done = RunDiskpartScriptCommand(command, selected_, &output);
        if (done >= 0) return done == 1;
        Print(QStringLiteral("\r\nThe command is not supported on this computer: %1\r\n").arg(line.trimmed()));
        return false;
    }

    // Open to RunDiskpart, which puts the banner in before the first line and the farewell after
    // the last.
    QString output;
    bool finished = false;   // "exit" was run

private:
    void Print(const QString& text) { output += text; }

    // Matches the disk's own number, not its place in the list, so gaps in the numbering do no
    // harm. The pointer leads into computer_ and stays good because the session never changes that
    // list.
    const SysDisk* Disk(int index) const {
        for (const SysDisk& d : computer_.disks)
            if (d.index == index) return &d;
        return nullptr;
    }

    // Each cell is padded to the width of its dashes in the heading: 3 for the number, 13 for the
    // status, 7 for each size. Change a width in both places or the columns shift. The star marks
    // the selected disk, and the Free column is filled from a fixed 0.
    bool ListDisk() {
        Print(QStringLiteral("\r\n  Disk ###  Status         Size     Free     Dyn  Gpt\r\n"
                             "  --------  -------------  -------  -------  ---  ---\r\n"));
        for (const SysDisk& d : computer_.disks) {
            Print(QStringLiteral("%1 Disk %2  %3  %4  %5  %6  %7\r\n")
                      .arg(d.index == selected_ ? QStringLiteral("*") : QStringLiteral(" "))
                      .arg(QString::number(d.index).leftJustified(3))
                      .arg(QStringLiteral("Online").leftJustified(13))
                      .arg(DiskpartSize(d.bytes).rightJustified(7))
                      .arg(DiskpartSize(0).rightJustified(7))
                      .arg(QStringLiteral("   "))
                      .arg(d.gpt ? QStringLiteral(" * ") : QStringLiteral("   ")));
        }
        return true;
    }

    bool SelectDisk(int index) {
        if (!Disk(index)) {
            Print(QStringLiteral("\r\nThe disk you specified is not valid.\r\n\r\nThere is no disk selected.\r\n"));
            return false;
        }
        // Set only after the number was found, so later commands never get a number missing from
        // the snapshot.
        selected_ = index;
        Print(QStringLiteral("\r\nDisk %1 is now the selected disk.\r\n").arg(index));
        return true;
    }

    bool DetailDisk() {
        const SysDisk* d = Disk(selected_);
        if (!d) {
            Print(QStringLiteral("\r\nThere is no disk selected to list the details for.\r\n"
                                 "Please select a disk and try again.\r\n"));
            return false;
        }
        const QString yesNo[] = {QStringLiteral("No"), QStringLiteral("Yes")};
        Print(QStringLiteral("\r\n%1\r\n").arg(d->plainModel));
        // Without an identifier of its own, a disk gets one made from its number, so it is the
        // same on every run and differs between disks. Disk 1 becomes
        // {00000001-0000-4000-8000-000000000000} with a GPT and 5A000001 without.
        if (!d->diskId.isEmpty())
            Print(QStringLiteral("Disk ID: %1\r\n").arg(d->diskId));
        else
            Print(d->gpt ? QStringLiteral("Disk ID: {%1-0000-4000-8000-000000000000}\r\n").arg(d->index, 8, 16, QLatin1Char('0'))
                         : QStringLiteral("Disk ID: %1\r\n").arg(QString::number(0x5a000000 + d->index, 16).toUpper()));
        Print(QStringLiteral("Type   : %1\r\nStatus : Online\r\nPath   : 0\r\nTarget : %2\r\nLUN ID : 0\r\n")
                  .arg(d->busType).arg(d->index));
        // The flag picks the word, false being index 0, "No". One arg call replaces every %1 in
        // the text, so a single word fills both lines here and three lines in the next call.
        Print(QStringLiteral("Current Read-only State : %1\r\nRead-only  : %1\r\n").arg(yesNo[d->readOnly]));
        Print(QStringLiteral("Boot Disk  : %1\r\nPagefile Disk  : %1\r\nHibernation File Disk  : No\r\n"
                             "Crashdump Disk  : %1\r\nClustered Disk  : No\r\n").arg(yesNo[d->boot]));

        QStringList rows;
        int number = 0;
        // Volume numbers run across all disks, so every disk is walked although only the selected
        // one gives rows. If disk 0 has three volumes, numbered 0 to 2, the first one on disk 1 is
        // Volume 3.
        for (const SysDisk& other : computer_.disks) {
            auto addRow = [&](QChar letter, const QString& label, const QString& fs, quint64 bytes, const QString& info) {
                if (other.index == d->index)
                    rows << QStringLiteral("  Volume %1  %2  %3  %4  %5  %6  %7  %8")
                                .arg(QString::number(number).leftJustified(3))
                                .arg(QStringLiteral(" %1 ").arg(letter.isNull() ? QChar(' ') : letter))
                                .arg(label.left(11).leftJustified(11))
                                .arg(fs.left(5).leftJustified(5))
                                .arg(QStringLiteral("Partition").leftJustified(10))
                                .arg(DiskpartSize(bytes).rightJustified(7))
                                .arg(QStringLiteral("Healthy").leftJustified(9))
                                .arg(info.leftJustified(8));
                // Outside the condition above, so volumes on other disks use up a number too.
                ++number;
            };
            for (const SysPartition& p : computer_.partitions) {
                if (p.disk != other.index || p.container) continue;  // diskpart lists volumes only
                const SysVolume* v = Volume(p.letter);
                // The boot mark comes from the volume and wins over the partition type, so a
                // partition that has both shows "Boot". A partition without a matching volume can
                // still show "System".
                const QString info = v && v->bootVolume                      ? QStringLiteral("Boot")
                                     : p.type == QLatin1String("GPT: System") ? QStringLiteral("System")
                                                                              : QString();
                addRow(p.letter, p.label, p.fileSystem, p.bytes, info);
            }
            // Volumes that fill a disk without a partition are numbered after that disk's
            // partitions. The wholeDisk test is needed because the same list also holds the
            // volumes looked up by partition letter above.
            for (const SysVolume& v : computer_.volumes)
                if (v.wholeDisk && v.disk == other.index)
                    addRow(v.letter, v.label, v.fileSystem, v.sizeBytes, v.bootVolume ? QStringLiteral("Boot") : QString());
        }
        if (rows.isEmpty()) {
            Print(QStringLiteral("\r\nThere are no volumes.\r\n"));
        } else {
            Print(QStringLiteral("\r\n  Volume ###  Ltr  Label        Fs     Type        Size     Status     Info\r\n"
                                 "  ----------  ---  -----------  -----  ----------  -------  ---------  --------\r\n"));
            Print(rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        }
        return true;
    }

    const SysVolume* Volume(QChar letter) const {
        // Without this test a partition lacking a letter could match a volume that also lacks one
        // and take over its boot mark.
        if (letter.isNull()) return nullptr;
        for (const SysVolume& v : computer_.volumes)
            if (v.letter == letter) return &v;
        return nullptr;
    }

    SysComputer computer_;
    // No disk selected yet; RunDiskpartScriptCommand reads a negative number the same way.
    int selected_ = -1;
};

}  // namespace

int RunDiskpart(const QStringList& args) {
    if (args.size() != 2 || args[0].compare(QLatin1String("/s"), Qt::CaseInsensitive) != 0) {
        std::fprintf(stderr, "diskpart: only \"/s <script>\" is supported\n");
        return 1;
    }
    QFile script(args[1]);
    if (!script.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Goes to standard output, unlike the usage error above, so it lands where the caller
        // looks for the answer.
        WriteStdout(Ascii(QStringLiteral("\r\nThe system cannot find the file specified.\r\n")));
        return 1;
    }
    Session session;
    session.output = QStringLiteral("\r\nDiskPart version 10.0\r\n\r\nOn computer: %1\r\n")
                         .arg(QSysInfo::machineHostName().toUpper());
    bool ok = true;
    for (const QString& line : QString::fromUtf8(script.readAll()).split(QLatin1Char('\n'))) {
        // The first failing line stops the script and sets exit code 1. "exit" stops it with ok
        // still true, so lines after it are not run and the code is 0.
        ok = session.Run(line);
        if (!ok || session.finished) break;
    }
    // Added after a failure as well, so the farewell does not show that the script succeeded; the
    // exit code does.
    session.output += QStringLiteral("\r\nLeaving DiskPart...\r\n");
    WriteStdout(Ascii(session.output));
    return ok ? 0 : 1;
}
