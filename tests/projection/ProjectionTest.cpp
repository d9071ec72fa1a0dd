// ProjectionTest.cpp - the thirty-year projection against hand-computed
// figures: one item per named row for the growth, the span cuts and the items
// left out; then the totals, indicators, ages and flags.
#include "projection/Projection.h"
#include "plan/DeleteMarker.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Checks CALCULATE against figures worked out by hand. plan_of builds a plan around a fixed
// current year, so the expected numbers do not depend on the clock, and each test then runs
// CALCULATE into a heap-allocated ProjectionResults. The table-driven test projects one item at a
// time and compares its row and the totals; the tests after it cover several items, ages, flags
// and slots at or beyond the plan's count. Several tests put wrong values into the results first,
// to show that a run replaces them.
constexpr std::int16_t THIS_YEAR = 2026;

// Builds a zeroed record and fills in the fields the projection tests vary. The income code is
// stored as given, not reduced to 0 or 1, so a case can pass 7 and check that a code other than
// zero counts as income.
QRVREC item(const char* name, int start_year, int num_years, double amount, double perchg, int income) {
    QRVREC r{};
    set_name_text(r.ITEMNAME, name);
    r.STARTYEAR = static_cast<std::int16_t>(start_year);
    r.NUMYEARS = static_cast<std::int16_t>(num_years);
    r.STARTAMT = Real6::from_double(amount);
    r.PERCHG = Real6::from_double(perchg);
    r.IN_EXCODE = static_cast<std::uint8_t>(income);
    return r;
}

// Puts items[0] in slot 1, items[1] in slot 2 and so on, because plan slots count from 1. The
// items are written after the setup calls, so slots beyond them keep what the setup left there;
// two tests below depend on finding the template item in slot 2.
std::unique_ptr<WorkingPlan> plan_of(const std::vector<QRVREC>& items, int yrs = THIS_YEAR) {
    auto plan = std::make_unique<WorkingPlan>();
    start_working_plan(*plan, THIS_YEAR);
    // The span may begin later than the current year; the two are set apart so that a case can
    // start the projection at, say, 2029 while the plan still belongs to 2026.
    plan->YRS = static_cast<std::int16_t>(yrs);
    SETARRAY(*plan, 1);
    for (std::size_t i = 0; i < items.size(); ++i) {
        plan->DATALIST[i + 1] = items[i];
    }
    // The count decides which slots belong to the plan, so it must match the items written above
    // unless a test changes it on purpose.
    plan->SESSIONCOUNT = static_cast<std::int16_t>(items.size());
    return plan;
}

struct ItemRow {
    // Becomes part of the test's name, so it must be unique in the table and use only letters,
    // digits and underscores.
    const char* name;
    int yrs;                                     // first year of the span
    QRVREC rec;                                  // the one item, slot 1
    std::vector<std::pair<int, double>> nonzero; // year index and hand-computed amount; all else 0
};

class ProjectedRow : public testing::TestWithParam<ItemRow> {};

// With a single item in the plan, its row B[1] must equal the total on its own side in each year,
// and the other side must stay exactly zero. This catches wrong amounts as well as an item added
// to the wrong total.
TEST_P(ProjectedRow, MatchesTheHandComputedFigures) {
    const ItemRow& row = GetParam();
    auto plan = plan_of({row.rec}, row.yrs);
    auto results = std::make_unique<ProjectionResults>();
    results->B[1].fill(-1.0); // stale values from an earlier run must go
    ASSERT_TRUE(CALCULATE(*results, *plan));

    // Starts at zero, so each year a case does not list is checked to be zero, not skipped.
    YearRow expected{};
    for (const auto& [j, v] : row.nonzero) {
        expected[static_cast<std::size_t>(j)] = v;
    }
    const YearRow& totals = row.rec.IN_EXCODE != 0 ? results->INSUM : results->EXSUM;
    const YearRow& other = row.rec.IN_EXCODE != 0 ? results->EXSUM : results->INSUM;
    for (std::size_t j = 0; j < SPAN_YEARS; ++j) {
        EXPECT_NEAR(results->B[1][j], expected[j], 1e-9) << "year index " << j;
        EXPECT_NEAR(totals[j], expected[j], 1e-9) << "year index " << j;
        EXPECT_EQ(other[j], 0.0) << "year index " << j;
    }
}

