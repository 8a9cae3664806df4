#include "platform/Display.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdlib>
#include <cstring>

// Xlib last: its macros (None, Bool, Status ...) would collide with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform {

namespace {

// A connection to the X server named by $DISPLAY, closed on scope exit; null without a display.
class XConnection {
public:
    XConnection() {
        const char* name = std::getenv("DISPLAY");
        if (name && *name) m_display = XOpenDisplay(nullptr);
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

int PrimaryMonitorDpi() {
    bool ok = false;
    const int dpi = qEnvironmentVariable("VARNEL_DPI").toInt(&ok);
    if (ok && dpi > 0) return dpi;
    XConnection x;
    if (!x.get()) return 96;
    if (const int xft = XftDpi(x.get())) return xft;
    if (const int physical = PhysicalDpi(x.get())) return physical;
    return 96;
}

QRect PrimaryWorkArea() {
    const QString env = qEnvironmentVariable("VARNEL_WORKAREA");
    const QRegularExpression four(QStringLiteral("^(-?\\d+),(-?\\d+),(\\d+),(\\d+)$"));
    const QRegularExpression two(QStringLiteral("^(\\d+)x(\\d+)$"));
    auto m = four.match(env);
    if (m.hasMatch())
        return QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    m = two.match(env);
    if (m.hasMatch()) return QRect(0, 0, m.captured(1).toInt(), m.captured(2).toInt());
    XConnection x;
    if (!x.get()) return QRect();
    const QRect area = NetWorkArea(x.get());
    if (area.isValid()) return area;
    const int screen = DefaultScreen(x.get());
    return QRect(0, 0, DisplayWidth(x.get(), screen), DisplayHeight(x.get(), screen));
}

DisplayConnectionHold::DisplayConnectionHold() {
    const char* name = std::getenv("DISPLAY");
    if (name && *name) m_display = XOpenDisplay(nullptr);
}

DisplayConnectionHold::~DisplayConnectionHold() {
    if (m_display) XCloseDisplay(static_cast<::Display*>(m_display));
}

}  // namespace platform
