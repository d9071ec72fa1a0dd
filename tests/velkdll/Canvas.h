// Canvas.h - a recording device context for the drawing routines' tests,
// with the recorded texts, lines and rectangles in plain form and the state
// a routine must leave as it found (selected brush, live objects).
#pragma once

#include "platform/gdi/RecordingDC.h"

#include <string>
#include <vector>

class Canvas {
public:
    struct Text {
        int x = 0;
        int y = 0;
        std::string text;
        COLORREF color = 0;
    };
    struct Line {
        int from_x = 0;
        int from_y = 0;
        int to_x = 0;
        int to_y = 0;
    };
    struct Box {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        COLORREF fill = 0; // the brush in force
    };

    HDC dc() { return m_dc.dc(); }

    std::vector<Text> texts() const {
        std::vector<Text> texts;
        for (const GdiRecord& record : m_dc.of_kind(GdiOp::TextOut)) {
            texts.push_back({record.x, record.y, record.text, record.text_color});
        }
        return texts;
    }
    std::vector<Line> lines() const {
        std::vector<Line> lines;
        for (const GdiRecord& record : m_dc.of_kind(GdiOp::LineTo)) {
            lines.push_back({record.x, record.y, record.x2, record.y2});
        }
        return lines;
    }
    std::vector<Box> rectangles() const {
        std::vector<Box> boxes;
        for (const GdiRecord& record : m_dc.of_kind(GdiOp::Rectangle)) {
            boxes.push_back({record.x, record.y, record.x2, record.y2, record.brush_color});
        }
        return boxes;
    }

    const GdiObject* current_brush() const { return &m_dc.brush(); }
    int live_objects() const { return m_dc.live_objects(); }
    COLORREF text_color() const { return m_dc.text_color(); }
    POINT position() const { return m_dc.current_position(); }

private:
    RecordingDC m_dc;
};
