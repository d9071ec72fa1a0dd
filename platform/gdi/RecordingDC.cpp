// RecordingDC.cpp - recording drawing operations and replaying them.
#include "platform/gdi/RecordingDC.h"

#include "platform/gdi/MemoryDC.h"

#include <cstring>
#include <memory>

// Turns painting into a list of records and plays that list back on another context. Each paint
// method takes a snapshot of the drawing state through with_state, adds its coordinates and
// appends the record; the query methods then search the list in drawing order. replay walks the
// same list, using ReplayObjects to make and select matching fonts, brushes and pens, and puts the
// target's state back at the end. The count of live objects taken at construction is the baseline
// for live_objects.
RecordingDC::RecordingDC(const DeviceCaps& caps)
    : DeviceContext(caps), m_live_at_start(GdiObject::live_count()) {}

// Changes only the two resolution fields and keeps the other capabilities; records already made
// stay as they are.
void RecordingDC::set_size(int width, int height) {
    DeviceCaps changed = caps();
    changed.horzres = width;
    changed.vertres = height;
    set_caps(changed);
}

// Copies values out of the selected objects instead of keeping pointers, so a record stays usable
// after its font, brush or pen is deleted. The coordinates are left at 0 for the caller to fill
// in.
GdiRecord RecordingDC::with_state(GdiOp kind) const {
    GdiRecord record;
    record.kind = kind;
    record.text_color = text_color();
    record.bk_color = bk_color();
    record.bk_mode = bk_mode();
    record.font = font().logfont();
    record.brush_color = brush().color();
    record.brush_null = brush().is_null();
    record.pen_color = pen().color();
    record.pen_width = pen().width();
    record.pen_null = pen().is_null();
    record.viewport = viewport_org();
    return record;
}

bool RecordingDC::paint_text(int x, int y, std::string_view text) {
    GdiRecord record = with_state(GdiOp::TextOut);
    record.x = x;
    record.y = y;
    // The view belongs to the caller, so the record takes its own copy.
    record.text = std::string(text);
    m_records.push_back(std::move(record));
    return true;
}

bool RecordingDC::paint_line(POINT from, POINT to) {
    GdiRecord record = with_state(GdiOp::LineTo);
    // The start is stored too, because replay has to move there before it can draw the line.
    record.x = from.x;
    record.y = from.y;
    record.x2 = to.x;
    record.y2 = to.y;
    m_records.push_back(std::move(record));
    return true;
}

bool RecordingDC::paint_rectangle(const RECT& rect) {
    GdiRecord record = with_state(GdiOp::Rectangle);
    record.x = rect.left;
    record.y = rect.top;
    record.x2 = rect.right;
    record.y2 = rect.bottom;
    m_records.push_back(std::move(record));
    return true;
}

bool RecordingDC::paint_bitmap(int x, int y, int width, int height, const GdiBitmap& bitmap, int source_x,
                               int source_y) {
    GdiRecord record = with_state(GdiOp::BitBlt);
    record.x = x;
    record.y = y;
    // Stored as a far corner, from which GdiRecord::width() gets the size back: x 10 and width 30
    // give x2 40, and 40 - 10 is 30.
    record.x2 = x + width;
    record.y2 = y + height;
    record.source_x = source_x;
    record.source_y = source_y;
    // Shares the pixels without copying them. GdiBitmap::writable_pixels makes a fresh copy while
    // they are shared, so later drawing on the bitmap does not change this record.
    record.bitmap = bitmap.pixels();
    m_records.push_back(std::move(record));
    return true;
}

std::vector<GdiRecord> RecordingDC::of_kind(GdiOp kind) const {
    std::vector<GdiRecord> found;
    for (const GdiRecord& record : m_records) {
        if (record.kind == kind) {
            found.push_back(record);
        }
    }
    return found;
}

std::vector<std::string> RecordingDC::texts() const {
    std::vector<std::string> found;
    for (const GdiRecord& record : m_records) {
        if (record.kind == GdiOp::TextOut) {
            found.push_back(record.text);
        }
    }
    return found;
}

// Finds the first text equal to the whole of text, not one that merely contains it. The result
// points at the record in the list, not at a copy.
const GdiRecord* RecordingDC::find_text(std::string_view text) const {
    for (const GdiRecord& record : m_records) {
        if (record.kind == GdiOp::TextOut && record.text == text) {
            return &record;
        }
    }
    return nullptr;
}

int RecordingDC::count(GdiOp kind) const {
    int total = 0;
    for (const GdiRecord& record : m_records) {
        total += record.kind == kind ? 1 : 0;
    }
    return total;
}

// Counts created objects across the whole program, not just those used with this context. It goes
// below zero when more objects from before the recording have been deleted than new ones made.
int RecordingDC::live_objects() const {
    return GdiObject::live_count() - m_live_at_start;
}

namespace {

// Compares field by field, and the face name only up to its terminator, so leftover bytes behind
// the name do not make equal fonts differ.
bool same_logfont(const LOGFONT& a, const LOGFONT& b) {
    return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfEscapement == b.lfEscapement &&
           a.lfOrientation == b.lfOrientation && a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic &&
           a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut && a.lfCharSet == b.lfCharSet &&
           a.lfOutPrecision == b.lfOutPrecision && a.lfClipPrecision == b.lfClipPrecision &&
           a.lfQuality == b.lfQuality && a.lfPitchAndFamily == b.lfPitchAndFamily &&
           std::strncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}

// The objects a replay selects into its target, made when the state changes
// and deleted at the end, with the target's own objects put back.
class ReplayObjects {
public:
    explicit ReplayObjects(HDC target) : m_target(target) {}
    // The target's own objects go back first, so that ours are no longer selected when they are
    // deleted. An original is null if nothing of its kind was swapped in, as after an empty
    // recording, and is then skipped.
    ~ReplayObjects() {
        if (m_original_font != nullptr) {
            SelectObject(m_target, m_original_font);
        }
        if (m_original_brush != nullptr) {
            SelectObject(m_target, m_original_brush);
        }
        if (m_original_pen != nullptr) {
            SelectObject(m_target, m_original_pen);
        }
        DeleteObject(m_font);
        DeleteObject(m_brush);
        DeleteObject(m_pen);
    }
    ReplayObjects(const ReplayObjects&) = delete;
    ReplayObjects& operator=(const ReplayObjects&) = delete;

