// DrawRoutinesTest.cpp - the drawing routines on a recording device context:
// number fields, text colours, chart points and labelled bars, with the brush
// in force before and after every call compared and no object left alive.
#include "tests/velkdll/Canvas.h"

#include "velkdll/VELKDLL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// These four are the exact values SETCOLOR must leave for codes 1 to 4. The primaries are 235, not
// 255, so a full-strength red, green or blue fails the comparison.
constexpr COLORREF BLACK = RGB(0, 0, 0);
constexpr COLORREF RED = RGB(235, 0, 0);
constexpr COLORREF GREEN = RGB(0, 235, 0);
constexpr COLORREF BLUE = RGB(0, 0, 235);
// Differs from the four colours above, so a test can tell a routine that left the text colour
// alone from one that set it.
constexpr COLORREF CALLER_COLOUR = RGB(12, 34, 56);

// Runs one routine on a fresh canvas and checks what every routine owes the
// caller: the same brush selected afterwards and no object of its own alive.
class Drawing : public ::testing::Test {
protected:
    // Each call replaces the canvas, so texts, lines and rectangles from an earlier case can't
    // leak into the next one. The canvas outlives the call, which lets a test read the recording
    // afterwards.
    template <typename Draw> void run(Draw draw) {
        m_canvas = std::make_unique<Canvas>();
        SetTextColor(m_canvas->dc(), CALLER_COLOUR);
        // Both baselines are taken after the canvas exists and before the routine draws, so only
        // the routine's own effect is measured. Brushes are compared by pointer: another brush of
        // the same colour would still fail.
        const GdiObject* brush_before = m_canvas->current_brush();
        const int objects_before = m_canvas->live_objects();
        draw(m_canvas->dc());
        EXPECT_EQ(m_canvas->current_brush(), brush_before) << "the caller's brush is not selected again";
        EXPECT_EQ(m_canvas->live_objects(), objects_before) << "an object was left alive";
    }
    // Valid only after run(), since the pointer is null until then. The reference dies at the next
    // run(), so results must be read before starting another case.
    Canvas& canvas() { return *m_canvas; }

    // The single text a number routine drew at (x, y).
    template <typename Draw> std::string number_text(Draw draw) {
        // The two coordinates differ, so a routine that swaps x and y is caught.
        run([&](HDC dc) { draw(dc, 17, 29); });
        const auto texts = canvas().texts();
        EXPECT_EQ(texts.size(), 1U);
        // The size check above records a failure but carries on, so this guard stops the code from
        // indexing an empty list. The empty string returned then fails the caller's comparison
        // too, because no expected text is empty.
        if (texts.empty()) {
            return {};
        }
        EXPECT_EQ(texts[0].x, 17);
        EXPECT_EQ(texts[0].y, 29);
        EXPECT_EQ(texts[0].color, CALLER_COLOUR);
        return texts[0].text;
    }

    std::unique_ptr<Canvas> m_canvas;
};

struct IntCase {
    const char* label;
    // Sixteen bits, so the longest value is -32768 with six characters, one more than the field
    // holds.
    std::int16_t value;
    const char* shown;
};

// The number is right-aligned in five places and the sign takes one of them. So 12345 fits
// exactly, while -12345 needs six and is replaced whole by asterisks instead of being cut.
TEST_F(Drawing, DisplayIntInFiveCharacters) {
    const IntCase cases[] = {
        {"four digits", 1995, " 1995"},
        {"negative", -32, "  -32"},
        {"too wide shows asterisks", -12345, "*****"},
        {"zero", 0, "    0"},
        {"largest", 32767, "32767"},
        {"smallest", -32768, "*****"},
        {"widest that fits", -9999, "-9999"},
        {"exactly five", 12345, "12345"},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(number_text([&](HDC dc, short x, short y) { DISPLAYINT(dc, c.value, x, y); }), c.shown);
    }
}

struct RealCase {
    const char* label;
    double value;
    const char* shown;
};

const double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
const double INFINITE = std::numeric_limits<double>::infinity();

