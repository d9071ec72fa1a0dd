// TableReportsTest.cpp - Reports 3 and 4: column and row positions, the rows
// that move down with each item, colours, deleted and template items, the
// ten-year window.
#include "ReportFixture.h"

#include "reports/Painter.h"

#include <cmath>

namespace {

// Rounds to the nearest whole number, halves away from zero, and right-aligns it in six
// characters, so 800 becomes three blanks and "800". A number of seven characters or more comes
// out at its full length here, so expectations built with this hold only for amounts that fit the
// field.
std::string amount_text(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%6ld", std::lround(value));
    return text;
}

class TableReportsTest : public ReportFixture {
protected:
    // The report is chosen through the global VIEW and stays chosen after the call. A test loads
    // its plan, calculates and scales the client area before it draws.
    void draw(RecordingDC& dc, int report) {
        VIEW.REPORTSELECTED = static_cast<std::int16_t>(report);
        OUTPUT(dc.dc(), params());
    }
};

TEST_F(TableReportsTest, IncomesTableAtReferenceSize) {
    load_sample_and_scale();
    RecordingDC dc;
    draw(dc, 3);
    const ProjectionResults& r = projection_results();

    EXPECT_EQ(dc.find_text("Age  ==>")->x, 65);
    EXPECT_EQ(dc.find_text("Age  ==>")->y, 70);
    EXPECT_EQ(dc.find_text("Year ==>")->y, 90);
    EXPECT_EQ(dc.find_text("Incomes:")->x, 10);
    EXPECT_EQ(dc.find_text("Incomes:")->y, 110);
    EXPECT_NE(find_rect(dc, 10, 130, 620, 131), nullptr);
    for (int c = 0; c < 10; ++c) {
        // The ten year columns stand 49 apart, from 135 for the first to 576 for the last. Year
        // and age texts are both five characters long, padded with blanks on the left.
        const int x = 135 + 49 * c;
        EXPECT_EQ(find_text_at(dc, x, 90)->text, " " + std::to_string(2026 + c));
        EXPECT_EQ(find_text_at(dc, x, 70)->text, "   " + std::to_string(60 + c));
        EXPECT_EQ(find_text_at(dc, x, 90)->text_color, BLACK);
    }
    EXPECT_EQ(find_text_at(dc, 576, 90)->text, " 2035");

    // Income items in slot order: 1, 4, 5, 6, 10.
    const int slots[] = {1, 4, 5, 6, 10};
    const char* names[] = {"Salary", "Social Security", "Pension", "IRA withdrawals", "Part-time work"};
    for (int m = 1; m <= 5; ++m) {
        // Rows count from 1, which puts the first at 136 and the fifth at 200.
        const int y = 120 + 16 * m;
        const GdiRecord* name = find_text_at(dc, 10, y);
        // The pointer is used on the next line, so a missing row has to end the test here.
        ASSERT_NE(name, nullptr) << m;
        EXPECT_EQ(name->text, names[m - 1]);
        EXPECT_EQ(name->text_color, BLACK);
        for (int c = 0; c < 10; ++c) {
            const GdiRecord* value = find_text_at(dc, 135 + 49 * c, y);
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(value->text, amount_text(r.B[slots[m - 1]][c]));
            EXPECT_EQ(value->text_color, BLUE);
        }
    }
    EXPECT_EQ(find_text_at(dc, 10, 136)->y, 136); // item rows from y 136

    // Everything below the item rows moves down by 16 for each row. Five incomes give 80, so
    // "Total Income:" is expected at 225 and the note at 298.
    const int d = 5 * 16;
    EXPECT_NE(find_rect(dc, 10, 140 + d, 620, 141 + d), nullptr);
    EXPECT_NE(find_rect(dc, 10, 185 + d, 620, 186 + d), nullptr);
    EXPECT_EQ(find_text_at(dc, 10, 145 + d)->text, "Total Income:");
    EXPECT_EQ(find_text_at(dc, 10, 165 + d)->text, "Total Expenses:");
    EXPECT_EQ(find_text_at(dc, 10, 190 + d)->text, "Net Monthly Amt:");
    for (int c = 0; c < 10; ++c) {
        const int x = 135 + 49 * c;
        EXPECT_EQ(find_text_at(dc, x, 145 + d)->text, amount_text(r.INSUM[c]));
        EXPECT_EQ(find_text_at(dc, x, 145 + d)->text_color, BLACK);
        EXPECT_EQ(find_text_at(dc, x, 165 + d)->text, amount_text(r.EXSUM[c]));
        const GdiRecord* net = find_text_at(dc, x, 190 + d);
        EXPECT_EQ(net->text, amount_text(r.DIFF[c]));
        // Only a net amount below zero is red; exactly zero stays black.
        EXPECT_EQ(net->text_color, r.DIFF[c] < 0 ? RED : BLACK) << c;
    }
    const GdiRecord* note = dc.find_text("Note: Incomes & Expenses expressed in Dollars/Month.");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->y, 218 + d);
    EXPECT_EQ(note->face(), "Times");
    EXPECT_EQ(note->font.lfItalic, 0);
    EXPECT_EQ(dc.find_text("Filename: ")->y, 234 + d);
    EXPECT_EQ(dc.find_text("SAMPLE.QRV")->x, 75);
    EXPECT_EQ(dc.find_text("Total Income:")->face(), "System");
}

