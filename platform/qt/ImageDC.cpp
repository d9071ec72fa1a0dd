// ImageDC.cpp - an image with a Qt painter device context on it.
#include "platform/gdi/ImageDC.h"

#include "platform/gdi/PngWriter.h"

#include "platform/qt/GdiApplication.h"
#include "platform/qt/GdiPainting.h"
#include "platform/qt/QtPainterDC.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <fstream>

// Keeps a picture in memory that callers draw through a device context and then read back, compare
// or save as PNG. One painter is opened on the image at construction and stays open for the
// object's life; the device context draws through it, so the three must be taken down in the
// reverse order. Sizes, fills and pixel reads use logical units, while the image stores ratio
// times as many pixels each way; comparison and export work on the stored pixels.
struct ImageDC::Impl {
    QImage image;
    QPainter painter;
    std::unique_ptr<QtPainterDC> dc;

    int ratio = 1;

    // A size of 0 or less becomes 1, since a painter cannot open on an empty image. A 100 x 50
    // picture at ratio 2 stores 200 x 100 pixels.
    Impl(int width, int height, int pixel_ratio)
        : image(std::max(1, width) * pixel_ratio, std::max(1, height) * pixel_ratio, QImage::Format_RGB32),
          ratio(pixel_ratio) {
        // Makes the painter take logical coordinates, so drawing code needs no scaling of its own.
        image.setDevicePixelRatio(pixel_ratio);
    }
};

namespace {

DeviceCaps image_caps(int width, int height) {
    DeviceCaps caps;
    caps.horzres = width;
    caps.vertres = height;
    caps.logpixelsx = 96;
    caps.logpixelsy = 96;
    caps.bitspixel = 32;
    return caps;
}

} // namespace

ImageDC::ImageDC(int width, int height, COLORREF background, int pixel_ratio) {
    gdi_ensure_application();
    // The ratio is held within 1 to 4 (0 becomes 1, 9 becomes 4), so the divisions in width() and
    // height() never meet a zero.
    m_impl = std::make_unique<Impl>(width, height, std::clamp(pixel_ratio, 1, 4));
    m_impl->image.fill(gdi_painting::to_qcolor(background));
    m_impl->painter.begin(&m_impl->image);
    // Uses the size the image really got, which differs from the arguments when they were below 1.
    m_impl->dc = std::make_unique<QtPainterDC>(&m_impl->painter, image_caps(this->width(), this->height()));
}

ImageDC::~ImageDC() {
    m_impl->dc.reset();
    m_impl->painter.end();
}

HDC ImageDC::dc() const {
    return m_impl->dc.get();
}
int ImageDC::width() const {
    return m_impl->image.width() / m_impl->ratio;
}
int ImageDC::height() const {
    return m_impl->image.height() / m_impl->ratio;
}

void ImageDC::fill(COLORREF color) {
    m_impl->painter.fillRect(QRect(0, 0, width(), height()), gdi_painting::to_qcolor(color));
}

COLORREF ImageDC::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) {
        // The value the Windows GetPixel gives outside its area.
        return 0xFFFFFFFF;
    }
    // Reads the top left stored pixel of the logical one: at ratio 2, (3, 4) reads (6, 8).
    return gdi_painting::to_colorref(m_impl->image.pixel(x * m_impl->ratio, y * m_impl->ratio));
}

namespace {

// The rectangle is clipped to the image, right and bottom excluded: 8 to 12 in a picture 10 wide
// covers columns 8 and 9. An empty or reversed one counts 0.
template <typename Match> int count_in(const ImageDC& image, const RECT& rect, Match match) {
    int left = std::max(0, rect.left);
    int top = std::max(0, rect.top);
    int right = std::min(image.width(), rect.right);
    int bottom = std::min(image.height(), rect.bottom);
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            count += match(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

} // namespace

int ImageDC::count_pixels(COLORREF color, const RECT& rect) const {
    return count_in(*this, rect, [color](COLORREF c) { return c == color; });
}

int ImageDC::count_other_pixels(COLORREF color, const RECT& rect) const {
    return count_in(*this, rect, [color](COLORREF c) { return c != color; });
}

ImageDiff ImageDC::compare(const ImageDC& other) const {
    ImageDiff diff;
    const QImage& image = m_impl->image;
    diff.same_size =
        image.width() == other.m_impl->image.width() && image.height() == other.m_impl->image.height();
    if (!diff.same_size) {
        return diff;
    }
    for (int y = 0; y < image.height(); ++y) {
        const auto* mine = reinterpret_cast<const QRgb*>(m_impl->image.constScanLine(y));
        const auto* theirs = reinterpret_cast<const QRgb*>(other.m_impl->image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The top byte of an RGB32 pixel carries no colour, so it is left out.
            if ((mine[x] & 0x00FFFFFF) != (theirs[x] & 0x00FFFFFF)) {
                if (diff.differing_pixels == 0) {
                    diff.first_x = x;
                    diff.first_y = y;
                }
                ++diff.differing_pixels;
            }
        }
    }
    return diff;
}

PixelImage ImageDC::to_pixels() const {
    return gdi_painting::to_pixels(m_impl->image);
}

Status ImageDC::save_png(const std::string& path) const {
    auto png = png_bytes();
    if (png.ok()) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(png.value().data(), static_cast<std::streamsize>(png.value().size()));
        // The write may still sit in the stream's buffer, so success is judged after the flush; a
        // file that did not open fails here too.
        if (out.flush()) {
            return Status::success();
        }
    }
    return Status::failure("cannot write the image \"" + path + "\"");
}

Result<std::string> ImageDC::png_bytes() const {
    const QImage& image = m_impl->image;
    std::optional<std::string> png = png_of_rows(image.width(), image.height(), [&](int row) {
        return reinterpret_cast<const std::uint32_t*>(image.constScanLine(row));
    });
    if (!png) {
        return Result<std::string>::failure("cannot make the PNG image");
    }
    return std::move(*png);
}
