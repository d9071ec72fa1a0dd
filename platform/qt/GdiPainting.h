// GdiPainting.h - the classic drawing rules painted with a QPainter, shared
// by every Qt-backed device context. Coordinates are device coordinates.
//  - text: the cell's top-left at (x, y), background filled first when opaque;
//  - rectangles: l..r-1 x t..b-1, outline of the pen's width inside, fill inside;
//  - lines: from one point to another, the end point not painted.
#pragma once

#include "platform/gdi/DeviceContext.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <string_view>

namespace gdi_painting {

QColor to_qcolor(COLORREF color);
COLORREF to_colorref(QRgb rgb);

// Sets the painter up for exact, unsmoothed shapes.
void prepare(QPainter& painter);

void text(QPainter& painter, const DeviceContext& dc, POINT at, std::string_view text);
void rectangle(QPainter& painter, const DeviceContext& dc, const RECT& rect);
void line(QPainter& painter, const DeviceContext& dc, POINT from, POINT to);
void bitmap(QPainter& painter, POINT at, int width, int height, const PixelImage& pixels, int source_x,
            int source_y);

// A QImage sharing the pixels (no copy); valid while pixels lives unchanged in size.
QImage wrap(const PixelImage& pixels);
QImage wrap(PixelImage& pixels);
PixelImage to_pixels(const QImage& image);

} // namespace gdi_painting
