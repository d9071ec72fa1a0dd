// DeviceContext.cpp - the state every device context keeps, and the
// bookkeeping around each drawing operation.
#include "platform/gdi/DeviceContext.h"

#include "platform/gdi/FontFaces.h"
#include "platform/gdi/MemoryDC.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>
#include <utility>

namespace {

// Keeps the state of a device context, counts the selections of its objects and prepares drawing
// calls for the backend. Construction enters each context in a mutex-guarded registry and
// destruction removes it, which is how is_live can judge a handle without dereferencing it. The
// public drawing methods settle empty text, corner order and the current position, then call the
// backend's paint methods. Text measures come from the printed font when there is one, otherwise
// from the resolved screen font.
struct ContextRegistry {
    std::mutex mutex;
    std::unordered_set<const DeviceContext*> live;
};

ContextRegistry& contexts() {
    // Allocated once and never freed, so a context destroyed late in program exit can still take
    // itself out of the registry.
    static ContextRegistry* instance = new ContextRegistry;
    return *instance;
}

} // namespace

DeviceContext::DeviceContext(const DeviceCaps& caps)
    : m_caps(caps), m_font(static_cast<const GdiFont*>(GdiObject::stock(SYSTEM_FONT))),
      m_brush(static_cast<const GdiBrush*>(GdiObject::stock(WHITE_BRUSH))),
      m_pen(static_cast<const GdiPen*>(GdiObject::stock(BLACK_PEN))) {
    // The starting stock objects are counted like later selections, so that select_object and the
    // destructor can lower the counts without a special case.
    const_cast<GdiFont*>(m_font)->m_selections++;
    const_cast<GdiBrush*>(m_brush)->m_selections++;
    const_cast<GdiPen*>(m_pen)->m_selections++;
    ContextRegistry& reg = contexts();
    std::lock_guard<std::mutex> lock(reg.mutex);
    reg.live.insert(this);
}

DeviceContext::~DeviceContext() {
    const_cast<GdiFont*>(m_font)->m_selections--;
    const_cast<GdiBrush*>(m_brush)->m_selections--;
    const_cast<GdiPen*>(m_pen)->m_selections--;
    // The bitmap has no stock default, so it may be null here, unlike font, brush and pen.
    if (m_bitmap != nullptr) {
        m_bitmap->m_selections--;
    }
    ContextRegistry& reg = contexts();
    std::lock_guard<std::mutex> lock(reg.mutex);
    reg.live.erase(this);
}

bool DeviceContext::is_live(const DeviceContext* dc) {
    if (dc == nullptr) {
        return false;
    }
    ContextRegistry& reg = contexts();
    std::lock_guard<std::mutex> lock(reg.mutex);
    return reg.live.count(dc) != 0;
}

HGDIOBJ DeviceContext::select_object(HGDIOBJ object) {
    // Has to come before object->kind(), which would read a freed or null object.
    if (!GdiObject::is_live(object)) {
        return nullptr;
    }
    GdiObject* previous = nullptr;
    switch (object->kind()) {
    case GdiKind::Font:
        previous = const_cast<GdiFont*>(m_font);
        m_font = static_cast<const GdiFont*>(object);
        break;
    case GdiKind::Brush:
        previous = const_cast<GdiBrush*>(m_brush);
        m_brush = static_cast<const GdiBrush*>(object);
        break;
    case GdiKind::Pen:
        previous = const_cast<GdiPen*>(m_pen);
        m_pen = static_cast<const GdiPen*>(object);
        break;
    case GdiKind::Bitmap:
        // Leaves before any member or count has changed, so a refused bitmap has no effect.
        if (!accepts_bitmaps()) {
            return nullptr;
        }
        previous = m_bitmap;
        m_bitmap = static_cast<GdiBitmap*>(object);
        break;
    }
    // Reselecting the object already in force raises and lowers the same count, leaving it
    // unchanged. DeleteObject relies on these counts to refuse objects still in use.
    object->m_selections++;
    if (previous != nullptr) {
        previous->m_selections--;
    }
    return previous;
}

