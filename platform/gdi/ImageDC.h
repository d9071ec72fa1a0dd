// ImageDC.h - an image in memory with a device context drawing on it,
// reachable from Qt-free code: for tests and for rendering artefacts
// (PNG files). The context's capabilities are the image's size at 96 dpi.
#pragma once

#include "platform/gdi/Gdi.h"
#include "platform/gdi/ImageDiff.h"
#include "platform/gdi/PixelImage.h"
#include "platform/kernel/Result.h"

#include <memory>
#include <string>

class ImageDC {
public:
    // A width x height image filled with background. With a pixel ratio of 2
    // the image holds twice as many pixels each way, as a high-density screen
    // does, while drawing, size and capabilities stay in the same logical
    // units; pixel() and count_pixels() read logical positions.
    ImageDC(int width, int height, COLORREF background = RGB(255, 255, 255), int pixel_ratio = 1);
    ~ImageDC();
    ImageDC(const ImageDC&) = delete;
    ImageDC& operator=(const ImageDC&) = delete;

    // The device context that draws on the image (valid while this lives).
    HDC dc() const;
    int width() const;
    int height() const;

    // Paints the whole image in one colour (the context's state is kept).
    void fill(COLORREF color);
    // The colour at (x, y); 0xFFFFFFFF (not a COLORREF) outside the image.
    COLORREF pixel(int x, int y) const;
    // How many pixels of rect (device coordinates, right and bottom
    // excluded; clipped to the image) have colour.
    int count_pixels(COLORREF color, const RECT& rect) const;
    // How many pixels of rect differ from colour.
    int count_other_pixels(COLORREF color, const RECT& rect) const;

    ImageDiff compare(const ImageDC& other) const;
    PixelImage to_pixels() const;

    [[nodiscard]] Status save_png(const std::string& path) const;
    // The image as the bytes of a PNG file (compressed for speed rather than size).
    [[nodiscard]] Result<std::string> png_bytes() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