    // Makes a new object only where the record differs from the one before, so a run of records in
    // the same state shares one set. The null tests force the first creation: a solid black brush
    // matches the initial field values and would otherwise never be selected.
    void use(const GdiRecord& record) {
        if (m_font == nullptr || !same_logfont(m_logfont, record.font)) {
            HFONT font = CreateFontIndirect(&record.font);
            swap_in(m_font, font, m_original_font);
            m_logfont = record.font;
        }
        if (m_brush == nullptr || m_brush_color != record.brush_color || m_brush_null != record.brush_null) {
            HBRUSH brush =
                record.brush_null ? GetStockObject(NULL_BRUSH) : CreateSolidBrush(record.brush_color);
            swap_in(m_brush, brush, m_original_brush);
            m_brush_color = record.brush_color;
            m_brush_null = record.brush_null;
        }
        if (m_pen == nullptr || m_pen_color != record.pen_color || m_pen_width != record.pen_width ||
            m_pen_null != record.pen_null) {
            HPEN pen = CreatePen(record.pen_null ? PS_NULL : PS_SOLID, record.pen_width, record.pen_color);
            swap_in(m_pen, pen, m_original_pen);
            m_pen_color = record.pen_color;
            m_pen_width = record.pen_width;
            m_pen_null = record.pen_null;
        }
    }

private:
    // Selects fresh before deleting held, which is still selected until then. Only the first swap
    // stores original: going from the target's own brush to red and then blue, the second swap
    // gets red back, and that one is ours to delete, not to restore.
    void swap_in(HGDIOBJ& held, HGDIOBJ fresh, HGDIOBJ& original) {
        HGDIOBJ previous = SelectObject(m_target, fresh);
        if (original == nullptr) {
            original = previous;
        }
        DeleteObject(held); // ours (stock ones are left alone), no longer selected
        held = fresh;
    }
    HDC m_target;
    HGDIOBJ m_font = nullptr;
    HGDIOBJ m_brush = nullptr;
    HGDIOBJ m_pen = nullptr;
    HGDIOBJ m_original_font = nullptr;
    HGDIOBJ m_original_brush = nullptr;
    HGDIOBJ m_original_pen = nullptr;
    LOGFONT m_logfont;
    COLORREF m_brush_color = 0;
    bool m_brush_null = false;
    COLORREF m_pen_color = 0;
    int m_pen_width = 1;
    bool m_pen_null = false;
};

} // namespace

void RecordingDC::replay(HDC target) const {
    // Replaying into itself would append records to the list while the loop below is walking it.
    if (!DeviceContext::is_live(target) || target == this) {
        return;
    }
    COLORREF old_text = target->text_color();
    COLORREF old_bk = target->bk_color();
    int old_mode = target->bk_mode();
    POINT old_position = target->current_position();
    POINT old_viewport = target->viewport_org();
    {
        // Lives in its own block, so the target's objects are selected again before the rest of
        // its state is restored.
        ReplayObjects objects(target);
        for (const GdiRecord& record : m_records) {
            objects.use(record);
            target->set_text_color(record.text_color);
            target->set_bk_color(record.bk_color);
            target->set_bk_mode(record.bk_mode);
            // Replaces the target's origin instead of adding to it, since the records hold logical
            // coordinates: a record made with origin (0, 0) is drawn from there even if the target
            // had (50, 50).
            target->set_viewport_org(record.viewport.x, record.viewport.y);
            switch (record.kind) {
            case GdiOp::TextOut:
                (void)target->text_out(record.x, record.y, record.text);
                break;
            case GdiOp::LineTo:
                // A line starts at the current position, so it is set for each one and does not
                // depend on what was drawn before.
                target->move_to(record.x, record.y);
                (void)target->line_to(record.x2, record.y2);
                break;
            case GdiOp::Rectangle:
                (void)target->rectangle(record.x, record.y, record.x2, record.y2);
                break;
            case GdiOp::BitBlt:
                if (record.bitmap) {
                    std::unique_ptr<DeviceContext> memory = target->create_compatible();
                    // The record holds pixels, not a bitmap object, so a temporary one with its
                    // own copy is selected into a memory context to serve as the source.
                    auto* bitmap = new GdiBitmap(*record.bitmap);
                    memory->select_object(bitmap);
                    (void)target->bit_blt(record.x, record.y, record.width(), record.height(), *memory,
                                          record.source_x, record.source_y, SRCCOPY);
                    // The context goes first, so that it no longer holds the bitmap when that is
                    // deleted.
                    memory.reset();
                    DeleteObject(bitmap);
                }
                break;
            }
        }
    }
    target->set_text_color(old_text);
    target->set_bk_color(old_bk);
    target->set_bk_mode(old_mode);
    // The replayed lines have moved the position, so the caller's next line would otherwise start
    // in the wrong place.
    target->move_to(old_position.x, old_position.y);
    target->set_viewport_org(old_viewport.x, old_viewport.y);
}
