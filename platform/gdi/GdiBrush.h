// GdiBrush.h - a solid brush, or the null brush that paints nothing.
#pragma once

#include "platform/gdi/GdiObject.h"

class GdiBrush : public GdiObject {
public:
    GdiBrush(COLORREF color, bool is_null, bool stock = false)
        : GdiObject(GdiKind::Brush, stock), m_color(color), m_null(is_null) {}
    COLORREF color() const { return m_color; }
    bool is_null() const { return m_null; }

private:
    COLORREF m_color;
    bool m_null;
};
