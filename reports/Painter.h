// Painter.h - the report painter: the paint handler's drawing, the dispatch
// of the selected view and the routines the views share. Positions come from
// LAYOUT, amounts from the projection, numbers and colours from the support
// library's drawing routines.
#pragma once

#include "platform/gdi/Gdi.h"

#include <cstdint>

// Colour numbers of SETCOLOR.
constexpr std::int16_t COLOR_BLACK = 1;
constexpr std::int16_t COLOR_RED = 2;
constexpr std::int16_t COLOR_GREEN = 3;
constexpr std::int16_t COLOR_BLUE = 4;

// Command number of File, Print, enabled by the paint handler.
constexpr int CM_PRINT_COMMAND = 105;

// The main window's paint handler: grey the plan commands when the plan is
// empty, run a pending projection, scale, draw the selected view for the
// screen and enable Print.
void PAINT(HDC paint_dc);

// Draws the selected view on dc (screen or printer page, by VIDEO).
void OUTPUT(HDC dc);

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
