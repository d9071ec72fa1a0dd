// Gdi.h - the drawing services of the platform layer: device contexts and
// the objects selected into them, reached through classic flat calls.
//
// Semantics the program relies on:
//  - TextOut puts the top-left of the character cell at (x, y) in the current
//    font and text colour and fills the cell's background first (opaque, white).
//  - A logical font height > 0 is the cell height in device units.
//  - Rectangle(l, t, r, b) covers x in l..r-1 and y in t..b-1: outline with the
//    current pen inside the corners, interior with the current brush.
//  - MoveTo/LineTo draw from the current position; the end point is excluded.
//  - Create, select (returning the previous object) and delete are explicit.
#pragma once

#include <cstdint>

class DeviceContext;
class GdiObject;

using HDC = DeviceContext*;
using HGDIOBJ = GdiObject*;
using HFONT = GdiObject*;
using HBRUSH = GdiObject*;
using HPEN = GdiObject*;
using HBITMAP = GdiObject*;
using COLORREF = std::uint32_t;
using BOOL = int;

constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(COLORREF c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

constexpr int LF_FACESIZE = 32;

// The logical-font record. Field order and meaning as in the classic record.
struct LOGFONT {
    std::int16_t lfHeight = 0;
    std::int16_t lfWidth = 0;
    std::int16_t lfEscapement = 0;
    std::int16_t lfOrientation = 0;
    std::int16_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};
};

// Font weights and qualities.
constexpr int FW_NORMAL = 400;
constexpr int FW_DEMIBOLD = 600;
constexpr int FW_BOLD = 700;
constexpr int DEFAULT_QUALITY = 0;
constexpr int DRAFT_QUALITY = 1;
constexpr int PROOF_QUALITY = 2;

// GetDeviceCaps indices.
constexpr int HORZSIZE = 4;
constexpr int VERTSIZE = 6;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int RASTERCAPS = 38;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
// A printer's whole sheet and where its printable area (HORZRES x VERTRES,
// where drawing starts at 0,0) lies on it, in device pixels.
constexpr int PHYSICALWIDTH = 110;
constexpr int PHYSICALHEIGHT = 111;
constexpr int PHYSICALOFFSETX = 112;
constexpr int PHYSICALOFFSETY = 113;

// RASTERCAPS bits.
constexpr int RC_BITBLT = 0x0001;
constexpr int RC_BANDING = 0x0002;
constexpr int RC_SCALING = 0x0004;
constexpr int RC_BITMAP64 = 0x0008;
constexpr int RC_STRETCHBLT = 0x0800;

// Stock objects.
constexpr int WHITE_BRUSH = 0;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int SYSTEM_FONT = 13;

// Raster operation of BitBlt: plain copy.
constexpr std::uint32_t SRCCOPY = 0x00CC0020;

struct POINT {
    int x = 0;
    int y = 0;
};

struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Objects.
HFONT CreateFontIndirect(const LOGFONT* font);
HBRUSH CreateSolidBrush(COLORREF color);
HGDIOBJ GetStockObject(int which);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);

// Text.
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
BOOL TextOut(HDC dc, int x, int y, const char* text, int length);

// Lines and shapes.
POINT MoveTo(HDC dc, int x, int y);
BOOL LineTo(HDC dc, int x, int y);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);

// Capabilities and origin.
int GetDeviceCaps(HDC dc, int index);
POINT SetViewportOrg(HDC dc, int x, int y);
POINT GetViewportOrg(HDC dc);

// Bitmaps: a memory context holds a selected bitmap that BitBlt copies from.
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, std::uint32_t rop);
HBITMAP LoadBitmap(const char* name);
BOOL GetBitmapSize(HBITMAP bitmap, int* width, int* height);

// ---------------------------------------------------------------------------
// Further calls of the layer (background, pens, metrics).

// Background modes of text output.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Further stock brushes.
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;

// Pen styles and the stock null pen.
constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;
constexpr int NULL_PEN = 8;

struct SIZE {
    int cx = 0;
    int cy = 0;
};

// The metrics of the font selected in a device context, in device units.
struct TEXTMETRIC {
    int tmHeight = 0; // ascent + descent: the character cell
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
    int tmWeight = 0;
    std::uint8_t tmItalic = 0;
};

COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);

HPEN CreatePen(int style, int width, COLORREF color);

// The current position of MoveTo/LineTo.
POINT GetCurrentPosition(HDC dc);

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
// The width and height (cell) of text in the selected font.
BOOL GetTextExtentPoint(HDC dc, const char* text, int length, SIZE* size);
// Copies the face of the font actually used for the selected font (e.g.
// "Liberation Serif" for "Times") and answers its length.
int GetTextFace(HDC dc, int size, char* face);

// A white bitmap of width x height for a memory context to draw on.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
