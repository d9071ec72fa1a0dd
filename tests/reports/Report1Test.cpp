// Report1Test.cpp - the thirty-year line chart at the reference size of
// 640 x 480: box, grid, scale, letters, series, labels, dividers, legend and
// indicators; screen and paper colours.
#include "ReportFixture.h"

#include "reports/Painter.h"

#include <cmath>

namespace {

// The scale step: the least of 1, 2, 5, 10, 20, 25, 50 ... dollars whose six
// grid lines (33 units apart) reach the peak within the 200 units the chart
// gives it.
double round_step(double peak) {
    for (double power = 1;; power *= 10) {
        for (double factor : {1.0, 2.0, 2.5, 5.0}) {
            if (factor == 2.5 && power < 10) {
                continue;
            }
            if (factor * power * 200 >= peak * 33) {
                return factor * power;
            }
        }
    }
}

class Report1Test : public ReportFixture {
protected:
    void draw(RecordingDC& dc, bool video = true) {
        VIEW.REPORTSELECTED = 1;
        VIEW.VIDEO = video;
        OUTPUT(dc.dc(), params());
    }
};

TEST_F(Report1Test, ChartBoxAndIndicatorBoxArePaleYellow) {
    load_sample_and_scale();
    RecordingDC dc;
    draw(dc);
    const GdiRecord* chart = find_rect(dc, 125, 105, 560, 340);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->brush_color, PALE_YELLOW);
    const GdiRecord* indicators = find_rect(dc, 400, 365, 560, 445);
    ASSERT_NE(indicators, nullptr);
    EXPECT_EQ(indicators->brush_color, PALE_YELLOW);
}

TEST_F(Report1Test, YearsGridScaleAndLetters) {
    load_sample_and_scale();
    RecordingDC dc;
    draw(dc);

    const auto marks = texts_equal(dc, "|");
    ASSERT_EQ(marks.size(), 30u);
    for (int j = 0; j < 30; ++j) {
        EXPECT_EQ(marks[j].x, 135 + 14 * j);
        EXPECT_EQ(marks[j].y, 330);
        EXPECT_EQ(marks[j].text_color, BLACK);
    }
    EXPECT_EQ(marks.back().x, 541);

    const ProjectionResults& r = projection_results();
    double peak = 0;
    for (int j = 0; j < 30; ++j) {
        peak = std::fmax(peak, std::fmax(std::fabs(r.INSUM[j]), std::fabs(r.EXSUM[j])));
    }
    for (int k = 0; k <= 6; ++k) {
        const int y = 330 - 33 * k;
        EXPECT_NE(find_rect(dc, 125, y - 1, 560, y), nullptr) << "grid line " << k;
        EXPECT_NE(find_rect(dc, 115, y - 1, 120, y), nullptr) << "tick " << k;
        const GdiRecord* label = find_text_at(dc, 65, y - 10);
        ASSERT_NE(label, nullptr) << "scale label " << k;
        char expected[16];
        std::snprintf(expected, sizeof expected, "%6ld", std::lround(k * round_step(peak)));
        EXPECT_EQ(label->text, expected);
        EXPECT_EQ(label->face(), "System");
    }
    EXPECT_NE(find_rect(dc, 125, 131, 560, 132), nullptr); // top grid line at 132

    const char* letters = "DOLLARS";
    for (int i = 0; i < 7; ++i) {
        const GdiRecord* letter = find_text_at(dc, 25, 155 + 20 * i);
        ASSERT_NE(letter, nullptr) << i;
        EXPECT_EQ(letter->text, std::string(1, letters[i]));
    }
    EXPECT_EQ(find_text_at(dc, 25, 275)->text, "S");

    EXPECT_EQ(dc.find_text("Year")->x, 325);
    EXPECT_EQ(dc.find_text("Year")->y, 65);
    EXPECT_EQ(dc.find_text("Age")->x, 325);
    EXPECT_EQ(dc.find_text("Age")->y, 365);
}

