// The update check against a real HTTP server on 127.0.0.1: every end, asked for or not, the
// time limit, the size limit, the link rule and the fallback tool.
#include "HelpTestSupport.h"
#include "../support/LocalHttpServer.h"

#include "help/QCheckUpdate.h"
#include "help/QShowUpdate.h"
#include "help/UpdateFiles.h"
#include "platform/Download.h"
#include "platform/Paths.h"
#include "resources/Pictures.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <memory>

// Runs the update check against local servers and compares its end, its message boxes, the offer
// and the files left behind. Constructing a QCheckUpdate runs the whole check, so the settings,
// the server's replies and the request flag are prepared first and the results read straight
// after. A second server on another loopback address reveals requests that break the link rule.
// init() restores the version, the link and the network state before each row. The last tests
// start the fallback tool as a process of its own and judge it by exit status, target file and
// time.
Q_DECLARE_METATYPE(QCheckUpdate::End)

namespace {
using Reply = LocalHttpServer::Reply;
// The link setting ends in "kx/" and the check appends the file name, so the routes have to use
// this path.
const QByteArray kPath = "/kx/VarnelKestrix.txt";
const QString kCouldNot = QStringLiteral("The update check could not be completed.");
const QString kNoUpdate = QStringLiteral("No update available.");

// The version file may land in either of two folders, the check's own and that of the fallback, so
// both are searched.
bool NoCopiesLeft() {
    return !QFileInfo::exists(UpdateFolderPath() + QStringLiteral("/VarnelKestrix.txt")) &&
           !QFileInfo::exists(FallbackFolderPath() + QStringLiteral("/VarnelKestrix.txt"));
}
}  // namespace

class UpdateCheckTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<LocalHttpServer> server;
    std::unique_ptr<LocalHttpServer> other;  // on 127.0.0.2: must never be reached

    // Runs one check; returns how it ended and the boxes it showed.
    QCheckUpdate::End Check(bool requested, QStringList* shown, QWidget** offer = nullptr) {
        // Has to exist before the check is built, since the message boxes appear during
        // construction.
        ModalWatcher watcher;
        // Tells a check the user asked for from the one at program start; only the former may show
        // a message. The check clears the flag itself, which is verified below.
        gApp.UpdateCheckRequested = requested;
        QCheckUpdate check(nullptr);
        *shown = watcher.texts;
        // QVERIFY contains a plain return, which does not compile in a function that returns a
        // value. Inside the lambda a failure is still recorded, and Check() goes on.
        [&] { QVERIFY(!gApp.UpdateCheckRequested); }();
        auto* found = check.findChild<QShowUpdate*>();
        if (offer) *offer = nullptr;
        if (found) {
            [&] { QVERIFY(found->isVisible()); }();
            if (offer) *offer = found;
            found->close();
        }
        return check.LastEnd();
    }

