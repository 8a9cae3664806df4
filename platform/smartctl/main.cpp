// smartctl64Bit: the S.M.A.R.T. tool the program runs. On the host it hands the call to the
// system's smartctl with disk n's real device node; on a machine file it prints that disk's
// recorded report and plays its self-tests.
#include "platform/HostDisks.h"
#include "platform/Machine.h"
#include "platform/Paths.h"
#include "platform/smartctl/SelfTestPlay.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QJsonValue>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <unistd.h>

#include <cstdio>
#include <vector>

namespace {

// The first lines of every answer of our own; only the machine-file path names the machine file.
const char* ToolBanner() {
    return platform::OnMachineFile() ? "smartctl 7.3 2022-02-28 r5338 [x86_64-linux] (machine file)\n\n"
                                     : "smartctl 7.3 2022-02-28 r5338 [x86_64-linux]\n\n";
}

// Disk n of a "/dev/sdX" argument (X = 'a' + n), or -1.
int DiskOfDeviceArg(const QString& arg) {
    // The exact length admits whole disks with one letter only: "/dev/sdc" gives 2, while
    // "/dev/sda1" and "/dev/sdaa" give -1.
    if (arg.size() == 8 && arg.startsWith(QLatin1String("/dev/sd"))) {
        const QChar c = arg.at(7);
        if (c >= 'a' && c <= 'z') return c.unicode() - 'a';
    }
    return -1;
}

// The returned 2 becomes the exit code of the process.
int NoDevice(const QString& device) {
    std::fputs(ToolBanner(), stdout);
    if (device.isEmpty())
        std::fputs("ERROR: smartctl requires a device name as the final command-line argument.\n\n"
                   "Use smartctl -h to get a usage summary\n\n", stdout);
    else
        std::printf("Smartctl open device: %s failed: No such device\n", qPrintable(device));
    return 2;
}

// The recorded bytes go out unchanged. FromMachine also calls this with an empty path to give the
// read error when the reports it needs are absent.
int PrintFile(const QString& path) {
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        std::fputs(ToolBanner(), stdout);
        std::fputs("Read Device Identity failed: Input/output error\n\n", stdout);
        return 2;
    }
    const QByteArray data = f.readAll();
    std::fwrite(data.constData(), 1, data.size(), stdout);
    return 0;
}

// `ok` tells an unreadable file from an empty one, since both return no bytes.
QByteArray ReadAll(const QString& path, bool* ok) {
    QFile f(path);
    *ok = !path.isEmpty() && f.open(QIODevice::ReadOnly);
    return *ok ? f.readAll() : QByteArray();
}

int Print(const QByteArray& text, int code = 0) {
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    return code;
}

// The played tests of one disk of one machine file, kept in the user's private temporary folder.
class PlayedTests {
public:
    // The file name joins 16 hex digits of the hashed machine path with the disk number, so each
    // disk of each machine file keeps its own history. A machine file that is moved starts with an
    // empty one.
    PlayedTests(const platform::Machine& machine, int disk) {
        const QByteArray id = QCryptographicHash::hash(QFile::encodeName(machine.path), QCryptographicHash::Sha1).toHex();
        const QString root = platform::UserTempRoot();
        if (!root.isEmpty()) path_ = root + QStringLiteral("selftest-%1-%2.state").arg(QString::fromLatin1(id.left(16))).arg(disk);
        bool ok = false;
        // A state file that does not exist yet simply loads as an empty history.
        history = selftestplay::LoadHistory(ReadAll(path_, &ok));
    }
    // QSaveFile replaces the old file only at commit, so a failed write leaves the earlier history
    // in place. Without a temporary folder there is no path and saving fails.
    bool Save() const {
        if (path_.isEmpty()) return false;
        QSaveFile f(path_);
        return f.open(QIODevice::WriteOnly) && f.write(selftestplay::SaveHistory(history)) >= 0 && f.commit();
    }
    selftestplay::History history;

private:
    QString path_;
};

qint64 NowMs() { return QDateTime::currentMSecsSinceEpoch(); }

// The checks run from the argument to the drive's support to a test already running, and nothing
// is stored until all have passed. The exit code is 1 for a bad argument, 4 for a refusal or a
// failed save, and 0 for a started test.
int StartTest(const platform::MachineDisk& d, const QByteArray& report, PlayedTests& played, const QString& which) {
    using namespace selftestplay;
    const QByteArray banner = Banner(report);
    if (which != QLatin1String("short") && which != QLatin1String("long"))
        return Print(banner + "=======> INVALID ARGUMENT TO -t: " + which.toLocal8Bit() + "\n", 1);
    if (!SelfTestSupported(report)) return Print(banner + NotSupportedText(), 4);
    const qint64 now = NowMs();
    // Looking at the last test is enough, because a new one is refused while it runs.
    if (!played.history.isEmpty()) {
        const Reading r = ReadAt(played.history.last(), now);
        if (r.status == InProgress) return Print(banner + BusyText(r.remainingTens), 4);
    }
    Test t;
    t.kind = which == QLatin1String("long") ? Kind::Extended : Kind::Short;
    const int minutes = PollingMinutes(report, t.kind);
    const double seconds = d.raw.value(QStringLiteral("selfTestSeconds")).toDouble();
    t.startMs = now;
    // A stated duration between 0 and 1e7 seconds wins, so 1.5 gives 1500 ms. Otherwise the
    // polling time counts: 2 minutes give 120000 ms, and a report without one gives a single
    // minute.
    t.durationMs = seconds > 0 && seconds < 1e7 ? qint64(seconds * 1000) : qint64(qMax(minutes, 1)) * 60000;
    const QString ending = d.raw.value(QStringLiteral("selfTestResult")).toString();
    t.endStatus = EndingFromName(ending);
    // The -1 must not be stored, as LoadHistory would drop the test. The warning goes to stderr to
    // keep the tool's answer on stdout unmixed.
    if (t.endStatus < 0) {
        std::fprintf(stderr, "unknown selfTestResult \"%s\": the test completes without error\n", qPrintable(ending));
        t.endStatus = Completed;
    }
    t.hours = PowerOnHours(report);
    // Only a test that will not complete names a sector, taken from the start of the first bad
    // entry.
    if (t.endStatus != Completed && !d.badSectors.isEmpty()) t.firstErrorLba = QString::number(d.badSectors.first().first);
    played.history.append(t);
    // The test exists only in the state file, so a start that could not be saved must not be
    // announced.
    if (!played.Save()) return Print(banner + "Smartctl: the self-test state cannot be kept.\n", 4);
    // The minutes come from the report's polling time, while the end time follows the played
    // duration, so the two can differ when the disk states its own seconds.
    return Print(banner + StartText(t.kind, qMax(minutes, 1), t.startMs + t.durationMs));
}

