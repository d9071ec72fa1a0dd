// SvgDrawing.cpp - the SVG generator as a paint device under a device context.
#include "platform/gdi/SvgDrawing.h"

#include "platform/qt/GdiApplication.h"
#include "platform/qt/QtPainterDC.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QSvgGenerator>

// Draws through the callback into an in-memory SVG document and returns its text, or an error if
// the buffer or painter cannot start. The HDC given to the callback lives on this stack frame, so
// it must not be kept after the callback returns.
Result<std::string> DrawSvg(int width, int height, const std::function<void(HDC)>& draw) {
    gdi_ensure_application();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) {
        return Result<std::string>::failure("cannot make the SVG drawing");
    }
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(width, height));
    generator.setViewBox(QRect(0, 0, width, height));
    generator.setResolution(96);
    generator.setTitle(QStringLiteral("Qorvane"));
    {
        QPainter painter;
        if (!painter.begin(&generator)) {
            return Result<std::string>::failure("cannot make the SVG drawing");
        }
        painter.fillRect(QRect(0, 0, width, height), Qt::white);
        // Set by hand to agree with the generator: the same size and 96 dpi, so one drawing unit
        // is one view-box unit.
        DeviceCaps caps;
        caps.horzres = width;
        caps.vertres = height;
        caps.logpixelsx = 96;
        caps.logpixelsy = 96;
        caps.bitspixel = 32;
        QtPainterDC dc(&painter, caps);
        draw(&dc);
        // Ending the painter completes the document, so it must come before bytes is read.
        painter.end();
    }
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