// Rounding comes before the width check: 999999.5 becomes 1000000, seven characters, and shows
// asterisks, while 999999.4 becomes 999999 and fits. The 2.5 case expects 3, where rounding halves
// to even would give 2, and -0.4 must come out as 0 with no minus sign.
TEST_F(Drawing, DisplayRealIntRoundsHalvesAwayFromZeroInSixCharacters) {
    const RealCase cases[] = {
        {"half up", 1234.5, "  1235"},
        {"negative half", -0.5, "    -1"},
        {"below half", 0.49, "     0"},
        {"seven digits show asterisks", 1234567.0, "******"},
        {"a growing amount on Report 3", 1098989.0, "******"},
        {"rounds up out of the field", 999999.5, "******"},
        {"widest that fits", 999999.4, "999999"},
        {"2.5 away from zero", 2.5, "     3"},
        {"-2.5 away from zero", -2.5, "    -3"},
        {"small negative is zero", -0.4, "     0"},
        {"six characters negative", -99999.0, "-99999"},
        {"largest 32-bit", 2147483647.0, "******"},
        {"smallest 32-bit", -2147483648.0, "******"},
        {"beyond 32-bit", 2147483647.5, "******"},
        {"far beyond 32-bit", -1e300, "******"},
        {"infinite", INFINITE, "******"},
        {"not a number", NOT_A_NUMBER, "******"},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(number_text([&](HDC dc, short x, short y) { DISPLAYREALINT(dc, c.value, x, y); }), c.shown);
    }
}

// The value is first rounded to two decimals, then cut to five characters without rounding again:
// 123.456 becomes 123.46 and shows 123.4. Cutting may drop decimals but not whole digits, so
// -1234.5 shows -1234 while 123456 shows asterisks. 2.675 gives 2.67 because its nearest double
// lies just below the half.
TEST_F(Drawing, DisplayRealWithTwoDecimalsInFiveCharacters) {
    const RealCase cases[] = {
        {"whole", 5.0, " 5.00"},
        {"negative", -2.5, "-2.50"},
        {"first five of 123.46", 123.456, "123.4"},
        {"first five of -12.50", -12.5, "-12.5"},
        {"exact half cent away from zero", 0.125, " 0.13"},
        {"negative exact half cent", -0.125, "-0.13"},
        {"below a half cent in binary", 2.675, " 2.67"},
        {"tiny negative shows zero", -0.001, " 0.00"},
        {"zero", 0.0, " 0.00"},
        {"huge shows asterisks", 1e300, "*****"},
        {"five whole digits drop the decimals", 12345.67, "12345"},
        {"four whole digits keep the point", 1234.5, "1234."},
        {"negative four digits drop the decimals", -1234.5, "-1234"},
        {"six whole digits show asterisks", 123456.0, "*****"},
        {"negative five digits show asterisks", -12345.0, "*****"},
        {"rounds up out of the field", 99999.996, "*****"},
        {"infinite", -INFINITE, "*****"},
        {"not a number", NOT_A_NUMBER, "*****"},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(number_text([&](HDC dc, short x, short y) { DISPLAYREAL(dc, c.value, x, y); }), c.shown);
    }
}

