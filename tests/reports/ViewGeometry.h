// ViewGeometry.h - what a recorded view looks like as boxes: the cell of
// every text (as the font draws it), every rule and box edge, every bar, and
// the checks that none of them collide.
#pragma once

#include "ReportFixture.h"
#include "platform/gdi/FontFaces.h"
#include "platform/gdi/RecordingDC.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    std::string what;

    [[nodiscard]] bool intersects(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    [[nodiscard]] bool overlaps_horizontally(const Box& o) const { return left < o.right && o.left < right; }
};

inline std::string describe(const Box& b) {
    std::ostringstream out;
    out << '"' << b.what << "\" [" << b.left << ',' << b.top << " - " << b.right << ',' << b.bottom << ']';
    return out.str();
}

struct ViewBoxes {
    std::vector<Box> texts; // the ink of every text: from its first to its last character that is not a blank
    std::vector<Box> cells; // the cell each text paints: the whole text when opaque, else its ink
    std::vector<Box> marks; // chart markers and the year marks: symbols, drawn transparent
    std::vector<Box> rules; // rules, grid lines, ticks and the edges of boxes
    std::vector<Box> bars;  // the filled bars of the bar chart
    std::vector<GdiRecord> opaque_marks;
};

constexpr COLORREF GEOMETRY_BAR_UP = RGB(0, 200, 0);
constexpr COLORREF GEOMETRY_BAR_DOWN = RGB(200, 0, 0);

// The measures a text was laid out in: a printer's page is measured from
// its faces' outlines, a screen from its pixels.
struct TextMeasure {
    bool printed = false;

    [[nodiscard]] const PrintedFont* printed_font(const GdiRecord& r) const {
        return printed ? resolve_printed_font(r.font) : nullptr;
    }
    [[nodiscard]] ResolvedFontInfo font(const GdiRecord& r) const {
        const PrintedFont* on_paper = printed_font(r);
        return on_paper != nullptr ? on_paper->info : resolve_font(r.font);
    }
    [[nodiscard]] int width(const GdiRecord& r, std::string_view text) const {
        const PrintedFont* on_paper = printed_font(r);
        return on_paper != nullptr ? printed_text_width(*on_paper, text) : font_text_width(r.font, text);
    }
};

inline TextMeasure measure_of(const RecordingDC& dc) {
    return TextMeasure{dc.caps().physicalwidth > 0};
}

// A text's ink (between its first and its last character that is not a
// blank) and its cell: with an opaque background the whole text, whose
// blanks paint the background too; drawn transparent, its ink.
inline bool text_boxes(const GdiRecord& r, const TextMeasure& measure, Box& ink, Box& cell) {
    const std::size_t first = r.text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return false;
    }
    const std::size_t last = r.text.find_last_not_of(' ');
    const int height = measure.font(r).metrics.tmHeight;
    const int x = r.x + measure.width(r, r.text.substr(0, first));
    ink = Box{x, r.y, x + measure.width(r, r.text.substr(first, last - first + 1)), r.y + height, r.text};
    cell =
        r.bk_mode == TRANSPARENT ? ink : Box{r.x, r.y, r.x + measure.width(r, r.text), r.y + height, r.text};
    return true;
}

inline bool is_mark_text(const std::string& t) {
    return t == "+" || t == "." || t == "|";
}

inline ViewBoxes view_boxes(const RecordingDC& dc, bool chart_marks) {
    ViewBoxes v;
    const TextMeasure measure = measure_of(dc);
    for (const GdiRecord& r : dc.records()) {
        if (r.kind == GdiOp::TextOut) {
            Box ink;
            Box cell;
            if (!text_boxes(r, measure, ink, cell)) {
                continue;
            }
            if (chart_marks && is_mark_text(r.text)) {
                v.marks.push_back(ink);
                if (r.bk_mode != TRANSPARENT) {
                    v.opaque_marks.push_back(r);
                }
            } else {
                v.texts.push_back(ink);
                v.cells.push_back(cell);
            }
        } else if (r.kind == GdiOp::Rectangle) {
            const int w = r.x2 - r.x;
            const int h = r.y2 - r.y;
            if (w <= 0 || h <= 0) {
                continue;
            }
            if (w <= 2 || h <= 2) {
                v.rules.push_back(Box{r.x, r.y, r.x2, r.y2, "rule"});
                continue;
            }
            const int pen = r.pen_null ? 0 : r.pen_width;
            if (pen > 0) {
                v.rules.push_back(Box{r.x, r.y, r.x2, r.y + pen, "top edge"});
                v.rules.push_back(Box{r.x, r.y2 - pen, r.x2, r.y2, "bottom edge"});
                v.rules.push_back(Box{r.x, r.y, r.x + pen, r.y2, "left edge"});
                v.rules.push_back(Box{r.x2 - pen, r.y, r.x2, r.y2, "right edge"});
            }
            if (!r.brush_null && (r.brush_color == GEOMETRY_BAR_UP || r.brush_color == GEOMETRY_BAR_DOWN)) {
                v.bars.push_back(Box{r.x, r.y, r.x2, r.y2, "bar"});
            }
        }
    }
    return v;
}

