// COMMUN1.h - the program's declarations of the 14 support-library routines
// it imports (the rows of velkdll/Exports.def marked imported). They are bound
// by ordinal when the program starts, before any of the program's own code
// runs; the program does not start without them.
#pragma once

#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"

#include <cstdint>

using CBSET = std::uint16_t;
using RADIOSET = CBSET;

namespace COMMUN1 {

extern void (*SETRADIOS)(HWND dialog, RADIOSET radios, std::uint16_t first, std::uint16_t last);
extern void (*SETTEXT)(HWND dialog, std::uint16_t id, const char* text, std::uint16_t max_length);
extern void (*GETTEXT)(HWND dialog, std::uint16_t id, char* buffer, std::uint16_t size);
extern void (*SETCOMBO)(HWND dialog, std::uint16_t id, const char* text);
extern void (*GETCOMBO)(HWND dialog, std::uint16_t id, char** text, std::uint16_t* length);
extern void (*SETCOLOR)(HDC dc, std::int16_t color_code);
extern void (*DISPLAYREALINT)(HDC dc, double value, std::int16_t x, std::int16_t y);
extern void (*DISPLAYREAL)(HDC dc, double value, std::int16_t x, std::int16_t y);
extern void (*DISPLAYINT)(HDC dc, std::int16_t value, std::int16_t x, std::int16_t y);
extern void (*DRAWPLOT)(HDC dc, bool on_screen, std::int16_t series, std::int16_t point_index, std::int16_t x,
                        std::int16_t y, std::int16_t prev_x, std::int16_t prev_y);
extern void (*HISTOGRAM)(HDC dc, std::int16_t bar_width, std::int16_t x, std::int16_t base_y,
                         std::int16_t bar_height, double value);
extern void (*DISPLAYDATE)(HDC dc, std::int16_t style, std::int16_t x, std::int16_t y);
extern std::int16_t (*GETCURRENTYEAR)();
extern void (*DISPLAYTIME)(HDC dc, std::int16_t x, std::int16_t y);

// Releases a text that GETCOMBO handed over.
void FREECOMBOTEXT(char* text);

} // namespace COMMUN1
