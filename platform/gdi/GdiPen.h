// GdiPen.h - a solid pen of a width in device units, or the null pen.
#pragma once

#include "platform/gdi/GdiObject.h"

class GdiPen : public GdiObject {
public:
    GdiPen(COLORREF color, int width, bool is_null, bool stock = false)
        : GdiObject(GdiKind::Pen, stock), m_color(color), m_width(width < 1 ? 1 : width), m_null(is_null) {}
    COLORREF color() const { return m_color; }
    int width() const { return m_width; }
    bool is_null() const { return m_null; }

private:
    COLORREF m_color;
    int m_width;
    bool m_null;
};
