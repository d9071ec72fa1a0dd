// PainterTest.cpp - the paint handler, OUTPUT's dispatch, the painter fonts,
// headings, titles and colours, checked on recorded drawing.
#include "ReportFixture.h"

#include "platform/gdi/FontFaces.h"
#include "reports/Painter.h"
#include "reports/ReportParts.h"

#include <cstring>

namespace {

// Checks what PAINT, OUTPUT, the printed page and the smaller drawing helpers put on a recording
// device context, and what they leave behind. Most tests load a plan, run or skip the projection,
// choose a view in VIEW.REPORTSELECTED and then read the records back by text or position. VIEW
// and LAYOUT are shared state: the paint path may rescale LAYOUT and switch VIEW.VIDEO, while
// printing must put both back. Fonts are followed through VIEW.NEWFONT and the count of live GDI
// objects, so a helper that fails to release its font is noticed.
class PainterTest : public ReportFixture {};

// Without items PAINT answers false for each view from 0 to 7. It also has to stop before scaling,
// which is why SCALINGDONE is still false at the end.
TEST_F(PainterTest, EmptyPlanDrawsNothingAndSaysSo) {
    for (std::int16_t view = 0; view <= 7; ++view) {
        VIEW.REPORTSELECTED = view;
        RecordingDC dc;
        EXPECT_FALSE(PAINT(dc.dc(), params())) << "view " << view;
        EXPECT_EQ(dc.size(), 0u) << "view " << view;
    }
    EXPECT_FALSE(LAYOUT.SCALINGDONE);
}

// A loaded plan with view 0 is different from an empty plan: PAINT answers true although it
// records nothing.
TEST_F(PainterTest, NothingSelectedDrawsNothingButCountsAsDrawn) {
    load_sample_and_scale();
    RecordingDC dc;
    EXPECT_TRUE(PAINT(dc.dc(), params())); // the window enables Print on it
    EXPECT_EQ(dc.size(), 0u);
}

// Views 1 to 3 need a projection and are refused without one. View 4 is drawn as well as the lists
// 5 to 7, since the boundary tested is view > 3.
TEST_F(PainterTest, WithoutAProjectionOnlyListsAreDrawn) {
    load(sample_items()); // no projection has run yet
    for (std::int16_t view = 1; view <= 7; ++view) {
        VIEW.REPORTSELECTED = view;
        RecordingDC dc;
        const bool answered = PAINT(dc.dc(), params());
        const bool drawn = dc.size() > 0;
        EXPECT_EQ(drawn, view > 3) << "view " << view;
        EXPECT_EQ(answered, view > 3) << "view " << view;
    }
}

TEST_F(PainterTest, FirstPaintScalesForTheClientArea) {
    load(sample_items());
    calculate();
    // Only the client size is set and SCALEALL is not called, so the first PAINT has to do the
    // scaling: 230 * 800 / 640 = 287.5, rounded to 288.
    m_client_width = 800;
    m_client_height = 600;
    VIEW.REPORTSELECTED = 1;
    // Switched off beforehand to show that PAINT itself turns it on for the screen.
    VIEW.VIDEO = false;
    RecordingDC dc;
    EXPECT_TRUE(PAINT(dc.dc(), params()));
    EXPECT_TRUE(LAYOUT.SCALINGDONE);
    EXPECT_TRUE(VIEW.VIDEO);
    EXPECT_NE(dc.find_text("Report Date:"), nullptr);
    EXPECT_EQ(dc.find_text("Report Date:")->x, 288);
}

// Reports and lists are rescaled separately, each when a view of its kind is painted, so the test
// paints one of each after the window has grown. The list column goes from 200 to 200 * 800 / 640
// = 250.
TEST_F(PainterTest, AutoScalingRescalesTheViewShownAtTheNextPaint) {
    load_sample_and_scale(640, 480);
    LAYOUT.AUTOSCALE = true;
    m_client_width = 800;
    m_client_height = 600;
    VIEW.REPORTSELECTED = 2;
    {
        RecordingDC dc;
        EXPECT_TRUE(PAINT(dc.dc(), params()));
        EXPECT_EQ(dc.find_text("Report Date:")->x, 288);
    }
    VIEW.REPORTSELECTED = 6;
    {
        RecordingDC dc;
        EXPECT_TRUE(PAINT(dc.dc(), params()));
        EXPECT_EQ(dc.find_text("Start Year")->x, 250); // the lists follow too
    }
    // Made smaller with auto scaling off, the window takes the view down to its size.
    LAYOUT.AUTOSCALE = false;
    // Only the width shrinks. The column follows to 200 * 700 / 640 = 218.75, rounded to 219, even
    // with auto scaling off.
    m_client_width = 700;
    {
        RecordingDC dc;
        EXPECT_TRUE(PAINT(dc.dc(), params()));
        EXPECT_EQ(dc.find_text("Start Year")->x, SCALEX(200, 700));
    }
}

TEST_F(PainterTest, HeadingFontsAndTitle) {
    load_sample_and_scale();
    VIEW.REPORTSELECTED = 1;
    RecordingDC dc;
    OUTPUT(dc.dc(), params());

    const GdiRecord* label = dc.find_text("Report Date:");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x, 230);
    EXPECT_EQ(label->y, 32);
    EXPECT_EQ(label->face(), "Times");
    EXPECT_EQ(label->font.lfHeight, 14);
    EXPECT_EQ(label->font.lfWeight, 600);
    EXPECT_EQ(label->font.lfWidth, 0);
    EXPECT_EQ(label->font.lfItalic, 0);
    EXPECT_EQ(label->font.lfQuality, 1);

