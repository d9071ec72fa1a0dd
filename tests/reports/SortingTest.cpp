// SortingTest.cpp - the sort commands on small plans: grouping, the three
// keys, stability, deleted items and the template item in freed slots.
#include "reports/Sorting.h"
#include "plan/DeleteMarker.h"
#include "plan/WorkingPlan.h"
#include "reports/ViewState.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Loads small plans into the global working plan, runs a sort command and reads the slots back.
// SORT only puts incomes before expenses, while SORT1, SORT2 and SORT3 also order each group by
// name, start year or amount. Items marked as deleted drop out, which lowers SESSIONCOUNT and
// moves the remaining items together from slot 1. The last tests cover the exchange step, a full
// plan and the list commands.
struct Item {
    const char* name;
    bool income;
    double amount = 100;
    int start_year = 2030;
};

class SortingTest : public ::testing::Test {
protected:
    // Only the plan is started afresh; the view state is not, so a test that changes it has to
    // reset it.
    void SetUp() override { start_working_plan(working_plan(), 2026); }

    static void load(const std::vector<Item>& items) {
        WorkingPlan& plan = working_plan();
        int slot = 0;
        for (const Item& item : items) {
            QRVREC& rec = plan.DATALIST[++slot];
            set_name_text(rec.ITEMNAME, item.name);
            rec.IN_EXCODE = item.income ? 1 : 0;
            rec.STARTAMT = Real6::from_double(item.amount);
            rec.STARTYEAR = static_cast<std::int16_t>(item.start_year);
            // Differs from the 50 years of the template item, so a freed slot can be told from a
            // loaded one.
            rec.NUMYEARS = 10;
        }
        plan.SESSIONCOUNT = static_cast<std::int16_t>(items.size());
    }

    // Reads exactly SESSIONCOUNT slots, so comparing the result with a list checks the count as
    // well as the order.
    static std::vector<std::string> names() {
        std::vector<std::string> out;
        const WorkingPlan& plan = working_plan();
        for (int k = 1; k <= plan.SESSIONCOUNT; ++k) {
            out.emplace_back(name_text(plan.DATALIST[k].ITEMNAME));
        }
        return out;
    }
};

using Names = std::vector<std::string>;

TEST_F(SortingTest, SeparateKeepsOrderWithinGroups) {
    load({{"E1", false}, {"I1", true}, {"E2", false}, {"I2", true}});
    // Cleared first, so that the flag found set afterwards comes from SORT.
    working_plan().ISDIRTY = false;
    SORT();
    EXPECT_EQ(SORTCODE, 4);
    EXPECT_EQ(names(), (Names{"I1", "I2", "E1", "E2"}));
    EXPECT_EQ(working_plan().SESSIONCOUNT, 4);
    EXPECT_TRUE(working_plan().ISDIRTY);
}

// The group outranks the amount: expense y with 30 still follows income b with -20. The amounts
// read from slots 1 and 3 show that the record moves along with its name.
TEST_F(SortingTest, ByStartAmountLargestFirstWithinEachGroup) {
    load({{"a", true, 500}, {"x", false, 10}, {"b", true, -20}, {"c", true, 1500}, {"y", false, 30}});
    SORT3();
    EXPECT_EQ(SORTCODE, 3);
    EXPECT_EQ(names(), (Names{"c", "a", "b", "y", "x"}));
    EXPECT_DOUBLE_EQ(working_plan().DATALIST[1].STARTAMT.to_double(), 1500);
    EXPECT_DOUBLE_EQ(working_plan().DATALIST[3].STARTAMT.to_double(), -20);
}

// Both 2030 items tie, so they must come out in the order they were loaded.
TEST_F(SortingTest, ByStartYearKeepsEqualYearsInOrder) {
    load({{"late", true, 1, 2040},
          {"first2030", true, 1, 2030},
          {"early", true, 1, 2027},
          {"second2030", true, 1, 2030}});
    SORT2();
    EXPECT_EQ(SORTCODE, 2);
    EXPECT_EQ(names(), (Names{"early", "first2030", "second2030", "late"}));
}

TEST_F(SortingTest, EqualAmountsKeepTheirOrder) {
    load({{"p", false, 200}, {"q", false, 200}, {"r", false, 300}});
    SORT3();
    EXPECT_EQ(names(), (Names{"r", "p", "q"}));
}