TEST_F(Report1Test, SeriesPointsAndLines) {
    load_sample_and_scale();
    RecordingDC dc;
    draw(dc);
    const ProjectionResults& r = projection_results();
    double peak = 0;
    for (int j = 0; j < 30; ++j) {
        peak = std::fmax(peak, std::fmax(std::fabs(r.INSUM[j]), std::fabs(r.EXSUM[j])));
    }
    const double scale = 33.0 / round_step(peak);
    const auto incomes = texts_equal(dc, "+");
    const auto expenses = texts_equal(dc, ".");
    ASSERT_EQ(incomes.size(), 30u);
    ASSERT_EQ(expenses.size(), 30u);
    bool peak_seen = false;
    for (int j = 0; j < 30; ++j) {
        const int x = 135 + 14 * j;
        const int iy = 330 - static_cast<int>(std::lround(r.INSUM[j] * scale));
        const int ey = 330 - static_cast<int>(std::lround(r.EXSUM[j] * scale));
        peak_seen = peak_seen || r.INSUM[j] == peak || r.EXSUM[j] == peak;
        EXPECT_GE(iy, 130); // never above where the chart puts its largest amount
        EXPECT_GE(ey, 130);
        EXPECT_EQ(incomes[j].x, x - 3);
        EXPECT_EQ(incomes[j].y, iy - 8);
        EXPECT_EQ(incomes[j].text_color, GREEN);
        EXPECT_EQ(expenses[j].x, x);
        EXPECT_EQ(expenses[j].y, ey - 10);
        EXPECT_EQ(expenses[j].text_color, RED);
    }
    EXPECT_TRUE(peak_seen);
    const auto lines = dc.of_kind(GdiOp::LineTo);
    ASSERT_EQ(lines.size(), 58u);
    // The first line of each series joins year 0 to year 1.
    EXPECT_EQ(lines[0].x, 135);
    EXPECT_EQ(lines[0].x2, 149);
    EXPECT_EQ(lines[0].y, 330 - std::lround(r.INSUM[0] * scale));
    EXPECT_EQ(lines[1].y2, 330 - std::lround(r.EXSUM[1] * scale));
}

// With a taller chart font the markers' text moves up and left in proportion
// to the font, so that it stays centred on its point; the lines still join
// the points themselves.
TEST_F(Report1Test, MarkersFollowTheChartFontInALargerWindow) {
    load_sample_and_scale(1366, 716);
    ASSERT_EQ(LAYOUT.font3_drawn, 27); // 1.5 x the reference height
    // The age labels leave 17 x 716 / 480 = 25 units between them and "Age":
    // the chart font is 25 high.
    RecordingDC dc;
    draw(dc);
    const ProjectionResults& r = projection_results();
    double peak = 0;
    for (int j = 0; j < 30; ++j) {
        peak = std::fmax(peak, std::fmax(std::fabs(r.INSUM[j]), std::fabs(r.EXSUM[j])));
    }
    const Layout& l = LAYOUT;
    const double scale = l.RSY[3] / round_step(peak * l.RSY[3] * 200.0 / (33.0 * (l.YBOT30 - l.YTOP30)));
    const auto incomes = texts_equal(dc, "+");
    const auto expenses = texts_equal(dc, ".");
    const auto lines = dc.of_kind(GdiOp::LineTo);
    ASSERT_EQ(incomes.size(), 30u);
    ASSERT_EQ(expenses.size(), 30u);
    ASSERT_EQ(lines.size(), 58u);
    for (int j = 0; j < 30; ++j) {
        const int x = l.XBOXLT + l.RSX[12] + j * l.XPLT1;
        const int iy = l.YBOT30 - static_cast<int>(std::lround(r.INSUM[j] * scale));
        const int ey = l.YBOT30 - static_cast<int>(std::lround(r.EXSUM[j] * scale));
        EXPECT_EQ(incomes[j].x, x - 4) << j;   // 3 x 25 / 18 = 4.2
        EXPECT_EQ(incomes[j].y, iy - 11) << j; // 8 x 25 / 18 = 11.1
        EXPECT_EQ(incomes[j].text_color, GREEN) << j;
        EXPECT_EQ(incomes[j].font.lfHeight, 25) << j;
        EXPECT_EQ(expenses[j].x, x) << j;
        EXPECT_EQ(expenses[j].y, ey - 14) << j; // 10 x 25 / 18 = 13.9
        EXPECT_EQ(expenses[j].text_color, RED) << j;
        if (j > 0) {
            const GdiRecord& income_line = lines[2 * (j - 1)];
            const GdiRecord& expense_line = lines[2 * (j - 1) + 1];
            EXPECT_EQ(income_line.x2, x) << j;
            EXPECT_EQ(income_line.y2, iy) << j;
            EXPECT_EQ(income_line.x, x - l.XPLT1) << j;
            EXPECT_EQ(expense_line.x2, x) << j;
            EXPECT_EQ(expense_line.y2, ey) << j;
        }
    }
}

