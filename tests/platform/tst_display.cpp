// Monitor DPI and work area read from a real X server (Xvfb), before any application object.
#include "platform/Display.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QStandardPaths>
#include <QtTest>

#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {
// An Xvfb server on a free display number, stopped on scope exit.
class VirtualDisplay {
public:
    // display() stays null if Xvfb is not installed, does not start or never accepts a connection;
    // callers test for that and skip.
    explicit VirtualDisplay(int dpi, const char* size = "1280x800x24") {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) return;
        // The search starts at a number derived from the process id, so that test processes
        // running side by side seldom try the same one. Process 1234 starts at 90 + 34 = 124 and
        // moves up past each number that has a socket or a lock file.
        for (int n = 90 + getpid() % 400; n < 1000; ++n) {
            if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) ||
                QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            m_name = QStringLiteral(":%1").arg(n);
            break;
        }
        m_server.start(xvfb, {m_name, QStringLiteral("-screen"), QStringLiteral("0"), QString::fromLatin1(size),
                              QStringLiteral("-dpi"), QString::number(dpi), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp")});
        if (!m_server.waitForStarted()) return;
        // A started process is not yet a listening server, so the connection is retried every 50
        // ms, for about five seconds at most.
        for (int i = 0; i < 100 && !m_display; ++i) {
            m_display = XOpenDisplay(m_name.toLatin1().constData());
            if (!m_display) QThread::msleep(50);
        }
    }
    // The connection is closed while the server still runs; Xlib treats a lost server as fatal and
    // would end the test process.
    ~VirtualDisplay() {
        if (m_display) XCloseDisplay(m_display);
        m_server.terminate();
        m_server.waitForFinished();
    }
    ::Display* display() const { return m_display; }
    QByteArray name() const { return m_name.toLatin1(); }

    // XSync returns once the server has handled the request, so a reader on another connection
    // sees the new value from then on.
    void SetRootProperty(const char* atomName, Atom type, int format, const void* data, int count) {
        const Atom atom = XInternAtom(m_display, atomName, False);
        XChangeProperty(m_display, DefaultRootWindow(m_display), atom, type, format, PropModeReplace,
                        static_cast<const unsigned char*>(data), count);
        XSync(m_display, False);
    }

private:
    QProcess m_server;
    QString m_name;
    ::Display* m_display = nullptr;
};
}  // namespace

class DisplayTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function, so overrides set by overridesWin or by the caller's
    // environment cannot hide what the X server reports.
    void init() {
        qunsetenv("VARNEL_DPI");
        qunsetenv("VARNEL_WORKAREA");
    }

    void overridesWin() {
        qputenv("VARNEL_DPI", "144");
        qputenv("VARNEL_WORKAREA", "0,30,1920,1010");
        QCOMPARE(platform::PrimaryMonitor().dpi, 144);
        QCOMPARE(platform::PrimaryMonitor().workArea, QRect(0, 30, 1920, 1010));
        // The short form gives a size only, and the area then starts at 0,0; the long form is x,
        // y, width, height.
        qputenv("VARNEL_WORKAREA", "1366x728");
        QCOMPARE(platform::PrimaryMonitor().workArea, QRect(0, 0, 1366, 728));
        qputenv("VARNEL_DPI", "72");  // Windows' logical DPI is never below 96
        QCOMPARE(platform::PrimaryMonitor().dpi, 96);
    }

    void noDisplayGivesFallback() {
        const QByteArray saved = qgetenv("DISPLAY");
        qunsetenv("DISPLAY");
        QCOMPARE(platform::PrimaryMonitor().dpi, 96);
        QCOMPARE(platform::PrimaryMonitor().workArea, QRect());
        qputenv("DISPLAY", ":65000");  // named but not there
        QCOMPARE(platform::PrimaryMonitor().dpi, 96);
        QCOMPARE(platform::PrimaryMonitor().workArea, QRect());
        qputenv("DISPLAY", saved);
    }

    void readsTheXServer() {
        VirtualDisplay x(120);
        if (!x.display()) QSKIP("no Xvfb here");
        const QByteArray saved = qgetenv("DISPLAY");
        qputenv("DISPLAY", x.name());

        // Physical DPI first (Xvfb sizes its screen for -dpi), the whole screen as work area.
        QCOMPARE(platform::PrimaryMonitor().dpi, 120);
        QCOMPARE(platform::PrimaryMonitor().workArea, QRect(0, 0, 1280, 800));

        // The desktop's font scaling wins over the physical size.
        const char resources[] = "Xft.antialias:\t1\nXft.dpi:\t144\n";
        // The count leaves out the string's terminating NUL, because X text properties carry their
        // length.
        x.SetRootProperty("RESOURCE_MANAGER", XA_STRING, 8, resources, int(sizeof resources - 1));
        QCOMPARE(platform::PrimaryMonitor().dpi, 144);

        // The window manager's work area of the current desktop.
        const long areas[] = {0, 0, 1280, 800, 0, 32, 1280, 768};
        // Four values per desktop, so desktop 1 starts at index 4: 0, 32, 1280, 768. Xlib expects
        // format 32 data as C longs, even where a long has 64 bits.
        x.SetRootProperty("_NET_WORKAREA", XA_CARDINAL, 32, areas, 8);
        const long desktop = 1;
        x.SetRootProperty("_NET_CURRENT_DESKTOP", XA_CARDINAL, 32, &desktop, 1);
        QCOMPARE(platform::PrimaryMonitor().workArea, QRect(0, 32, 1280, 768));
        qputenv("DISPLAY", saved);
    }

    // A 24-inch 1080p monitor measures 92 DPI; with no Xft.dpi it still counts as 96.
    void physicalDpiBelow96CountsAs96() {
        VirtualDisplay x(92, "1920x1080x24");
        if (!x.display()) QSKIP("no Xvfb here");
        const QByteArray saved = qgetenv("DISPLAY");
        qputenv("DISPLAY", x.name());
        const int mm = DisplayWidthMM(x.display(), DefaultScreen(x.display()));
        const platform::MonitorMetrics m = platform::PrimaryMonitor();
        // DISPLAY is put back before the checks, since a failing check returns from the function
        // at once.
        qputenv("DISPLAY", saved);
        // Checks the fixture before the code under test: 92 DPI over 1920 pixels is about 530 mm,
        // and 1920 * 25.4 / 530 gives 92.01.
        QVERIFY2(qAbs(1920 * 25.4 / mm - 92) < 1, "Xvfb did not size its screen for 92 DPI");
        QCOMPARE(m.dpi, 96);
        QCOMPARE(m.workArea, QRect(0, 0, 1920, 1080));
    }
};

QTEST_GUILESS_MAIN(DisplayTest)
#include "tst_display.moc"