TEST_F(TableReportsTest, ExpensesTableLeavesOutTheDeletedItem) {
    load_sample_and_scale();
    RecordingDC dc;
    draw(dc, 4);
    EXPECT_EQ(dc.find_text("Expenses:")->y, 110);
    EXPECT_EQ(dc.find_text("**Delete Set**"), nullptr);
    const char* names[] = {"Mortgage", "Living costs", "Health care", "Travel"};
    for (int m = 1; m <= 4; ++m) {
        EXPECT_EQ(find_text_at(dc, 10, 120 + 16 * m)->text, names[m - 1]);
    }
    // Four rows remain once the deleted expense is left out, so the totals move by 64, to 209 and
    // 229.
    const int d = 4 * 16;
    // The totals stand in the opposite order to Report 3: the report's own kind comes first.
    EXPECT_EQ(find_text_at(dc, 10, 145 + d)->text, "Total Expenses:");
    EXPECT_EQ(find_text_at(dc, 10, 165 + d)->text, "Total Incomes:");
    const ProjectionResults& r = projection_results();
    EXPECT_EQ(find_text_at(dc, 135, 145 + d)->text, amount_text(r.EXSUM[0]));
    EXPECT_EQ(find_text_at(dc, 135, 165 + d)->text, amount_text(r.INSUM[0]));
    // The title is the last thing recorded, so anything drawn after it breaks this check.
    EXPECT_EQ(dc.records().back().text, "Ten Year Retirement Analysis - Report 4");
}

TEST_F(TableReportsTest, NoIncomesGivesNoRowsAndZeroTotals) {
    // The fields are name, income flag, monthly amount, start year, years in effect and yearly
    // change in percent. The plan holds one expense and no income.
    load({{"Rent", false, 800, 2026, 30, 0}});
    calculate();
    scale_client(640, 480);
    RecordingDC dc;
    draw(dc, 3);
    // With no rows the offset is zero: the first row's place is empty and the totals stand at
    // their base positions, 145, 165 and 190.
    EXPECT_EQ(find_text_at(dc, 10, 136), nullptr);
    EXPECT_EQ(find_text_at(dc, 10, 145)->text, "Total Income:");
    for (int c = 0; c < 10; ++c) {
        // A zero total is printed as a padded 0 and not left blank.
        EXPECT_EQ(find_text_at(dc, 135 + 49 * c, 145)->text, "     0");
        EXPECT_EQ(find_text_at(dc, 135 + 49 * c, 165)->text, "   800");
        EXPECT_EQ(find_text_at(dc, 135 + 49 * c, 190)->text, "  -800");
        EXPECT_EQ(find_text_at(dc, 135 + 49 * c, 190)->text_color, RED);
    }
    EXPECT_NE(find_rect(dc, 10, 140, 620, 141), nullptr);
    EXPECT_EQ(dc.find_text("Filename: ")->y, 234);
}

