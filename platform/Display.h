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

}  // namespace platform