    // Date and time are looked up by position because the test doesn't fix their text; it only
    // requires the two to differ.
    const GdiRecord* date = find_text_at(dc, 310, 32);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->font.lfItalic, 1);
    EXPECT_EQ(date->face(), "Times");
    const GdiRecord* time = find_text_at(dc, 420, 32);
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->font.lfItalic, 1);
    EXPECT_NE(date->text, time->text);

    const GdiRecord* earner = dc.find_text("Primary Wage Earner:");
    ASSERT_NE(earner, nullptr);
    EXPECT_EQ(earner->x, 190);
    EXPECT_EQ(earner->y, 48);
    EXPECT_EQ(earner->font.lfItalic, 0);
    const GdiRecord* name = dc.find_text("Pat Example");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->x, 320);
    EXPECT_EQ(dc.find_text(" Age: ")->x, 430);
    const GdiRecord* age = find_text_at(dc, 460, 48);
    ASSERT_NE(age, nullptr);
    EXPECT_EQ(age->text, "   60");

    // The title must be the last record, drawn after the whole body of the report. At the
    // reference size its height is FONT2, 22, while the heading labels use FONT1, 14.
    const GdiRecord& last = dc.records().back();
    EXPECT_EQ(last.text, "Thirty Year Retirement Analysis - Report 1");
    EXPECT_EQ(last.x, 165);
    EXPECT_EQ(last.y, 5);
    EXPECT_EQ(last.text_color, RED);
    EXPECT_EQ(last.face(), "Times");
    EXPECT_EQ(last.font.lfHeight, 22);
    EXPECT_EQ(last.font.lfWeight, 600);
    EXPECT_EQ(last.font.lfItalic, 0);
}

TEST_F(PainterTest, ChartTextUsesTheChosenFace) {
    load_sample_and_scale();
    VIEW.REPORTSELECTED = 2;
    {
        RecordingDC dc;
        OUTPUT(dc.dc(), params());
        const GdiRecord* year = dc.find_text("Year");
        ASSERT_NE(year, nullptr);
        EXPECT_EQ(year->face(), "System");
        EXPECT_EQ(year->font.lfHeight, 18);
        EXPECT_EQ(year->font.lfQuality, 0);
        EXPECT_EQ(year->font.lfWeight, 600);
    }
    // The face is read anew at each OUTPUT, so a change takes effect at the next drawing without
    // reloading or rescaling.
    set_font_name("Times");
    {
        RecordingDC dc;
        OUTPUT(dc.dc(), params());
        EXPECT_EQ(dc.find_text("Year")->face(), "Times");
    }
}