// A chart font no taller than the reference leaves the markers where the
// support library puts them: "+" 3 left and 8 up, "." 10 up. At 640 x 480 the
// chart font is 17, one less than the reference, so that the age labels end
// above "Age" and the indicator box.
TEST_F(Report1Test, MarkersKeepTheLibraryOffsetsAtTheReferenceSize) {
    load_sample_and_scale(640, 480);
    ASSERT_EQ(LAYOUT.font3_drawn, 18);
    RecordingDC dc;
    draw(dc);
    const ProjectionResults& r = projection_results();
    double peak = 0;
    for (int j = 0; j < 30; ++j) {
        peak = std::fmax(peak, std::fmax(std::fabs(r.INSUM[j]), std::fabs(r.EXSUM[j])));
    }
    const Layout& l = LAYOUT;
    const double scale = l.RSY[3] / round_step(peak * l.RSY[3] * 200.0 / (33.0 * (l.YBOT30 - l.YTOP30)));
    const auto incomes = texts_equal(dc, "+");
    const auto expenses = texts_equal(dc, ".");
    ASSERT_EQ(incomes.size(), 30u);
    ASSERT_EQ(expenses.size(), 30u);
    for (int j = 0; j < 30; ++j) {
        const int x = l.XBOXLT + l.RSX[12] + j * l.XPLT1;
        const int iy = l.YBOT30 - static_cast<int>(std::lround(r.INSUM[j] * scale));
        const int ey = l.YBOT30 - static_cast<int>(std::lround(r.EXSUM[j] * scale));
        EXPECT_EQ(incomes[j].x, x - 3) << j;
        EXPECT_EQ(incomes[j].y, iy - 8) << j;
        EXPECT_EQ(expenses[j].x, x) << j;
        EXPECT_EQ(expenses[j].y, ey - 10) << j;
    }
}

TEST_F(Report1Test, YearAndAgeLabelsAndDividers) {
    load_sample_and_scale();
    RecordingDC dc;
    draw(dc);
    for (int j : {0, 5, 10, 15, 20, 25, 29}) {
        const GdiRecord* year = find_text_at(dc, 125 + 14 * j - 1, 85);
        ASSERT_NE(year, nullptr) << j;
        EXPECT_EQ(year->text, " " + std::to_string(2026 + j));
        EXPECT_EQ(year->text_color, BLACK);
        const GdiRecord* age = find_text_at(dc, 117 + 14 * j, 348);
        ASSERT_NE(age, nullptr) << j;
        EXPECT_EQ(age->text, "   " + std::to_string(60 + j));
    }
    EXPECT_EQ(dc.find_text(" 2056"), nullptr);             // never YRS + 30
    EXPECT_NE(find_rect(dc, 276, 105, 277, 340), nullptr); // after the 11th year
    EXPECT_NE(find_rect(dc, 416, 105, 417, 340), nullptr); // after the 21st year
}

