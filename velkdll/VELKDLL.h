// VELKDLL.h - the interface of the support library libvelk.so: the routines
// it exports with C linkage under their names, and its export table by
// ordinal. The ordinals (velkdll/Exports.def) are part of the interface and
// never change.
//
// Reals cross the boundary as double; sets as a 16-bit CBSET whose element k
// is bit k. The text GETCOMBO hands out is allocated with std::malloc and the
// caller releases it with std::free (program and library share one C runtime).
#pragma once

#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"

#include <cstdint>

using CBSET = std::uint16_t;
using RADIOSET = CBSET;

extern "C" {

// Dialog-control routines.
void SETCHECKS(HWND dialog, CBSET checks, std::uint16_t first, std::uint16_t last);
void SETRADIOS(HWND dialog, RADIOSET radios, std::uint16_t first, std::uint16_t last);
void GETCHECKS(HWND dialog, CBSET* checks, std::uint16_t first, std::uint16_t last);
void SETTEXT(HWND dialog, std::uint16_t id, const char* text, std::uint16_t max_length);
void GETTEXT(HWND dialog, std::uint16_t id, char* buffer, std::uint16_t size);
void SETCOMBO(HWND dialog, std::uint16_t id, const char* text);
void GETCOMBO(HWND dialog, std::uint16_t id, char** text, std::uint16_t* length);

// Drawing routines.
void SETCOLOR(HDC dc, std::int16_t color_code);
void DISPLAYREALINT(HDC dc, double value, std::int16_t x, std::int16_t y);
void DISPLAYREAL(HDC dc, double value, std::int16_t x, std::int16_t y);
void DISPLAYINT(HDC dc, std::int16_t value, std::int16_t x, std::int16_t y);
void DRAWPLOT(HDC dc, bool on_screen, std::int16_t series, std::int16_t point_index, std::int16_t x,
              std::int16_t y, std::int16_t prev_x, std::int16_t prev_y);
void HISTOGRAM(HDC dc, std::int16_t bar_width, std::int16_t x, std::int16_t base_y, std::int16_t bar_height,
               double value);
void DRAWBAR(HDC dc, std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
             std::int16_t spare);

// Date and time routines.
void DISPLAYDATE(HDC dc, std::int16_t style, std::int16_t x, std::int16_t y);
const char* DATESTRING(void);
std::int16_t GETCURRENTYEAR(void);
void DISPLAYTIME(HDC dc, std::int16_t x, std::int16_t y);

// Called when the library is unloaded; returns 1.
std::int16_t WEP(std::int16_t exit_code);

// The export table: one entry per row of Exports.def, in ordinal order.
struct VelkExport {
    std::uint16_t ordinal;
    const char* name;
    void* address;
};
// Returns the table and stores its length in *count.
const VelkExport* VELK_EXPORT_TABLE(int* count);

// The library's initialisation, called once by whoever loads it, before any
// routine: answers 1 when the library is ready, 0 when the load must fail.
// Not in the export table; found by name.
int VELK_INIT(void);
}

// The ordinal of each routine, by its name.
enum class VelkOrdinal : std::uint16_t {
#define VELK_EXPORT(ordinal, name, imported) name = (ordinal),
#include "velkdll/Exports.def"
};
