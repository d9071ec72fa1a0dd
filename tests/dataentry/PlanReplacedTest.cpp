// PlanReplacedTest.cpp - a data-entry dialog left open while the plan's slots
// are replaced (File Open) or rearranged (a sort) shows the cursor's slot of
// the plan as it is now, so that its Add writes what it shows.
#include "tests/support/AppFixture.h"

#include "dataentry/DataEntryIds.h"
#include "tests/support/DialogControls.h"

#include <string>

namespace {

class PlanReplaced : public AppTest {
protected:
    HWND open_data_entry() {
        const auto before = user_testing::open_dialogs().size();
        EXPECT_TRUE(choose(CM_DATA));
        const auto dialogs = user_testing::open_dialogs();
        EXPECT_EQ(dialogs.size(), before + 1);
        return dialogs.back();
    }
};

} // namespace

TEST_F(PlanReplaced, AnOpenDialogShowsThePlanOpenedAndAddsToIt) {
    prompter.answer_file(write_plan("first.qrv", {{"Salary", TEST_YEAR, 10, 3000.0, 3.0, true},
                                                  {"Rent", TEST_YEAR, 30, 1200.0, 2.0, false},
                                                  {"Food", TEST_YEAR, 30, 400.0, 2.0, false}}));
    ASSERT_TRUE(choose(CM_OPEN));
    HWND d = open_data_entry();
    ASSERT_TRUE(user_testing::click_button(d, ID_BEGINFIRST));
    ASSERT_EQ(control_text(d, ID_ITNAME), "Salary");

    prompter.answer_file(write_plan("second.qrv", {{"Pension", TEST_YEAR, 20, 900.0, 1.0, true}}));
    ASSERT_TRUE(choose(CM_OPEN));
    ASSERT_EQ(slot_name(1), "Pension");
    // The dialog shows the opened plan's first free slot, as a new dialog would.
    EXPECT_EQ(control_text(d, ID_RECORDNUM), "2");
    EXPECT_EQ(control_text(d, ID_LASTRECORD), "1");
    EXPECT_EQ(control_text(d, ID_SHOWIE), " ");

    ASSERT_TRUE(choose_entry(d, ID_DROPDOWNI, "Gifts"));
    prompter.answer_message_box(IDYES);
    ASSERT_TRUE(user_testing::click_button(d, IDOK));
    EXPECT_EQ(slot_name(1), "Pension"); // not overwritten by the Salary shown before
    EXPECT_EQ(slot_name(2), "Gifts");
    EXPECT_EQ(working_plan().SESSIONCOUNT, 2);
}

TEST_F(PlanReplaced, ASortShowsEveryOpenDialogTheCursorsSlotAsItIsNow) {
    prompter.answer_file(write_plan("plan.qrv", {{"Salary", TEST_YEAR, 10, 3000.0, 3.0, true},
                                                 {"Rent", TEST_YEAR, 30, 1200.0, 2.0, false},
                                                 {"Food", TEST_YEAR, 30, 400.0, 2.0, false},
                                                 {"Annuity", TEST_YEAR, 30, 250.0, 0.0, true}}));
    ASSERT_TRUE(choose(CM_OPEN));
    HWND first = open_data_entry();
    HWND second = open_data_entry();
    ASSERT_TRUE(user_testing::click_button(first, ID_BEGINFIRST));
    ASSERT_TRUE(user_testing::click_button(first, ID_INCREASE));
    ASSERT_EQ(control_text(first, ID_ITNAME), "Rent");
    // Incomes before expenses: Annuity moves up to slot 2.
    ASSERT_TRUE(choose(CM_SORT));
    const int cursor = working_plan().CURRECORD;
    ASSERT_EQ(cursor, 2);
    ASSERT_EQ(slot_name(2), "Annuity");
    for (HWND d : {first, second}) {
        EXPECT_EQ(control_text(d, ID_RECORDNUM), std::to_string(cursor));
        EXPECT_EQ(control_text(d, ID_ITNAME), slot_name(cursor));
    }
}