TEST_F(Report1Test, LegendNotesAndIndicators) {
    load_sample_and_scale();
    RecordingDC dc;
    draw(dc);
    const GdiRecord* note = dc.find_text("Note: Incomes & Expenses expressed in Dollars/Month.");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->x, 10);
    EXPECT_EQ(note->y, 388);
    EXPECT_EQ(note->face(), "Times");
    EXPECT_EQ(dc.find_text("Filename: ")->y, 404);
    EXPECT_EQ(dc.find_text("SAMPLE.QRV")->x, 75);
    EXPECT_EQ(dc.find_text("SAMPLE.QRV")->y, 404);

    const GdiRecord* incomes = dc.find_text("+ - Incomes");
    ASSERT_NE(incomes, nullptr);
    EXPECT_EQ(incomes->x, 320);
    EXPECT_EQ(incomes->y, 404);
    EXPECT_EQ(incomes->text_color, GREEN);
    const GdiRecord* expenses = dc.find_text(". - Expenses");
    EXPECT_EQ(expenses->y, 420);
    EXPECT_EQ(expenses->text_color, RED);

    const ProjectionResults& r = projection_results();
    const struct {
        const char* label;
        double value;
        int y;
    } rows[] = {{"30 Year Indicator:", r.IND30, 372},
                {"1-10 Yr Indicator:", r.IND1, 388},
                {"2-10 Yr Indicator:", r.IND2, 404},
                {"3-10 Yr Indicator:", r.IND3, 420}};
    for (const auto& row : rows) {
        const GdiRecord* label = dc.find_text(row.label);
        ASSERT_NE(label, nullptr) << row.label;
        EXPECT_EQ(label->x, 410);
        EXPECT_EQ(label->y, row.y);
        const GdiRecord* value = find_text_at(dc, 520, row.y);
        ASSERT_NE(value, nullptr) << row.label;
        char expected[16];
        std::snprintf(expected, sizeof expected, "%6ld", std::lround(row.value));
        EXPECT_EQ(value->text, expected);
        EXPECT_EQ(value->text_color, row.value < 0 ? RED : BLACK) << row.label;
    }
}

TEST_F(Report1Test, NegativeIndicatorIsRedAndWhatFollowsBlack) {
    load({{"Rent", false, 1000, 2026, 30, 0}, {"Wage", true, 400, 2026, 30, 0}});
    calculate();
    scale_client(640, 480);
    RecordingDC dc;
    draw(dc);
    const GdiRecord* value = find_text_at(dc, 520, 372);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->text, "  -600");
    EXPECT_EQ(value->text_color, RED);
    EXPECT_EQ(find_text_at(dc, 410, 388)->text_color, BLACK);
    EXPECT_EQ(dc.find_text("Year")->text_color, BLACK);
}

TEST_F(Report1Test, PaperDrawsTheIncomeSeriesBlack) {
    load_sample_and_scale();
    RecordingDC screen;
    draw(screen, true);
    RecordingDC paper;
    draw(paper, false);
    EXPECT_EQ(paper.find_text("+ - Incomes")->text_color, BLACK);
    for (const GdiRecord& plus : texts_equal(paper, "+")) {
        EXPECT_EQ(plus.text_color, BLACK);
    }
    for (const GdiRecord& dot : texts_equal(paper, ".")) {
        EXPECT_EQ(dot.text_color, RED);
    }
    // Everything else is the same picture.
    ASSERT_EQ(screen.size(), paper.size());
    int differences = 0;
    for (std::size_t i = 0; i < screen.size(); ++i) {
        const GdiRecord& a = screen[i];
        const GdiRecord& b = paper[i];
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.y, b.y);
        EXPECT_EQ(a.kind, b.kind);
        if (a.kind == GdiOp::TextOut && a.text_color != b.text_color) {
            ++differences;
            EXPECT_TRUE(a.text == "+" || a.text == "+ - Incomes") << a.text;
        }
    }
    EXPECT_EQ(differences, 31);
}