// Runs the checks below once for each view number, given as the test parameter.
class EveryView : public PainterTest, public ::testing::WithParamInterface<int> {};

// Text is opaque on the white page; on the charts' shading it takes the
// shading's colour (the indicators) or has no cell at all (Report 1's
// markers and year marks, Report 2's amounts).
TEST_P(EveryView, LeavesNoObjectSelectedOrAliveAndDrawsOpaqueOffTheCharts) {
    load_sample_and_scale();
    VIEW.REPORTSELECTED = static_cast<std::int16_t>(GetParam());
    RecordingDC dc;
    // Counted after the recording context exists, so only fonts made during OUTPUT can change the
    // figure.
    const int fonts_before = GdiObject::live_count(GdiKind::Font);
    OUTPUT(dc.dc(), params());
    EXPECT_GT(dc.count(GdiOp::TextOut), 10);
    EXPECT_EQ(dc.live_objects(), 0);
    EXPECT_EQ(GdiObject::live_count(GdiKind::Font), fonts_before);
    EXPECT_TRUE(dc.holds_initial_objects());
    EXPECT_EQ(VIEW.NEWFONT, nullptr);
    for (const GdiRecord& r : dc.records()) {
        if (r.kind == GdiOp::TextOut) {
            // Report 1 draws its markers and year marks as single characters, so the exact text is
            // enough to tell them from other text.
            const bool mark = GetParam() == 1 && (r.text == "+" || r.text == "." || r.text == "|");
            // An amount in Report 2 is a field of exactly six characters made of blanks, digits
            // and a minus sign. Asterisks are accepted too, because a figure too wide for its
            // field is shown as a row of them.
            const bool amount = GetParam() == 2 && r.text.size() == 6 &&
                                r.text.find_first_not_of(" -0123456789*") == std::string::npos;
            // Indicator labels are known by their word, their figures only by place: six
            // characters wide, below the chart box and right of RSX[5]. Moving the indicators in
            // the layout means adapting this condition.
            const bool indicator =
                GetParam() == 1 && (r.text.find("Indicator") != std::string::npos ||
                                    (r.text.size() == 6 && r.y > LAYOUT.YBOXBT && r.x > LAYOUT.RSX[5]));
            EXPECT_EQ(r.bk_mode, mark || amount ? TRANSPARENT : OPAQUE) << r.text;
            if (!mark && !amount) {
                EXPECT_EQ(r.bk_color, indicator ? PALE_YELLOW : RGB(255, 255, 255)) << r.text;
            }
        }
        if (r.kind == GdiOp::Rectangle || r.kind == GdiOp::LineTo) {
            EXPECT_EQ(r.pen_color, BLACK);
            EXPECT_EQ(r.pen_width, 1);
        }
    }
}

TEST_P(EveryView, ReportsEndWithTheirTitleAndListsHaveNone) {
    load_sample_and_scale();
    const int view = GetParam();
    VIEW.REPORTSELECTED = static_cast<std::int16_t>(view);
    RecordingDC dc;
    OUTPUT(dc.dc(), params());
    // The empty first entry lets the view number serve as the index. Views 5 to 7 have no entry,
    // so the table may be indexed only after the check for view <= 4.
    static const char* titles[] = {
        "", "Thirty Year Retirement Analysis - Report 1", "Ten Year Retirement Analysis - Report 2",
        "Ten Year Retirement Analysis - Report 3", "Ten Year Retirement Analysis - Report 4"};
    if (view <= 4) {
        EXPECT_EQ(dc.records().back().text, titles[view]);
        EXPECT_EQ(texts_equal(dc, titles[view]).size(), 1u);
    } else {
        for (int t = 1; t <= 4; ++t) {
            EXPECT_EQ(dc.find_text(titles[t]), nullptr);
        }
    }
}

