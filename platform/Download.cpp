/*
 * Fetches a link into a file: DownloadToFile sends one request per hop, waits for it in a local
 * event loop, and follows redirects itself so that each target passes IsPermittedLink before it is
 * requested. Callbacks in the loop write the body and watch size and time; the code after the loop
 * turns what they recorded into a result. NetworkConnectionUp stands apart and asks the test
 * override, then the machine file, then the interface list.
 */
#include "platform/Download.h"

#include "platform/Machine.h"

#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include <atomic>

namespace platform {

namespace {
// Counts redirects, not requests: hops 0 to 5 allow six requests, and a sixth redirect ends the
// fetch as Failed.
constexpr int kMaxRedirects = 5;
std::atomic<NetworkOverride> gNetworkOverride{NetworkOverride::None};

bool IsLoopbackHost(const QUrl& url) { return url.host() == QLatin1String("127.0.0.1"); }
}  // namespace

bool IsPermittedLink(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    // A described machine has no network beyond its own loopback.
    if (OnMachineFile() && !IsLoopbackHost(url)) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && IsLoopbackHost(url));
}

FetchResult DownloadToFile(const QString& link, const QString& path, const FetchLimits& limits, QString* why) {
    auto finish = [&](FetchResult result, const QString& reason) {
        if (result != FetchResult::Done) {
            QFile::remove(path);
            qWarning().noquote() << "Fetch of" << link << "failed:" << reason;
        }
        if (why) *why = reason;
        return result;
    };
    QUrl url(link, QUrl::StrictMode);
    if (!IsPermittedLink(url)) return finish(FetchResult::Refused, QStringLiteral("link refused (only https, or http to 127.0.0.1)"));

    QFile out(path);
    // Unlinking first gives a new file, so other hard links to the old one, or a symlink's target,
    // keep their content.
    QFile::remove(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return finish(FetchResult::Failed, out.errorString());

    QNetworkAccessManager manager;
    QTimer total;
    total.setSingleShot(true);
    QTimer stall;
    stall.setSingleShot(true);
    // Started once, outside the hop loop, so a chain of redirects shares one time budget; the
    // stall limit restarts for each hop and each arrival of data.
    if (limits.totalMs > 0) total.start(limits.totalMs);

    for (int hop = 0; hop <= kMaxRedirects; ++hop) {
        // Loopback links never go through a proxy: a test server is the only peer they may reach.
        manager.setProxy(IsLoopbackHost(url) ? QNetworkProxy(QNetworkProxy::NoProxy) : QNetworkProxy::applicationProxy());
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply* reply = manager.get(request);
        QEventLoop loop;
        FetchResult abortedAs = FetchResult::Done;
        qint64 written = 0;
        auto abortAs = [&](FetchResult result) {
            // The first cause is kept, since abort() itself ends the reply with an error; it also
            // emits finished, which quits the loop.
            if (abortedAs == FetchResult::Done) abortedAs = result;
            reply->abort();
        };
        auto status = [&] { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); };
        QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
            if (limits.stallMs > 0) stall.start(limits.stallMs);
            // Read before the status test, so the body of a redirect or error page is drained but
            // never reaches the file.
            const QByteArray data = reply->readAll();
            if (status() < 200 || status() > 299) return;
            written += data.size();
            // Counted before writing: with a limit of 1000, 1000 bytes pass and the chunk that
            // reaches 1001 is not written.
            if (limits.maxBytes > 0 && written > limits.maxBytes) return abortAs(FetchResult::TooLarge);
            if (out.write(data) != data.size()) abortAs(FetchResult::Failed);
        });
        // With loop as context these connections end with the hop, so total, which outlives it,
        // cannot call into a finished hop's reply.
        QObject::connect(&total, &QTimer::timeout, &loop, [&] { abortAs(FetchResult::TimedOut); });
        QObject::connect(&stall, &QTimer::timeout, &loop, [&] { abortAs(FetchResult::TimedOut); });
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        if (limits.stallMs > 0) stall.start(limits.stallMs);
        // On the GUI thread the fetch holds the interface as a blocking call would: no user input meanwhile.
        if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
        stall.stop();
        const int code = status();
        const QNetworkReply::NetworkError error = reply->error();
        const QString errorText = reply->errorString();
        const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        reply->deleteLater();
        // Tested before error, because an abort also sets a network error that would hide the real
        // cause.
        if (abortedAs == FetchResult::TooLarge) return finish(abortedAs, QStringLiteral("more than %1 bytes").arg(limits.maxBytes));
        if (abortedAs == FetchResult::TimedOut) return finish(abortedAs, QStringLiteral("time limit reached"));
        if (abortedAs == FetchResult::Failed) return finish(abortedAs, out.errorString());
        if (code >= 300 && code <= 399 && location.isValid()) {
            url = url.resolved(location);
            if (!IsPermittedLink(url)) return finish(FetchResult::Refused, QStringLiteral("redirect to a refused link %1").arg(url.toString()));
            continue;
        }
        if (error != QNetworkReply::NoError) return finish(FetchResult::Failed, errorText);
        if (code < 200 || code > 299) return finish(FetchResult::Failed, QStringLiteral("status %1").arg(code));
        // QFile buffers writes, so a full disk may show only here.
        if (!out.flush()) return finish(FetchResult::Failed, out.errorString());
        out.close();
        return finish(FetchResult::Done, QString());
    }
    return finish(FetchResult::Failed, QStringLiteral("too many redirects"));
}

bool NetworkConnectionUp() {
    switch (gNetworkOverride.load()) {
    case NetworkOverride::Up: return true;
    case NetworkOverride::Down: return false;
    case NetworkOverride::None: break;
    }
    if (OnMachineFile()) return false;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& i : interfaces) {
        const auto flags = i.flags();
        // An interface that is up says nothing about whether a given host can be reached.
        if ((flags & QNetworkInterface::IsUp) && (flags & QNetworkInterface::IsRunning) && !(flags & QNetworkInterface::IsLoopBack))
            return true;
    }
    return false;
}

void SetNetworkOverride(NetworkOverride state) { gNetworkOverride = state; }

}  // namespace platform