bool DeviceContext::holds_initial_objects() const {
    // Compares identity, not looks: a black pen made with CreatePen does not pass for the stock
    // one. A selected bitmap is not considered.
    return m_font == GdiObject::stock(SYSTEM_FONT) && m_brush == GdiObject::stock(WHITE_BRUSH) &&
           m_pen == GdiObject::stock(BLACK_PEN);
}

COLORREF DeviceContext::set_text_color(COLORREF color) {
    // Drops the top byte and keeps the three colour bytes: 0xFF123456 is stored as 0x00123456. The
    // colour returned is the previous one.
    return std::exchange(m_text_color, color & 0x00FFFFFF);
}

COLORREF DeviceContext::set_bk_color(COLORREF color) {
    return std::exchange(m_bk_color, color & 0x00FFFFFF);
}

int DeviceContext::set_bk_mode(int mode) {
    if (mode != OPAQUE && mode != TRANSPARENT) {
        // 0 is neither mode, so it marks the refusal; the mode in force stays.
        return 0;
    }
    return std::exchange(m_bk_mode, mode);
}

POINT DeviceContext::move_to(int x, int y) {
    return std::exchange(m_position, POINT{x, y});
}

POINT DeviceContext::set_viewport_org(int x, int y) {
    return std::exchange(m_viewport, POINT{x, y});
}

bool DeviceContext::text_out(int x, int y, std::string_view text) {
    if (text.empty()) {
        // Drawing nothing counts as success, and the backend is not called.
        return true;
    }
    return paint_text(x, y, text);
}

bool DeviceContext::line_to(int x, int y) {
    POINT from = m_position;
    // The position moves before painting, so the next line starts at (x, y) even if the backend
    // reports failure.
    m_position = POINT{x, y};
    return paint_line(from, m_position);
}

bool DeviceContext::rectangle(int left, int top, int right, int bottom) {
    // Corners may come in any order: (10, 20, 2, 5) becomes left 2, top 5, right 10, bottom 20,
    // the order paint_rectangle is promised.
    RECT rect{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    return paint_rectangle(rect);
}

bool DeviceContext::bit_blt(int x, int y, int width, int height, const DeviceContext& source, int source_x,
                            int source_y, std::uint32_t rop) {
    if (rop != SRCCOPY || source.bitmap() == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    // Source coordinates are logical in the source context.
    POINT origin = source.to_device(POINT{source_x, source_y});
    // The destination stays logical for the backend to convert, while the source point is already
    // converted: source_x 3 with a source viewport x of 5 reads from bitmap column 8.
    return paint_bitmap(x, y, width, height, *source.bitmap(), origin.x, origin.y);
}

// A printer's text is measured as it is printed; a screen's and a bitmap's
// as their pixels show it.
const PrintedFont* DeviceContext::printed_font() const {
    // A sheet width above 0 is what marks a printer here. Null sends the callers below to the
    // screen's font resolver.
    return m_caps.physicalwidth > 0 ? resolve_printed_font(m_font->logfont()) : nullptr;
}

TEXTMETRIC DeviceContext::text_metrics() const {
    if (const PrintedFont* printed = printed_font()) {
        return printed->info.metrics;
    }
    return resolve_font(m_font->logfont()).metrics;
}

SIZE DeviceContext::text_extent(std::string_view text) const {
    if (const PrintedFont* printed = printed_font()) {
        return SIZE{printed_text_width(*printed, text), printed->info.metrics.tmHeight};
    }
    return SIZE{font_text_width(m_font->logfont(), text), text_metrics().tmHeight};
}

std::string DeviceContext::text_face() const {
    if (const PrintedFont* printed = printed_font()) {
        return printed->info.family;
    }
    return resolve_font(m_font->logfont()).family;
}

std::unique_ptr<DeviceContext> DeviceContext::create_compatible() const {
    return std::make_unique<MemoryDC>(m_caps);
}