// With every total 0 the peak is 1 and the scale steps are a whole dollar.
TEST_F(Report1Test, AllZeroTotalsUseAPeakOfOne) {
    load({{"Old", true, 500, 2020, 30, 0}}); // starts before the current year: contributes nothing
    calculate();
    scale_client(640, 480);
    RecordingDC dc;
    draw(dc);
    const char* labels[] = {"     0", "     1", "     2", "     3", "     4", "     5", "     6"};
    for (int k = 0; k <= 6; ++k) {
        EXPECT_EQ(find_text_at(dc, 65, 330 - 33 * k - 10)->text, labels[k]) << k;
    }
    for (const GdiRecord& plus : texts_equal(dc, "+")) {
        EXPECT_EQ(plus.y, 322);
    }
}

TEST_F(Report1Test, PeakOf1200GivesScaleStepsOf200) {
    load({{"Pension", true, 1200, 2026, 30, 0}});
    calculate();
    scale_client(640, 480);
    RecordingDC dc;
    draw(dc);
    for (int k = 0; k <= 6; ++k) {
        char expected[16];
        std::snprintf(expected, sizeof expected, "%6d", 200 * k);
        EXPECT_EQ(find_text_at(dc, 65, 330 - 33 * k - 10)->text, expected) << k;
    }
    for (const GdiRecord& plus : texts_equal(dc, "+")) {
        EXPECT_EQ(plus.y, 132 - 8); // on the top grid line, 1200 = 6 x 200
    }
}

// Steps of 25, 250, 2500 ... keep a chart from using little more than half its
// height (a peak of 14,000 on steps of 5,000 would top out at 30,000); steps
// of 2.5 dollars are not whole, so small peaks step 1, 2, 5.
TEST_F(Report1Test, ScaleStepsOfTwoAndAHalfKeepTheChartFull) {
    struct Case {
        double peak;
        const char* top;
    };
    for (const Case& c : {Case{14000, " 15000"}, Case{1400, "  1500"}, Case{140, "   150"},
                          Case{14, "    30"}, Case{2600, "  3000"}, Case{16000, " 30000"}}) {
        load({{"Pension", true, c.peak, 2026, 30, 0}});
        calculate();
        scale_client(640, 480);
        RecordingDC dc;
        draw(dc);
        EXPECT_EQ(find_text_at(dc, 65, 330 - 33 * 6 - 10)->text, c.top) << c.peak;
    }
}

TEST_F(Report1Test, ShowsTheWholeSpanWhateverTheTenYearWindow) {
    load_sample_and_scale();
    ProjectionResults& r = projection_results();
    r.KBEGIN = 20;
    r.YRS10 = static_cast<std::int16_t>(working_plan().YRS + 20);
    r.AGERPT10 = static_cast<std::int16_t>(r.AGERPT + 20);
    RecordingDC dc;
    draw(dc);
    EXPECT_EQ(find_text_at(dc, 124, 85)->text, " 2026");
    EXPECT_EQ(find_text_at(dc, 117, 348)->text, "   60");
}

} // namespace

namespace {

// Eleven items of 99,999 make a peak of 1,099,989: the scale labels above
// 999,999 do not fit their six characters and show asterisks; those that fit
// stay in ascending order.
TEST_F(Report1Test, ScaleLabelsWiderThanTheirFieldShowAsterisks) {
    std::vector<SampleItem> items;
    for (int i = 0; i < 11; ++i) {
        items.push_back({"Big", true, 99999, 2026, 30, 0});
    }
    load(items);
    calculate();
    scale_client(640, 480);
    RecordingDC dc;
    draw(dc);
    long previous = -1;
    int asterisks = 0;
    for (int k = 0; k <= 6; ++k) {
        // Centred on its grid line; the font is smaller for labels this wide.
        const GdiRecord* label = nullptr;
        for (int lift = 8; lift <= 10 && label == nullptr; ++lift) {
            label = find_text_at(dc, 65, 330 - 33 * k - lift);
        }
        ASSERT_NE(label, nullptr) << k;
        if (label->text == "******") {
            ++asterisks;
            continue;
        }
        EXPECT_EQ(asterisks, 0) << "a number above asterisks at " << k;
        const long value = std::stol(label->text);
        EXPECT_GT(value, previous) << k;
        previous = value;
    }
    EXPECT_GE(asterisks, 1);
}

} // namespace
