// SvgDrawing.h - a drawing made through a device context as an SVG document:
// the context is width x height pixels at 96 dpi on a white ground, as an
// ImageDC of that size is.
#pragma once

#include "platform/gdi/Gdi.h"
#include "platform/kernel/Result.h"

#include <functional>
#include <string>

// The SVG document of what draw draws.
[[nodiscard]] Result<std::string> DrawSvg(int width, int height, const std::function<void(HDC)>& draw);
