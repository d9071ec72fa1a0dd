// DrawText.h - small drawing helpers of the painter: a zero-terminated or
// counted text at a position, and the support library's routines called with
// int coordinates.
#pragma once

#include "platform/gdi/Gdi.h"

#include <cstdint>
#include <string_view>

void draw_text(HDC dc, int x, int y, std::string_view text);
void set_color(HDC dc, std::int16_t color_code);
void draw_int(HDC dc, int value, int x, int y);
void draw_real_int(HDC dc, double value, int x, int y);
void draw_real(HDC dc, double value, int x, int y);

// Rounds to the nearest whole number, halves away from zero, within 16 bits.
std::int16_t round_half_away(double value);