TEST_F(TableReportsTest, TemplateAndLaterItemsAreRows) {
    // "Later" starts in 2040, after the last year shown, 2035, yet keeps a row of zeros. The item
    // named with a single blank also counts as a row.
    load({{"Later", true, 100, 2040, 5, 0}, {" ", true, 500, 2026, 50, 5}, {"Rent", false, 10, 2026, 1, 0}});
    calculate();
    scale_client(640, 480);
    RecordingDC dc;
    draw(dc, 3);
    EXPECT_EQ(find_text_at(dc, 10, 136)->text, "Later");
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(find_text_at(dc, 135 + 49 * c, 136)->text, "     0");
    }
    EXPECT_EQ(find_text_at(dc, 10, 152)->text, " ");
    EXPECT_EQ(find_text_at(dc, 135, 152)->text, "   500");
    // The second column is at 135 + 49 = 184, and 500 grown by 5 % is 525.
    EXPECT_EQ(find_text_at(dc, 184, 152)->text, "   525");
    EXPECT_EQ(find_text_at(dc, 10, 145 + 32)->text, "Total Income:");
}

TEST_F(TableReportsTest, EachRowMovesTheLowerPartDown) {
    load({{"A", true, 100, 2026, 30, 0}});
    calculate();
    scale_client(640, 480);
    RecordingDC one;
    draw(one, 3);
    // The second plan differs from the first only by one more income row, so any shift between the
    // two recordings comes from that row.
    load({{"A", true, 100, 2026, 30, 0}, {"B", true, 100, 2026, 30, 0}});
    calculate();
    RecordingDC two;
    draw(two, 3);
    for (const char* text : {"Total Income:", "Total Expenses:", "Net Monthly Amt:", "Filename: ",
                             "SAMPLE.QRV", "Note: Incomes & Expenses expressed in Dollars/Month."}) {
        EXPECT_EQ(two.find_text(text)->y - one.find_text(text)->y, 16) << text;
    }
    // The heading stands above the rows and must not move with them.
    EXPECT_EQ(two.find_text("Incomes:")->y, one.find_text("Incomes:")->y);
}

TEST_F(TableReportsTest, SecondDecadeWindow) {
    load_sample_and_scale();
    ProjectionResults& r = projection_results();
    // The three fields describe one window and are set together: the index of its first year in
    // the results, that calendar year, and the age in it. If one were left behind, headings and
    // amounts would belong to different decades.
    r.KBEGIN = 10;
    r.YRS10 = static_cast<std::int16_t>(working_plan().YRS + 10);
    r.AGERPT10 = static_cast<std::int16_t>(r.AGERPT + 10);
    RecordingDC dc;
    draw(dc, 3);
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(find_text_at(dc, 135 + 49 * c, 90)->text, " " + std::to_string(2036 + c));
        EXPECT_EQ(find_text_at(dc, 135 + 49 * c, 70)->text, "   " + std::to_string(70 + c));
        // Slot 1 is the first income row, at 136. Its first column now reads year index 10, under
        // the headings 2036 and 70.
        EXPECT_EQ(find_text_at(dc, 135 + 49 * c, 136)->text, amount_text(r.B[1][10 + c]));
    }
}

} // namespace

namespace {

// Amounts that outgrow the six-character field of Report 3: an item of
// 99,999 a month growing 999 % a year is 1,098,989 in its second year.
TEST_F(TableReportsTest, AmountsWiderThanTheirFieldShowAsterisksNotTheirFirstDigits) {
    load({{"Windfall", true, 99999, 2026, 10, 999}, {"Rent", false, 900, 2026, 10, 0}});
    calculate();
    scale_client(640, 480);
    RecordingDC dc;
    draw(dc, 3);
    // One income row moves the totals down by 16, and the constants carry that shift.
    const int item_row = 120 + 16;
    const int total_row = 145 + 16;
    const int net_row = 190 + 16;
    EXPECT_EQ(find_text_at(dc, 135, item_row)->text, " 99999");
    EXPECT_EQ(find_text_at(dc, 135, total_row)->text, " 99999");
    // 99999 less the rent of 900 is 99099, which still fits six characters.
    EXPECT_EQ(find_text_at(dc, 135, net_row)->text, " 99099");
    // From the second year on the item, the total and the net all need at least seven digits. The
    // net is 1,098,989 - 900 = 1,098,089 in that year, so all three rows show asterisks.
    for (int c = 1; c < 10; ++c) {
        const int x = 135 + 49 * c;
        SCOPED_TRACE(c);
        EXPECT_EQ(find_text_at(dc, x, item_row)->text, "******");
        EXPECT_EQ(find_text_at(dc, x, total_row)->text, "******");
        EXPECT_EQ(find_text_at(dc, x, net_row)->text, "******");
    }
}

} // namespace
