// YearChangeTest.cpp - which items of a plan made in an earlier year are
// brought forward to the current year, and to what.
#include "projection/YearChange.h"

#include "plan/DeleteMarker.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Checks how items begun before a fixed current year are brought forward. Each case puts one item
// in slot 1, counts the candidates, moves them and then compares the record; a last test checks
// that slots above the plan's count are left alone.
constexpr std::int16_t NOW = 2030;

struct Case {
    const char* name;
    const char* item_name;
    int start;
    int years;
    double amount;
    double percent;
    // Also decides the expected counts and the dirty flag; when false, the two fields below are
    // not read.
    bool moved;
    int new_years;     // when moved
    double new_amount; // when moved
};

class BringForward : public testing::TestWithParam<Case> {};

// The count is asked for before the move, because a moved item begins in the current year and no
// longer qualifies.
TEST_P(BringForward, MovesOnlyItemsStillInEffect) {
    const Case& c = GetParam();
    auto plan = std::make_unique<WorkingPlan>();
    start_working_plan(*plan, NOW);
    // A reference into the plan, so the checks below see the changes made by the move.
    QRVREC& item = plan->DATALIST[1];
    set_name_text(item.ITEMNAME, c.item_name);
    item.STARTYEAR = static_cast<std::int16_t>(c.start);
    item.NUMYEARS = static_cast<std::int16_t>(c.years);
    item.STARTAMT = Real6::from_double(c.amount);
    item.PERCHG = Real6::from_double(c.percent);
    item.IN_EXCODE = 1;
    plan->SESSIONCOUNT = 1;
    const QRVREC before = item;

    EXPECT_EQ(items_begun_before_current_year(*plan), c.moved ? 1 : 0);
    EXPECT_EQ(bring_items_forward(*plan), c.moved ? 1 : 0);
    EXPECT_EQ(plan->ISDIRTY, c.moved);
    if (c.moved) {
        EXPECT_EQ(item.STARTYEAR, NOW);
        EXPECT_EQ(item.NUMYEARS, c.new_years);
        EXPECT_NEAR(item.STARTAMT.to_double(), c.new_amount, 1e-6);
        EXPECT_EQ(item.PERCHG.to_double(), c.percent);
        EXPECT_EQ(name_text(item.ITEMNAME), c.item_name);
    } else {
        // Compares the whole record, so a change to a field not named here would also fail.
        EXPECT_EQ(std::memcmp(&item, &before, sizeof item), 0);
    }
}

// An item moves if it began before 2030 and its start plus its years lies beyond 2030: 2026 + 5
// leaves one year, 2026 + 4 leaves none. The amount grows once per year passed, so 1000 at 10 %
// over four years becomes 1464.1. At -200 % over two years the factor -1 squared would restore
// 1000; zero is expected instead.
INSTANTIATE_TEST_SUITE_P(
    Items, BringForward,
    testing::Values(Case{"one_year_passed", "Salary", 2029, 10, 1000.0, 10.0, true, 9, 1100.0},
                    Case{"four_years_passed", "Salary", 2026, 10, 1000.0, 10.0, true, 6, 1464.1},
                    Case{"last_year_is_this_year", "Rent", 2026, 5, 100.0, 0.0, true, 1, 100.0},
                    Case{"ended_last_year", "Car", 2026, 4, 100.0, 0.0, false, 0, 0},
                    Case{"begins_this_year", "New", 2030, 4, 100.0, 0.0, false, 0, 0},
                    Case{"begins_later", "Later", 2032, 4, 100.0, 0.0, false, 0, 0},
                    Case{"no_years", "None", 2026, 0, 100.0, 0.0, false, 0, 0},
                    Case{"deleted_in_any_case", "**delete set**", 2026, 10, 100.0, 0.0, false, 0, 0},
                    Case{"shrinks_to_zero_not_below", "Fading", 2028, 5, 1000.0, -200.0, true, 3, 0.0},
                    Case{"negative_amount_keeps_its_sign", "Refund", 2029, 3, -200.0, 50.0, true, 2, -300.0}),
    [](const testing::TestParamInfo<Case>& c) { return std::string(c.param.name); });

TEST(BringForwardPlan, OnlyTheItemsOfThePlanAreLookedAt) {
    auto plan = std::make_unique<WorkingPlan>();
    start_working_plan(*plan, NOW);
    for (int slot : {1, 2, 3}) {
        QRVREC& item = plan->DATALIST[static_cast<std::size_t>(slot)];
        set_name_text(item.ITEMNAME, "Old");
        item.STARTYEAR = 2028;
        item.NUMYEARS = 10;
        item.STARTAMT = Real6::from_double(10.0);
    }
    // Slot 3 holds an equally old item but lies above the count, so it must keep its start year.
    plan->SESSIONCOUNT = 2;
    EXPECT_EQ(items_begun_before_current_year(*plan), 2);
    EXPECT_EQ(bring_items_forward(*plan), 2);
    EXPECT_EQ(plan->DATALIST[3].STARTYEAR, 2028);
}

} // namespace
