// MemoryDC.h - a memory device context: it holds a selected bitmap that
// BitBlt copies from, and drawing on it paints into that bitmap.
#pragma once

#include "platform/gdi/DeviceContext.h"

class MemoryDC : public DeviceContext {
public:
    explicit MemoryDC(const DeviceCaps& caps) : DeviceContext(caps) {}
    bool accepts_bitmaps() const override { return true; }

protected:
    bool paint_text(int x, int y, std::string_view text) override;
    bool paint_line(POINT from, POINT to) override;
    bool paint_rectangle(const RECT& rect) override;
    bool paint_bitmap(int x, int y, int width, int height, const GdiBitmap& bitmap, int source_x,
                      int source_y) override;
};
