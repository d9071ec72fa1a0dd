// Painter.h - the report painter: the paint handler's drawing, the dispatch
// of the selected view to the views (Views.h) and the printed page. The views
// draw with the shared parts of ReportParts.h; neither of them sees this
// header.
#pragma once

#include "platform/gdi/Gdi.h"
#include "reports/Layout.h"

#include <string>

// What the painter is told of the window it draws for: the size of its
// client area and the plan's file name shown at the foot of every view.
struct PaintParams {
    ClientSize client;
    std::string filename;
};

// The main window's drawing: with items in the plan and a projection done (or
// a list selected), scale for the client area, draw the selected view for the
// screen and answer true; else draw nothing and answer false. The window greys
// its plan commands for an empty plan, runs a pending projection first and
// enables Print when this drew.
[[nodiscard]] bool PAINT(HDC paint_dc, const PaintParams& params);

// Draws the selected view on dc (screen or printer page, by VIDEO).
void OUTPUT(HDC dc, const PaintParams& params);

// File, Print's page: the selected view drawn on the printer page dc with
// VIDEO false, the layouts scaled to the page and then back to the screen's.
// Without a projection and with a report (or nothing) selected it draws
// nothing and answers false.
bool draw_printed_page(HDC dc, const PaintParams& params, int page = 0);
// The pages File, Print's page takes on dc: 1, or more for an item list or a
// table report (3 or 4) too long for one page (each further page goes on
// with the list or the table under the same heading).
int printed_page_count(HDC dc, const PaintParams& params);
