// RecordingDC.h - a device context for tests: it paints nothing, records
// every drawing operation with the state in force, and replays its record
// onto another device context. Device capabilities are settable (640 x 480
// at 96 dpi unless told otherwise); font metrics are the real ones.
#pragma once

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiRecord.h"

#include <string>
#include <string_view>
#include <vector>

class RecordingDC : public DeviceContext {
public:
    RecordingDC() : RecordingDC(DeviceCaps{}) {}
    explicit RecordingDC(const DeviceCaps& caps);

    // The handle for the flat calls.
    HDC dc() { return this; }

    const std::vector<GdiRecord>& records() const { return m_records; }
    std::size_t size() const { return m_records.size(); }
    const GdiRecord& operator[](std::size_t index) const { return m_records.at(index); }
    void clear() { m_records.clear(); }

    // Records of one kind, in order.
    std::vector<GdiRecord> of_kind(GdiOp kind) const;
    // The texts of all TextOut records, in order.
    std::vector<std::string> texts() const;
    // The first TextOut of exactly text, or null.
    const GdiRecord* find_text(std::string_view text) const;
    // The number of records of a kind.
    int count(GdiOp kind) const;

    // Objects created since this context was made and not deleted yet
    // (GdiObject::live_count() now minus then).
    int live_objects() const;

    // Draws the record onto target as it was drawn here: the same
    // operations with the same state. The target's selected objects,
    // colours, position and viewport are restored afterwards and the
    // objects made for the replay deleted.
    void replay(HDC target) const;

    void set_size(int width, int height);

protected:
    bool paint_text(int x, int y, std::string_view text) override;
    bool paint_line(POINT from, POINT to) override;
    bool paint_rectangle(const RECT& rect) override;
    bool paint_bitmap(int x, int y, int width, int height, const GdiBitmap& bitmap, int source_x,
                      int source_y) override;

private:
    GdiRecord with_state(GdiOp kind) const;

    std::vector<GdiRecord> m_records;
    int m_live_at_start;
};
