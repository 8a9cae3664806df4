// The icon in a real tray host: Xvfb with trayer, the tray monitor started on a one-disk machine,
// and the screen grabbed until the icon's blue stands in the host. Skips without Xvfb or trayer.
#include "TrayFixture.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Counts exact matches of one colour, so blended edge pixels are left out. An image that could not
// be loaded has height 0 and gives 0, which the caller takes as not there yet.
int IconPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == qRgb(33, 140, 254);
    return n;
}

// Asks politely first and kills after three seconds, then waits so that no child outlives the
// test. A process that never started or has already ended is left alone.
void Stop(QProcess& p) {
    if (p.state() == QProcess::NotRunning) return;
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished();
    }
}

}  // namespace

class TrayOnScreenTest : public QObject {
    Q_OBJECT
    trayfixture::TrayWorld world;

private slots:
    void iconStandsInTheTrayHost() {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        const QString trayer = QStandardPaths::findExecutable("trayer");
        if (xvfb.isEmpty() || trayer.isEmpty()) QSKIP("Xvfb or trayer is not installed");
        world.UseMachine(0, 1);
        world.WriteReport(0, trayfixture::AtaReport("PASSED", 0, 41));

        QProcess server;
        // With -displayfd the server picks a free display itself and writes its number to standard
        // output once it is ready, so parallel runs do not collide.
        server.start(xvfb, {"-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp"});
        if (!server.waitForStarted() || !server.waitForReadyRead(10000)) QSKIP("Xvfb does not start here");
        // The server's line "7" with its line feed becomes ":7".
        const QByteArray display = ":" + server.readLine().trimmed();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QString::fromLatin1(display));
        env.insert("QT_QPA_PLATFORM", "xcb");

        QProcess host, monitor;
        host.setProcessEnvironment(env);
        host.start(trayer, {"--edge", "bottom", "--align", "right", "--widthtype", "request", "--height", "40",
                            "--transparent", "false"});
        QVERIFY(host.waitForStarted());
        // A started process is not yet a tray that accepts icons; this gives the host time to set
        // itself up.
        QTest::qWait(500);
        monitor.setProcessEnvironment(env);
        monitor.start(VK_PROGRAM_DIR "/VarnelSMART", QStringList());
        QVERIFY(monitor.waitForStarted());

        const QString shot = world.Path("screen.png");
        int pixels = 0;
        // Up to 30 grabs, 300 ms apart, ending early once enough blue is found.
        for (int attempt = 0; attempt < 30 && pixels < 200; ++attempt) {
            QTest::qWait(300);
            QProcess grab;
            grab.setProcessEnvironment(env);
            grab.start(VK_BINARY_DIR "/tests/tray_shots", {"root", shot});
            grab.waitForFinished(10000);
            pixels = IconPixels(QImage(shot));
        }
        // Everything is stopped before the check, because a failing QVERIFY2 leaves the function
        // at once; the server goes last, as the other two are its clients.
        Stop(monitor);
        Stop(host);
        Stop(server);
        // The 29 × 24 picture, shrunk or not by the host, less the white digits.
        QVERIFY2(pixels >= 200, qPrintable(QString::number(pixels)));
    }
};

// This process opens no window itself, so it runs without a display; only its children get one.
QTEST_GUILESS_MAIN(TrayOnScreenTest)
#include "tst_TrayOnScreen.moc"
