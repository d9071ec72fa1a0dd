// ItemListsTest.cpp - the three item lists: rows, columns, the expense mark,
// the footers and their colours, deleted items.
#include "ReportFixture.h"

#include "platform/gdi/FontFaces.h"
#include "reports/Painter.h"

#include <cstring>

namespace {

// Draws each of the three item lists on a recording device context and compares the texts,
// positions and colours it recorded with fixed reference coordinates. A test loads a plan and
// scales the layout through the fixture, then calls draw, which sets the shared
// VIEW.REPORTSELECTED and runs OUTPUT. At 640 x 480, row m stands at y = 46 + 16 * m and the
// footer of a list with n rows starts at y = 76 + 16 * (n + 1), so row changes and footer changes
// show up separately.
class ItemListsTest : public ReportFixture {
protected:
    // Calls OUTPUT directly rather than PAINT, so each test here scales the layout itself before
    // drawing. Views 5, 6 and 7 are the incomes, the expenses and all items.
    void draw(RecordingDC& dc, int list) {
        VIEW.REPORTSELECTED = static_cast<std::int16_t>(list);
        OUTPUT(dc.dc(), params());
    }
};

TEST_F(ItemListsTest, IncomesListRowsAndFooter) {
    load_sample_and_scale();
    RecordingDC dc;
    draw(dc, 5);
    // One-based slots of the incomes in the whole plan. The record column shows the slot and not
    // the row's position, so the fifth row reads 10.
    const int slots[] = {1, 4, 5, 6, 10};
    const char* names[] = {"Salary", "Social Security", "Pension", "IRA withdrawals", "Part-time work"};
    for (int m = 1; m <= 5; ++m) {
        const int y = 46 + 16 * m;
        const SampleItem& item = sample_items()[slots[m - 1] - 1];
        char record[16];
        std::snprintf(record, sizeof record, "%5d", slots[m - 1]);
        EXPECT_EQ(find_text_at(dc, 30, y)->text, record);
        EXPECT_EQ(find_text_at(dc, 80, y)->text, names[m - 1]);
        EXPECT_EQ(find_text_at(dc, 210, y)->text, " " + std::to_string(item.start_year));
        char amount[16];
        std::snprintf(amount, sizeof amount, "%6.0f", item.amount);
        EXPECT_EQ(find_text_at(dc, 300, y)->text, amount);
        char percent[16];
        std::snprintf(percent, sizeof percent, "%5.2f", item.percent);
        EXPECT_EQ(find_text_at(dc, 400, y)->text, percent);
        char years[16];
        std::snprintf(years, sizeof years, "%5d", item.years);
        EXPECT_EQ(find_text_at(dc, 500, y)->text, years);
        for (int x : {30, 80, 210, 300, 400, 500}) {
            EXPECT_EQ(find_text_at(dc, x, y)->text_color, BLACK);
        }
    }
    EXPECT_EQ(find_text_at(dc, 30, 62)->y, 62); // rows from y 62
    // Five rows end at y 126. The footer counts as row 6 on its own base of 76, which gives y 172.
    const int f6 = 76 + 16 * 6;
    EXPECT_EQ(find_text_at(dc, 20, f6)->text, "Number of Income Items = ");
    EXPECT_EQ(find_text_at(dc, 200, f6)->text, "    5");
    EXPECT_EQ(find_text_at(dc, 20, f6 + 16)->text, "Filename: ");
    EXPECT_EQ(find_text_at(dc, 90, f6 + 16)->text, "SAMPLE.QRV");
    EXPECT_EQ(dc.find_text("* - indicates Expense Item"), nullptr);
    EXPECT_EQ(dc.find_text("*"), nullptr);
}

TEST_F(ItemListsTest, ExpensesListShowsADeletedItemUnderTheMarker) {
    load_sample_and_scale();
    RecordingDC dc;
    draw(dc, 6);
    // The expected order is slot order, so the deleted item in slot 9 comes last. It keeps its row
    // and its record number, and the footer still counts it among the five.
    const char* names[] = {"Mortgage", "Living costs", "Health care", "Travel", "**Delete Set**"};
    for (int m = 1; m <= 5; ++m) {
        EXPECT_EQ(find_text_at(dc, 80, 46 + 16 * m)->text, names[m - 1]);
    }
    EXPECT_EQ(find_text_at(dc, 30, 46 + 16 * 5)->text, "    9");
    const int f6 = 76 + 16 * 6;
    EXPECT_EQ(find_text_at(dc, 20, f6)->text, "Number of Expense Items = ");
    // Its "=" reaches past 200: the count's field, whose blanks would cover
    // it, starts right after it.
    const GdiRecord* count = dc.find_text("    5");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->y, f6);
    EXPECT_EQ(count->x, 20 + font_text_width(count->font, "Number of Expense Items =") + 1);
    // In the incomes list the shorter label leaves the count at x 200; here the count has to move
    // right of that.
    EXPECT_GT(count->x, 200);
    for (const GdiRecord& r : dc.records()) {
        EXPECT_EQ(r.text_color, BLACK) << r.text;
    }
}

