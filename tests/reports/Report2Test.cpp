// Report2Test.cpp - the ten-year net-income bar chart: box, zero line, bars,
// amounts, year and age labels, captions; the window over the span; a wider
// client area.
#include "ReportFixture.h"

#include "platform/gdi/FontFaces.h"
#include "reports/Painter.h"

#include <cmath>

namespace {

constexpr COLORREF BAR_UP = RGB(0, 200, 0);
constexpr COLORREF BAR_DOWN = RGB(200, 0, 0);

class Report2Test : public ReportFixture {
protected:
    void draw(RecordingDC& dc) {
        VIEW.REPORTSELECTED = 2;
        OUTPUT(dc.dc(), params());
    }
    // The bars: rectangles filled with one of the two bar colours.
    static std::vector<GdiRecord> bars(const RecordingDC& dc) {
        return select_records(dc, [](const GdiRecord& r) {
            return r.kind == GdiOp::Rectangle && (r.brush_color == BAR_UP || r.brush_color == BAR_DOWN);
        });
    }
};

TEST_F(Report2Test, FrameAtReferenceSize) {
    load_sample_and_scale();
    RecordingDC dc;
    draw(dc);
    const GdiRecord* box = find_rect(dc, 125, 105, 560, 340);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->brush_color, PALE_YELLOW);
    EXPECT_NE(find_rect(dc, 125, 229, 560, 231), nullptr); // zero line, y 229 and 230
    EXPECT_NE(find_rect(dc, 20, 229, 115, 231), nullptr);  // its stub
    const struct {
        const char* text;
        int x;
        int y;
    } captions[] = {{"Positive", 50, 150},
                    {"Negative", 50, 262},
                    {"Note: Net Incomes expressed in Dollars/Month.", 10, 388},
                    {"Filename: ", 10, 404},
                    {"SAMPLE.QRV", 75, 404},
                    {"Year", 325, 65},
                    {"Age", 335, 365}};
    for (const auto& c : captions) {
        const GdiRecord* r = dc.find_text(c.text);
        ASSERT_NE(r, nullptr) << c.text;
        EXPECT_EQ(r->x, c.x) << c.text;
        EXPECT_EQ(r->y, c.y) << c.text;
        EXPECT_EQ(r->text_color, BLACK) << c.text;
    }
    const auto net = texts_equal(dc, "Net Income");
    ASSERT_EQ(net.size(), 2u);
    EXPECT_EQ(net[0].x, 40);
    EXPECT_EQ(net[0].y, 166);
    EXPECT_EQ(net[1].y, 278);
}

TEST_F(Report2Test, BarsAmountsAndLabels) {
    load_sample_and_scale();
    RecordingDC dc;
    draw(dc);
    const ProjectionResults& r = projection_results();
    double peak = 0;
    for (int i = 0; i < 10; ++i) {
        peak = std::fmax(peak, std::fabs(r.DIFF[i]));
    }
    const auto drawn = bars(dc);
    ASSERT_EQ(drawn.size(), 10u);
    bool full_bar = false;
    for (int j = 0; j < 10; ++j) {
        const int x = 135 + 42 * j;
        const int height = static_cast<int>(std::lround(r.DIFF[j] * 100 / peak));
        const GdiRecord& bar = drawn[j];
        EXPECT_EQ(bar.x, x);
        EXPECT_EQ(bar.width(), 40);
        char amount[16];
        std::snprintf(amount, sizeof amount, "%6ld", std::lround(r.DIFF[j]));
        if (height > 0) {
            EXPECT_EQ(bar.brush_color, BAR_UP);
            EXPECT_EQ(bar.y, 230 - height);
            EXPECT_EQ(bar.y2, 230);
            const GdiRecord* label = find_text_at(dc, x, 230 - height - 20);
            ASSERT_NE(label, nullptr) << j;
            EXPECT_EQ(label->text, amount);
            EXPECT_EQ(label->text_color, BLACK);
        } else {
            EXPECT_EQ(bar.brush_color, BAR_DOWN);
            EXPECT_EQ(bar.y, 230);
            EXPECT_EQ(bar.y2, 230 - height);
            const GdiRecord* label = find_text_at(dc, x, 230 - height + 3);
            ASSERT_NE(label, nullptr) << j;
            EXPECT_EQ(label->text, amount);
        }
        full_bar = full_bar || bar.y == 130 || bar.y2 == 330;
        const GdiRecord* year = find_text_at(dc, 130 + 42 * j, 85);
        ASSERT_NE(year, nullptr);
        EXPECT_EQ(year->text, " " + std::to_string(2026 + j));
        const GdiRecord* age = find_text_at(dc, x, 345);
        ASSERT_NE(age, nullptr);
        EXPECT_EQ(age->text, "   " + std::to_string(60 + j));
    }
    EXPECT_TRUE(full_bar); // the largest net income reaches 100 units from the zero line
    EXPECT_EQ(drawn.back().x, 513);
}

