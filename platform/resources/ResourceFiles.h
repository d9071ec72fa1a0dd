// ResourceFiles.h - reading the files a resource script names, from the
// resources compiled into the binary (paths starting ":/") or from disk,
// and decoding bitmaps and icons. Implemented by the Qt backend.
#pragma once

#include "platform/gdi/PixelImage.h"
#include "platform/kernel/Result.h"

#include <string>
#include <string_view>

// The whole content of a file.
[[nodiscard]] Result<std::string> read_resource_file(std::string_view path);
// A bitmap or icon file's picture (BMP, PNG, ICO ...); an icon file with
// several pictures gives its largest.
[[nodiscard]] Result<PixelImage> decode_resource_image(std::string_view bytes, std::string_view name);
