// smartctl64Bit: the S.M.A.R.T. tool the program runs. On the host it hands the call to the
// system's smartctl with disk n's real device node; on a machine file it prints that disk's
// recorded report.
#include "platform/HostDisks.h"
#include "platform/Machine.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <unistd.h>

#include <cstdio>
#include <vector>

namespace {

const char kBanner[] =
    "smartctl 7.3 2022-02-28 r5338 [x86_64-linux] (machine file)\n\n";

// Disk n of a "/dev/sdX" argument (X = 'a' + n), or -1.
int DiskOfDeviceArg(const QString& arg) {
    if (arg.size() == 8 && arg.startsWith(QLatin1String("/dev/sd"))) {
        const QChar c = arg.at(7);
        if (c >= 'a' && c <= 'z') return c.unicode() - 'a';
    }
    return -1;
}

int NoDevice(const QString& device) {
    std::fputs(kBanner, stdout);
    if (device.isEmpty())
        std::fputs("ERROR: smartctl requires a device name as the final command-line argument.\n\n"
                   "Use smartctl -h to get a usage summary\n\n", stdout);
    else
        std::printf("Smartctl open device: %s failed: No such device\n", qPrintable(device));
    return 2;
}

int PrintFile(const QString& path) {
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        std::fputs(kBanner, stdout);
        std::fputs("Read Device Identity failed: Input/output error\n\n", stdout);
        return 2;
    }
    const QByteArray data = f.readAll();
    std::fwrite(data.constData(), 1, data.size(), stdout);
    return 0;
}

int FromMachine(const platform::Machine& machine, const QStringList& args, int disk, const QString& device) {
    const platform::MachineDisk* d = machine.Disk(disk);
    if (!d) return NoDevice(device);
    if (args.contains(QStringLiteral("-a"))) return PrintFile(d->reportA);
    if (args.contains(QStringLiteral("-c"))) return PrintFile(d->reportC);
    const int l = args.indexOf(QStringLiteral("-l"));
    if (l >= 0 && args.value(l + 1) == QLatin1String("selftest")) return PrintFile(d->reportSelfTest);
    std::fputs(kBanner, stdout);
    std::fputs("=======> UNRECOGNIZED OPTION\n", stdout);
    return 1;
}

int OnHost(QStringList args, int argIndex, int disk, const QString& device) {
    const QVector<platform::HostDisk> disks = platform::ListHostDisks();
    if (argIndex >= 0) {
        if (disk < 0 || disk >= disks.size()) return NoDevice(device);
        args[argIndex] = disks.at(disk).node;
    }
    QByteArray tool = qgetenv("VARNEL_SMARTCTL");
    if (tool.isEmpty()) tool = "/usr/sbin/smartctl";
    std::vector<QByteArray> words{tool};
    for (const QString& a : args) words.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    execv(tool.constData(), argv.data());
    std::fputs(kBanner, stdout);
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
        if (argIndex < 0 || disk < 0) return NoDevice(device);
        return FromMachine(*platform::CurrentMachine(), args, disk, device);
    }
    return OnHost(args, argIndex, disk, device);
}
