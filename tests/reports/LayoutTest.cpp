// LayoutTest.cpp - scaling the report and list layouts to client areas and
// printer pages.
#include "reports/Layout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override { reset_layout(); }

    void scale_window(int w, int h) {
        m_window = {w, h};
        SCALEALL(m_window);
    }

    ClientSize m_window{640, 480};
};

TEST_F(LayoutTest, RoundsHalvesAwayFromZero) {
    EXPECT_EQ(SCALEX(230, 800), 288); // 287.5
    EXPECT_EQ(SCALEY(33, 600), 41);   // 41.25
    EXPECT_EQ(SCALEX(1, 320), 1);     // 0.5
    EXPECT_EQ(SCALEX(1, 319), 0);     // 0.498
    EXPECT_EQ(SCALEY(1, 240), 1);     // 0.5
    EXPECT_EQ(SCALEX(-1, 320), -1);   // -0.5
}

TEST_F(LayoutTest, OutOfRangeResultsAreClamped) {
    EXPECT_EQ(SCALEX(640, 100000), 32767);
    EXPECT_EQ(SCALEX(-640, 100000), -32768);
}

TEST_F(LayoutTest, ReferenceSizeGivesReferenceValues) {
    scale_window(640, 480);
    for (int i = 1; i <= RXA_COUNT; ++i) {
        EXPECT_EQ(LAYOUT.RSX[i], RXA[i]) << "RSX " << i;
    }
    for (int i = 1; i <= RYA_COUNT; ++i) {
        EXPECT_EQ(LAYOUT.RSY[i], RYA[i]) << "RSY " << i;
    }
    for (int i = 1; i <= LXA_COUNT; ++i) {
        EXPECT_EQ(LAYOUT.LSX[i], LXA[i]) << "LSX " << i;
    }
    for (int i = 1; i <= LYA_COUNT; ++i) {
        EXPECT_EQ(LAYOUT.LSY[i], LYA[i]) << "LSY " << i;
    }
    const Layout& l = LAYOUT;
    const struct {
        const char* name;
        int value;
        int expected;
    } values[] = {
        {"YTOP30", l.YTOP30, 130},
        {"YBOT30", l.YBOT30, 330},
        {"YSP", l.YSP, 16},
        {"SEPARATION", l.SEPARATION, 4},
        {"XBOXLT", l.XBOXLT, 125},
        {"YBOXTP", l.YBOXTP, 105},
        {"XBOXRT", l.XBOXRT, 560},
        {"YBOXBT", l.YBOXBT, 340},
        {"YLINE", l.YLINE, 230},
        {"YBOT", l.YBOT, 330},
        {"DL1", l.DL1, 155},
        {"DL2", l.DL2, 20},
        {"XPLT1", l.XPLT1, 14},
        {"XPLT2", l.XPLT2, 42},
        {"FUD1", l.FUD1, 5},
        {"FUD2", l.FUD2, 20},
        {"FUD3", l.FUD3, 8},
        {"FUD4", l.FUD4, 8},
        {"FUD5", l.FUD5, 10},
        {"FUD6", l.FUD6, 5},
        {"LYSP", l.LYSP, 16},
        {"FONT1", l.FONT1, 14},
        {"FONT2", l.FONT2, 22},
        {"FONT3", l.FONT3, 18},
        {"MSX", l.MSX, 640},
        {"MSY", l.MSY, 480},
        {"INIT_MSX", l.INIT_MSX, 640},
        {"INIT_MSY", l.INIT_MSY, 480},
    };
    for (const auto& v : values) {
        EXPECT_EQ(v.value, v.expected) << v.name;
    }
    EXPECT_TRUE(l.SCALINGDONE);
}

