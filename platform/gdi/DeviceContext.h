// DeviceContext.h - the abstract device context behind HDC. It keeps the
// state that the flat Gdi.h calls read and change (selected objects, text and
// background colours, current position, viewport origin) and hands each
// drawing operation, with coordinates still logical, to its backend.
//
// Backends: QtPainterDC (platform/qt/, on any QPainter), MemoryDC (holds a
// bitmap for BitBlt), RecordingDC (records every operation for tests).
#pragma once

#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiBrush.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/GdiPen.h"

#include <memory>
#include <string>
#include <string_view>

struct PrintedFont;

class DeviceContext {
public:
    virtual ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    // True while dc is a live device context (flat calls check their handle).
    static bool is_live(const DeviceContext* dc);

    // --- objects ---
    // Selects object and answers the previously selected object of its kind,
    // or null when object is not a live object or cannot be selected here
    // (bitmaps go into memory contexts only).
    HGDIOBJ select_object(HGDIOBJ object);
    const GdiFont& font() const { return *m_font; }
    const GdiBrush& brush() const { return *m_brush; }
    const GdiPen& pen() const { return *m_pen; }
    GdiBitmap* bitmap() const { return m_bitmap; }
    // True when the stock font, brush and pen a context starts with are selected.
    bool holds_initial_objects() const;

    // --- state ---
    COLORREF set_text_color(COLORREF color);
    COLORREF text_color() const { return m_text_color; }
    COLORREF set_bk_color(COLORREF color);
    COLORREF bk_color() const { return m_bk_color; }
    int set_bk_mode(int mode);
    int bk_mode() const { return m_bk_mode; }
    POINT move_to(int x, int y);
    POINT current_position() const { return m_position; }
    // Logical (0, 0) appears at device point (x, y).
    POINT set_viewport_org(int x, int y);
    POINT viewport_org() const { return m_viewport; }
    POINT to_device(POINT logical) const { return POINT{logical.x + m_viewport.x, logical.y + m_viewport.y}; }

    // --- drawing (logical coordinates) ---
    bool text_out(int x, int y, std::string_view text);
    bool line_to(int x, int y);
    bool rectangle(int left, int top, int right, int bottom);
    bool bit_blt(int x, int y, int width, int height, const DeviceContext& source, int source_x, int source_y,
                 std::uint32_t rop);

    // --- queries ---
    const DeviceCaps& caps() const { return m_caps; }
    void set_caps(const DeviceCaps& caps) { m_caps = caps; }
    virtual int device_caps(int index) const { return m_caps.value(index); }
    // Metrics of the selected font: on a printer from the face's outlines,
    // elsewhere from the Qt font resolver.
    virtual TEXTMETRIC text_metrics() const;
    virtual SIZE text_extent(std::string_view text) const;
    virtual std::string text_face() const;
    // A memory context for bitmaps, compatible with this one.
    virtual std::unique_ptr<DeviceContext> create_compatible() const;
    // True for memory contexts, which take bitmaps.
    virtual bool accepts_bitmaps() const { return false; }

    // Handles handed out by CreateCompatibleDC (and later CreateDC) are owned
    // by their handle: DeleteDC frees them. Others belong to their creator.
    void set_owned_by_handle(bool owned) { m_owned_by_handle = owned; }
    bool owned_by_handle() const { return m_owned_by_handle; }

protected:
    explicit DeviceContext(const DeviceCaps& caps);

    // The backend's drawing. Coordinates are logical (apply to_device); the
    // state in force is read from the accessors above. Rectangles arrive
    // normalised (left <= right, top <= bottom).
    virtual bool paint_text(int x, int y, std::string_view text) = 0;
    virtual bool paint_line(POINT from, POINT to) = 0;
    virtual bool paint_rectangle(const RECT& rect) = 0;
    virtual bool paint_bitmap(int x, int y, int width, int height, const GdiBitmap& bitmap, int source_x,
                              int source_y) = 0;

private:
    const PrintedFont* printed_font() const;

    DeviceCaps m_caps;
    const GdiFont* m_font;
    const GdiBrush* m_brush;
    const GdiPen* m_pen;
    GdiBitmap* m_bitmap = nullptr;
    COLORREF m_text_color = RGB(0, 0, 0);
    COLORREF m_bk_color = RGB(255, 255, 255);
    int m_bk_mode = OPAQUE;
    POINT m_position;
    POINT m_viewport;
    bool m_owned_by_handle = false;
};
