// QtPainterDC.h - a device context that paints with a QPainter on any paint
// device: a widget in its paint event, a QImage, a printer page. The painter
// belongs to the caller and must outlive the context.
//
//     QPainter painter(this);
//     QtPainterDC dc(&painter);            // caps from the painter's device
//     TextOut(&dc, 10, 10, "Hello", 5);
#pragma once

#include "platform/gdi/DeviceContext.h"

class QPainter;
class QPaintDevice;

class QtPainterDC : public DeviceContext {
public:
    // Capabilities from the painter's device (size, dpi, depth).
    explicit QtPainterDC(QPainter* painter);
    QtPainterDC(QPainter* painter, const DeviceCaps& caps);

    HDC dc() { return this; }
    QPainter* painter() const { return m_painter; }

    // What GetDeviceCaps answers for a paint device.
    static DeviceCaps caps_of(const QPaintDevice* device);

protected:
    bool paint_text(int x, int y, std::string_view text) override;
    bool paint_line(POINT from, POINT to) override;
    bool paint_rectangle(const RECT& rect) override;
    bool paint_bitmap(int x, int y, int width, int height, const GdiBitmap& bitmap, int source_x,
                      int source_y) override;

private:
    QPainter* m_painter;
};