// Range leaves out its upper end, so this gives views 1 to 7.
INSTANTIATE_TEST_SUITE_P(Views, EveryView, ::testing::Range(1, 8));

TEST_F(PainterTest, UnknownViewDrawsNothing) {
    load_sample_and_scale();
    // One past the last list. OUTPUT must ignore a number it has no view for, even with a plan
    // loaded and scaled.
    VIEW.REPORTSELECTED = 8;
    RecordingDC dc;
    OUTPUT(dc.dc(), params());
    EXPECT_EQ(dc.size(), 0u);
}

TEST_F(PainterTest, ColorPlusMinusRedWhenNegativeThenBlack) {
    scale_client(640, 480);
    RecordingDC dc;
    SetTextColor(dc.dc(), BLUE);
    COLORPLUSMINUS(dc.dc(), -12.5, 10, 20);
    // Plain text drawn after the call shows the colour the call leaves in force: black, not the
    // blue set before or the red used for the amount.
    TextOut(dc.dc(), 0, 0, "after", 5);
    COLORPLUSMINUS(dc.dc(), 0, 10, 40);
    // Blue has to be set again because the earlier calls left black. Without it, the check that a
    // positive amount keeps the current colour would prove nothing.
    SetTextColor(dc.dc(), BLUE);
    COLORPLUSMINUS(dc.dc(), 99.5, 10, 60);
    TextOut(dc.dc(), 0, 0, "end", 3);
    ASSERT_EQ(dc.size(), 5u);
    // Amounts are rounded to whole numbers, halves away from zero, and right-aligned in six
    // characters: -12.5 becomes -13 and 99.5 becomes 100.
    EXPECT_EQ(dc[0].text, "   -13");
    EXPECT_EQ(dc[0].text_color, RED);
    EXPECT_EQ(dc[0].x, 10);
    EXPECT_EQ(dc[0].y, 20);
    EXPECT_EQ(dc[1].text_color, BLACK);
    EXPECT_EQ(dc[2].text, "     0");
    EXPECT_EQ(dc[2].text_color, BLACK);
    EXPECT_EQ(dc[3].text, "   100");
    EXPECT_EQ(dc[3].text_color, BLUE); // a positive amount keeps the colour in force
    EXPECT_EQ(dc[4].text_color, BLACK);
}

TEST_F(PainterTest, SetupFontFillsOnlyItsFields) {
    // Fields are given odd values first. Escapement, character set and pitch must survive the
    // call, while underline must be cleared, so both kinds of field can be told apart.
    VIEW.FONTINFO.lfEscapement = 7;
    VIEW.FONTINFO.lfCharSet = 3;
    VIEW.FONTINFO.lfPitchAndFamily = 2;
    VIEW.FONTINFO.lfUnderline = 1;
    SETUPFONT(1, 600, 22, 0, 1, "Times");
    const LOGFONT& f = VIEW.FONTINFO;
    EXPECT_EQ(f.lfHeight, 22);
    EXPECT_EQ(f.lfWidth, 0);
    EXPECT_EQ(f.lfWeight, 600);
    EXPECT_EQ(f.lfItalic, 1);
    EXPECT_EQ(f.lfUnderline, 0);
    EXPECT_EQ(f.lfStrikeOut, 0);
    EXPECT_EQ(f.lfQuality, 1);
    EXPECT_STREQ(f.lfFaceName, "Times");
    EXPECT_EQ(f.lfEscapement, 7);
    EXPECT_EQ(f.lfCharSet, 3);
    EXPECT_EQ(f.lfPitchAndFamily, 2);
    // Only code 1 gives quality 1; other codes, a negative one included, fall back to 0.
    for (int code : {0, 2, 5, -1}) {
        SETUPFONT(0, 600, 18, 0, code, "System");
        EXPECT_EQ(VIEW.FONTINFO.lfQuality, 0) << code;
    }
    EXPECT_STREQ(VIEW.FONTINFO.lfFaceName, "System");
}

