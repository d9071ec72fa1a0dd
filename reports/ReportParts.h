// ReportParts.h - what the views share: the painter font, the headings and
// titles of the reports, the heading of the item lists and signed amounts.
// Positions come from LAYOUT, amounts from the projection, numbers and
// colours from the support library's drawing routines.
#pragma once

#include "platform/gdi/Gdi.h"

#include <cstdint>
#include <string_view>

// Colour numbers of SETCOLOR.
constexpr std::int16_t COLOR_BLACK = 1;
constexpr std::int16_t COLOR_RED = 2;
constexpr std::int16_t COLOR_GREEN = 3;
constexpr std::int16_t COLOR_BLUE = 4;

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

// The height of the heading lines' font: FONT1, or less where the lines do
// not leave room for it.
int heading_font_height(HDC dc);
// The blank kept between two texts of a line: TEXT_GAP on the screen, a
// twelfth of an inch on paper, where a few pixels are no gap.
int text_gap(HDC dc);
// Draws text at (x, y) in the held font, or in a smaller one of the same look
// when it would reach beyond right; answers where it ends. On paper the
// smaller font keeps letters of 9 points, and a text still too long is cut
// with an ellipsis (at its start when keep_end, as for a file's path).
int draw_text_within(HDC dc, int x, int y, std::string_view text, int right, bool keep_end = false);
// How much lower than text in the selected font text in font must start to
// stand on the same base line (the difference of their ascents).
int base_line_drop(HDC dc, HFONT font);

// Where the list headings stand: the x of "Record", of the item heading, of
// "Start Year", "Start Amt $", "% Change" and "Years in Effect". Each stands
// where the heading's whole text put it at the reference size, and moves from
// there with its column.
struct ListHeadings {
    int record = 0;
    int item = 0;
    int start_year = 0;
    int start_amount = 0;
    int change = 0;
    int years = 0;
};
ListHeadings list_headings(HDC dc);

// The lists' font: the look of the device context's own font (the system
// font, bold, 16 high at the reference size).
inline constexpr const char* LIST_FACE = "System";
inline constexpr int LIST_WEIGHT = 700;
inline constexpr int LIST_REFERENCE_HEIGHT = 16;
LOGFONT list_logfont(int height);

// The held painter font: create (releasing a held one first) and release.
void create_painter_font(HDC dc, std::uint8_t italic, int height, int quality_code, const char* face_name);
void release_painter_font(HDC dc);
