// LineSteps.h - the pixels a line puts down: from its start up to, not
// including, its end point, one step at a time along its longer axis
// (Bresenham's stepping). Screens paint them; page descriptions stroke
// from the first to the last.
#pragma once

#include "platform/gdi/Gdi.h"

#include <cstdlib>

// Calls visit(x, y) for each pixel of the line from `from` to `to`, in order.
template <typename Visit> void step_line(POINT from, POINT to, Visit&& visit) {
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int step_x = from.x < to.x ? 1 : -1;
    const int step_y = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    int x = from.x;
    int y = from.y;
    while (x != to.x || y != to.y) {
        visit(x, y);
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += step_x;
        }
        if (doubled <= dx) {
            error += dx;
            y += step_y;
        }
    }
}
