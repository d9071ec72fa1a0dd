// DrawText.cpp - drawing helpers of the painter.
#include "reports/DrawText.h"

#include "commun1/COMMUN1.h"

#include <cmath>
#include <limits>

namespace {
std::int16_t to16(int v) {
    if (v > std::numeric_limits<std::int16_t>::max()) {
        return std::numeric_limits<std::int16_t>::max();
    }
    if (v < std::numeric_limits<std::int16_t>::min()) {
        return std::numeric_limits<std::int16_t>::min();
    }
    return static_cast<std::int16_t>(v);
}
} // namespace

void draw_text(HDC dc, int x, int y, std::string_view text) {
    TextOut(dc, x, y, text.data(), static_cast<int>(text.size()));
}

void set_color(HDC dc, std::int16_t color_code) {
    COMMUN1::SETCOLOR(dc, color_code);
}

void draw_int(HDC dc, int value, int x, int y) {
    // A value beyond 16 bits would come out as another number: it goes as the
    // smallest one, whose text is wider than the field and so shows as its
    // asterisks.
    const bool fits = value >= std::numeric_limits<std::int16_t>::min() &&
                      value <= std::numeric_limits<std::int16_t>::max();
    COMMUN1::DISPLAYINT(dc,
                        fits ? static_cast<std::int16_t>(value) : std::numeric_limits<std::int16_t>::min(),
                        to16(x), to16(y));
}

void draw_real_int(HDC dc, double value, int x, int y) {
    COMMUN1::DISPLAYREALINT(dc, value, to16(x), to16(y));
}

void draw_real(HDC dc, double value, int x, int y) {
    COMMUN1::DISPLAYREAL(dc, value, to16(x), to16(y));
}

std::int16_t round_half_away(double value) {
    const double r = std::round(value);
    if (!(r == r)) {
        return 0;
    }
    if (r > std::numeric_limits<std::int16_t>::max()) {
        return std::numeric_limits<std::int16_t>::max();
    }
    if (r < std::numeric_limits<std::int16_t>::min()) {
        return std::numeric_limits<std::int16_t>::min();
    }
    return static_cast<std::int16_t>(r);
}