// 500 * 1.05^n for n = 3..9, computed by hand.
const std::vector<std::pair<int, double>> FROM_THREE_YEARS_LATE = {
    {0, 578.8125},         {1, 607.753125},         {2, 638.14078125},         {3, 670.0478203125},
    {4, 703.550211328125}, {5, 738.72772189453125}, {6, 775.6641079892578125},
};

// Both ends are included: constant(0, 29, 100.0) gives thirty entries, one for each year of the
// span.
std::vector<std::pair<int, double>> constant(int first, int last, double v) {
    std::vector<std::pair<int, double>> out;
    for (int j = first; j <= last; ++j) {
        out.emplace_back(j, v);
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Items, ProjectedRow,
    testing::Values(
        ItemRow{"before_current_year_left_out", 2026, item("Old job", 2025, 40, 500.0, 5.0, 1), {}},
        ItemRow{"span_three_years_after_current", 2029, item("Rent", 2026, 10, 500.0, 5.0, 0),
                FROM_THREE_YEARS_LATE},
        ItemRow{"started_and_ended_before_span", 2036, item("Loan", 2026, 5, 300.0, 2.0, 0), {}},
        ItemRow{"started_before_span_still_running",
                2028,
                item("Lease", 2026, 5, 100.0, 10.0, 0),
                {{0, 121.0}, {1, 133.1}, {2, 146.41}}},
        ItemRow{"forty_years_cut_to_the_span", 2026, item("Salary", 2026, 40, 100.0, 0.0, 1),
                constant(0, 29, 100.0)},
        ItemRow{"growth_from_a_later_start",
                2026,
                item("Bonus", 2028, 3, 1000.0, 10.0, 1),
                {{2, 1000.0}, {3, 1100.0}, {4, 1210.0}}},
        ItemRow{"starts_in_the_last_year", 2026, item("Late", 2055, 5, 80.0, 3.0, 1), {{29, 80.0}}},
        ItemRow{"starts_after_the_span", 2026, item("Too late", 2056, 5, 80.0, 3.0, 1), {}},
        ItemRow{"negative_amount_as_absolute", 2026, item("Refund", 2026, 3, -250.0, 0.0, 1),
                constant(0, 2, 250.0)},
        ItemRow{"minus_hundred_percent", 2026, item("One-off", 2026, 5, 300.0, -100.0, 0), {{0, 300.0}}},
        ItemRow{"below_minus_hundred_percent_is_zero_not_negative",
                2026,
                item("Fading", 2026, 5, 1000.0, -200.0, 0),
                {{0, 1000.0}}},
        ItemRow{"most_negative_change_is_zero_from_the_second_year",
                2026,
                item("Fading", 2026, 4, 50.0, -999.0, 1),
                {{0, 50.0}}},
        ItemRow{"below_minus_hundred_percent_before_the_span",
                2028,
                item("Fading", 2026, 5, 1000.0, -200.0, 0),
                {}},
        ItemRow{"shrinking_amount",
                2026,
                item("Mortgage", 2026, 3, 1000.0, -10.0, 0),
                {{0, 1000.0}, {1, 900.0}, {2, 810.0}}},
        ItemRow{"zero_years", 2026, item("Nothing", 2026, 0, 500.0, 5.0, 1), {}},
        ItemRow{"negative_years", 2026, item("Nothing", 2026, -3, 500.0, 5.0, 1), {}},
        ItemRow{"deleted_exact", 2026, item("**Delete Set**", 2026, 10, 500.0, 5.0, 1), {}},
        ItemRow{"deleted_in_other_case", 2026, item("**dElEtE sEt**ab", 2026, 10, 500.0, 5.0, 1), {}},
        ItemRow{"any_nonzero_code_is_income", 2026, item("Gift", 2026, 2, 50.0, 0.0, 7),
                constant(0, 1, 50.0)}),
    [](const testing::TestParamInfo<ItemRow>& row) { return std::string(row.param.name); });

// The first three indicators are averages over ten years each. The third is (5 * 800 + 5 * 1000) /
// 10 = 900, and IND30 averages the whole span: (6000 + 10000 + 9000) / 30.
TEST(CALCULATE, TotalsNetIncomeAndIndicators) {
    // Income 1000 all thirty years; expenses 400 in years 0-9 and 200 in 20-24.
    // DIFF: 600 (0-9), 1000 (10-19), 800 (20-24), 1000 (25-29).
    auto plan = plan_of({item("Salary", 2026, 30, 1000.0, 0.0, 1), item("Car", 2026, 10, 400.0, 0.0, 0),
                         item("Roof", 2046, 5, 200.0, 0.0, 0)});
    auto results = std::make_unique<ProjectionResults>();
    // Set to nonzero values so that the zeros expected at the end prove that the run resets both.
    results->KBEGIN = 20;
    results->SUM123 = 55.0;
    ASSERT_TRUE(CALCULATE(*results, *plan));
    for (std::size_t j = 0; j < SPAN_YEARS; ++j) {
        const double expense = (j < 10 ? 400.0 : 0.0) + (j >= 20 && j < 25 ? 200.0 : 0.0);
        EXPECT_EQ(results->INSUM[j], 1000.0) << j;
        EXPECT_EQ(results->EXSUM[j], expense) << j;
        EXPECT_EQ(results->DIFF[j], 1000.0 - expense) << j;
    }
    EXPECT_DOUBLE_EQ(results->IND1, 600.0);
    EXPECT_DOUBLE_EQ(results->IND2, 1000.0);
    EXPECT_DOUBLE_EQ(results->IND3, 900.0);
    EXPECT_DOUBLE_EQ(results->IND30, 25000.0 / 30.0);
    EXPECT_EQ(results->SUM123, 0.0);
    EXPECT_EQ(results->KBEGIN, 0);
}

TEST(CALCULATE, TemplateItemsBelowTheCountProjectAsIncome) {
    // Slot 2 was never filled in: the template, 500 a month growing 5 %.
    auto plan = plan_of({item("Rent", 2026, 30, 100.0, 0.0, 0)});
    // Raised past the one item given, which brings the untouched slot 2 into the plan.
    plan->SESSIONCOUNT = 2;
    auto results = std::make_unique<ProjectionResults>();
    ASSERT_TRUE(CALCULATE(*results, *plan));
    EXPECT_DOUBLE_EQ(results->INSUM[0], 500.0);
    EXPECT_DOUBLE_EQ(results->INSUM[1], 525.0);
    EXPECT_DOUBLE_EQ(results->INSUM[2], 551.25);
    // 500 * 1.05 * 1.05 = 551.25 of income, less the rent of 100.
    EXPECT_DOUBLE_EQ(results->DIFF[2], 451.25);
}

// AGE is taken at the current year and AGERPT at the span's first year: born in 1970, 2026 gives
// 56 and 2030 gives 60. A birth year of 0 gets no special treatment, so the ages come out as the
// years themselves.
TEST(CALCULATE, AgesAndTheTenYearWindow) {
    struct Case {
        const char* name;
        int birth_year;
        int yrs;
        int age;
        int agerpt;
    };
    for (const Case c :
         {Case{"born_1970_span_2030", 1970, 2030, 56, 60}, Case{"no_birth_year", 0, 2026, 2026, 2026},
          Case{"no_birth_year_later_span", 0, 2040, 2026, 2040}}) {
        auto plan = plan_of({item("Salary", 2026, 30, 1000.0, 0.0, 1)}, c.yrs);
        plan->BIRTHYEAR = static_cast<std::int16_t>(c.birth_year);
        auto results = std::make_unique<ProjectionResults>();
        // Wrong starting values: the run must return KBEGIN to 0 and set YRS10 and AGERPT10 to the
        // year and age at which the span opens.
        results->KBEGIN = 10;
        results->YRS10 = 1;
        results->AGERPT10 = 1;
        ASSERT_TRUE(CALCULATE(*results, *plan));
        EXPECT_EQ(results->AGE, c.age) << c.name;
        EXPECT_EQ(results->AGERPT, c.agerpt) << c.name;
        EXPECT_EQ(results->AGERPT10, c.agerpt) << c.name;
        EXPECT_EQ(results->YRS10, c.yrs) << c.name;
        EXPECT_EQ(results->KBEGIN, 0) << c.name;
    }
}

// The count is 2 although neither item contributes: one is marked deleted, the other began in 2020
// and is left out even though its thirty years reach into the span. Such a plan still counts as
// calculated, so RECAL is cleared and the results are zeros.
TEST(CALCULATE, PlanWhoseItemsContributeNothingStillCompletes) {
    QRVREC gone = item("Salary", 2026, 30, 1000.0, 0.0, 1);
    mark_deleted(gone);
    auto plan = plan_of({gone, item("Old", 2020, 30, 10.0, 0.0, 0)});
    auto results = std::make_unique<ProjectionResults>();
    results->RECAL = true;
    ASSERT_TRUE(CALCULATE(*results, *plan));
    for (std::size_t j = 0; j < SPAN_YEARS; ++j) {
        EXPECT_EQ(results->INSUM[j], 0.0);
        EXPECT_EQ(results->EXSUM[j], 0.0);
        EXPECT_EQ(results->DIFF[j], 0.0);
    }
    EXPECT_EQ(results->IND30, 0.0);
    EXPECT_EQ(results->IND1, 0.0);
    EXPECT_EQ(results->CALCULATIONDONE, 1);
    EXPECT_FALSE(results->RECAL);
}

// Unlike a plan whose items add nothing, a count of zero makes CALCULATE answer false and leave
// the earlier results and the RECAL request as they were.
TEST(CALCULATE, EmptyPlanProjectsNothingAndKeepsTheLastResults) {
    auto plan = plan_of({item("Salary", 2026, 30, 1000.0, 0.0, 1)});
    auto results = std::make_unique<ProjectionResults>();
    ASSERT_TRUE(CALCULATE(*results, *plan));
    // A copy by value, since the second call receives the same results object.
    const auto before = std::make_unique<ProjectionResults>(*results);

    plan->SESSIONCOUNT = 0;
    results->RECAL = true;
    EXPECT_FALSE(CALCULATE(*results, *plan));
    EXPECT_TRUE(results->RECAL);
    EXPECT_EQ(results->CALCULATIONDONE, 1);
    EXPECT_EQ(results->INSUM, before->INSUM);
    EXPECT_EQ(results->B[1], before->B[1]);
    EXPECT_EQ(results->IND30, before->IND30);
}

// Rows above the count keep old contents after a run, here 42, so a reader of B must stop at
// SESSIONCOUNT.
TEST(CALCULATE, RowsAboveTheCountAreNeitherClearedNorRead) {
    auto plan = plan_of({item("Salary", 2026, 30, 1000.0, 0.0, 1)});
    auto results = std::make_unique<ProjectionResults>();
    results->B[2].fill(42.0);
    ASSERT_TRUE(CALCULATE(*results, *plan));
    EXPECT_EQ(results->B[2][0], 42.0);
    EXPECT_EQ(results->INSUM[0], 1000.0); // slot 2's template item is not part of the plan
    EXPECT_EQ(results->CALCULATIONDONE, 1);
}

} // namespace
