// DirectReplay.cpp - recorded operations painted with plain QPainter calls.
#include "platform/gdi/DirectReplay.h"

#include "platform/qt/FontResolver.h"
#include "platform/qt/GdiApplication.h"
#include "platform/qt/GdiPainting.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

// Turns a recorded list of drawing operations into one in-memory image of fixed size. The
// constructor makes the image, paint clears it and applies the records in list order, so later
// ones cover earlier ones, and pixels hands out the result. No device context is involved:
// colours, font and viewport offset come from each record.
struct DirectReplay::Impl {
    QImage image;
};

DirectReplay::DirectReplay(int width, int height) : m_impl(std::make_unique<Impl>()) {
    gdi_ensure_application();
    m_impl->image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
}

DirectReplay::~DirectReplay() = default;

void DirectReplay::paint(const std::vector<GdiRecord>& records) {
    QImage& image = m_impl->image;
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const GdiRecord& record : records) {
        const int ox = record.viewport.x;
        const int oy = record.viewport.y;
        switch (record.kind) {
        case GdiOp::TextOut: {
            const QFont& font = FontResolver::resolve(record.font).font;
            painter.setFont(font);
            const QString text = FontResolver::from_cp1252(record.text);
            const QFontMetrics metrics(font);
            // The recorded point is the top left of the text cell, while drawText wants the
            // baseline, so the ascent is added below: a cell at y 10 with ascent 12 puts the
            // baseline at 22.
            const QRect cell(record.x + ox, record.y + oy, metrics.horizontalAdvance(text), metrics.height());
            if (record.bk_mode != TRANSPARENT) {
                painter.fillRect(cell, gdi_painting::to_qcolor(record.bk_color));
            }
            painter.setPen(gdi_painting::to_qcolor(record.text_color));
            painter.drawText(cell.x(), cell.y() + metrics.ascent(), text);
            break;
        }
        case GdiOp::LineTo:
            // Width 0 is Qt's cosmetic pen, one pixel wide.
            painter.setPen(QPen(gdi_painting::to_qcolor(record.pen_color), 0));
            painter.drawLine(record.x + ox, record.y + oy, record.x2 + ox, record.y2 + oy);
            break;
        case GdiOp::Rectangle: {
            const QRect rect(record.x + ox, record.y + oy, record.width(), record.height());
            if (!record.brush_null) {
                painter.fillRect(rect, gdi_painting::to_qcolor(record.brush_color));
            }
            // Without the size test an empty rectangle would turn negative in the adjustment
            // below.
            if (!record.pen_null && rect.width() > 0 && rect.height() > 0) {
                painter.setPen(QPen(gdi_painting::to_qcolor(record.pen_color), 0));
                painter.setBrush(Qt::NoBrush);
                // A one-pixel outline covers one column and row more than its QRect, so the
                // rectangle shrinks first: width 10 at x 0 becomes 9 and paints columns 0 to 9.
                painter.drawRect(rect.adjusted(0, 0, -1, -1));
            }
            break;
        }
        case GdiOp::BitBlt:
            if (record.bitmap) {
                painter.drawImage(record.x + ox, record.y + oy, gdi_painting::wrap(*record.bitmap),
                                  record.source_x, record.source_y, record.width(), record.height());
            }
            break;
        }
    }
}

// Converts out of the premultiplied format into a copy that later paint calls leave alone.
PixelImage DirectReplay::pixels() const {
    return gdi_painting::to_pixels(m_impl->image);
}