// Every collision of a view, one line each; empty when there is none. Two
// texts collide when their inks overlap or when the cell of the later one
// paints over the ink of the earlier one.
inline std::vector<std::string> collisions(const ViewBoxes& v, const Box& area) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < v.texts.size(); ++i) {
        const Box& a = v.texts[i];
        for (std::size_t j = i + 1; j < v.texts.size(); ++j) {
            if (a.intersects(v.texts[j])) {
                found.push_back("text " + describe(a) + " overlaps text " + describe(v.texts[j]));
            } else if (a.intersects(v.cells[j])) {
                found.push_back("text " + describe(a) + " is covered by the cell of " + describe(v.cells[j]));
            }
        }
        for (const Box& rule : v.rules) {
            if (v.cells[i].intersects(rule)) {
                found.push_back("text " + describe(a) + " crosses " + describe(rule));
            }
        }
        for (const Box& bar : v.bars) {
            if (a.intersects(bar)) {
                found.push_back("text " + describe(a) + " lies on " + describe(bar));
            }
        }
        for (const Box& mark : v.marks) {
            if (a.intersects(mark)) {
                found.push_back("text " + describe(a) + " overlaps mark " + describe(mark));
            }
        }
        if (a.left < area.left || a.top < area.top || a.right > area.right || a.bottom > area.bottom) {
            found.push_back("text " + describe(a) + " leaves " + describe(area));
        }
    }
    for (const GdiRecord& r : v.opaque_marks) {
        found.push_back("mark \"" + r.text + "\" is drawn with an opaque background");
    }
    return found;
}

// 100 items with names of 16 characters, the widest capitals among them, at
// the largest start amount (99999); "Growing" adds the largest yearly changes
// (+999 % and -999 %), whose amounts soon outgrow every field.
inline std::vector<SampleItem> full_plan(bool growing) {
    static const char* const names[] = {"WWWWWWWWWWWWWWWW", "MMMMMMMMMMMMMMMM", "Consulting fees ",
                                        "Social Security ", "@@@@@@@@@@@@@@@@"};
    static std::vector<std::string> stored;
    stored.clear();
    std::vector<SampleItem> items;
    for (int k = 0; k < 100; ++k) {
        stored.emplace_back(names[k % 5]);
    }
    for (int k = 0; k < 100; ++k) {
        const double change = !growing ? 0.0 : k % 3 == 0 ? 999.0 : k % 3 == 1 ? -999.0 : 0.0;
        items.push_back({stored[static_cast<std::size_t>(k)].c_str(), k % 2 == 0, 99999.0,
                         2026 + (k % 4) * 16, k % 2 == 0 ? 50 : 9999, change});
    }
    return items;
}

// The columns of a list: the boxes of the record numbers, names, start
// years, start amounts, changes and years in effect, each joined into one.
inline std::vector<Box> list_columns(const ViewBoxes& v, int first_row_y, int row_count, int row_pitch) {
    std::vector<Box> columns;
    for (int m = 0; m < row_count; ++m) {
        std::vector<Box> row;
        for (const Box& t : v.texts) {
            const int row_top = first_row_y + m * row_pitch;
            if (t.top >= row_top && t.top < row_top + row_pitch && t.what != "*") {
                row.push_back(t);
            }
        }
        std::sort(row.begin(), row.end(), [](const Box& a, const Box& b) { return a.left < b.left; });
        if (columns.empty()) {
            columns = row;
            continue;
        }
        for (std::size_t c = 0; c < std::min(columns.size(), row.size()); ++c) {
            columns[c].left = std::min(columns[c].left, row[c].left);
            columns[c].right = std::max(columns[c].right, row[c].right);
        }
    }
    return columns;
}

inline const Box* find_box(const ViewBoxes& v, const std::string& text) {
    for (const Box& t : v.texts) {
        if (t.what == text) {
            return &t;
        }
    }
    return nullptr;
}
