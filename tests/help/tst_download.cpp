// The installer download from a real HTTP server on 127.0.0.1: the size test, the checksum, the
// start of the verified installer and the end of the program, the failure box, the progress line.
#include "HelpTestSupport.h"
#include "../support/LocalHttpServer.h"

#include "help/QDownloadApp.h"
#include "help/QShowUpdate.h"
#include "help/UpdateFiles.h"
#include "resources/Pictures.h"

#include <QCryptographicHash>
#include <QtTest>

#include <memory>

namespace {
bool gQuitCalled = false;
const QByteArray kPath = "/kx/VarnelKestrix.exe";

// A stub installer of exactly `size` bytes that records how many arguments it was given.
QByteArray StubInstaller(const QString& record, int size) {
    QByteArray script = "#!/bin/sh\necho \"$#\" > '" + record.toUtf8() + "'\nexit 0\n#";
    script += QByteArray(size - script.size() - 1, 'x') + '\n';
    return script;
}
}  // namespace

class DownloadTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<LocalHttpServer> server;

    // Presses Update on an offer and waits for the end; returns the failure boxes' texts.
    QStringList Download() {
        gQuitCalled = false;
        ModalWatcher watcher;
        QShowUpdate offer(nullptr);
        offer.show();
        offer.UpdateButton->click();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(gQuitCalled || !watcher.texts.isEmpty(), 20000); }();
        auto* download = offer.findChild<QDownloadApp*>();
        [&] { QVERIFY(download && !download->isVisible()); }();
        return watcher.texts;
    }
    QString Record() const { return dir.filePath(QStringLiteral("installer-arguments")); }

private slots:
    void initTestCase() {
        UseTestSettings(dir);
        VkInitResources();
        UpdateLimits.installerStallMs = 1500;
        QDownloadApp::QuitApplication = [] { gQuitCalled = true; };
        server = std::make_unique<LocalHttpServer>();
        QVERIFY(server->Listening());
        SetUiLanguage(LanguageEnglish);
        MinorUpdateFound = true;
        OfferedUpdateVersion = QStringLiteral("10.3.0.0");
    }
    void init() {
        SetValue(QStringLiteral("EN/kxUpdateNewLink"), server->Base() + QStringLiteral("kx/"));
        SetValue(QStringLiteral("AverageUpdateSize"), QString());
        QFile::remove(Record());
    }

    // Without "AverageUpdateSize" an installer must have 10485760 bytes; a verified one starts
    // with no arguments and the program ends.
    void sizeAndChecksum_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("checksum");  // "match", "wrong" or "none"
        QTest::addColumn<QString>("failure");
        QTest::newRow("one byte short") << 10485759 << "match" << "Update failed due to partial download.";
        QTest::newRow("exact size, matching") << 10485760 << "match" << "";
        QTest::newRow("exact size, wrong") << 10485760 << "wrong" << "The downloaded update could not be verified.";
        QTest::newRow("exact size, none") << 10485760 << "none" << "The downloaded update could not be verified.";
    }
    void sizeAndChecksum() {
        QFETCH(int, size);
        QFETCH(QString, checksum);
        QFETCH(QString, failure);
        const QByteArray body = StubInstaller(Record(), size);
        server->Route(kPath, {{200, body}});
        OfferedInstallerSha256 = checksum == "match" ? QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex())
                                 : checksum == "wrong" ? QString(64, '0')
                                                       : QString();
        const QStringList boxes = Download();
        if (failure.isEmpty()) {
            QVERIFY(boxes.isEmpty());
            QVERIFY(gQuitCalled);
            auto recorded = [this] {
                QFile record(Record());
                return record.open(QIODevice::ReadOnly) ? record.readAll().trimmed() : QByteArray();
            };
            QTRY_COMPARE(recorded(), QByteArray("0"));
            return;
        }
        QCOMPARE(boxes, QStringList{QStringLiteral("Update failed \n\n") + failure});
        QVERIFY(!gQuitCalled);
        QVERIFY(!QFileInfo::exists(UpdateInstallerPath));
        QVERIFY(!QFileInfo::exists(FallbackFolderPath() + QStringLiteral("/VarnelKestrix.exe")));
        QTest::qWait(200);
        QVERIFY(!QFileInfo::exists(Record()));
    }

    // A server that stops sending fails the download after the stall limit; no link fails at once.
    void stalledAndEmptyLink() {
        server->Route(kPath, {{200, {}, {}, true}});
        QCOMPARE(Download(), QStringList{QStringLiteral("Update failed \n\nUpdate failed due to partial download.")});
        SetValue(QStringLiteral("EN/kxUpdateNewLink"), QString());
        QCOMPARE(Download(), QStringList{QStringLiteral("Update failed \n\nNo download link is set for the update.")});
    }

    // Italian widens Update; Escape does nothing; only the title band drags.
    void offerKeysAndGeometry() {
        for (int language : {int(LanguageItalian), int(LanguageEnglish)}) {
            SetUiLanguage(language);
            QShowUpdate offer(nullptr);
            QCOMPARE(offer.UpdateButton->geometry(), language == LanguageItalian ? QRect(246, 300, 121, 31) : QRect(276, 300, 91, 31));
        }
        QShowUpdate offer(nullptr);
        offer.show();
        QTest::keyClick(&offer, Qt::Key_Escape);
        QVERIFY(offer.isVisible());
        QCOMPARE(Drag(&offer, QPoint(200, 29), QPoint(7, 5)), QPoint(7, 5));
        QCOMPARE(Drag(&offer, QPoint(200, 30), QPoint(7, 5)), QPoint(0, 0));
        offer.close();
    }

    void progressText() {
        QCOMPARE(QDownloadApp::ProgressText(5000, 3145728), QStringLiteral("Time Elapsed: 5 sec (3.00 MB copied) "));
        QCOMPARE(QDownloadApp::ProgressText(999, 0), QStringLiteral("Time Elapsed: 0 sec (0.00 MB copied) "));
    }
};

QTEST_MAIN(DownloadTest)
#include "tst_download.moc"