TEST_F(SortingTest, ByNameUsesCharacterCodes) {
    load({{"dividends", true},
          {"Interest", true},
          {"Pension", true},
          {"IRA", true},
          {" ", true},
          {"Int", true}});
    SORT1();
    // By code, "IRA" precedes "Int" because 'R' (82) is below 'n' (110), and "dividends" comes
    // last because 'd' (100) is above every capital.
    EXPECT_EQ(SORTCODE, 1);
    // Blank first, a prefix before its longer name, capitals before small letters.
    EXPECT_EQ(names(), (Names{" ", "IRA", "Int", "Interest", "Pension", "dividends"}));
}

// The names read the same, but the comparison covers the whole field: 'a' at index 10 sorts before
// 'z', so the second record moves to slot 1. The start years 1 and 2 merely tag the records; had
// the names counted as equal, they would have stayed in order.
TEST_F(SortingTest, EqualNamesAreOrderedByTheBytesAfterTheTerminator) {
    load({{"Rent", false}, {"Rent", false}});
    QRVREC& a = working_plan().DATALIST[1];
    QRVREC& b = working_plan().DATALIST[2];
    a.ITEMNAME[10] = 'z';
    b.ITEMNAME[10] = 'a';
    a.STARTYEAR = 1;
    b.STARTYEAR = 2;
    SORT1();
    EXPECT_EQ(working_plan().DATALIST[1].STARTYEAR, 2);
    EXPECT_EQ(working_plan().DATALIST[1].ITEMNAME[10], 'a'); // the whole field travels along
    EXPECT_EQ(working_plan().DATALIST[2].STARTYEAR, 1);
}

TEST_F(SortingTest, DeletedItemIsDroppedAndTheFreedSlotHoldsTheTemplate) {
    load({{"i1", true}, {"e1", false}, {"i2", true}, {"e2", false}, {"i3", true}, {"e3", false}});
    mark_deleted(working_plan().DATALIST[3]);
    for (auto sort : {SORT, SORT1, SORT2, SORT3}) {
        // Each command compacts the plan and lowers its count, so the six items are loaded and
        // slot 3 marked again before the next one.
        load({{"i1", true}, {"e1", false}, {"i2", true}, {"e2", false}, {"i3", true}, {"e3", false}});
        mark_deleted(working_plan().DATALIST[3]);
        sort();
        const WorkingPlan& plan = working_plan();
        EXPECT_EQ(plan.SESSIONCOUNT, 5);
        // Six items less one leave five, so slot 6 is the freed one. It must hold the template's
        // values rather than a leftover copy of a sorted item.
        const QRVREC& freed = plan.DATALIST[6];
        EXPECT_EQ(name_text(freed.ITEMNAME), " ");
        EXPECT_EQ(freed.STARTYEAR, plan.YRS);
        EXPECT_EQ(freed.NUMYEARS, 50);
        EXPECT_DOUBLE_EQ(freed.STARTAMT.to_double(), 500.0);
        EXPECT_DOUBLE_EQ(freed.PERCHG.to_double(), 5.0);
        EXPECT_NE(freed.IN_EXCODE, 0);
        for (int k = 1; k <= plan.SESSIONCOUNT; ++k) {
            EXPECT_FALSE(is_deleted_exact(plan.DATALIST[k]));
        }
    }
}

// Case matters but characters after the marker do not: the lower-case name stays, while "**Delete
// Set**x" is dropped as deleted.
TEST_F(SortingTest, MarkerInOtherCaseOrLongerNameIsTreatedExactly) {
    load({{"**delete set**", true}, {"**Delete Set**x", true}, {"keep", true}});
    SORT();
    EXPECT_EQ(names(), (Names{"**delete set**", "keep"}));
}

TEST_F(SortingTest, AllDeletedLeavesAnEmptyPlan) {
    load({{"a", true}, {"b", false}});
    mark_deleted(working_plan().DATALIST[1]);
    mark_deleted(working_plan().DATALIST[2]);
    // Just past the two items; with none left, the cursor has to come back to slot 1.
    working_plan().CURRECORD = 3;
    SORT();
    EXPECT_EQ(working_plan().SESSIONCOUNT, 0);
    EXPECT_EQ(name_text(working_plan().DATALIST[1].ITEMNAME), " ");
    EXPECT_EQ(working_plan().CURRECORD, 1); // the first free slot
}

