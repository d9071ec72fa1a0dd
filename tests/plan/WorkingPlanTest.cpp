// WorkingPlanTest.cpp - the template item, SETARRAY, the start-up state and
// the three deletion-marker rules.
#include "plan/WorkingPlan.h"
#include "plan/DeleteMarker.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Fills the whole name field with 'x' before setting the name, so the bytes after the terminator
// are not zero. For "Salary" the terminator is byte 6 and 'x' follows, which exposes code that
// reads on past the end of the name.
QRVREC named(const char* text) {
    QRVREC r{};
    std::memset(r.ITEMNAME, 'x', sizeof r.ITEMNAME);
    set_name_text(r.ITEMNAME, text);
    return r;
}

TEST(SETARRAY, WritesTheTemplateFromStartTo99AndNeverSlot100) {
    auto plan = std::make_unique<WorkingPlan>();
    // Differs from the 1999 put in each slot below, so a STARTYEAR of 2031 can only come from YRS.
    plan->YRS = 2031;
    for (auto& slot : plan->DATALIST) {
        slot = named("Old item name 16");
        slot.STARTYEAR = 1999;
    }
    SETARRAY(*plan, 3);
    // The slot just below the start index keeps its old contents.
    EXPECT_EQ(name_text(plan->DATALIST[2].ITEMNAME), "Old item name 16");
    for (int i = 3; i <= 99; ++i) {
        const QRVREC& s = plan->DATALIST[static_cast<std::size_t>(i)];
        ASSERT_EQ(name_text(s.ITEMNAME), " ") << i;
        EXPECT_EQ(s.STARTYEAR, 2031);
        EXPECT_EQ(s.NUMYEARS, 50);
        // 500 and 5 are exact in the six-byte real, so they can be compared without a tolerance.
        EXPECT_EQ(s.STARTAMT.to_double(), 500.0);
        EXPECT_EQ(s.PERCHG.to_double(), 5.0);
        // The blank goes to byte 0 and the terminator to byte 1, so byte 2 still holds the 'd' of
        // "Old".
        EXPECT_EQ(s.IN_EXCODE, 1);
        // Only the blank and its terminator are written.
        EXPECT_EQ(s.ITEMNAME[2], 'd') << i;
    }
    EXPECT_EQ(name_text(plan->DATALIST[100].ITEMNAME), "Old item name 16");
    EXPECT_EQ(plan->DATALIST[100].STARTYEAR, 1999);
}

TEST(SETARRAY, StartAbove99ResetsNothing) {
    auto plan = std::make_unique<WorkingPlan>();
    plan->DATALIST[99] = named("Keep");
    // The range from 100 to 99 is empty, so even the last slot SETARRAY may write stays as it was.
    SETARRAY(*plan, 100);
    EXPECT_EQ(name_text(plan->DATALIST[99].ITEMNAME), "Keep");
}

TEST(WorkingPlanStart, SetsTheYearsCountersAndFlags) {
    auto plan = std::make_unique<WorkingPlan>();
    // The name, counters and flags first get values other than the expected ones, so the checks
    // fail for a field that start_working_plan does not set.
    set_name_text(plan->PWNAME, "Someone");
    plan->SESSIONCOUNT = 7;
    plan->CURRECORD = 8;
    plan->ISDIRTY = true;
    plan->ISNEWFILE = false;
    start_working_plan(*plan, 2026);
    EXPECT_EQ(plan->CURRENTYEAR, 2026);
    EXPECT_EQ(plan->YRS, 2026);
    EXPECT_EQ(plan->YRSMIN, 2026);
    // The last year is the start year plus 50.
    EXPECT_EQ(plan->YRSMAX, 2076);
    EXPECT_EQ(plan->SESSIONCOUNT, 0);
    EXPECT_EQ(plan->CURRECORD, 1);
    EXPECT_FALSE(plan->ISDIRTY);
    EXPECT_TRUE(plan->ISNEWFILE);
    EXPECT_EQ(name_text(plan->PWNAME), "");
    // The template takes its STARTYEAR from YRS, so YRS must be set before the slots are filled.
    EXPECT_EQ(plan->DATALIST[1].STARTYEAR, 2026);
}

// The cursor runs from 1 to 100; slot 0 is never a cursor position.
TEST(ClampCursor, KeepsTheCursorWithinTheSlots) {
    EXPECT_EQ(clamp_cursor(101), 100);
    EXPECT_EQ(clamp_cursor(100), 100);
    EXPECT_EQ(clamp_cursor(1), 1);
    EXPECT_EQ(clamp_cursor(0), 1);
}

// One item name with the answer expected from each of the two comparing rules. The name field
// becomes part of the test name, so it may hold only letters, digits and underscores.
struct MarkerCase {
    const char* name;
    const char* item_name;
    bool exact;
    bool ignore_case;
};

class DeleteMarkerRules : public testing::TestWithParam<MarkerCase> {};

// The rule passed as an argument and the function named after it must agree, and MarkerRule::None
// finds no item deleted, not even one with the exact marker.
TEST_P(DeleteMarkerRules, EachRuleDecidesAsItsReadersExpect) {
    const QRVREC item = named(GetParam().item_name);
    EXPECT_EQ(is_deleted(item, MarkerRule::Exact), GetParam().exact);
    EXPECT_EQ(is_deleted(item, MarkerRule::IgnoreCase), GetParam().ignore_case);
    EXPECT_FALSE(is_deleted(item, MarkerRule::None));
    EXPECT_EQ(is_deleted_exact(item), GetParam().exact);
    EXPECT_EQ(is_deleted_ignore_case(item), GetParam().ignore_case);
}

// Only the 14 characters of the marker are compared: "**Delete Set**xy" still counts as deleted,
// while the shorter "**Delete Se" does not. Case matters to the exact rule alone.
INSTANTIATE_TEST_SUITE_P(Names, DeleteMarkerRules,
                         testing::Values(MarkerCase{"marker", "**Delete Set**", true, true},
                                         MarkerCase{"marker_and_more", "**Delete Set**xy", true, true},
                                         MarkerCase{"other_case", "**DELETE set**", false, true},
                                         MarkerCase{"prefix_only", "**Delete Se", false, false},
                                         MarkerCase{"blank", " ", false, false},
                                         MarkerCase{"one_letter_off", "**Delete Sat**", false, false},
                                         MarkerCase{"ordinary", "Salary", false, false}),
                         [](const testing::TestParamInfo<MarkerCase>& row) {
                             return std::string(row.param.name);
                         });

TEST(DeleteMarker, MarkingKeepsEveryOtherField) {
    QRVREC item = named("Pension");
    item.STARTYEAR = 2030;
    item.NUMYEARS = 12;
    item.STARTAMT = Real6::from_double(1234.5);
    item.IN_EXCODE = 0;
    // Marking overwrites the name only, so the years, amount and code of a deleted item can still
    // be read.
    mark_deleted(item);
    EXPECT_TRUE(is_deleted_exact(item));
    EXPECT_EQ(item.STARTYEAR, 2030);
    EXPECT_EQ(item.NUMYEARS, 12);
    EXPECT_EQ(item.STARTAMT.to_double(), 1234.5);
    EXPECT_EQ(item.IN_EXCODE, 0);
}

} // namespace
