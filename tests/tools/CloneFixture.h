#pragma once
// A machine for the clone worker: its disks in the drive list as the program builds it, a diskpart in
// the system folder that records every script it is given (and can hold a script, fail it, or hand it
// on to the real stand-in), and a recorder of the worker's signals in the order they were emitted.
#include "tests/support/MachineFixture.h"

#include "app/GlobalApp.h"
#include "disk/DriveList.h"
#include "tools/CloneCheck.h"
#include "tools/ScanState.h"
#include "tools/ThreadDriveClone.h"
#include "tests/tools/SignalRecorder.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <functional>

// The diskpart of a temporary system folder. Script k of a run (counted from 1) is kept as
// "script-k"; a file "hold-k" makes it wait for "go" (after touching "held-k"); "exit-k" holds the
// exit code to give; "real" names the diskpart to run the script with afterwards.
class RecordingDiskpart {
public:
    RecordingDiskpart() {
        QFile f(dir_.filePath(QStringLiteral("diskpart.exe")));
        if (!f.open(QIODevice::WriteOnly)) return;
        f.write("#!/bin/sh\n"
                "dir=$(dirname \"$0\")\n"
                "n=$(ls \"$dir\" | grep -c '^script-')\n"
                "n=$((n + 1))\n"
                "cp \"$2\" \"$dir/script-$n\"\n"
                "if [ -e \"$dir/hold-$n\" ]; then\n"
                "  : > \"$dir/held-$n\"; i=0\n"
                "  while [ ! -e \"$dir/go\" ] && [ $i -lt 3000 ]; do sleep 0.01; i=$((i + 1)); done\n"
                "fi\n"
                "[ -e \"$dir/exit-$n\" ] && exit \"$(cat \"$dir/exit-$n\")\"\n"
                "[ -e \"$dir/real\" ] && exec \"$(cat \"$dir/real\")\" \"$@\"\n"
                "exit 0\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        gApp.SystemDir = dir_.path();
    }
    ~RecordingDiskpart() { gApp.SystemDir.clear(); }

    // Hands every script on to the real diskpart stand-in as well.
    void ForwardToStandIn() { Put(QStringLiteral("real"), VK_PROGRAM_DIR "/system/diskpart.exe"); }
    void Hold(int k) { Put(QStringLiteral("hold-%1").arg(k), ""); }
    void FailWith(int k, int code) { Put(QStringLiteral("exit-%1").arg(k), QByteArray::number(code)); }
    void Go() { Put(QStringLiteral("go"), ""); }
    bool Held(int k) const { return QFile::exists(dir_.filePath(QStringLiteral("held-%1").arg(k))); }
    // Waits until script k is held; false after 10 s.
    bool WaitHeld(int k) const {
        QElapsedTimer t;
        t.start();
        while (!Held(k)) {
            if (t.elapsed() > 10000) return false;
            QThread::msleep(5);
        }
        return true;
    }
    // The scripts recorded so far, in order.
    QList<QByteArray> Scripts() const {
        QList<QByteArray> out;
        for (int k = 1;; ++k) {
            QFile f(dir_.filePath(QStringLiteral("script-%1").arg(k)));
            if (!f.open(QIODevice::ReadOnly)) return out;
            out << f.readAll();
        }
    }
    // Forgets the scripts and the instructions of the last run.
    void Reset() {
        for (const QString& name : QDir(dir_.path()).entryList(QDir::Files))
            if (name != QLatin1String("diskpart.exe") && name != QLatin1String("real")) QFile::remove(dir_.filePath(name));
    }

private:
    void Put(const QString& name, const QByteArray& bytes) {
        QFile f(dir_.filePath(name));
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    }
    QTemporaryDir dir_;
};

// The worker's signals, recorded on its thread.
class CloneRecorder : public SignalRecorder {
public:
    explicit CloneRecorder(ThreadDriveClone& t) {
        auto c = Qt::DirectConnection;
        QObject::connect(&t, &ThreadDriveClone::SetProgressValue, &t, [this](qlonglong s, qlonglong) {
            Add(QStringLiteral("progress %1").arg(s));
        }, c);
        QObject::connect(&t, &ThreadDriveClone::CloningFailed, &t, [this](int p) { Add(QStringLiteral("failed %1").arg(p)); }, c);
        QObject::connect(&t, &ThreadDriveClone::CloningAbort, &t, [this] { Add(QStringLiteral("abort")); }, c);
        QObject::connect(&t, &ThreadDriveClone::UnreadableSectorsZeroed, &t, [this](qlonglong n) {
            Add(QStringLiteral("zeroed %1").arg(n));
        }, c);
        QObject::connect(&t, &ThreadDriveClone::OnCloningFinish, &t, [this] { Add(QStringLiteral("finish")); }, c);
    }
};

inline QString Failed(CloneProblem p) { return QStringLiteral("failed %1").arg(int(p)); }

// A machine whose disks are in the drive list; installs the list on Start and empties it at the end.
struct CloneMachine {
    MachineFixture machine;
    RecordingDiskpart diskpart;

    ~CloneMachine() {
        DriveListSet empty;
        InstallDriveList(empty);
    }
    bool Start() {
        QString error;
        if (!machine.Start(&error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        DriveListSet set = BuildDriveListSet();
        InstallDriveList(set);
        return true;
    }
    DriveListNode* Node(int n) const {
        for (DriveListNode* node = gApp.DriveListHead; node; node = node->Next)
            if (node->DriveItemId == 0x80 + n) return node;
        return nullptr;
    }
    // Disk n as the start records it.
    static platform::DiskIdentity Identity(int n) {
        platform::DiskIdentity id;
        platform::IdentifyDisk(n, &id);
        return id;
    }
    // One clone of disk `from` onto disk `to`, waited for; its signals.
    static QStringList Clone(ThreadDriveClone& worker, CloneRecorder& recorder, int from, int to,
                             const platform::DiskIdentity* chosen = nullptr) {
        // Never this computer's own disks.
        if (qgetenv("VARNEL_MACHINE").isEmpty()) return {QStringLiteral("no machine")};
        OperationAbortRequested = false;
        CloneRequest request;
        request.sourceItemId = from < 0 ? 0 : uint16_t(0x80 + from);
        request.targetItemId = to < 0 ? 0 : uint16_t(0x80 + to);
        request.target = chosen ? *chosen : Identity(to);
        if (!worker.StartClone(request)) return {QStringLiteral("not started")};
        if (!worker.wait(120000)) return {QStringLiteral("timed out")};
        return recorder.Take();
    }
};
