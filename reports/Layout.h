// Layout.h - the layout of the reports and item lists: the reference tables
// in units of a 640 x 480 drawing area, their scaled forms in device units,
// the scaled single values, the font heights and the scaling flags. One
// program-wide instance, LAYOUT, touched only from the user-interface thread.
#pragma once

#include <array>
#include <cstdint>

// The reference tables, numbered from 1 (slot 0 is unused).
inline constexpr std::array<double, 29> RXA = {0,   230, 190, 320, 430, 400, 410, 420, 310, 520,
                                               560, 460, 10,  75,  325, 165, 100, 60,  20,  460,
                                               25,  40,  50,  335, 135, 65,  620, 49,  570};
inline constexpr std::array<double, 18> RYA = {0,   40,  25,  33,  5,   70,  90,  110, 120,
                                               145, 165, 130, 190, 140, 185, 234, 218, 105};
inline constexpr std::array<double, 14> LXA = {0,  310, 460, 20,  200, 400, 600,
                                               30, 80,  210, 300, 500, 90,  260};
inline constexpr std::array<double, 6> LYA = {0, 10, 30, 46, 76, 92};

// Number of entries of each reference table in use.
inline constexpr int RXA_COUNT = 28;
inline constexpr int RYA_COUNT = 17;
inline constexpr int LXA_COUNT = 13;
inline constexpr int LYA_COUNT = 5;

// The size of the main window's client area: its right and bottom edges.
struct ClientSize {
    int width = 0;
    int height = 0;
};

struct Layout {
    // Scaled tables, numbered from 1 like the reference tables.
    std::array<std::int16_t, 41> RSX{};
    std::array<std::int16_t, 26> RSY{};
    std::array<std::int16_t, 15> LSX{};
    std::array<std::int16_t, 15> LSY{};

    // Scaled report values.
    std::int16_t YTOP30 = 0;
    std::int16_t YBOT30 = 0;
    std::int16_t YSP = 0;
    std::int16_t SEPARATION = 0;
    std::int16_t XBOXLT = 0;
    std::int16_t YBOXTP = 0;
    std::int16_t XBOXRT = 0;
    std::int16_t YBOXBT = 0;
    std::int16_t YLINE = 0;
    std::int16_t YBOT = 0;
    std::int16_t DL1 = 0;
    std::int16_t DL2 = 0;
    std::int16_t XPLT1 = 0;
    std::int16_t XPLT2 = 0;
    std::int16_t FUD1 = 0;
    std::int16_t FUD2 = 0;
    std::int16_t FUD3 = 0;
    std::int16_t FUD4 = 0;
    std::int16_t FUD5 = 0;
    std::int16_t FUD6 = 0;

    // Top of the Report 1 indicator box below the chart box: the 25 units of
    // RXA[20] taken as the vertical offset they are, so scaled with the height.
    std::int16_t INDTOP = 0;

    // Scaled list value.
    std::int16_t LYSP = 0;

    // Font heights (character-cell heights in device units).
    std::int16_t FONT1 = 0;
    std::int16_t FONT2 = 0;
    std::int16_t FONT3 = 0;

    // The heights the painter creates its fonts with: FONT1 to FONT3, but no
    // taller than their reference scaled with the narrower of the two axes.
    // Line spacing follows the height and columns follow the width, so on a
    // window much wider (or taller) than 4 x 3 the mean of the two scales
    // makes text taller than its line or wider than its column, and opaque
    // text then wipes out the line above. For a 4 x 3 area (640 x 480, the
    // printed page, any height within half a unit of width x 3 / 4) these
    // equal FONT1 to FONT3.
    std::int16_t font1_drawn = 0;
    std::int16_t font2_drawn = 0;
    std::int16_t font3_drawn = 0;

    // The area each layout was last scaled for (screen or page).
    int report_width = 0;
    int report_height = 0;
    int list_width = 0;
    int list_height = 0;