TEST_F(LayoutTest, Window800x600) {
    scale_window(800, 600);
    EXPECT_EQ(LAYOUT.RSX[1], 288);
    EXPECT_EQ(LAYOUT.RSY[3], 41);
    EXPECT_EQ(LAYOUT.YSP, 20);
    EXPECT_EQ(LAYOUT.XBOXLT, 156); // 156.25
    EXPECT_EQ(LAYOUT.XBOXRT, 700);
    EXPECT_EQ(LAYOUT.LSX[7], 38); // 37.5
    EXPECT_EQ(LAYOUT.LYSP, 20);
    EXPECT_EQ(LAYOUT.FONT1, 18); // (18 + 18) / 2 = 17.5 -> 18
    EXPECT_EQ(LAYOUT.FONT2, 28); // 27.5 -> 28 each
    EXPECT_EQ(LAYOUT.FONT3, 23); // 22.5 -> 23 each
}

TEST_F(LayoutTest, FontMeanOfOddSumRoundsUp) {
    // Width 700 and height 480: FONT1 = (14 + 15) / 2 = 14.5 -> 15.
    scale_window(700, 480);
    EXPECT_EQ(LAYOUT.FONT1, 15);
}

TEST_F(LayoutTest, FontLimitsAt1600x1200) {
    scale_window(1600, 1200);
    // Means 35, 55 and 45.
    EXPECT_EQ(LAYOUT.FONT1, 28);
    EXPECT_EQ(LAYOUT.FONT2, 40);
    EXPECT_EQ(LAYOUT.FONT3, 33);
    scale_window(1200, 900); // 41 and 34
    EXPECT_EQ(LAYOUT.FONT2, 40);
    EXPECT_EQ(LAYOUT.FONT3, 33);
    EXPECT_EQ(LAYOUT.FONT1, 26); // 26.25 each: below its limit
}

TEST_F(LayoutTest, FontLimitsApplyOnlyAboveThreshold) {
    // 1508 x 1131: both scaled heights of FONT1 are 33, the mean 33 stays.
    scale_window(1508, 1131);
    EXPECT_EQ(LAYOUT.FONT1, 33);
    // 1509 x 1160: 33 and 34, the mean 33.5 rounds to 34, above the limit.
    scale_window(1509, 1160);
    EXPECT_EQ(LAYOUT.FONT1, 28);
    // FONT2 at 40 stays, at 41 is limited to 40; FONT3 the same at 33.
    scale_window(1164, 873);
    EXPECT_EQ(LAYOUT.FONT2, 40);
    EXPECT_EQ(LAYOUT.FONT3, 33);
}

// The heights the painter draws with never exceed what the narrower axis
// allows; for a 4 x 3 area they are FONT1 to FONT3 themselves.
TEST_F(LayoutTest, DrawnFontHeightsFitTheNarrowerAxis) {
    const struct {
        const char* name;
        int w;
        int h;
        int font1;
        int font2;
        int font3;
    } cases[] = {
        {"reference", 640, 480, 14, 22, 18},
        {"800 x 600", 800, 600, 18, 28, 23},
        {"limited at 1600 x 1200", 1600, 1200, 28, 40, 33},
        {"printed page 2400 x 1800", 2400, 1800, 28, 40, 33},
        // 4 x 3 to within half a unit of height (779 = 1038 x 3 / 4 rounded):
        // the fonts are FONT1 to FONT3.
        {"near 4 x 3 1038 x 779", 1038, 779, 23, 36, 29},
        // Wide laptop client area: FONT1..3 are 26, 40, 33, but the line
        // spacing follows the height (716 / 480 = 1.49).
        {"wide 1366 x 716", 1366, 716, 21, 33, 27},
        // Tall window: the columns follow the width (700 / 640 = 1.09).
        {"tall 700 x 1200", 700, 1200, 15, 24, 20},
    };
    for (const auto& c : cases) {
        scale_window(c.w, c.h);
        EXPECT_EQ(LAYOUT.font1_drawn, c.font1) << c.name;
        EXPECT_EQ(LAYOUT.font2_drawn, c.font2) << c.name;
        EXPECT_EQ(LAYOUT.font3_drawn, c.font3) << c.name;
        EXPECT_LE(LAYOUT.font1_drawn, LAYOUT.FONT1) << c.name;
        EXPECT_LE(LAYOUT.font2_drawn, LAYOUT.FONT2) << c.name;
        EXPECT_LE(LAYOUT.font3_drawn, LAYOUT.FONT3) << c.name;
    }
}

