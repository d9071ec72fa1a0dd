// TSCROLLER.cpp - scrolling a window's painting.
#include "platform/owl/TSCROLLER.h"

#include "platform/owl/TWINDOW.h"

#include <algorithm>

// Keeps a scroll position in units for a window and turns it into a pixel offset when the window
// paints. Ranges, less what the client area shows, give the largest positions, and every move is
// clamped to them. Units are held at 1 or more because they divide the client size, and ranges at
// 0 or more.
TSCROLLER::TSCROLLER(TWINDOW* window, int x_unit, int y_unit, long x_range, long y_range)
    : Window(window), XUnit(std::max(1, x_unit)), YUnit(std::max(1, y_unit)), XRange(std::max(0L, x_range)),
      YRange(std::max(0L, y_range)) {}

void TSCROLLER::SETUNITS(int x_unit, int y_unit) {
    XUnit = std::max(1, x_unit);
    YUnit = std::max(1, y_unit);
    SETSBARRANGE();
}

void TSCROLLER::SETRANGE(long x_range, long y_range) {
    XRange = std::max(0L, x_range);
    YRange = std::max(0L, y_range);
    SETSBARRANGE();
    SCROLLTO(XPos, YPos);
}

long TSCROLLER::x_max() const {
    RECT r;
    long visible = 0;
    if (Window != nullptr && GetClientRect(Window->HWindow, &r) != 0) {
        // Whole units only: with a range of 100, a unit of 8 and a client width of 325, 40 units
        // are visible and the largest position is 60. Without a client area nothing counts as
        // visible, and the whole range is allowed.
        visible = (r.right - r.left) / XUnit;
    }
    return std::max(0L, XRange - visible);
}

long TSCROLLER::y_max() const {
    RECT r;
    long visible = 0;
    if (Window != nullptr && GetClientRect(Window->HWindow, &r) != 0) {
        visible = (r.bottom - r.top) / YUnit;
    }
    return std::max(0L, YRange - visible);
}

void TSCROLLER::SETSBARRANGE() {
    if (Window == nullptr || IsWindow(Window->HWindow) == 0) {
        return;
    }
    SetScrollRange(Window->HWindow, SB_HORZ, 0, static_cast<int>(x_max()), 0);
    SetScrollRange(Window->HWindow, SB_VERT, 0, static_cast<int>(y_max()), 0);
    // A larger client area lowers the maximum, so an old position may now lie beyond it.
    XPos = std::clamp(XPos, 0L, x_max());
    YPos = std::clamp(YPos, 0L, y_max());
    SetScrollPos(Window->HWindow, SB_HORZ, static_cast<int>(XPos), 1);
    SetScrollPos(Window->HWindow, SB_VERT, static_cast<int>(YPos), 1);
}

void TSCROLLER::SCROLLTO(long x, long y) {
    long nx = std::clamp(x, 0L, x_max());
    long ny = std::clamp(y, 0L, y_max());
    // Clamping comes first, so a move past either end that changes nothing causes no repaint.
    if (nx == XPos && ny == YPos) {
        return;
    }
    XPos = nx;
    YPos = ny;
    if (Window != nullptr && IsWindow(Window->HWindow) != 0) {
        SetScrollPos(Window->HWindow, SB_HORZ, static_cast<int>(XPos), 1);
        SetScrollPos(Window->HWindow, SB_VERT, static_cast<int>(YPos), 1);
        InvalidateRect(Window->HWindow, nullptr, 1);
    }
}

void TSCROLLER::BEGINVIEW(HDC dc) const {
    // At position 10 with a unit of 8 the origin moves to -80, so what is painted at 80 appears at
    // the client area's edge.
    SetViewportOrg(dc, static_cast<int>(-XPos * XUnit), static_cast<int>(-YPos * YUnit));
}