// The cursor keeps its slot number and does not follow an item: on 3 it pointed at c, and after
// the sort slot 3 holds e. A cursor beyond the three remaining items goes to 3 + 1 = 4, whether it
// was 5 or 100.
TEST_F(SortingTest, TheCursorStaysOnAnItemOrMovesToTheFirstFreeSlot) {
    const struct {
        int cursor;
        int after;
    } cases[] = {{1, 1}, {3, 3}, {4, 4}, {5, 4}, {6, 4}, {99, 4}, {100, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cursor);
        load({{"a", true}, {"b", false}, {"c", true}, {"d", false}, {"e", true}});
        mark_deleted(working_plan().DATALIST[2]);
        mark_deleted(working_plan().DATALIST[4]);
        working_plan().CURRECORD = static_cast<std::int16_t>(c.cursor);
        SORT();
        ASSERT_EQ(working_plan().SESSIONCOUNT, 3);
        EXPECT_EQ(working_plan().CURRECORD, c.after);
    }
}

// EXCHANGE(4) swaps slots 4 and 5 of SORTLIST, not of DATALIST, and leaves the old slot 4 in
// EXCHG.
TEST_F(SortingTest, ExchangeSwapsEveryFieldThroughTheBuffer) {
    WorkingPlan& plan = working_plan();
    set_name_text(plan.SORTLIST[4].ITEMNAME, "first");
    plan.SORTLIST[4].STARTYEAR = 2001;
    set_name_text(plan.SORTLIST[5].ITEMNAME, "second");
    plan.SORTLIST[5].STARTYEAR = 2002;
    plan.SORTLIST[5].IN_EXCODE = 0;
    plan.SORTLIST[4].IN_EXCODE = 1;
    // Copies taken before the swap, compared byte for byte so that bytes behind the visible name
    // count too.
    const QRVREC before4 = plan.SORTLIST[4];
    const QRVREC before5 = plan.SORTLIST[5];
    EXCHANGE(4);
    EXPECT_EQ(std::memcmp(&plan.SORTLIST[4], &before5, sizeof(QRVREC)), 0);
    EXPECT_EQ(std::memcmp(&plan.SORTLIST[5], &before4, sizeof(QRVREC)), 0);
    EXPECT_EQ(std::memcmp(&plan.EXCHG, &before4, sizeof(QRVREC)), 0);
}

TEST_F(SortingTest, AFullPlanSortsWithoutTouchingSlotsBeyondIt) {
    WorkingPlan& plan = working_plan();
    for (int k = 1; k <= MAXFILESIZE; ++k) {
        QRVREC& rec = plan.DATALIST[k];
        set_name_text(rec.ITEMNAME, "item" + std::to_string(k));
        // Odd numbers become incomes and even ones expenses, 50 of each, with the item number as
        // the amount.
        rec.IN_EXCODE = k % 2;
        rec.STARTAMT = Real6::from_double(k);
    }
    plan.SESSIONCOUNT = MAXFILESIZE;
    SORT3();
    EXPECT_EQ(plan.SESSIONCOUNT, MAXFILESIZE);
    // Largest first, incomes run from item99 in slot 1 to item1 in slot 50, then expenses from
    // item100 in slot 51 to item2 in slot 100. With nothing deleted, no slot is freed.
    EXPECT_EQ(name_text(plan.DATALIST[1].ITEMNAME), "item99");
    EXPECT_EQ(name_text(plan.DATALIST[50].ITEMNAME), "item1");
    EXPECT_EQ(name_text(plan.DATALIST[51].ITEMNAME), "item100");
    EXPECT_EQ(name_text(plan.DATALIST[100].ITEMNAME), "item2");
}

TEST_F(SortingTest, ListCommandsSelectTheList) {
    const struct {
        void (*command)();
        std::int16_t selected;
    } cases[] = {{LISTI, 5}, {LISTE, 6}, {LISTA, 7}};
    for (const auto& c : cases) {
        c.command();
        EXPECT_EQ(VIEW.REPORTSELECTED, c.selected);
    }
    // SetUp does not restore the view, so the selection is undone here for the tests that follow.
    reset_view_state();
}

} // namespace
