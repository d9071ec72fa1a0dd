// TSCROLLER.h - scrolls a window's painting: positions and ranges in units,
// units in pixels. Painting sees its origin moved by the position, so a
// window paints in its own unscrolled logical space.
#pragma once

#include "platform/gdi/Gdi.h"

class TWINDOW;

class TSCROLLER {
public:
    TSCROLLER(TWINDOW* window, int x_unit, int y_unit, long x_range, long y_range);

    TWINDOW* Window;
    int XUnit;
    int YUnit;
    long XRange;
    long YRange;
    long XPos = 0;
    long YPos = 0;
    int XLine = 1;
    int YLine = 1;

    void SETUNITS(int x_unit, int y_unit);
    void SETRANGE(long x_range, long y_range);
    // Moves to a position (clamped to what can be scrolled) and repaints.
    void SCROLLTO(long x, long y);
    void SCROLLBY(long dx, long dy) { SCROLLTO(XPos + dx, YPos + dy); }
    // Sets the scroll bars' ranges from the ranges and the client area.
    void SETSBARRANGE();
    // Moves the context's origin by the scroll position.
    void BEGINVIEW(HDC dc) const;
    // The largest positions the client area allows.
    long x_max() const;
    long y_max() const;
};