// Follows the one font the painter may hold through its life: NAMEAGE creates it and leaves it in
// VIEW.NEWFONT, create_painter_font replaces it, and TITLE releases it. A drawing sequence that
// ended without TITLE or another release would leave a font alive.
TEST_F(PainterTest, OnlyOnePainterFontIsHeld) {
    scale_client(640, 480);
    RecordingDC dc;
    const int fonts_before = GdiObject::live_count(GdiKind::Font);
    NAMEAGE(dc.dc());
    EXPECT_NE(VIEW.NEWFONT, nullptr);
    EXPECT_EQ(GdiObject::live_count(GdiKind::Font), fonts_before + 1);
    create_painter_font(dc.dc(), 0, 18, 0, "System"); // the held one is released first
    EXPECT_EQ(GdiObject::live_count(GdiKind::Font), fonts_before + 1);
    TITLE(dc.dc(), "T");
    EXPECT_EQ(VIEW.NEWFONT, nullptr);
    EXPECT_EQ(GdiObject::live_count(GdiKind::Font), fonts_before);
    EXPECT_TRUE(dc.holds_initial_objects());
    EXPECT_EQ(GetTextColor(dc.dc()), RED); // the title leaves red in force
}

// The list heading, in the device context's current font, word group by word
// group: each where the whole texts put it ("Income Item" after
// "Record   ", "Start Amt $" after "Start Year    " ...), so that at the
// reference size nothing moves, and each moves with its column elsewhere.
TEST_F(PainterTest, ListHeadingWordsStandWhereTheWholeTextsPutThem) {
    load_sample_and_scale();
    for (std::int16_t view : {5, 6, 7}) {
        VIEW.REPORTSELECTED = view;
        RecordingDC dc;
        const LOGFONT initial = dc.font().logfont();
        LISTHEADING(dc.dc());
        ASSERT_EQ(dc.count(GdiOp::TextOut), 8);
        static const char* items[] = {"Income Item", "Expense Item", "Income/Exp. Item"};
        // Gives -1 for a missing word, so the position checks fail with a message instead of
        // reading through a null pointer.
        const auto at = [&](const char* text) {
            const GdiRecord* r = dc.find_text(text);
            EXPECT_NE(r, nullptr) << text;
            EXPECT_EQ(r != nullptr ? r->y : -1, 30) << text;
            return r != nullptr ? r->x : -1;
        };
        EXPECT_EQ(at("Record"), 20);
        // The blanks count: the item word starts where it would if "Record", its three blanks and
        // the word were drawn as one text.
        EXPECT_EQ(at(items[view - 5]), 20 + font_text_width(initial, "Record   "));
        EXPECT_EQ(at("Start Year"), 200);
        EXPECT_EQ(at("Start Amt $"), 200 + font_text_width(initial, "Start Year    "));
        EXPECT_EQ(at("% Change"), 400);
        EXPECT_EQ(at("Years in Effect"), 400 + font_text_width(initial, "% Change    "));
        EXPECT_EQ(dc[0].x, 310); // date
        EXPECT_EQ(dc[0].y, 10);
        EXPECT_EQ(dc[1].x, 460); // time
        EXPECT_NE(find_rect(dc, 20, 46, 600, 47), nullptr);
        for (const GdiRecord& r : dc.records()) {
            // Compares the complete LOGFONT, so the heading may not switch to a font that differs
            // in height, weight, face or any other field.
            EXPECT_EQ(std::memcmp(&r.font, &initial, sizeof(LOGFONT)), 0);
        }
    }
}