// The largest net income, negative, would reach YBOT (330) with its amount
// 3 below it, across the box's bottom edge (339) and over the age labels: the
// bars are shortened until the amount fits inside the box.
TEST_F(Report2Test, LargestNegativeBarLeavesRoomForItsAmount) {
    load({{"Rent", false, 350, 2026, 1, 0}, {"Food", false, 100, 2027, 9, 0}});
    calculate();
    scale_client(640, 480);
    RecordingDC dc;
    draw(dc);
    const auto drawn = bars(dc);
    ASSERT_EQ(drawn.size(), 10u);
    EXPECT_EQ(drawn[0].brush_color, BAR_DOWN);
    EXPECT_EQ(drawn[0].y, 230);
    const GdiRecord* amount = find_text_at(dc, 135, drawn[0].y2 + 3);
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->text, "  -350");
    const int cell = resolve_font(amount->font).metrics.tmHeight;
    EXPECT_EQ(drawn[0].y2 + 3 + cell, 339); // the amount ends on the row above the edge
    const double scale = (drawn[0].y2 - 230) / 350.0;
    EXPECT_EQ(drawn[1].y2, 230 + std::lround(100 * scale));
}

TEST_F(Report2Test, ZeroNetIncomeDrawsFlatRedBars) {
    load({{"Old", true, 500, 2020, 30, 0}});
    calculate();
    scale_client(640, 480);
    RecordingDC dc;
    draw(dc);
    const auto drawn = bars(dc);
    ASSERT_EQ(drawn.size(), 10u);
    for (int j = 0; j < 10; ++j) {
        EXPECT_EQ(drawn[j].brush_color, BAR_DOWN);
        EXPECT_EQ(drawn[j].y, 230);
        EXPECT_EQ(drawn[j].y2, 230);
        EXPECT_EQ(find_text_at(dc, 135 + 42 * j, 233)->text, "     0");
    }
}

TEST_F(Report2Test, ThirdDecadeWindow) {
    load_sample_and_scale();
    ProjectionResults& r = projection_results();
    r.KBEGIN = 20;
    r.YRS10 = static_cast<std::int16_t>(working_plan().YRS + 20);
    r.AGERPT10 = static_cast<std::int16_t>(r.AGERPT + 20);
    RecordingDC dc;
    draw(dc);
    for (int j = 0; j < 10; ++j) {
        EXPECT_EQ(find_text_at(dc, 130 + 42 * j, 85)->text, " " + std::to_string(2046 + j));
        EXPECT_EQ(find_text_at(dc, 135 + 42 * j, 345)->text, "   " + std::to_string(80 + j));
    }
    double peak = 0;
    for (int i = 20; i < 30; ++i) {
        peak = std::fmax(peak, std::fabs(r.DIFF[i]));
    }
    // The largest, negative, is shortened so that its amount stays in the
    // box; every bar follows the same scale.
    const auto drawn = bars(dc);
    int largest = 0;
    for (int j = 0; j < 10; ++j) {
        largest = std::max(largest, drawn[j].height());
    }
    EXPECT_LT(largest, 100);
    EXPECT_GT(largest, 80);
    const int height = static_cast<int>(std::lround(r.DIFF[29] * largest / peak));
    EXPECT_NEAR(drawn[9].height(), std::abs(height), 1);
}

// In a wider window (bars wider than 40) each amount stands centred over or
// under its own bar, a small gap from it, drawn without a cell of its own on
// the chart's shading; at 640 x 480 the bar's own routine places it.
TEST_F(Report2Test, WideAmountsStandCentredOnTheirBars) {
    for (const auto& [w, h] : {std::pair{640, 480}, std::pair{800, 600}, std::pair{1920, 1080}}) {
        load_sample_and_scale(w, h);
        RecordingDC dc;
        draw(dc);
        const auto drawn = bars(dc);
        ASSERT_EQ(drawn.size(), 10u);
        const bool wide = drawn[0].width() > 40;
        EXPECT_EQ(wide, w > 640);
        const ProjectionResults& r = projection_results();
        for (int j = 0; j < 10; ++j) {
            char amount[16];
            std::snprintf(amount, sizeof amount, "%6ld", std::lround(r.DIFF[j]));
            const auto found = texts_equal(dc, amount);
            ASSERT_EQ(found.size(), 1u) << w << " x " << h << ", bar " << j;
            const GdiRecord& label = found[0];
            const GdiRecord& bar = drawn[j];
            EXPECT_EQ(label.bk_mode, TRANSPARENT);
            EXPECT_EQ(label.text_color, BLACK);
            const int cell = resolve_font(label.font).metrics.tmHeight;
            if (!wide) {
                EXPECT_EQ(label.x, bar.x);
                EXPECT_EQ(label.y, bar.y - 20); // half the bar width above it
                continue;
            }
            const std::string digits = std::string(amount).substr(std::string(amount).find_first_not_of(' '));
            const int ink_left =
                label.x + font_text_width(label.font, std::string(amount).substr(0, 6 - digits.size()));
            const int ink_right = ink_left + font_text_width(label.font, digits);
            EXPECT_LE(std::abs((ink_left + ink_right) - (bar.x + bar.x2)), 1) << w << " bar " << j;
            EXPECT_EQ(label.y + cell, bar.y - 2) << w << " bar " << j; // positive: above, 2 from the top
        }
    }
}

} // namespace
