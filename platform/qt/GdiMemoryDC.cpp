// GdiMemoryDC.cpp - drawing on a memory context paints into its bitmap.
#include "platform/gdi/MemoryDC.h"

#include "platform/qt/GdiApplication.h"
#include "platform/qt/GdiPainting.h"

#include <QPainter>

namespace {

// Runs paint with a painter on the selected bitmap; false without one.
template <typename Paint> bool on_bitmap(GdiBitmap* bitmap, Paint paint) {
    if (bitmap == nullptr) {
        return false;
    }
    gdi_ensure_application();
    PixelImage& pixels = bitmap->writable_pixels();
    QImage image = gdi_painting::wrap(pixels);
    QPainter painter(&image);
    gdi_painting::prepare(painter);
    paint(painter);
    return true;
}

} // namespace

bool MemoryDC::paint_text(int x, int y, std::string_view text) {
    return on_bitmap(bitmap(), [&](QPainter& p) {
        gdi_painting::text(p, *this, to_device(POINT{x, y}), text);
    });
}

bool MemoryDC::paint_line(POINT from, POINT to) {
    return on_bitmap(bitmap(),
                     [&](QPainter& p) { gdi_painting::line(p, *this, to_device(from), to_device(to)); });
}

bool MemoryDC::paint_rectangle(const RECT& rect) {
    return on_bitmap(bitmap(), [&](QPainter& p) {
        POINT a = to_device(POINT{rect.left, rect.top});
        POINT b = to_device(POINT{rect.right, rect.bottom});
        gdi_painting::rectangle(p, *this, RECT{a.x, a.y, b.x, b.y});
    });
}

bool MemoryDC::paint_bitmap(int x, int y, int width, int height, const GdiBitmap& source, int source_x,
                            int source_y) {
    // Copy the source first: it may be this context's own bitmap.
    PixelImage copy = *source.pixels();
    return on_bitmap(bitmap(), [&](QPainter& p) {
        gdi_painting::bitmap(p, to_device(POINT{x, y}), width, height, copy, source_x, source_y);
    });
}
