// QtPainterDC.cpp - the Qt painter backend of the device context.
#include "platform/qt/QtPainterDC.h"

#include "platform/qt/GdiApplication.h"
#include "platform/qt/GdiPainting.h"

#include <QPaintDevice>
#include <QPainter>

// Takes the capabilities from the painter's device and delegates to the constructor below; a null
// painter gives default capabilities. Each paint method then checks the painter, maps logical
// points with to_device and lets gdi_painting draw, returning false when there is nothing to paint
// on.
QtPainterDC::QtPainterDC(QPainter* painter)
    : QtPainterDC(painter, caps_of(painter != nullptr ? painter->device() : nullptr)) {}

QtPainterDC::QtPainterDC(QPainter* painter, const DeviceCaps& caps)
    : DeviceContext(caps), m_painter(painter) {
    gdi_ensure_application();
    // prepare() needs a painter that has begun; one begun after construction does not get this
    // set-up here.
    if (m_painter != nullptr && m_painter->isActive()) {
        gdi_painting::prepare(*m_painter);
    }
}

// A null device keeps the DeviceCaps defaults. The size is in the device's own pixels and the
// physical size in millimetres.
DeviceCaps QtPainterDC::caps_of(const QPaintDevice* device) {
    DeviceCaps caps;
    if (device == nullptr) {
        return caps;
    }
    caps.horzres = device->width();
    caps.vertres = device->height();
    caps.logpixelsx = device->logicalDpiX();
    caps.logpixelsy = device->logicalDpiY();
    caps.bitspixel = device->depth();
    caps.horzsize = device->widthMM();
    caps.vertsize = device->heightMM();
    return caps;
}

namespace {
// Asked on every call, because the caller owns the painter and may end it while the context still
// exists.
bool usable(QPainter* painter) {
    return painter != nullptr && painter->isActive();
}
} // namespace

bool QtPainterDC::paint_text(int x, int y, std::string_view text) {
    if (!usable(m_painter)) {
        return false;
    }
    gdi_painting::text(*m_painter, *this, to_device(POINT{x, y}), text);
    return true;
}

bool QtPainterDC::paint_line(POINT from, POINT to) {
    if (!usable(m_painter)) {
        return false;
    }
    gdi_painting::line(*m_painter, *this, to_device(from), to_device(to));
    return true;
}

bool QtPainterDC::paint_rectangle(const RECT& rect) {
    if (!usable(m_painter)) {
        return false;
    }
    // Both corners are mapped separately, so the mapping affects the size as well as the position.
    POINT top_left = to_device(POINT{rect.left, rect.top});
    POINT bottom_right = to_device(POINT{rect.right, rect.bottom});
    gdi_painting::rectangle(*m_painter, *this, RECT{top_left.x, top_left.y, bottom_right.x, bottom_right.y});
    return true;
}

bool QtPainterDC::paint_bitmap(int x, int y, int width, int height, const GdiBitmap& bitmap, int source_x,
                               int source_y) {
    if (!usable(m_painter)) {
        return false;
    }
    // Only the position is mapped here; width, height and the source offset are passed on as
    // given.
    gdi_painting::bitmap(*m_painter, to_device(POINT{x, y}), width, height, *bitmap.pixels(), source_x,
                         source_y);
    return true;
}
