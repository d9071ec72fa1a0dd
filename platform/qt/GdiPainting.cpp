// GdiPainting.cpp - painting text, rectangles, lines and bitmaps by the
// classic rules with a QPainter.
#include "platform/qt/GdiPainting.h"

#include "platform/gdi/LineSteps.h"
#include "platform/qt/FontResolver.h"

#include <QFontMetrics>

#include <cstdlib>

namespace gdi_painting {

// Paints text, rectangles, lines and bitmaps with the font, pen, brush and colours of a device
// context. Points arrive already in device coordinates, and the painter is expected to have gone
// through prepare. Rectangles and lines are built from solid fills, which fixes exactly which
// pixels they cover. The wrap functions let Qt work on a PixelImage in place, while to_pixels
// copies an image out.
QColor to_qcolor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

COLORREF to_colorref(QRgb rgb) {
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

void prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
}

// The point is the top left of the cell; the baseline lies tmAscent below it. An opaque background
// is filled first, since it would otherwise cover the glyphs.
void text(QPainter& painter, const DeviceContext& dc, POINT at, std::string_view text) {
    const FontResolver::Resolved& resolved = FontResolver::resolve(dc.font().logfont());
    QString shown = FontResolver::from_cp1252(text);
    QFontMetrics metrics(resolved.font);
    int cell = resolved.info.metrics.tmHeight;
    if (dc.bk_mode() == OPAQUE) {
        painter.fillRect(QRect(at.x, at.y, metrics.horizontalAdvance(shown), cell), to_qcolor(dc.bk_color()));
    }
    painter.setFont(resolved.font);
    painter.setPen(to_qcolor(dc.text_color()));
    painter.drawText(QPoint(at.x, at.y + resolved.info.metrics.tmAscent), shown);
}

void rectangle(QPainter& painter, const DeviceContext& dc, const RECT& rect) {
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) {
        return;
    }
    // A null pen counts as width 0, so the brush then fills the whole rectangle.
    int pen = dc.pen().is_null() ? 0 : dc.pen().width();
    if (!dc.brush().is_null()) {
        // The brush stays inside the frame: a width of 10 with a pen of 2 leaves 6 pixels.
        int inner_width = width - 2 * pen;
        int inner_height = height - 2 * pen;
        if (inner_width > 0 && inner_height > 0) {
            painter.fillRect(QRect(rect.left + pen, rect.top + pen, inner_width, inner_height),
                             to_qcolor(dc.brush().color()));
        }
    }
    if (pen > 0) {
        QColor color = to_qcolor(dc.pen().color());
        // A pen thicker than the rectangle is cut to its size, so the bands stay inside: pen 8 on
        // width 5 gives a band of 5.
        int band_x = std::min(pen, width);
        int band_y = std::min(pen, height);
        painter.fillRect(QRect(rect.left, rect.top, width, band_y), color);
        painter.fillRect(QRect(rect.left, rect.bottom - band_y, width, band_y), color);
        painter.fillRect(QRect(rect.left, rect.top, band_x, height), color);
        painter.fillRect(QRect(rect.right - band_x, rect.top, band_x, height), color);
    }
}

void line(QPainter& painter, const DeviceContext& dc, POINT from, POINT to) {
    if (dc.pen().is_null()) {
        return;
    }
    QColor color = to_qcolor(dc.pen().color());
    int pen = dc.pen().width();
    // Centres the pen on the stepped pixel: width 3 on row 10 covers rows 9 to 11, width 2 rows 9
    // and 10.
    int offset = pen / 2;
    // Pixels of one row are painted as one run.
    int run_start = from.x;
    int run_y = from.y;
    int run_end = from.x;
    auto flush = [&] {
        // A run may go leftwards: from 7 to 4 with a pen of 1 it fills 4 pixels starting at 4.
        int left = std::min(run_start, run_end);
        int right = std::max(run_start, run_end);
        painter.fillRect(QRect(left - offset, run_y - offset, right - left + pen, pen), color);
    };
    bool have_run = false;
    step_line(from, to, [&](int x, int y) {
        if (!have_run) {
            run_start = run_end = x;
            run_y = y;
            have_run = true;
        } else if (y == run_y) {
            // Only the end moves, which relies on x going one way within a row.
            run_end = x;
        } else {
            flush();
            run_start = run_end = x;
            run_y = y;
        }
    });
    // The last run has no change of row after it, so it is painted here; a line without steps
    // paints nothing.
    if (have_run) {
        flush();
    }
}

// Source and target have the same size, so nothing is scaled.
void bitmap(QPainter& painter, POINT at, int width, int height, const PixelImage& pixels, int source_x,
            int source_y) {
    QImage image = wrap(pixels);
    painter.drawImage(QPoint(at.x, at.y), image, QRect(source_x, source_y, width, height));
}

// The image only borrows the pixels, which must outlive it. Writing to this read-only view would
// make Qt detach to a copy.
QImage wrap(const PixelImage& pixels) {
    return QImage(reinterpret_cast<const uchar*>(pixels.pixels.data()), pixels.width, pixels.height,
                  pixels.width * 4, QImage::Format_ARGB32);
}

// Painting on this view changes the PixelImage itself, which is how memory contexts draw into
// their bitmaps.
QImage wrap(PixelImage& pixels) {
    return QImage(reinterpret_cast<uchar*>(pixels.pixels.data()), pixels.width, pixels.height,
                  pixels.width * 4, QImage::Format_ARGB32);
}

PixelImage to_pixels(const QImage& image) {
    // After the conversion each pixel is one QRgb with plain, not premultiplied, alpha.
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    PixelImage pixels(argb.width(), argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // Rows are packed without gaps: at width 10, x 3 of row 2 is element 23.
            pixels.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(argb.width()) +
                          static_cast<std::size_t>(x)] = row[x];
        }
    }
    return pixels;
}

} // namespace gdi_painting
