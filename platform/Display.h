#pragma once
// Monitor DPI and work area, available before the application object exists.
#include <QRect>

namespace platform {

struct MonitorMetrics {
    int dpi = 96;
    QRect workArea;
};

// Windows' logical DPI is never below this.
constexpr int kBaseDpi = 96;

// The primary monitor, read over one connection to the X server (an X server that resets after
// its last client, as Xvfb does, would otherwise answer the second reading half reset).
// DPI: $VARNEL_DPI when set, else the X server's Xft.dpi resource, else the screen's physical
// DPI, else 96; never below 96.
// Work area (screen less panels): $VARNEL_WORKAREA ("x,y,w,h" or "wxh") when set, else the X
// server's _NET_WORKAREA, else the whole screen; an empty rectangle when there is no display.
MonitorMetrics PrimaryMonitor();

// Holds a connection to the X server of $DISPLAY open while it lives (nothing without a display).
// An X server started as xvfb-run starts it resets whenever its last client leaves, and refuses
// connections while it resets: held from before the readings above until the framework has its
// own connection, it keeps that connection from failing.
class DisplayConnectionHold {
public:
    DisplayConnectionHold();
    ~DisplayConnectionHold();
    DisplayConnectionHold(const DisplayConnectionHold&) = delete;
    DisplayConnectionHold& operator=(const DisplayConnectionHold&) = delete;

private:
    void* m_display = nullptr;
};

}  // namespace platform