TEST_F(Drawing, SetColorKnowsFourColours) {
    const struct {
        std::int16_t code;
        COLORREF colour;
    } cases[] = {{1, BLACK}, {2, RED}, {3, GREEN}, {4, BLUE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // run() resets the text colour to CALLER_COLOUR for each code, so a code that did nothing
        // can't pass on the colour left by the previous one.
        run([&](HDC dc) { SETCOLOR(dc, c.code); });
        EXPECT_EQ(canvas().text_color(), c.colour);
    }
}

TEST_F(Drawing, SetColorWithAnUnknownNumberChangesNothing) {
    // Covers both neighbours of the valid range 1 to 4, a negative number and the largest 16-bit
    // value.
    for (std::int16_t code : {0, 5, -1, 32767}) {
        SCOPED_TRACE(code);
        run([&](HDC dc) { SETCOLOR(dc, code); });
        EXPECT_EQ(canvas().text_color(), CALLER_COLOUR);
        EXPECT_TRUE(canvas().texts().empty());
    }
}

struct PlotCase {
    const char* label;
    bool on_screen;
    std::int16_t series;
    const char* marker;
    // Offset of the marker's text position from the plotted point; negative values move it left
    // and up.
    int dx;
    int dy;
    COLORREF colour;
};

// Series 0 has its own marker, and any other number is drawn like series 1. For the point (200,
// 150) the plus sign goes to (197, 142) and the dot to (200, 140). The screen flag matters only
// for series 0, which turns black on paper.
TEST_F(Drawing, DrawPlotMarkersOffsetsAndColours) {
    const PlotCase cases[] = {
        {"incomes on screen", true, 0, "+", -3, -8, GREEN},
        {"incomes on paper", false, 0, "+", -3, -8, BLACK},
        {"expenses on screen", true, 1, ".", 0, -10, RED},
        {"expenses on paper", false, 1, ".", 0, -10, RED},
        {"any other series", false, 7, ".", 0, -10, RED},
    };
    for (const PlotCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Point index 0 keeps the connecting line out of this test.
        run([&](HDC dc) { DRAWPLOT(dc, c.on_screen, c.series, 0, 200, 150, 180, 140); });
        const auto texts = canvas().texts();
        ASSERT_EQ(texts.size(), 1U);
        EXPECT_EQ(texts[0].text, c.marker);
        EXPECT_EQ(texts[0].x, 200 + c.dx);
        EXPECT_EQ(texts[0].y, 150 + c.dy);
        EXPECT_EQ(texts[0].color, c.colour);
        EXPECT_EQ(canvas().text_color(), c.colour) << "the marker's colour stays in effect";
    }
}

// The line depends on the index being above zero, so -1 draws none, just like the first point. It
// runs from the previous point (180, 140) to the new one (200, 150).
TEST_F(Drawing, DrawPlotDrawsTheLineFromTheSecondPointOn) {
    const struct {
        const char* label;
        std::int16_t point_index;
        bool line;
    } cases[] = {{"first point", 0, false},
                 {"second point", 1, true},
                 {"later point", 29, true},
                 {"negative", -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        run([&](HDC dc) { DRAWPLOT(dc, true, 0, c.point_index, 200, 150, 180, 140); });
        const auto lines = canvas().lines();
        if (!c.line) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 1U);
        EXPECT_EQ(lines[0].from_x, 180);
        EXPECT_EQ(lines[0].from_y, 140);
        EXPECT_EQ(lines[0].to_x, 200);
        EXPECT_EQ(lines[0].to_y, 150);
        // The current position must end on the new point, not on the marker's offset position.
        EXPECT_EQ(canvas().position().x, 200);
        EXPECT_EQ(canvas().position().y, 150);
    }
}

struct BarCase {
    const char* label;
    std::int16_t bar_width;
    // The sign chooses the form: positive rises from the base line, zero or negative hangs below
    // it.
    std::int16_t bar_height;
    double value;
    // Expected rectangle and label position, from X = 100 and BaseY = 300.
    int top;
    int bottom;
    COLORREF fill;
    int label_x;
    int label_y;
    const char* label_text;
};

// The label's place depends on the width, with a step between 40 and 41: up to 40 it starts at the
// bar's left edge, from 41 it moves 20 to the left. Above the base it sits half a width over the
// top, halves rounded up: for width 41 and height 50, 300 - 50 - 21 = 229. Below, it sits under
// the bar by a gap of 3 or 10: 360 + 10 = 370.
TEST_F(Drawing, HistogramGeometry) {
    const COLORREF above = RGB(0, 200, 0);
    const COLORREF below = RGB(200, 0, 0);
    const BarCase cases[] = {
        {"width 40 above: no shift, half 20", 40, 50, 1234.5, 250, 300, above, 100, 230, "  1235"},
        {"width 41 above: shift 20, half 21", 41, 50, 12.0, 250, 300, above, 80, 229, "    12"},
        {"width 44 above: shift 20, half 22", 44, 50, 12.0, 250, 300, above, 80, 228, "    12"},
        {"width 40 below: gap 3", 40, -60, -7.0, 300, 360, below, 100, 363, "    -7"},
        {"width 41 below: gap 10, shift 20", 41, -60, -7.0, 300, 360, below, 80, 370, "    -7"},
        {"width 44 below: gap 10, shift 20", 44, -60, -7.0, 300, 360, below, 80, 370, "    -7"},
        {"height 0 is the red form", 40, 0, 0.0, 300, 300, below, 100, 303, "     0"},
        {"height 0 wide", 44, 0, 0.0, 300, 300, below, 80, 310, "     0"},
        {"label shows the value, not the height", 40, 10, 98765.4, 290, 300, above, 100, 270, " 98765"},
        {"label beyond 32-bit", 40, 10, 1e12, 290, 300, above, 100, 270, "******"},
        {"label wider than its field", 40, 10, 1100241.0, 290, 300, above, 100, 270, "******"},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.label);
        run([&](HDC dc) { HISTOGRAM(dc, c.bar_width, 100, 300, c.bar_height, c.value); });
        const auto rectangles = canvas().rectangles();
        ASSERT_EQ(rectangles.size(), 1U);
        EXPECT_EQ(rectangles[0].left, 100);
        EXPECT_EQ(rectangles[0].top, c.top);
        EXPECT_EQ(rectangles[0].right, 100 + c.bar_width);
        EXPECT_EQ(rectangles[0].bottom, c.bottom);
        EXPECT_EQ(rectangles[0].fill, c.fill);
        const auto texts = canvas().texts();
        ASSERT_EQ(texts.size(), 1U);
        EXPECT_EQ(texts[0].x, c.label_x);
        EXPECT_EQ(texts[0].y, c.label_y);
        // Label texts follow the same six-character rounding as DISPLAYREALINT: 1234.5 shows 1235
        // and 1e12 shows asterisks.
        EXPECT_EQ(texts[0].text, c.label_text);
        EXPECT_EQ(texts[0].color, CALLER_COLOUR) << "the label keeps the caller's colour";
    }
}

