// ViewTableTest.cpp - the figures of a view as cells: what Ctrl+C copies
// holds the numbers each view shows, in the cells they stand in, and the CSV
// export holds the projection exactly; quoting keeps a name in its cell.
#include "ReportFixture.h"

#include "reports/ViewTable.h"

#include <cmath>
#include <cstdlib>

namespace {

class ViewTableTest : public ReportFixture {};

// Rounds halves away from zero and adds no padding, unlike the drawn reports. Going through an
// integer also drops the sign of a negative zero, so -0.4 gives "0".
std::string whole(double v) {
    const double r = std::round(v);
    return std::to_string(static_cast<long long>(r));
}

// Returns the first row whose first cell is the name, or null when there is none. The pointer
// refers into the caller's rows, so these must outlive it. It does not suit the item lists, which
// hold the name in their second cell.
const std::vector<std::string>* row_named(const TableRows& rows, const std::string& name) {
    for (const auto& row : rows) {
        if (!row.empty() && row[0] == name) {
            return &row;
        }
    }
    return nullptr;
}

TEST_F(ViewTableTest, Report3HoldsTheTenYearsShownOfEachIncomeAndTheTotals) {
    load_sample_and_scale();
    ProjectionResults& r = projection_results();
    // The second decade is chosen so that a table which ignores the window and starts at the first
    // year fails.
    r.KBEGIN = 10;
    r.YRS10 = static_cast<std::int16_t>(working_plan().YRS + 10);
    r.AGERPT10 = static_cast<std::int16_t>(r.AGERPT + 10);
    const TableRows rows = shown_view_rows(View::Report3);
    ASSERT_NE(row_named(rows, "Year"), nullptr);
    EXPECT_EQ(row_named(rows, "Year")->at(1), std::to_string(working_plan().YRS + 10));
    // Cell 0 is the label, so cells 1 to 10 hold the years and the last is the first plan year
    // plus 19.
    EXPECT_EQ(row_named(rows, "Year")->at(10), std::to_string(working_plan().YRS + 19));
    EXPECT_EQ(row_named(rows, "Age")->at(1), std::to_string(r.AGERPT + 10));
    const WorkingPlan& plan = working_plan();
    // Items are numbered from 1 up to and including SESSIONCOUNT.
    for (int k = 1; k <= plan.SESSIONCOUNT; ++k) {
        const std::string name(name_text(plan.DATALIST[k].ITEMNAME));
        const auto* row = row_named(rows, name);
        if (plan.DATALIST[k].IN_EXCODE == 0) {
            EXPECT_EQ(row, nullptr) << name << " is an expense";
            continue;
        }
        ASSERT_NE(row, nullptr) << name;
        // The label and ten years make 11 cells; the loop below reads them all.
        ASSERT_EQ(row->size(), 11U);
        for (int c = 0; c < 10; ++c) {
            EXPECT_EQ(row->at(static_cast<std::size_t>(c + 1)),
                      whole(r.B[static_cast<std::size_t>(k)][10 + c]))
                << name << " column " << c;
        }
    }
    for (int c = 0; c < 10; ++c) {
        const auto cell = static_cast<std::size_t>(c + 1);
        EXPECT_EQ(row_named(rows, "Total Income:")->at(cell), whole(r.INSUM[10 + c]));
        EXPECT_EQ(row_named(rows, "Total Expenses:")->at(cell), whole(r.EXSUM[10 + c]));
        EXPECT_EQ(row_named(rows, "Net Monthly Amt:")->at(cell), whole(r.DIFF[10 + c]));
    }
}

TEST_F(ViewTableTest, Report4LeavesTheDeletedItemOut) {
    load_sample_and_scale();
    const TableRows rows = shown_view_rows(View::Report4);
    EXPECT_NE(row_named(rows, "Mortgage"), nullptr);
    EXPECT_EQ(row_named(rows, "**Delete Set**"), nullptr);
    // An income has no row of its own in Report 4 and enters only through the total.
    EXPECT_EQ(row_named(rows, "Salary"), nullptr);
    EXPECT_NE(row_named(rows, "Total Incomes:"), nullptr);
}

TEST_F(ViewTableTest, TheChartsAreTheirYearsAndSeries) {
    load_sample_and_scale();
    const ProjectionResults& r = projection_results();
    const TableRows thirty = shown_view_rows(View::Report1);
    // One heading row and thirty years.
    ASSERT_EQ(thirty.size(), 31U);
    EXPECT_EQ(thirty[0], (std::vector<std::string>{"Year", "Age", "Incomes", "Expenses"}));
    for (int j = 0; j < SPAN_YEARS; ++j) {
        const auto& row = thirty[static_cast<std::size_t>(j + 1)];
        EXPECT_EQ(row[0], std::to_string(working_plan().YRS + j));
        EXPECT_EQ(row[2], whole(r.INSUM[static_cast<std::size_t>(j)]));
        EXPECT_EQ(row[3], whole(r.EXSUM[static_cast<std::size_t>(j)]));
    }
    const TableRows ten = shown_view_rows(View::Report2);
    ASSERT_EQ(ten.size(), 11U);
    EXPECT_EQ(ten[0].back(), "Net Monthly Amt");
    // Row 0 is the heading, so row 5 is the fifth year, index 4 in the results.
    EXPECT_EQ(ten[5][2], whole(r.DIFF[4]));
}

TEST_F(ViewTableTest, WithoutAProjectionTheReportsHaveNothingAndTheListsTheirItems) {
    // The plan is loaded but not calculated, so there is no projection to show.
    load(sample_items());
    EXPECT_TRUE(shown_view_rows(View::Report1).empty());
    EXPECT_TRUE(shown_view_rows(View::Report3).empty());
    EXPECT_TRUE(shown_view_rows(View::Nothing).empty());
    const TableRows all = shown_view_rows(View::ListAll);
    // The list holds every loaded item, the deleted one included, plus its heading row.
    ASSERT_EQ(all.size(), sample_items().size() + 1);
    EXPECT_EQ(all[0].back(), "Expense");
    EXPECT_EQ(all[1][1], "Salary");
    EXPECT_EQ(all[1].back(), "");
    EXPECT_EQ(all[2][1], "Mortgage");
    // The last column marks an expense with an asterisk and is empty for an income.
    EXPECT_EQ(all[2].back(), "*");
    EXPECT_EQ(all[2][3], "1850");
    // The heading and the five incomes of the sample.
    EXPECT_EQ(shown_view_rows(View::ListIncomes).size(), 6U);
}

TEST_F(ViewTableTest, TheProjectionReadsBackExactly) {
    load_sample_and_scale();
    const ProjectionResults& r = projection_results();
    const TableRows rows = projection_rows();
    ASSERT_EQ(rows.size(), 1 + (sample_items().size() - 1) + 3); // the deleted item left out
    // Skips the heading and the three closing rows. Each item row is a name and thirty years.
    for (std::size_t i = 1; i < rows.size() - 3; ++i) {
        ASSERT_EQ(rows[i].size(), 31U);
    }
    const auto* health = row_named(rows, "Health care");
    ASSERT_NE(health, nullptr);
    for (int j = 0; j < SPAN_YEARS; ++j) {
        // The comparison is exact on purpose: the exported text must read back as the same double,
        // not as a rounded amount.
        EXPECT_EQ(std::strtod(health->at(static_cast<std::size_t>(j + 1)).c_str(), nullptr),
                  r.B[7][static_cast<std::size_t>(j)]);
    }
    // 0.1 + 0.2 is not the double nearest to 0.3, so output with too few digits would read back as
    // a different number.
    for (double v : {0.1 + 0.2, 1e-300, -1234.5678901234567, 5e15 + 0.5}) {
        EXPECT_EQ(std::strtod(exact_number(v).c_str(), nullptr), v) << exact_number(v);
    }
    // The text is compared because -0.0 equals 0.0 as a number, which would hide a stray minus
    // sign.
    EXPECT_EQ(exact_number(-0.0), "0");
}

TEST(ViewTableText, CellsStayInTheirCells) {
    const TableRows rows = {{"Food, \"fine\"", "1", "two\nlines"}, {"tab\there", "2"}};
    // A comma, quote or line break puts the cell in quotes, with inner quotes doubled; a tab alone
    // does not. Rows end in CR LF, and the shorter row is not filled up.
    EXPECT_EQ(comma_separated(rows), "\"Food, \"\"fine\"\"\",1,\"two\nlines\"\r\ntab\there,2\r\n");
    // Here nothing is quoted: a tab or line break inside a cell becomes a blank, since either
    // would otherwise start a new cell or row.
    EXPECT_EQ(tab_separated(rows), "Food, \"fine\"\t1\ttwo lines\ntab here\t2\n");
}

} // namespace
