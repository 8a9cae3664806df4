#include "platform/Display.h"

#include <QByteArray>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

// Xlib last: its macros (None, Bool, Status ...) would collide with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform {

namespace {

// The local socket of a display name (":1", ":1.0", "unix:1"), empty for a remote display.
QString LocalSocket(const QString& display) {
    static const QRegularExpression local(QStringLiteral("^(?:unix)?:(\\d+)(?:\\.\\d+)?$"));
    const QRegularExpressionMatch m = local.match(display);
    return m.hasMatch() ? QStringLiteral("/tmp/.X11-unix/X") + m.captured(1) : QString();
}

// A connection to the X server named by $DISPLAY, closed on scope exit; null without a display.
class XConnection {
public:
    XConnection() {
        const char* name = std::getenv("DISPLAY");
        if (!name || !*name) return;
        // A server that resets after its last client left refuses connections for a moment:
        // while its socket is there, try again for up to half a second.
        const QString socket = LocalSocket(QString::fromLocal8Bit(name));
        for (int attempt = 0; attempt < 25; ++attempt) {
            m_display = XOpenDisplay(nullptr);
            if (m_display || socket.isEmpty() || !QFileInfo::exists(socket)) return;
            QThread::msleep(20);
        }
    }
    ~XConnection() {
        if (m_display) XCloseDisplay(m_display);
    }
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;
    ::Display* get() const { return m_display; }

private:
    ::Display* m_display = nullptr;
};

// "Xft.dpi" of the server's resource database (the desktop's font scaling), 0 when unset.
int XftDpi(::Display* display) {
    const char* resources = XResourceManagerString(display);
    if (!resources) return 0;
    const QStringList lines = QString::fromLocal8Bit(resources).split('\n');
    for (const QString& line : lines) {
        const int colon = line.indexOf(':');
        if (colon < 0 || line.left(colon).trimmed() != QLatin1String("Xft.dpi")) continue;
        bool ok = false;
        const double dpi = line.mid(colon + 1).trimmed().toDouble(&ok);
        if (ok && dpi > 0 && dpi < 10000) return int(std::lround(dpi));
    }
    return 0;
}

// Horizontal DPI from the screen's size in pixels and millimetres, 0 when the size is unknown.
int PhysicalDpi(::Display* display) {
    const int screen = DefaultScreen(display);
    const int mm = DisplayWidthMM(display, screen);
    if (mm <= 0) return 0;
    const double dpi = DisplayWidth(display, screen) * 25.4 / mm;
    return dpi > 0 && dpi < 10000 ? int(std::lround(dpi)) : 0;
}

// The current desktop's rectangle of _NET_WORKAREA, empty when the window manager sets none.
QRect NetWorkArea(::Display* display) {
    const Window root = DefaultRootWindow(display);
    auto cardinals = [&](const char* name, unsigned long* count) -> long* {
        const Atom atom = XInternAtom(display, name, True);
        if (atom == 0) return nullptr;
        Atom type = 0;
        int format = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, root, atom, 0, 1024, False, XA_CARDINAL, &type, &format, count, &after,
                               &data) != Success)
            return nullptr;
        if (type != XA_CARDINAL || format != 32 || !data) {
            if (data) XFree(data);
            return nullptr;
        }
        return reinterpret_cast<long*>(data);  // format 32 arrives as longs
    };
    unsigned long count = 0;
    long* area = cardinals("_NET_WORKAREA", &count);
    if (!area) return QRect();
    unsigned long desktop = 0;
    unsigned long n = 0;
    if (long* current = cardinals("_NET_CURRENT_DESKTOP", &n)) {
        if (n >= 1 && current[0] >= 0) desktop = static_cast<unsigned long>(current[0]);
        XFree(current);
    }
    if ((desktop + 1) * 4 > count) desktop = 0;
    QRect rect;
    if (count >= 4) {
        const long* r = area + desktop * 4;
        if (r[2] > 0 && r[3] > 0) rect = QRect(int(r[0]), int(r[1]), int(r[2]), int(r[3]));
    }
    XFree(area);
    return rect;
}

}  // namespace

MonitorMetrics PrimaryMonitor() {
    MonitorMetrics m;
    bool dpiSet = false;
    const int dpi = qEnvironmentVariable("VARNEL_DPI").toInt(&dpiSet);
    dpiSet = dpiSet && dpi > 0;
    if (dpiSet) m.dpi = dpi;

    const QString env = qEnvironmentVariable("VARNEL_WORKAREA");
    const QRegularExpression four(QStringLiteral("^(-?\\d+),(-?\\d+),(\\d+),(\\d+)$"));
    const QRegularExpression two(QStringLiteral("^(\\d+)x(\\d+)$"));
    bool areaSet = false;
    if (const auto f = four.match(env); f.hasMatch()) {
        m.workArea = QRect(f.captured(1).toInt(), f.captured(2).toInt(), f.captured(3).toInt(), f.captured(4).toInt());
        areaSet = true;
    } else if (const auto t = two.match(env); t.hasMatch()) {
        m.workArea = QRect(0, 0, t.captured(1).toInt(), t.captured(2).toInt());
        areaSet = true;
    }

    if (!dpiSet || !areaSet) {
        XConnection x;
        if (x.get()) {
            if (!dpiSet) {
                if (const int xft = XftDpi(x.get())) m.dpi = xft;
                else if (const int physical = PhysicalDpi(x.get())) m.dpi = physical;
            }
            if (!areaSet) {
                m.workArea = NetWorkArea(x.get());
                if (!m.workArea.isValid()) {
                    const int screen = DefaultScreen(x.get());
                    m.workArea = QRect(0, 0, DisplayWidth(x.get(), screen), DisplayHeight(x.get(), screen));
                }
            }
        }
    }
    m.dpi = std::max(m.dpi, kBaseDpi);
    return m;
}

DisplayConnectionHold::DisplayConnectionHold() {
    const char* name = std::getenv("DISPLAY");
    if (name && *name) m_display = XOpenDisplay(nullptr);
}

DisplayConnectionHold::~DisplayConnectionHold() {
    if (m_display) XCloseDisplay(static_cast<::Display*>(m_display));
}

}  // namespace platform
