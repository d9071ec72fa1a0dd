// GdiRecord.h - one drawing operation as a RecordingDC saw it, with the
// state in force when it was made.
#pragma once

#include "platform/gdi/Gdi.h"
#include "platform/gdi/PixelImage.h"

#include <memory>
#include <string>

enum class GdiOp { TextOut, LineTo, Rectangle, BitBlt };

struct GdiRecord {
    GdiOp kind = GdiOp::TextOut;
    // Logical coordinates, as the caller passed them:
    //   TextOut:   (x, y) the cell's top-left
    //   LineTo:    (x, y) the start (current position), (x2, y2) the end point (not painted)
    //   Rectangle: (x, y, x2, y2) = (left, top, right, bottom), normalised
    //   BitBlt:    (x, y) destination, (x2, y2) = (x + width, y + height)
    int x = 0;
    int y = 0;
    int x2 = 0;
    int y2 = 0;
    std::string text; // TextOut: the text, Windows-1252 bytes

    // State in force.
    COLORREF text_color = 0;
    COLORREF bk_color = 0;
    int bk_mode = 0;
    LOGFONT font; // the selected font's logical-font record
    COLORREF brush_color = 0;
    bool brush_null = false;
    COLORREF pen_color = 0;
    int pen_width = 1;
    bool pen_null = false;
    POINT viewport; // the viewport origin

    // BitBlt: the source origin and the source pixels.
    int source_x = 0;
    int source_y = 0;
    std::shared_ptr<const PixelImage> bitmap;

    // Convenience.
    std::string face() const { return std::string(font.lfFaceName); }
    int width() const { return x2 - x; }
    int height() const { return y2 - y; }
};