// A printed page is 4 x 3 by the print job's own rounding of its height, so
// its fonts are FONT1 to FONT3 even where one axis alone would round lower
// (654 x 491: 22 x 491 / 480 = 22.50 but 22 x 654 / 640 = 22.48).
TEST_F(LayoutTest, PrintedPageDrawsTheScaledFontHeights) {
    scale_window(640, 480);
    scale_for_page(654, m_window);
    ASSERT_EQ(LAYOUT.RSY[1], 41); // the page was scaled as 654 x 491
    EXPECT_EQ(LAYOUT.FONT2, 23);
    EXPECT_EQ(LAYOUT.font1_drawn, LAYOUT.FONT1);
    EXPECT_EQ(LAYOUT.font2_drawn, LAYOUT.FONT2);
    EXPECT_EQ(LAYOUT.font3_drawn, LAYOUT.FONT3);
}

// A client area smaller than 640 x 480 (down to a minimised 0 x 0) is laid
// out for the reference size; the scroll bars reach what the window does not
// show. Scaling itself still takes any size.
TEST_F(LayoutTest, SmallClientAreaIsLaidOutForTheReferenceSize) {
    for (ClientSize small : {ClientSize{0, 0}, ClientSize{320, 240}, ClientSize{600, 700}}) {
        scale_window(small.width, small.height);
        EXPECT_EQ(LAYOUT.RSX[1], 230);
        EXPECT_EQ(LAYOUT.LSX[1], 310);
        EXPECT_EQ(LAYOUT.MSX, 640);
        EXPECT_EQ(LAYOUT.MSY, small.height < 480 ? 480 : small.height);
    }
    SCALEREPORTS(0, 0);
    SCALELISTS(0, 0);
    for (int i = 1; i <= RXA_COUNT; ++i) {
        EXPECT_EQ(LAYOUT.RSX[i], 0);
    }
    for (int i = 1; i <= RYA_COUNT; ++i) {
        EXPECT_EQ(LAYOUT.RSY[i], 0);
    }
    for (int i = 1; i <= LXA_COUNT; ++i) {
        EXPECT_EQ(LAYOUT.LSX[i], 0);
    }
    EXPECT_EQ(LAYOUT.XBOXRT, 0);
    EXPECT_EQ(LAYOUT.YSP, 0);
    EXPECT_EQ(LAYOUT.LYSP, 0);
    EXPECT_EQ(LAYOUT.FONT1, 0);
    EXPECT_EQ(LAYOUT.FONT2, 0);
    EXPECT_EQ(LAYOUT.FONT3, 0);
}

TEST_F(LayoutTest, PrinterPageIsScaledAndScreenRestored) {
    scale_window(800, 600);
    const Layout screen = LAYOUT;
    scale_for_page(2400, m_window); // scaled as 2400 x 1800
    EXPECT_EQ(LAYOUT.RSX[1], 863);  // 862.5
    EXPECT_EQ(LAYOUT.XBOXLT, SCALEX(125, 2400));
    EXPECT_EQ(LAYOUT.YBOXBT, 1275);
    EXPECT_EQ(LAYOUT.YSP, 60);
    EXPECT_EQ(LAYOUT.LSY[3], SCALEY(46, 1800));
    EXPECT_EQ(LAYOUT.LYSP, 60);
    EXPECT_EQ(LAYOUT.FONT1, 28);
    EXPECT_EQ(LAYOUT.FONT2, 40);
    EXPECT_EQ(LAYOUT.FONT3, 33);
    EXPECT_EQ(LAYOUT.MSX, 800); // the screen sizes are kept
    restore_screen_layout();
    EXPECT_EQ(LAYOUT.RSX, screen.RSX);
    EXPECT_EQ(LAYOUT.RSY, screen.RSY);
    EXPECT_EQ(LAYOUT.LSX, screen.LSX);
    EXPECT_EQ(LAYOUT.LSY, screen.LSY);
    EXPECT_EQ(LAYOUT.YSP, screen.YSP);
    EXPECT_EQ(LAYOUT.LYSP, screen.LYSP);
    EXPECT_EQ(LAYOUT.XBOXLT, screen.XBOXLT);
    EXPECT_EQ(LAYOUT.FONT1, screen.FONT1);
}

