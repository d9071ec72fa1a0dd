// DrawRoutines.cpp - the drawing routines of the support library: text
// colours, numbers in fixed-width fields, chart points and labelled bars.
// Every routine deselects and deletes what it creates; the only lasting
// changes to a device context are its text colour and current position.
#include "velkdll/VELKDLL.h"
#include "velkdll/VelkApi.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Text colours by colour number 1..4.
constexpr COLORREF TEXT_COLORS[] = {RGB(0, 0, 0), RGB(235, 0, 0), RGB(0, 235, 0), RGB(0, 0, 235)};
constexpr std::int16_t COLOR_BLACK = 1;
constexpr std::int16_t COLOR_RED = 2;
constexpr std::int16_t COLOR_GREEN = 3;

// Fill colours.
constexpr COLORREF BAR_ABOVE_FILL = RGB(0, 200, 0);
constexpr COLORREF BAR_BELOW_FILL = RGB(200, 0, 0);
constexpr COLORREF DRAWBAR_FILL = RGB(150, 0, 0);

// Plot markers: series 0 and every other series.
constexpr char INCOME_MARKER[] = "+";
constexpr char EXPENSE_MARKER[] = ".";

// Field widths of the three number routines.
constexpr int INT_FIELD = 5;
constexpr int REAL_INT_FIELD = 6;
constexpr int REAL_FIELD = 5;

// What a number field shows for a value it cannot write: a whole part wider
// than the field, a rounded value beyond a signed 32-bit integer, an infinity
// or not a number. The field is filled with asterisks, so that no cut number
// reads as another, smaller amount.
constexpr char OVERFLOW_MARK = '*';

// A number field: text right-aligned in width characters, padded on the left
// with blanks.
struct Field {
    char text[8] = {};
    int length = 0;
};

Field overflow_field(int width) {
    Field field;
    std::memset(field.text, OVERFLOW_MARK, static_cast<std::size_t>(width));
    field.length = width;
    return field;
}

// The text of a number in a field of width characters. A text whose whole
// part (sign and digits before the decimal point) does not fit shows as
// asterisks; one that is too long only by its decimals keeps its first width
// characters (123.46 shows as 123.4 in five).
Field make_field(const char* text, int width) {
    const int length = static_cast<int>(std::strlen(text));
    const char* point = std::strchr(text, '.');
    const int whole = point != nullptr ? static_cast<int>(point - text) : length;
    if (whole > width) {
        return overflow_field(width);
    }
    Field field;
    if (length >= width) {
        std::memcpy(field.text, text, static_cast<std::size_t>(width));
    } else {
        std::memset(field.text, ' ', static_cast<std::size_t>(width - length));
        std::memcpy(field.text + (width - length), text, static_cast<std::size_t>(length));
    }
    field.length = width;
    field.text[width] = '\0';
    return field;
}

void draw_field(HDC dc, const Field& field, int x, int y) {
    TextOut(dc, x, y, field.text, field.length);
}

// The six-character field of DISPLAYREALINT: the value rounded to a whole
// number, halves away from zero.
Field real_int_field(double value) {
    const double rounded = std::round(value);
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) {
        return overflow_field(REAL_INT_FIELD);
    }
    char text[16];
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(static_cast<std::int32_t>(rounded)));
    return make_field(text, REAL_INT_FIELD);
}

// The value rounded at the second decimal with halves away from zero, the
// rule of every rounding the program shows. A value exactly halfway (such as
// 0.125, which binary floating point holds exactly) would otherwise go to the
// even neighbour.
double round_cents_away(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    const double hundreds = value * 100.0;
    const bool exact = std::fma(value, 100.0, -hundreds) == 0.0;
    const double magnitude = std::fabs(hundreds);
    if (exact && magnitude - std::floor(magnitude) == 0.5) {
        return std::copysign(std::floor(magnitude) + 1.0, value) / 100.0;
    }
    return value;
}

Field real_field(double value) {
    if (!std::isfinite(value)) {
        return overflow_field(REAL_FIELD);
    }
    char text[512];
    std::snprintf(text, sizeof text, "%.2f", round_cents_away(value));
    // A small negative value that rounds to zero shows as zero, unsigned.
    const char* shown = std::strcmp(text, "-0.00") == 0 ? text + 1 : text;
    return make_field(shown, REAL_FIELD);
}

void draw_rectangle_filled(HDC dc, COLORREF fill, int left, int top, int right, int bottom) {
    HBRUSH brush = CreateSolidBrush(fill);
    HGDIOBJ previous = brush != nullptr ? SelectObject(dc, brush) : nullptr;
    Rectangle(dc, left, top, right, bottom);
    if (brush != nullptr) {
        if (previous != nullptr) {
            SelectObject(dc, previous);
        }
        DeleteObject(brush);
    }
}

// Half of a bar width, halves away from zero (41 gives 21).
int half_width(int bar_width) {
    return bar_width >= 0 ? (bar_width + 1) / 2 : -((-bar_width + 1) / 2);
}

} // namespace

extern "C" {

VELK_API void SETCOLOR(HDC dc, std::int16_t color_code) {
    if (color_code >= 1 && color_code <= 4) {
        SetTextColor(dc, TEXT_COLORS[color_code - 1]);
    }
}

VELK_API void DISPLAYREALINT(HDC dc, double value, std::int16_t x, std::int16_t y) {
    draw_field(dc, real_int_field(value), x, y);
}

VELK_API void DISPLAYREAL(HDC dc, double value, std::int16_t x, std::int16_t y) {
    draw_field(dc, real_field(value), x, y);
}

VELK_API void DISPLAYINT(HDC dc, std::int16_t value, std::int16_t x, std::int16_t y) {
    char text[8];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    draw_field(dc, make_field(text, INT_FIELD), x, y);
}

VELK_API void DRAWPLOT(HDC dc, bool on_screen, std::int16_t series, std::int16_t point_index, std::int16_t x,
                       std::int16_t y, std::int16_t prev_x, std::int16_t prev_y) {
    if (series == 0) {
        SETCOLOR(dc, on_screen ? COLOR_GREEN : COLOR_BLACK);
        TextOut(dc, x - 3, y - 8, INCOME_MARKER, 1);
    } else {
        SETCOLOR(dc, COLOR_RED);
        TextOut(dc, x, y - 10, EXPENSE_MARKER, 1);
    }
    if (point_index > 0) {
        MoveTo(dc, prev_x, prev_y);
        LineTo(dc, x, y);
    }
}

VELK_API void HISTOGRAM(HDC dc, std::int16_t bar_width, std::int16_t x, std::int16_t base_y,
                        std::int16_t bar_height, double value) {
    const int shift = bar_width > 40 ? 20 : 0;
    const int half = half_width(bar_width);
    const Field label = real_int_field(value);
    if (bar_height > 0) {
        const int top = base_y - bar_height;
        draw_rectangle_filled(dc, BAR_ABOVE_FILL, x, top, x + bar_width, base_y);
        draw_field(dc, label, x - shift, top - half);
    } else {
        const int gap = bar_width > 40 ? 10 : 3;
        const int bottom = base_y + std::abs(static_cast<int>(bar_height));
        draw_rectangle_filled(dc, BAR_BELOW_FILL, x, base_y, x + bar_width, bottom);
        draw_field(dc, label, x - shift, bottom + gap);
    }
}

VELK_API void DRAWBAR(HDC dc, std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
                      std::int16_t /*spare*/) {
    draw_rectangle_filled(dc, DRAWBAR_FILL, left, top, right, bottom);
}

} // extern "C"