// The four numbers are corners, not a position and a size: the right edge is 30, not 10 + 30.
TEST_F(Drawing, DrawBarFillsDarkRedAndIgnoresItsSpare) {
    for (std::int16_t spare : {0, 1, -5}) {
        run([&](HDC dc) { DRAWBAR(dc, 10, 20, 30, 40, spare); });
        const auto rectangles = canvas().rectangles();
        ASSERT_EQ(rectangles.size(), 1U);
        EXPECT_EQ(rectangles[0].left, 10);
        EXPECT_EQ(rectangles[0].top, 20);
        EXPECT_EQ(rectangles[0].right, 30);
        EXPECT_EQ(rectangles[0].bottom, 40);
        EXPECT_EQ(rectangles[0].fill, RGB(150, 0, 0));
        EXPECT_TRUE(canvas().texts().empty());
    }
}

// run() only sees the brush a new canvas starts with. Here the caller selects one of its own, so a
// routine that put back a stock brush instead of the previous one would fail.
TEST_F(Drawing, RoutinesLeaveACallersOwnBrushSelected) {
    Canvas own;
    HBRUSH mine = CreateSolidBrush(RGB(1, 2, 3));
    ASSERT_NE(mine, nullptr);
    HGDIOBJ original = SelectObject(own.dc(), mine);
    HISTOGRAM(own.dc(), 40, 100, 300, 50, 1.0);
    HISTOGRAM(own.dc(), 40, 100, 300, -50, -1.0);
    DRAWBAR(own.dc(), 1, 2, 3, 4, 0);
    EXPECT_EQ(own.current_brush(), mine);
    // The brush has to be deselected before it is deleted, because GDI does not allow deleting an
    // object still selected into a device context.
    SelectObject(own.dc(), original);
    DeleteObject(mine);
}

} // namespace