TEST_F(LayoutTest, PrintingRestoresReportsToAutoScaledSizeAndListsToLastScaleAll) {
    scale_window(640, 480);
    LAYOUT.AUTOSCALE = true;
    m_window = {800, 600};
    scale_for_paint(1, m_window); // reports follow to 800 x 600, lists stay at 640 x 480
    scale_for_page(2400, m_window);
    restore_screen_layout();
    EXPECT_EQ(LAYOUT.RSX[1], 288);
    EXPECT_EQ(LAYOUT.LSX[1], 310);
}

TEST_F(LayoutTest, PageScalingScalesFirstWhenNeverScaled) {
    m_window = {800, 600};
    scale_for_page(1000, m_window);
    EXPECT_TRUE(LAYOUT.SCALINGDONE);
    EXPECT_EQ(LAYOUT.MSX, 800);
    EXPECT_EQ(LAYOUT.RSX[1], SCALEX(230, 1000));
    EXPECT_EQ(LAYOUT.RSY[1], SCALEY(40, 750));
    restore_screen_layout();
    EXPECT_EQ(LAYOUT.RSX[1], 288);
}

TEST_F(LayoutTest, PageHeightRoundsHalvesUp) {
    scale_window(640, 480);
    scale_for_page(2402, m_window); // H = 1801.5 -> 1802
    EXPECT_EQ(LAYOUT.RSY[15], SCALEY(234, 1802));
}

TEST_F(LayoutTest, FirstPaintScalesEverything) {
    m_window = {800, 600};
    scale_for_paint(0, m_window);
    EXPECT_TRUE(LAYOUT.SCALINGDONE);
    EXPECT_EQ(LAYOUT.RSX[1], 288);
    EXPECT_EQ(LAYOUT.LSX[1], 388); // 387.5
}

TEST_F(LayoutTest, WithoutAutoScalingAGrownWindowKeepsTheOldPositions) {
    scale_window(640, 480);
    LAYOUT.AUTOSCALE = false;
    m_window = {800, 600};
    scale_for_paint(1, m_window);
    EXPECT_EQ(LAYOUT.RSX[1], 230);
    EXPECT_EQ(LAYOUT.MSX, 640);
    scale_for_paint(5, m_window);
    EXPECT_EQ(LAYOUT.LSX[1], 310);
}

// Without auto scaling a window made smaller than its layout takes the
// layout down to its own size, each way on its own, so nothing is cut off
// that the scroll bars cannot reach; never below the reference size.
TEST_F(LayoutTest, WithoutAutoScalingAShrunkWindowShrinksTheLayout) {
    scale_window(1920, 1080);
    LAYOUT.AUTOSCALE = false;
    m_window = {1024, 1200};
    scale_for_paint(3, m_window);
    EXPECT_EQ(LAYOUT.MSX, 1024);
    EXPECT_EQ(LAYOUT.MSY, 1080); // the height had room
    EXPECT_EQ(LAYOUT.RSX[1], 368);
    EXPECT_EQ(LAYOUT.LSX[1], 930); // the lists follow when a list is shown
    scale_for_paint(6, m_window);
    EXPECT_EQ(LAYOUT.LSX[1], 496);
    EXPECT_EQ(LAYOUT.INIT_MSX, 1024);
    m_window = {320, 240};
    scale_for_paint(1, m_window);
    EXPECT_EQ(LAYOUT.MSX, 640);
    EXPECT_EQ(LAYOUT.MSY, 480);
    EXPECT_EQ(LAYOUT.RSX[1], 230);
}