private slots:
    void initTestCase() {
        UseTestSettings(dir);
        VkInitResources();
        // Short limits keep the tests with a silent server quick.
        UpdateLimits.versionFileMs = 2000;
        UpdateLimits.installerStallMs = 1500;
        server = std::make_unique<LocalHttpServer>();
        // A real listener, so that a forbidden request is counted as a connection and does not
        // merely fail unseen.
        other = std::make_unique<LocalHttpServer>(QHostAddress(QStringLiteral("127.0.0.2")));
        QVERIFY(server->Listening());
        QVERIFY(other->Listening());
        SetUiLanguage(LanguageEnglish);
    }
    // Runs before each data row. ends() empties or redirects these settings, and a row must not
    // inherit them from the one before.
    void init() {
        SetValue(QStringLiteral("kxVersion"), QStringLiteral("10.2.0.0"));
        SetValue(QStringLiteral("EN/kxUpdateNewLink"), server->Base() + QStringLiteral("kx/"));
        platform::SetNetworkOverride(platform::NetworkOverride::None);
        qunsetenv("VARNEL_MACHINE");
    }

    void ends_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("requested");
        QTest::addColumn<QCheckUpdate::End>("end");
        QTest::addColumn<QString>("message");
        using E = QCheckUpdate::End;
        // Each case becomes two rows, requested and at start. The end is the same in both, but the
        // row at start expects no message.
        const struct { const char* setup; E end; const QString message; } cases[] = {
            {"newer", E::UpdateFound, QString()},
            {"same", E::NoNewerVersion, kNoUpdate},
            {"older", E::NoNewerVersion, kNoUpdate},
            {"empty link", E::EmptyLink, kNoUpdate},
            {"3 bytes", E::NoUsableCopy, kCouldNot},
            {"missing", E::NoUsableCopy, kCouldNot},
            {"error status", E::NoUsableCopy, kCouldNot},
            {"oversized", E::NoUsableCopy, kCouldNot},
            {"binary", E::NoUsableCopy, kCouldNot},
            {"no installed version", E::InstalledVersionMissing, kCouldNot},
            {"no network", E::NoNetwork, kCouldNot},
            {"link to 127.0.0.2", E::NoUsableCopy, kCouldNot},
            {"redirect to 127.0.0.2", E::NoUsableCopy, kCouldNot},
            {"redirect on 127.0.0.1", E::UpdateFound, QString()},
            {"machine file, other host", E::NoNetwork, kCouldNot},
            {"machine file, 127.0.0.1", E::UpdateFound, QString()},
        };
        for (const auto& c : cases)
            for (bool requested : {true, false})
                QTest::addRow("%s, %s", c.setup, requested ? "requested" : "at start")
                    << QString(c.setup) << requested << c.end << (requested ? c.message : QString());
    }
    void ends() {
        QFETCH(QString, setup);
        QFETCH(bool, requested);
        const QByteArray otherFile = other->Base().toUtf8().mid(7) + "kx/VarnelKestrix.txt";
        // A newer version is the default reply, so where a rule should stop the check, ignoring
        // that rule would end in UpdateFound and fail the row.
        QList<Reply> replies{{200, "10.3.0.0\r\n"}};
        if (setup == "same") replies = {{200, "10.2.0.0\n10.2.0.0\n"}};
        if (setup == "older") replies = {{200, "10.1.5.0\n9.5.0.0\n"}};
        if (setup == "3 bytes") replies = {{200, "1.2"}};
        if (setup == "missing") replies = {{404, "gone"}};
        // The body holds a newer version on purpose: with an error status it must not be used.
        if (setup == "error status") replies = {{500, "10.3.0.0\n"}};
        // Nine bytes of version line and 5000 spaces make 5009 bytes, which has to be over the
        // size limit although the first line is valid.
        if (setup == "oversized") replies = {{200, "10.3.0.0\n" + QByteArray(5000, ' ')}};
        // The length is given because a plain C string would end at the first zero byte: nine
        // characters of text and four zeros make 13.
        if (setup == "binary") replies = {{200, QByteArray("10.3.0.0\n\0\0\0\0", 13)}};
        if (setup == "redirect to 127.0.0.2") replies = {{302, {}, "http://" + otherFile}};
        // A redirect without a host stays on the same server and is followed to the route set
        // below.
        if (setup == "redirect on 127.0.0.1") replies = {{302, {}, "/kx/moved.txt"}};
        server->Route(kPath, replies);
        server->Route("/kx/moved.txt", {{200, "10.3.0.0\n"}});
        if (setup == "empty link") SetValue(QStringLiteral("EN/kxUpdateNewLink"), QString());
        if (setup == "no installed version") SetValue(QStringLiteral("kxVersion"), QString());
        if (setup == "link to 127.0.0.2") SetValue(QStringLiteral("EN/kxUpdateNewLink"), other->Base() + QStringLiteral("kx/"));
        if (setup == "no network") {
            platform::SetNetworkOverride(platform::NetworkOverride::Down);
            // Names under .invalid never resolve, so even an attempted request could not reach a
            // real host.
            SetValue(QStringLiteral("EN/kxUpdateNewLink"), QStringLiteral("https://update.invalid/kx/"));
        }
        // Naming a machine file is enough to forbid other hosts; none is created here. The row
        // that keeps the local link still has to find its update.
        if (setup.startsWith(QLatin1String("machine file"))) qputenv("VARNEL_MACHINE", dir.filePath(QStringLiteral("none.json")).toUtf8());
        if (setup == "machine file, other host") SetValue(QStringLiteral("EN/kxUpdateNewLink"), QStringLiteral("https://update.invalid/kx/"));
        // The second server is shared by all rows, so its count is compared with the value before
        // this check and not with zero.
        const int connectionsBefore = other->Connections();

        QStringList shown;
        QTEST(Check(requested, &shown), "end");
        QFETCH(QString, message);
        QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});
        // Holds after an update was found as well: the version file is needed only during the
        // check.
        QVERIFY(NoCopiesLeft());
        QCOMPARE(other->Connections(), connectionsBefore);
    }

    // An empty link of the interface language's group is not replaced by the English one.
    void languageGroupLink() {
        // A newer version waits behind the English link that init() has set, so falling back to
        // that link would end in UpdateFound and not in EmptyLink.
        server->Route(kPath, {{200, "10.3.0.0\n"}});
        SetUiLanguage(LanguageGerman);
        SetValue(QStringLiteral("DE/kxUpdateNewLink"), QString());
        QStringList shown;
        QCOMPARE(Check(false, &shown), QCheckUpdate::End::EmptyLink);
        SetUiLanguage(LanguageEnglish);
    }

    // A server that sends headers and then nothing holds the check only for its time limit.
    void stalledServer() {
        // The last value makes the server hold the connection open after the headers, so only the
        // check's own time limit can end the wait.
        server->Route(kPath, {{200, {}, {}, true}});
        QElapsedTimer clock;
        clock.start();
        QStringList shown;
        QCOMPARE(Check(true, &shown), QCheckUpdate::End::NoUsableCopy);
        // With the limit of 2000 ms set in initTestCase(), the check has to end within 4000 ms,
        // the fallback included.
        QVERIFY2(clock.elapsed() < UpdateLimits.versionFileMs + 2000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(shown, QStringList{kCouldNot});
    }

    // The first request is refused with an error status; the fallback tool fetches the file.
    void fallbackAfterRefusedRequest() {
        // The replies are used up in order, one for each request: the first attempt gets the 503
        // and the fallback tool the version.
        server->Route(kPath, {{503, "busy"}, {200, "10.3.0.0\n"}});
        QStringList shown;
        QCOMPARE(Check(true, &shown), QCheckUpdate::End::UpdateFound);
        QCOMPARE(server->Requests(kPath), 2);
        QVERIFY(NoCopiesLeft());
    }

    // The offer names the version of the line behind the hit its text describes; the checksum is kept.
    void offerText_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sha");
        const QByteArray sha(64, 'c');
        QTest::newRow("minor in line 1") << QByteArray("10.2.1.0\n") << "A new minor update 10.2.1.0 is available." << "";
        QTest::newRow("major in line 2") << QByteArray("10.2.0.0\n11.0.0.0\n") << "A new major release 11.0.0.0 is available." << "";
        QTest::newRow("minor in line 2") << QByteArray("10.1.0.0\n10.2.5.0\n") << "A new minor update 10.2.5.0 is available." << "";
        QTest::newRow("major in line 1") << QByteArray("11.0.0.0\n") << "A new major release 11.0.0.0 is available." << "";
        QTest::newRow("both, minor first") << QByteArray("10.2.1.0\n11.0.0.0\nSHA256: " + sha + "\n")
                                           << "A new minor update 10.2.1.0 is available." << QString(sha);
    }
    void offerText() {
        QFETCH(QByteArray, file);
        server->Route(kPath, {{200, file}});
        ModalWatcher watcher;
        gApp.UpdateCheckRequested = true;
        // Built directly and not through Check(), which would close the offer before its text
        // could be read.
        QCheckUpdate check(nullptr);
        auto* show = check.findChild<QShowUpdate*>();
        QVERIFY(show);
        QFETCH(QString, text);
        QCOMPARE(show->textEdit->toPlainText().trimmed(), text + QStringLiteral(" Click Update to proceed further."));
        // Where the version file has no SHA256 line, the stored checksum has to be empty.
        QTEST(OfferedInstallerSha256, "sha");
        // Cancel deletes any copy left and closes the offer.
        show->CancelButton->click();
        QVERIFY(!show->isVisible());
    }

    // The offer text is plain text, whatever the version file holds.
    void offerTextIsPlain() {
        // The offer takes its text from these globals, so they are set by hand and no check is
        // run.
        MinorUpdateFound = true;
        MajorUpdateFound = false;
        OfferedUpdateVersion = QStringLiteral("<b>10</b>");
        QShowUpdate offer(nullptr);
        // Read as rich text, the tags would vanish and leave only "10"; finding them in the plain
        // text shows they were not interpreted.
        QVERIFY(offer.textEdit->toPlainText().contains(QStringLiteral("<b>10</b>")));
    }

    // The fallback tool on its own: its exit status says whether it wrote the file.
    void bitsadminTransfer_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("written");
        QTest::newRow("served") << "kx/VarnelKestrix.txt" << true;
        QTest::newRow("not found") << "kx/none.txt" << false;
        QTest::newRow("refused link") << "ftp://127.0.0.1/x" << false;
        QTest::newRow("other host on a machine file") << "https://update.invalid/x" << false;
    }
    void bitsadminTransfer() {
        server->Route(kPath, {{200, "10.3.0.0\n"}});
        QFETCH(QString, link);
        // The server's port is known only at run time, so the rows hold relative paths and full
        // links stay as they are.
        if (!link.contains(QLatin1String("://"))) link.prepend(server->Base());
        const QString target = dir.filePath(QStringLiteral("bits.txt"));
        // A file left by an earlier row would make a failed transfer look like a written one.
        QFile::remove(target);
        QProcess tool;
        // Never a lookup of another host: the https link is tried only where a machine file forbids it.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VARNEL_MACHINE"), dir.filePath(QStringLiteral("none.json")));
        tool.setProcessEnvironment(environment);
        tool.start(platform::SystemDirPath() + QStringLiteral("/bitsadmin.exe"),
                   {"/transfer", "myDownloadJob", "/download", "/priority", "normal", link, target});
        QVERIFY(tool.waitForFinished(10000));
        QFETCH(bool, written);
        // Exit status zero and an existing file have to go together; the caller can then rely on
        // the status alone.
        QCOMPARE(tool.exitCode() == 0, written);
        QCOMPARE(QFileInfo::exists(target), written);
    }

    // The tool's environment shortens its limit without data, and never lengthens it past 30 s.
    void bitsadminStallLimit_data() {
        QTest::addColumn<QByteArray>("stallMs");
        QTest::addColumn<int>("atMostMs");
        // The tool's usual limit of 30 s would overrun these 8 s, so the row passes only if the
        // shorter value is taken up.
        QTest::newRow("shortened") << QByteArray("1000") << 8000;
        // Ten minutes are asked for, but the tool has to give up after its 30 s; the other 8 s are
        // margin.
        QTest::newRow("lengthening ignored") << QByteArray("600000") << 38000;
    }
    void bitsadminStallLimit() {
        QFETCH(QByteArray, stallMs);
        QFETCH(int, atMostMs);
        // The server's own time is 5 s longer than the row allows, 13 s or 43 s, so it is the tool
        // that has to give up and not the server that ends the transfer.
        LocalHttpServer stalled(QHostAddress(QStringLiteral("127.0.0.1")), atMostMs + 5000);
        QVERIFY(stalled.Listening());
        stalled.Route(kPath, {{200, {}, {}, true}});
        const QString target = dir.filePath(QStringLiteral("stalled.txt"));
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VARNEL_MACHINE"), dir.filePath(QStringLiteral("none.json")));
        environment.insert(QStringLiteral("VARNEL_TRANSFER_STALL_MS"), QString::fromLatin1(stallMs));
        // An inherited limit on the total time could end the transfer first and hide what the
        // stall limit does.
        environment.remove(QStringLiteral("VARNEL_TRANSFER_TOTAL_MS"));
        tool.setProcessEnvironment(environment);
        QElapsedTimer clock;
        clock.start();
        tool.start(platform::SystemDirPath() + QStringLiteral("/bitsadmin.exe"),
                   {"/transfer", "myDownloadJob", "/download", "/priority", "normal",
                    stalled.Base() + QStringLiteral("kx/VarnelKestrix.txt"), target});
        const bool ended = tool.waitForFinished(atMostMs);
        // A tool that overran is killed and waited for before the check below leaves the function,
        // so no process stays behind.
        if (!ended) tool.kill(), tool.waitForFinished();
        QVERIFY2(ended, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(tool.exitCode() != 0);
        // A stalled transfer must not leave an empty or partial file that could pass for a version
        // file.
        QVERIFY(!QFileInfo::exists(target));
    }
};

QTEST_MAIN(UpdateCheckTest)
#include "tst_updatecheck.moc"
