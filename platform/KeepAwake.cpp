/*
 * Holds at most one logind sleep inhibitor for the whole process, in the form of an open file
 * descriptor. `requested` records that the program asked and `inhibitorFd` whether logind agreed,
 * so the first can be true while the second is -1. Each public function takes the mutex before it
 * touches either.
 */
#include "platform/KeepAwake.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QDebug>
#include <QMutex>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

QMutex mutex;
bool requested = false;
int inhibitorFd = -1;   // logind releases the inhibitor when this descriptor closes

// Asks logind for a blocking sleep inhibitor; the descriptor, or -1 without logind.
int TakeInhibitor() {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) return -1;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep") << QStringLiteral("Varnel Kestrix")
         << QStringLiteral("Disk health monitor at work") << QStringLiteral("block");
    // Waits up to three seconds for the answer; KeepSystemAwake holds the mutex meanwhile, so the
    // other functions wait too.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 3000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qDebug().noquote() << "keep-awake: no sleep inhibitor:" << reply.errorMessage();
        return -1;
    }
    // An argument of another type gives an invalid descriptor here, and so -1 below.
    const QDBusUnixFileDescriptor fd = reply.arguments().first().value<QDBusUnixFileDescriptor>();
    // The reply's descriptor closes with the message: keep a copy of our own.
    return fd.isValid() ? fcntl(fd.fileDescriptor(), F_DUPFD_CLOEXEC, 3) : -1;
}

}  // namespace

bool KeepSystemAwake() {
    QMutexLocker lock(&mutex);
    // A failed attempt counts as a request too: logind is not asked again until the request is
    // released and made anew.
    if (!requested) {
        requested = true;
        inhibitorFd = TakeInhibitor();
        if (inhibitorFd < 0) qDebug() << "keep-awake: requested (recorded only, no logind)";
    }
    return inhibitorFd >= 0;
}

void ReleaseSystemAwake() {
    QMutexLocker lock(&mutex);
    if (!requested) return;
    requested = false;
    if (inhibitorFd >= 0) ::close(inhibitorFd);
    else qDebug() << "keep-awake: released (recorded only, no logind)";
    // Forgets the closed number, which the system may hand out again for another file.
    inhibitorFd = -1;
}

bool SystemKeptAwake() {
    QMutexLocker lock(&mutex);
    return requested;
}

bool SystemSleepInhibited() {
    QMutexLocker lock(&mutex);
    return inhibitorFd >= 0;
}

}  // namespace platform