TEST_F(LayoutTest, AutoScalingFollowsTheWindowForTheViewShown) {
    scale_window(640, 480);
    LAYOUT.AUTOSCALE = true;
    m_window = {800, 600};

    scale_for_paint(5, m_window); // a list is shown: the lists follow, the reports wait
    EXPECT_EQ(LAYOUT.RSX[1], 230);
    EXPECT_EQ(LAYOUT.LSX[1], 388);
    EXPECT_EQ(LAYOUT.MSX, 640);
    EXPECT_EQ(LAYOUT.INIT_MSX, 800);

    scale_for_paint(2, m_window); // a report: the reports follow
    EXPECT_EQ(LAYOUT.RSX[1], 288);
    EXPECT_EQ(LAYOUT.MSX, 800);
    EXPECT_EQ(LAYOUT.MSY, 600);
    EXPECT_EQ(LAYOUT.LYSP, 20);

    m_window = {1024, 768};
    scale_for_paint(7, m_window);
    EXPECT_EQ(LAYOUT.LSX[1], 496);
    EXPECT_EQ(LAYOUT.RSX[1], 288);
}

TEST_F(LayoutTest, AutoScalingWithNothingSelectedRescalesReports) {
    scale_window(640, 480);
    LAYOUT.AUTOSCALE = true;
    m_window = {640, 600}; // only the height changed
    scale_for_paint(0, m_window);
    EXPECT_EQ(LAYOUT.RSY[1], 50);
    EXPECT_EQ(LAYOUT.RSX[1], 230);
}

TEST_F(LayoutTest, ScaleAllFollowsTheWindowOfThatMoment) {
    scale_window(640, 480);
    m_window = {1024, 768};
    SCALEALL(m_window);
    EXPECT_EQ(LAYOUT.RSX[1], 368);
    EXPECT_EQ(LAYOUT.LSX[1], 496);
    EXPECT_EQ(LAYOUT.INIT_MSX, 1024);
}

// Auto scaling starts on: the views then always fit the window they are
// shown in.
TEST_F(LayoutTest, StartUpStateIsAllZeroWithAutoScalingOn) {
    EXPECT_FALSE(LAYOUT.SCALINGDONE);
    EXPECT_TRUE(LAYOUT.AUTOSCALE);
    EXPECT_EQ(LAYOUT.RSX[1], 0);
    EXPECT_EQ(LAYOUT.FONT1, 0);
}

} // namespace

TEST_F(LayoutTest, APrintedPageIsFilledWithFontsAtItsScaleAndNeverBelowNinePoints) {
    struct PageCase {
        const char* name;
        PrintedPage page;
        int font1, font2, font3;
    };
    const PageCase cases[] = {
        // 10 x 7.5 inches: 4.6875 times the reference; the screen's limits
        // (28, 40, 33) would give text of 6 to 8 points here.
        {"Letter across, 300 dpi", {3000, 2250, 300}, 66, 103, 84},
        // Upright: the narrower axis, the width, sets the fonts.
        {"Letter upright, 300 dpi", {2250, 3000, 300}, 49, 77, 63},
        // A small area at 72 dpi: the 9-point floor (a cell of 12) holds.
        {"small, 72 dpi", {320, 240, 72}, 12, 12, 12},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        reset_layout();
        scale_window(640, 480);
        const Layout before = LAYOUT;
        scale_for_printed_page(c.page, m_window);
        EXPECT_EQ(LAYOUT.RSX[1], SCALEX(230, c.page.width));
        EXPECT_EQ(LAYOUT.RSY[3], SCALEY(33, c.page.height));
        EXPECT_EQ(LAYOUT.YBOXBT, SCALEY(340, c.page.height));
        EXPECT_EQ(LAYOUT.LSY[3], SCALEY(46, c.page.height));
        EXPECT_EQ(LAYOUT.LYSP, SCALEY(16, c.page.height));
        EXPECT_EQ(LAYOUT.font1_drawn, c.font1);
        EXPECT_EQ(LAYOUT.font2_drawn, c.font2);
        EXPECT_EQ(LAYOUT.font3_drawn, c.font3);
        EXPECT_EQ(LAYOUT.smallest_font, smallest_printed_height(c.page.dpi));
        EXPECT_EQ(LAYOUT.chart_marker_scale, 2);
        EXPECT_GE(LAYOUT.font1_drawn, smallest_printed_height(c.page.dpi));
        // Afterwards the screen's layout is exactly as before.
        restore_screen_layout();
        EXPECT_EQ(std::memcmp(&before, &LAYOUT, sizeof(Layout)), 0);
        EXPECT_EQ(LAYOUT.smallest_font, 0);
        EXPECT_EQ(LAYOUT.list_font_limit, 33);
        EXPECT_EQ(LAYOUT.chart_marker_scale, 1);
    }
}

