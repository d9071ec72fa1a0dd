// Report2Test.cpp - the ten-year net-income bar chart: box, zero line, bars,
// amounts, year and age labels, captions; the window over the span; a wider
// client area.
#include "ReportFixture.h"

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

TEST_F(Report2Test, LargestNegativeBarReachesTheBase) {
    load({{"Rent", false, 350, 2026, 1, 0}, {"Food", false, 100, 2027, 9, 0}});
    calculate();
    scale_client(640, 480);
    RecordingDC dc;
    draw(dc);
    const auto drawn = bars(dc);
    ASSERT_EQ(drawn.size(), 10u);
    EXPECT_EQ(drawn[0].brush_color, BAR_DOWN);
    EXPECT_EQ(drawn[0].y, 230);
    EXPECT_EQ(drawn[0].y2, 330);
    EXPECT_EQ(find_text_at(dc, 135, 333)->text, "  -350");
    EXPECT_EQ(drawn[1].y2, 230 + 29); // 100 / 350 x 100 = 28.6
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
    const auto drawn = bars(dc);
    const int height = static_cast<int>(std::lround(r.DIFF[29] * 100 / peak));
    EXPECT_EQ(drawn[9].height(), std::abs(height));
}

TEST_F(Report2Test, WiderWindowMovesTheAmountsLeft) {
    load_sample_and_scale(800, 600);
    RecordingDC dc;
    draw(dc);
    const auto drawn = bars(dc);
    ASSERT_EQ(drawn.size(), 10u);
    EXPECT_EQ(drawn[0].width(), 49); // 54 - 5
    const ProjectionResults& r = projection_results();
    char amount[16];
    std::snprintf(amount, sizeof amount, "%6ld", std::lround(r.DIFF[0]));
    const GdiRecord* label = dc.find_text(amount);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x, drawn[0].x - 20);
    EXPECT_EQ(drawn[0].x, 156 + 13); // XBOXLT + FUD5 at 800 x 600
}

// In the wide form the amounts, moved 20 to the left, are wider than the room
// between two bars; they are written once more from the right to the left so
// that no amount's blanks or the next bar cover the digits of the one before.
// At 640 x 480 every amount is written once, by the bar's own routine.
TEST_F(Report2Test, WideAmountsAreWrittenAgainFromTheRight) {
    for (const auto& [w, h] : {std::pair{640, 480}, std::pair{800, 600}, std::pair{1366, 716}}) {
        load_sample_and_scale(w, h);
        RecordingDC dc;
        draw(dc);
        const auto drawn = bars(dc);
        ASSERT_EQ(drawn.size(), 10u);
        const bool wide = drawn[0].width() > 40;
        const ProjectionResults& r = projection_results();
        const int half = (drawn[0].width() + 1) / 2;
        std::vector<std::size_t> last_at;
        for (int j = 0; j < 10; ++j) {
            char amount[16];
            std::snprintf(amount, sizeof amount, "%6ld", std::lround(r.DIFF[j]));
            const GdiRecord& bar = drawn[j];
            const bool up = bar.y2 == LAYOUT.YLINE && bar.y < bar.y2;
            const int x = bar.x - (wide ? 20 : 0);
            const int y = up ? bar.y - half : bar.y2 + (wide ? 10 : 3);
            std::vector<std::size_t> at;
            for (std::size_t i = 0; i < dc.size(); ++i) {
                if (dc[i].kind == GdiOp::TextOut && dc[i].text == amount && dc[i].x == x && dc[i].y == y) {
                    at.push_back(i);
                }
            }
            ASSERT_EQ(at.size(), wide ? 2u : 1u) << w << " x " << h << ", bar " << j;
            EXPECT_EQ(dc[at.back()].text_color, BLACK);
            last_at.push_back(at.back());
        }
        if (wide) {
            for (int j = 0; j < 9; ++j) {
                EXPECT_GT(last_at[j], last_at[j + 1]) << "bar " << j << " is written after bar " << j + 1;
            }
        }
    }
}

} // namespace