// File, Print's page: drawn for paper (VIDEO off: the incomes legend is not
// green), scaled to the page, and the screen's layout and VIDEO come back.
TEST_F(PainterTest, PrintedPageIsDrawnForPaperAndLeavesTheScreenAsItWas) {
    load_sample_and_scale(800, 600);
    VIEW.REPORTSELECTED = 1;
    // A copy, since printing rescales the shared LAYOUT in place and the comparison needs the
    // values from before.
    const Layout screen = LAYOUT;
    DeviceCaps page;
    page.horzres = 2400;
    page.vertres = 3200;
    RecordingDC dc(page);
    EXPECT_TRUE(draw_printed_page(dc.dc(), params()));
    const GdiRecord* legend = dc.find_text("+ - Incomes");
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(legend->text_color, BLACK);
    // The page width alone sets the horizontal positions: 230 * 2400 / 640 = 862.5, rounded to
    // 863.
    EXPECT_EQ(dc.find_text("Report Date:")->x, SCALEX(230, 2400));
    EXPECT_TRUE(VIEW.VIDEO);
    EXPECT_EQ(LAYOUT.RSX, screen.RSX);
    EXPECT_EQ(LAYOUT.LSX, screen.LSX);
    EXPECT_EQ(LAYOUT.FONT1, screen.FONT1);
}

TEST_F(PainterTest, PrintedPageNeedsAProjectionForAReport) {
    // The layout isn't scaled here either, so printing the list further down must work without an
    // earlier screen paint.
    load(sample_items()); // no projection has run yet
    // View 0 is refused here, whereas PAINT answers true for it: with nothing selected there is no
    // page to print.
    for (std::int16_t view : {0, 1, 2, 3}) {
        VIEW.REPORTSELECTED = view;
        RecordingDC dc;
        EXPECT_FALSE(draw_printed_page(dc.dc(), params())) << "view " << view;
        EXPECT_EQ(dc.size(), 0u) << "view " << view;
    }
    VIEW.REPORTSELECTED = 5;
    RecordingDC dc;
    EXPECT_TRUE(draw_printed_page(dc.dc(), params()));
    EXPECT_GT(dc.size(), 0u);
}

TEST_F(PainterTest, ScopedVideoPutsBackTheValueItFound) {
    // Both starting values are tried, because a guard that always ended by setting true would pass
    // with the first one alone.
    for (const bool before : {true, false}) {
        VIEW.VIDEO = before;
        {
            const ScopedVideo page(!before);
            EXPECT_EQ(VIEW.VIDEO, !before);
        }
        EXPECT_EQ(VIEW.VIDEO, before);
    }
    // The loop ends with VIDEO false; the shared VIEW is set back to the screen's value.
    VIEW.VIDEO = true;
}

} // namespace

namespace {

// The printed page fits its figures as the screen does: a figure too wide
// for its field shows asterisks, not its first digits.
TEST_F(PainterTest, PrintedPageShowsAsterisksForFiguresTooWideForTheirField) {
    // Growth of 999 percent multiplies the amount by 10.99 a year: 99999 fits the six-character
    // field in the first year, and 1098989 in the second already needs seven.
    load({{"Windfall", true, 99999, 2026, 10, 999}});
    calculate();
    scale_client(800, 600);
    VIEW.REPORTSELECTED = 3;
    DeviceCaps page;
    page.horzres = 2400;
    page.vertres = 3200;
    RecordingDC dc(page);
    EXPECT_TRUE(draw_printed_page(dc.dc(), params()));
    // With a single income and no expenses, item, total and net are the same figure, hence three
    // copies for each year.
    EXPECT_EQ(texts_equal(dc, " 99999").size(), 3u);      // item, total and net of the first year
    EXPECT_EQ(texts_equal(dc, "******").size(), 3u * 9u); // item, total and net of the nine years after
    for (const std::string& text : dc.texts()) {
        // 109898 is what the second year's 1098989 would show if it were cut to six characters, so
        // no text may contain it.
        EXPECT_EQ(text.find("109898"), std::string::npos) << text;
    }
}

} // namespace