    // The lists' font is no taller than list_font_limit (on the screen) and
    // no smaller than smallest_font (on a printed page: 9 points).
    std::int16_t list_font_limit = 33;
    std::int16_t smallest_font = 0;
    // How many times the chart text's height Report 1's "+" and "." markers
    // are: 1 on the screen; 2 on a printed page, so that a black-and-white
    // printer shows the "." of the expenses as plainly as the "+" of the
    // incomes.
    std::int16_t chart_marker_scale = 1;
    // A list or a table report too long for one printed page goes on over
    // further pages, each with its heading: the page drawn now (from 0), and
    // how many rows a page of a list and of Report 3 or 4 holds (0 on the
    // screen: no limit).
    std::int16_t printed_page = 0;
    std::int16_t list_page_rows = 0;
    std::int16_t table_page_rows = 0;

    // Sizes and flags.
    std::int16_t MSX = 0;
    std::int16_t MSY = 0;
    std::int16_t INIT_MSX = 0;
    std::int16_t INIT_MSY = 0;
    bool SCALINGDONE = false;
    bool AUTOSCALE = true;
};

// The program's layout.
extern Layout LAYOUT;

// Ref x Size / 640 and Ref x Size / 480, rounded to the nearest integer with
// halves away from zero. Results beyond the 16-bit range are clamped to it.
std::int16_t SCALEX(double ref, double size);
std::int16_t SCALEY(double ref, double size);

// Fill the report values, or the list values, for a drawing area W x H.
void SCALEREPORTS(int w, int h);
void SCALELISTS(int w, int h);

// The screen's layouts are never made for an area smaller than the reference
// 640 x 480: a smaller client area shows part of that and its scroll bars
// (640 pixels wide, 6000 deep) reach the rest. Answers the area for a client
// area.
ClientSize screen_area(ClientSize client);

// Scales both layouts for the main window's client area (for the reference
// size when it is smaller).
void SCALEALL(ClientSize client);

// The paint handler's scaling: SCALEALL when no scaling was done yet. Then,
// with auto scaling on, the report and the list layout follow the client size
// when it changed; with it off they keep their size unless the window became
// smaller than it, when they shrink to the window (never below the reference
// size), so that no view is cut off where the scroll bars cannot reach.
void scale_for_paint(std::int16_t report_selected, ClientSize client);

// Printing: scale both layouts for a page of the given horizontal resolution
// (height = width x 3 / 4), and restore the screen layouts afterwards. A
// layout never scaled is first scaled for the client area (SCALEALL), so that
// there is a screen layout to go back to.
void scale_for_page(int page_width, ClientSize client);
void restore_screen_layout();

// The printable area of a printer page, in device pixels, and the printer's
// resolution in dots per inch.
struct PrintedPage {
    int width = 0;
    int height = 0;
    int dpi = 0;
};

// File, Print's scaling: both layouts fill the printable area (its width and
// its height, in the page's orientation), and the rules of paper apply: the
// fonts keep the screen picture's proportions at the page's scale (that of
// the narrower axis), without the screen's limits and never below 9 points.
// A layout never scaled is first scaled for the client area. Undone by
// restore_screen_layout().
void scale_for_printed_page(const PrintedPage& page, ClientSize client);
// The smallest font height, in device pixels, of a printed page at a
// resolution: a character cell whose letters are 9 points.
int smallest_printed_height(int dpi);
// The printed pages a list of rows items takes with the layout scaled for
// the page: its rows, list_page_rows a page, and its footer lines (on the
// last page, or on one of their own when they do not fit under the rows).
int printed_list_pages(int rows);

// The item rows of Report 3 or 4 on one printed page: the first of them (from
// 0), how many, and whether the page is the table's last, which ends with
// the totals, the net monthly amount and the foot lines.
struct TablePage {
    int first = 0;
    int rows = 0;
    bool last = true;
};
// The printed pages a table of rows item rows takes with the layout scaled
// for the page: full pages of table_page_rows rows, then a last page whose
// rows leave room for the totals and the foot lines. The last page holds at
// least one item row, so the totals never stand alone. On the screen one page
// holds every row.
int printed_table_pages(int rows);
TablePage printed_table_page(int rows, int page);

// Back to the start-up state: every scaled value 0, no scaling done, auto
// scaling on.
void reset_layout();