int AbortTest(const QByteArray& report, PlayedTests& played) {
    using namespace selftestplay;
    const qint64 now = NowMs();
    // With no test running the history stays as it is, and the answer is the same text.
    if (!played.history.isEmpty() && ReadAt(played.history.last(), now).status == InProgress) {
        played.history.last().abortMs = now;
        played.Save();
    }
    return Print(Banner(report) + AbortText());
}

// The options are tried in a fixed order, -a, -t, -X, -c, -l, and the first one present decides,
// wherever it stands in the call.
int FromMachine(const platform::Machine& machine, const QStringList& args, int disk, const QString& device) {
    const platform::MachineDisk* d = machine.Disk(disk);
    if (!d) return NoDevice(device);
    // Prints the recorded report as it is; played tests do not show in it.
    if (args.contains(QStringLiteral("-a"))) return PrintFile(d->reportA);
    bool haveA = false, haveC = false, haveLog = false;
    const QByteArray reportA = ReadAll(d->reportA, &haveA);
    const QByteArray reportC = ReadAll(d->reportC, &haveC);
    PlayedTests played(machine, disk);
    const int t = args.indexOf(QStringLiteral("-t"));
    if (t >= 0) {
        if (!haveA && !haveC) return PrintFile(QString());
        // When -t is the last argument, value() gives an empty string, which StartTest rejects as
        // invalid.
        return StartTest(*d, haveA ? reportA : reportC, played, args.value(t + 1));
    }
    if (args.contains(QStringLiteral("-X"))) return AbortTest(haveA ? reportA : reportC, played);
    if (args.contains(QStringLiteral("-c"))) {
        if (!haveA && !haveC) return PrintFile(QString());
        // A recorded capability report is preferred; otherwise one is cut out of the full report.
        const QByteArray capability = haveC ? reportC : selftestplay::CapabilityReport(reportA);
        // Until a test has been played, the recorded status block stands.
        if (played.history.isEmpty()) return Print(capability);
        return Print(selftestplay::WithExecutionStatus(capability, selftestplay::ReadAt(played.history.last(), NowMs())));
    }
    const int l = args.indexOf(QStringLiteral("-l"));
    if (l >= 0 && args.value(l + 1) == QLatin1String("selftest")) {
        const QByteArray recorded = ReadAll(d->reportSelfTest, &haveLog);
        if (!haveLog && !haveA) return PrintFile(QString());
        // The separate self-test report wins over the full one as the source of recorded entries.
        return Print(selftestplay::SelfTestLog(haveLog ? recorded : reportA, played.history, NowMs()));
    }
    std::fputs(ToolBanner(), stdout);
    std::fputs("=======> UNRECOGNIZED OPTION\n", stdout);
    return 1;
}

// Without a device argument the call goes through unchanged, so options such as -h still reach the
// system tool.
int OnHost(QStringList args, int argIndex, int disk, const QString& device) {
    const QVector<platform::HostDisk> disks = platform::ListHostDisks();
    if (argIndex >= 0) {
        if (disk < 0 || disk >= disks.size()) return NoDevice(device);
        // The letter is only an index into the host's disk list: "/dev/sdb" becomes the node of
        // entry 1, whatever that node is called.
        args[argIndex] = disks.at(disk).node;
    }
    QByteArray tool = qgetenv("VARNEL_SMARTCTL");
    if (tool.isEmpty()) tool = "/usr/sbin/smartctl";
    std::vector<QByteArray> words{tool};
    for (const QString& a : args) words.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    // These pointers lead into the buffers of `words`, which must therefore be complete before
    // this loop and stay alive until execv.
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    // execv discards whatever stdio still holds, so it is written out first.
    std::fflush(stdout);
    // Returns only on failure; on success the system tool takes over this process and its exit
    // code. The lines below are therefore the error path, ending in 127 as shells do for a command
    // they cannot find.
    execv(tool.constData(), argv.data());
    std::fputs(ToolBanner(), stdout);
    std::printf("smartctl: cannot run %s\n", tool.constData());
    return 127;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    int argIndex = -1;
    for (int i = 0; i < args.size(); ++i)
        if (args.at(i).startsWith(QLatin1String("/dev/"))) argIndex = i;
    const QString device = argIndex >= 0 ? args.at(argIndex) : QString();
    const int disk = DiskOfDeviceArg(device);

    if (platform::OnMachineFile()) {
        // A machine file has no real nodes to fall back on, so a missing device and one that is
        // not "/dev/sdX" both end here.
        if (argIndex < 0 || disk < 0) return NoDevice(device);
        return FromMachine(*platform::CurrentMachine(), args, disk, device);
    }
    return OnHost(args, argIndex, disk, device);
}
