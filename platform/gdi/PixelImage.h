// PixelImage.h - a plain picture in memory: width x height pixels, row by
// row, each 0xAARRGGBB. Bitmaps and rendered images travel in this form
// between the Qt-free parts of the layer.
#pragma once

#include <cstdint>
#include <vector>

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // width * height, 0xAARRGGBB

    PixelImage() = default;
    PixelImage(int w, int h, std::uint32_t argb = 0xFFFFFFFF)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), argb) {}

    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
    bool operator==(const PixelImage& other) const = default;
};