TEST_F(ItemListsTest, AllItemsListMarksExpensesAndColoursRows) {
    load_sample_and_scale(); // the last slot is an income
    RecordingDC dc;
    draw(dc, 7);
    const auto& items = sample_items();
    for (int m = 1; m <= 10; ++m) {
        const int y = 46 + 16 * m;
        const bool income = items[m - 1].income;
        const GdiRecord* name = find_text_at(dc, 80, y);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text_color, income ? BLUE : RED) << m;
        EXPECT_EQ(find_text_at(dc, 30, y)->text_color, income ? BLUE : RED) << m;
        // The mark has its own column at x 20, left of the record number at 30, so an income must
        // leave that position empty.
        const GdiRecord* mark = find_text_at(dc, 20, y);
        if (income) {
            EXPECT_EQ(mark, nullptr) << m;
        } else {
            ASSERT_NE(mark, nullptr) << m;
            EXPECT_EQ(mark->text, "*");
            EXPECT_EQ(mark->text_color, RED);
        }
    }
    // Ten rows put the footer at 76 + 176 = 252. Its label is the longest of the three, and its
    // count is expected at x 260.
    const int f11 = 76 + 16 * 11;
    EXPECT_EQ(find_text_at(dc, 20, f11)->text, "Number of Income/Expense Items = ");
    EXPECT_EQ(find_text_at(dc, 260, f11)->text, "   10");
    EXPECT_EQ(find_text_at(dc, 20, f11 + 16)->text, "Filename: ");
    EXPECT_EQ(find_text_at(dc, 20, f11 + 32)->text, "* - indicates Expense Item");
    // The footer has no colour of its own: it takes the one left by the last row, which is blue
    // here because slot 10 is an income.
    for (int y : {f11, f11 + 16, f11 + 32}) {
        EXPECT_EQ(find_text_at(dc, 20, y)->text_color, BLUE);
    }
}

TEST_F(ItemListsTest, FooterKeepsTheRedOfALastExpense) {
    // The expense has to stand last: with the two items swapped, the footer would follow the
    // income and turn blue.
    load({{"Wage", true, 100, 2026, 5, 0}, {"Rent", false, 100, 2026, 5, 0}});
    scale_client(640, 480);
    RecordingDC dc;
    draw(dc, 7);
    EXPECT_EQ(dc.find_text("Number of Income/Expense Items = ")->text_color, RED);
    EXPECT_EQ(dc.find_text("* - indicates Expense Item")->text_color, RED);
    EXPECT_EQ(dc.find_text("*")->x, 20); // 10 device units left of the record number
}

// The mark stands 10 device units left of the record number, or as far as
// it is wide when the lists' font makes it wider.
TEST_F(ItemListsTest, MarkStaysLeftOfTheRecordNumber) {
    load({{"Rent", false, 100, 2026, 5, 0}});
    // Twice the reference size: the record column moves from x 30 to 60 and the first row from y
    // 62 to 124. The mark's whole cell must end before 60, whatever the width of the grown font.
    scale_client(1280, 960);
    RecordingDC dc;
    draw(dc, 7);
    const GdiRecord* mark = dc.find_text("*");
    EXPECT_LT(mark->x + font_text_width(mark->font, "*"), 60);
    EXPECT_LE(mark->x, 60 - 10);
    EXPECT_EQ(dc.find_text("*")->y, 92 + 32);
}

// With no rows the footer moves up to 76 + 16 * 1 = 92 and the count shows 0; the headings are
// still drawn.
TEST_F(ItemListsTest, IncomesListOfAPlanWithoutIncomes) {
    load({{"Rent", false, 100, 2026, 5, 0}});
    scale_client(640, 480);
    RecordingDC dc;
    draw(dc, 5);
    EXPECT_EQ(find_text_at(dc, 20, 92)->text, "Number of Income Items = ");
    EXPECT_EQ(find_text_at(dc, 200, 92)->text, "    0");
    EXPECT_EQ(find_text_at(dc, 20, 108)->text, "Filename: ");
    EXPECT_EQ(dc.count(GdiOp::TextOut), 8 + 4); // date, time, six headings; the footer
}

// The lists are drawn in the look of the device context's own font (the
// system font, bold), 16 high at the reference size as that font is, and
// grown with the list layout where their rows and columns have room.
TEST_F(ItemListsTest, ListsUseTheSystemFontFittedToTheirLayout) {
    load_sample_and_scale();
    for (int list : {5, 6, 7}) {
        RecordingDC dc;
        // Taken before drawing, while the context still holds its own font, so that it can serve
        // as the yardstick for each text.
        const LOGFONT initial = dc.font().logfont();
        draw(dc, list);
        for (const GdiRecord& r : dc.records()) {
            if (r.kind == GdiOp::TextOut) {
                EXPECT_EQ(r.font.lfHeight, initial.lfHeight) << r.text;
                EXPECT_EQ(r.font.lfWeight, initial.lfWeight) << r.text;
                EXPECT_STREQ(r.font.lfFaceName, initial.lfFaceName) << r.text;
            }
        }
        EXPECT_EQ(dc.live_objects(), 0);
    }
    scale_client(1920, 1080);
    RecordingDC dc;
    draw(dc, 7);
    // Height alone would give 16 * 1080 / 480 = 36. The expected 33 equals the screen's
    // list_font_limit that LayoutTest checks.
    EXPECT_EQ(dc.find_text("Start Year")->font.lfHeight, 33);
}

} // namespace
