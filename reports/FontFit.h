// FontFit.h - fonts fitted to the room a line, a row or a column has: the
// tallest font, up to the height the layout gives, whose character cell is no
// taller than the row and in which every text of a set is no wider than its
// room. Measured on the device context the view is drawn on.
#pragma once

#include "platform/gdi/Gdi.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A text and the width it may take.
struct FitText {
    std::string_view text;
    int width = 0;
};

// The look of a painter font apart from its height.
struct FontStyle {
    const char* face = "";
    int weight = 0;
    bool italic = false;
    int quality_code = 0;
};

// The tallest height from 1 to height whose cell is at most cell_limit high
// and in which every text fits its width; 1 when none does. Answers are kept,
// so a view drawn again measures nothing.
int fitted_font_height(HDC dc, const FontStyle& style, int height, int cell_limit,
                       const std::vector<FitText>& texts);

// The smallest height of a look whose letters (its cell less the internal
// leading) are at least points tall on dc, at the device's pixels per inch.
int height_for_points(HDC dc, const FontStyle& style, double points);
// text as it fits width in the font selected in dc: whole when it fits, else
// cut and marked with an ellipsis at the end (or, keeping its end, at the
// start, as for a file's path).
std::string cut_to_width(HDC dc, std::string_view text, int width, bool keep_end = false);

// The width of text in the font selected in dc.
int text_width(HDC dc, std::string_view text);
// The cell height of the font selected in dc.
int cell_height(HDC dc);

// Texts as wide as the widest figure each number field can show: six
// characters of whole dollars, five of a year, an age or a count, and the
// five of a change in percent.
inline constexpr std::string_view WIDEST_REAL_INT = "888888";
inline constexpr std::string_view WIDEST_INT = "88888";
inline constexpr std::string_view WIDEST_REAL = "888.8";
// A year (or an age) in its five-character field.
inline constexpr std::string_view WIDEST_YEAR = " 8888";
// The longest date and time the heading lines show.
inline constexpr std::string_view WIDEST_DATE = "September 30, 2026";
inline constexpr std::string_view WIDEST_TIME = "12:59 PM";

// The blank room left between a text and its neighbour or a rule.
inline constexpr int TEXT_GAP = 2;
