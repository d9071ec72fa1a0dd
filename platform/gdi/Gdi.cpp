// Gdi.cpp - the flat drawing calls: each checks its handles and dispatches
// to the device context.
#include "platform/gdi/Gdi.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiBrush.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/GdiPen.h"
#include "platform/gdi/MemoryDC.h"
#include "platform/resources/ResourceStore.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

// Turns the flat calls into work on device contexts and GDI objects. Calls that take a context
// check its handle against the live registry first and answer zero, null or an empty point when it
// fails, then leave the work to the context's methods. Created objects are allocated here and
// belong to the caller, who selects them, selects something else in their place and only then
// deletes them, because deletion is refused while a selection count is above zero.
bool live(HDC dc) {
    return DeviceContext::is_live(dc);
}

std::string_view text_view(const char* text, int length) {
    if (text == nullptr) {
        return {};
    }
    // A negative length means the text ends at its null terminator; otherwise exactly length bytes
    // are taken, embedded nulls included.
    if (length < 0) {
        return std::string_view(text);
    }
    return std::string_view(text, static_cast<std::size_t>(length));
}

} // namespace

HFONT CreateFontIndirect(const LOGFONT* font) {
    if (font == nullptr) {
        return nullptr;
    }
    return new GdiFont(*font);
}

HBRUSH CreateSolidBrush(COLORREF color) {
    return new GdiBrush(color & 0x00FFFFFF, false);
}

HPEN CreatePen(int style, int width, COLORREF color) {
    return new GdiPen(color & 0x00FFFFFF, width, style == PS_NULL);
}

HGDIOBJ GetStockObject(int which) {
    return GdiObject::stock(which);
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    if (!live(dc)) {
        return nullptr;
    }
    return dc->select_object(object);
}

BOOL DeleteObject(HGDIOBJ object) {
    if (!GdiObject::is_live(object)) {
        return 0;
    }
    // Stock objects are shared, so deleting one reports success but leaves it alive.
    if (object->is_stock()) {
        return 1;
    }
    // An object still selected somewhere is not deleted: the context would
    // be left drawing with a freed object.
    if (object->selection_count() > 0) {
        return 0;
    }
    delete object;
    return 1;
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
    // The 0 for a dead handle is also the value of black, so the result alone does not tell the
    // two apart.
    return live(dc) ? dc->set_text_color(color) : 0;
}
COLORREF GetTextColor(HDC dc) {
    return live(dc) ? dc->text_color() : 0;
}
COLORREF SetBkColor(HDC dc, COLORREF color) {
    return live(dc) ? dc->set_bk_color(color) : 0;
}
COLORREF GetBkColor(HDC dc) {
    return live(dc) ? dc->bk_color() : 0;
}
int SetBkMode(HDC dc, int mode) {
    // Here 0 is unambiguous, since the modes are 1 and 2.
    return live(dc) ? dc->set_bk_mode(mode) : 0;
}
int GetBkMode(HDC dc) {
    return live(dc) ? dc->bk_mode() : 0;
}

BOOL TextOut(HDC dc, int x, int y, const char* text, int length) {
    // Null text passes only with length 0; text_view then makes it an empty view, which text_out
    // accepts as success.
    if (!live(dc) || (text == nullptr && length != 0)) {
        return 0;
    }
    return dc->text_out(x, y, text_view(text, length)) ? 1 : 0;
}

POINT MoveTo(HDC dc, int x, int y) {
    // A dead handle yields (0, 0), which can equally be a real previous position.
    return live(dc) ? dc->move_to(x, y) : POINT{};
}
POINT GetCurrentPosition(HDC dc) {
    return live(dc) ? dc->current_position() : POINT{};
}
BOOL LineTo(HDC dc, int x, int y) {
    return live(dc) && dc->line_to(x, y) ? 1 : 0;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    return live(dc) && dc->rectangle(left, top, right, bottom) ? 1 : 0;
}

int GetDeviceCaps(HDC dc, int index) {
    return live(dc) ? dc->device_caps(index) : 0;
}
POINT SetViewportOrg(HDC dc, int x, int y) {
    return live(dc) ? dc->set_viewport_org(x, y) : POINT{};
}
POINT GetViewportOrg(HDC dc) {
    return live(dc) ? dc->viewport_org() : POINT{};
}

HDC CreateCompatibleDC(HDC dc) {
    std::unique_ptr<DeviceContext> memory;
    if (dc == nullptr) {
        // With no context to match, the default capabilities apply: 640 x 480 pixels at 96 dpi. A
        // handle that is neither null nor live leaves memory empty and the call answers null.
        memory = std::make_unique<MemoryDC>(DeviceCaps{});
    } else if (live(dc)) {
        memory = dc->create_compatible();
    }
    if (!memory) {
        return nullptr;
    }
    // Without this mark DeleteDC would refuse the handle and the context could not be freed
    // through it.
    memory->set_owned_by_handle(true);
    return memory.release();
}

BOOL DeleteDC(HDC dc) {
    // Contexts that belong to their creator are refused here, so a flat call cannot free them
    // under their owner.
    if (!live(dc) || !dc->owned_by_handle()) {
        return 0;
    }
    delete dc;
    return 1;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, std::uint32_t rop) {
    if (!live(dest) || !live(source)) {
        return 0;
    }
    return dest->bit_blt(x, y, width, height, *source, sx, sy, rop) ? 1 : 0;
}

HBITMAP LoadBitmap(const char* name) {
    if (name == nullptr) {
        return nullptr;
    }
    auto image = ResourceStore::instance().bitmap(name);
    if (!image) {
        // The reason for a failed load goes to stderr only; the caller just sees null.
        std::fprintf(stderr, "qorvane: %s\n", image.error().message.c_str());
        return nullptr;
    }
    return new GdiBitmap(std::move(image).value(), name);
}

BOOL GetBitmapSize(HBITMAP bitmap, int* width, int* height) {
    // HBITMAP is merely GdiObject*, so a font or pen handle would compile too; the kind must be
    // checked before the cast below.
    if (!GdiObject::is_live(bitmap) || bitmap->kind() != GdiKind::Bitmap) {
        return 0;
    }
    auto* bits = static_cast<GdiBitmap*>(bitmap);
    // Either output may be null when the caller wants only one dimension.
    if (width != nullptr) {
        *width = bits->width();
    }
    if (height != nullptr) {
        *height = bits->height();
    }
    return 1;
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics) {
    if (!live(dc) || metrics == nullptr) {
        return 0;
    }
    *metrics = dc->text_metrics();
    return 1;
}

BOOL GetTextExtentPoint(HDC dc, const char* text, int length, SIZE* size) {
    if (!live(dc) || size == nullptr || (text == nullptr && length != 0)) {
        return 0;
    }
    *size = dc->text_extent(text_view(text, length));
    return 1;
}

int GetTextFace(HDC dc, int size, char* face) {
    if (!live(dc) || face == nullptr || size <= 0) {
        return 0;
    }
    std::string name = dc->text_face();
    // Leaves room for the terminator: with size 5, "Liberation Serif" is cut to "Libe" and the
    // answer is 4. A size of 1 stores just the terminator.
    std::size_t count = std::min(name.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(face, name.data(), count);
    face[count] = '\0';
    return static_cast<int>(count);
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    // A null dc is allowed, as its only use here is the liveness check. The side limit of 16384
    // keeps width * height at 268435456 or less, within an int.
    if ((dc != nullptr && !live(dc)) || width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        return nullptr;
    }
    // All bits set in every pixel gives the opaque white start.
    return new GdiBitmap(PixelImage(width, height, 0xFFFFFFFF));
}
