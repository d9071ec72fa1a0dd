// Painter.h - the report painter: the paint handler's drawing, the dispatch
// of the selected view and the routines the views share. Positions come from
// LAYOUT, amounts from the projection, numbers and colours from the support
// library's drawing routines.
#pragma once

#include "platform/gdi/Gdi.h"
#include "reports/Layout.h"

#include <cstdint>
#include <string>

// Colour numbers of SETCOLOR.
constexpr std::int16_t COLOR_BLACK = 1;
constexpr std::int16_t COLOR_RED = 2;
constexpr std::int16_t COLOR_GREEN = 3;
constexpr std::int16_t COLOR_BLUE = 4;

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
bool draw_printed_page(HDC dc, const PaintParams& params);

// Fills FONTINFO for the next painter font.
void SETUPFONT(std::uint8_t italic, int weight, int height, int width, int quality_code,
               const char* face_name);

// Date and time of a report in italics (Times, FONT1).
void ITALICS(HDC dc);
// Heading lines of a report; leaves the Times heading font held.
void NAMEAGE(HDC dc);
// Releases the held font and draws a report title in red (Times, FONT2).
void TITLE(HDC dc, const char* text);
// Heading of an item list in the device context's own font.
void LISTHEADING(HDC dc);
// Draws an amount rounded to whole dollars, red when negative; black afterwards.
void COLORPLUSMINUS(HDC dc, double value, int x, int y);

// The held painter font: create (releasing a held one first) and release.
void create_painter_font(HDC dc, std::uint8_t italic, int height, int quality_code, const char* face_name);
void release_painter_font(HDC dc);