// Reports 3 and 4 on paper: full pages, then a last page whose rows leave room
// for the totals and the foot lines under them, with one row at least; every
// row on one page only; on the screen one page holds them all.
TEST_F(LayoutTest, APrintedTableGoesOnOverFullPagesAndEndsWithARowAndItsTotals) {
    scale_window(640, 480);
    EXPECT_EQ(printed_table_pages(100), 1);
    const TablePage screen = printed_table_page(100, 0);
    EXPECT_EQ(screen.first, 0);
    EXPECT_EQ(screen.rows, 100);
    EXPECT_TRUE(screen.last);

    // Letter across at 300 dpi: rows at 563 + n x 75 to 2250, so 21 a page;
    // the file name at 1097 + n x 75 leaves room for 14 rows above the totals.
    struct Split {
        int rows;
        std::vector<int> pages;
    };
    const Split splits[] = {{0, {0}},       {14, {14}},        {15, {14, 1}},     {21, {20, 1}},
                            {35, {21, 14}}, {36, {21, 14, 1}}, {50, {21, 21, 8}}, {56, {21, 21, 14}}};
    scale_for_printed_page(PrintedPage{3000, 2250, 300}, m_window);
    EXPECT_EQ(LAYOUT.table_page_rows, 21);
    for (const Split& s : splits) {
        SCOPED_TRACE(s.rows);
        std::vector<int> pages;
        for (int page = 0; page < printed_table_pages(s.rows); ++page) {
            pages.push_back(printed_table_page(s.rows, page).rows);
        }
        EXPECT_EQ(pages, s.pages);
    }
    restore_screen_layout();
    EXPECT_EQ(LAYOUT.table_page_rows, 0);

    // On every page: the rows follow each other, none drawn below the page's
    // foot, the totals and foot lines only on the last page and inside it.
    for (const PrintedPage& paper : {PrintedPage{3000, 2250, 300}, PrintedPage{2250, 3000, 300},
                                     PrintedPage{3291, 2330, 300}, PrintedPage{320, 240, 72}}) {
        scale_for_printed_page(paper, m_window);
        const Layout& l = LAYOUT;
        for (int rows = 0; rows <= 150; ++rows) {
            SCOPED_TRACE(std::to_string(paper.width) + " x " + std::to_string(paper.height) + ", " +
                         std::to_string(rows) + " rows");
            const int pages = printed_table_pages(rows);
            int next = 0;
            for (int page = 0; page < pages; ++page) {
                const TablePage p = printed_table_page(rows, page);
                EXPECT_EQ(p.first, next);
                EXPECT_EQ(p.last, page == pages - 1);
                EXPECT_GE(p.rows, rows > 0 ? 1 : 0);
                EXPECT_LE(l.RSY[8] + (p.rows + 1) * l.YSP, l.report_height);
                if (p.last) {
                    EXPECT_LE(l.RSY[15] + (p.rows + 1) * l.YSP, l.report_height);
                }
                next += p.rows;
            }
            EXPECT_EQ(next, rows);
        }
        restore_screen_layout();
    }
}
