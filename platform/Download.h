#pragma once
// URLDownloadToFileW and the network test of the update check, on the framework's network
// classes. A link is fetched only when it is https, or http to 127.0.0.1; a redirect is
// followed only to a link of the same kind. Every fetch runs to a time limit.
#include <QString>

class QUrl;

namespace platform {

// https, or http to the loopback address 127.0.0.1 (test servers). On a machine file (tests, the
// demo) only links to 127.0.0.1: a described computer reaches no other host.
bool IsPermittedLink(const QUrl& url);

struct FetchLimits {
    int totalMs = 0;       // the whole fetch; 0: no limit
    int stallMs = 30000;   // without a byte received
    qint64 maxBytes = 0;   // a longer body fails; 0: no limit
};

enum class FetchResult { Done, Refused, Failed, TooLarge, TimedOut };

// Fetches `link` into the file `path` (replaced), writing as the bytes arrive. Only a success
// status counts; anything but Done leaves no file at `path`, and `why` says what went wrong.
// Runs its own event loop, so it may be called from any thread.
FetchResult DownloadToFile(const QString& link, const QString& path, const FetchLimits& limits,
                           QString* why = nullptr);

// Whether a network interface other than loopback is up and running; never on a machine file.
// Tests may set the answer.
bool NetworkConnectionUp();
enum class NetworkOverride { None, Up, Down };
void SetNetworkOverride(NetworkOverride state);

}  // namespace platform
