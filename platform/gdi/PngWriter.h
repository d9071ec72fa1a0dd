// PngWriter.h - an opaque picture as a PNG file: eight-bit RGB, each row
// filtered against the one above it (pictures of charts and tables are
// mostly rows like the last) and deflated quickly.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The rows of a picture, each width pixels of 0x..RRGGBB (the top byte is
// not read), by row number from the top.
using PngRows = std::function<const std::uint32_t*(int row)>;

// The PNG file; nothing when the picture is empty or cannot be compressed.
std::optional<std::string> png_of_rows(int width, int height, const PngRows& rows);
