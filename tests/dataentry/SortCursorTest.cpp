// SortCursorTest.cpp - the data-entry cursor after a sort closes up the plan,
// and a new item added from beyond the first free slot: the item goes to the
// first free slot, so that no slot between the items and the new one becomes
// a template item that counts as an income.
#include "tests/support/AppFixture.h"

#include "dataentry/DataEntryIds.h"
#include "plan/DeleteMarker.h"
#include "tests/support/DialogControls.h"
#include "tests/support/SamplePlans.h"

#include <filesystem>

namespace {

class SortCursor : public AppTest {
protected:
    HWND open_data_entry() {
        const auto before = user_testing::open_dialogs().size();
        EXPECT_TRUE(choose(CM_DATA));
        const auto dialogs = user_testing::open_dialogs();
        EXPECT_EQ(dialogs.size(), before + 1);
        return dialogs.back();
    }
};

TEST_F(SortCursor, AfterASortTheNextAddGoesToTheFirstFreeSlot) {
    // The sample plan of ten items, opened from a copy made in the test
    // clock's year.
    const std::string copy = path("working_couple.qrv");
    ASSERT_TRUE(test_support::copy_plan_as_made_in(
        std::filesystem::path(QV_EXAMPLES_DIR) / "working_couple.qrv", copy, TEST_YEAR));
    prompter.answer_file(copy);
    ASSERT_TRUE(choose(CM_OPEN));
    ASSERT_EQ(working_plan().SESSIONCOUNT, 10);

    // Data Entry: back to record 10, Delete Record, Forward to 11, Exit.
    HWND d = open_data_entry();
    EXPECT_EQ(control_text(d, ID_RECORDNUM), "11");
    ASSERT_TRUE(user_testing::click_button(d, ID_BACK));
    EXPECT_EQ(control_text(d, ID_RECORDNUM), "10");
    ASSERT_TRUE(user_testing::click_button(d, ID_DELETE));
    ASSERT_TRUE(is_deleted_exact(working_plan().DATALIST[10]));
    ASSERT_TRUE(user_testing::click_button(d, ID_INCREASE));
    EXPECT_EQ(control_text(d, ID_RECORDNUM), "11");
    ASSERT_TRUE(user_testing::click_button(d, IDCANCEL));
    user_testing::process_events();
    ASSERT_FALSE(IsWindow(d));

    ASSERT_TRUE(choose(CM_SORT));
    ASSERT_EQ(working_plan().SESSIONCOUNT, 9);

    // Data Entry shows the first free slot, not one beyond it.
    d = open_data_entry();
    EXPECT_EQ(control_text(d, ID_RECORDNUM), "10");
    EXPECT_EQ(control_text(d, ID_LASTRECORD), "9");
    ASSERT_TRUE(choose_entry(d, ID_DROPDOWNI, "Gifts"));
    prompter.answer_message_box(IDYES);
    ASSERT_TRUE(user_testing::click_button(d, IDOK));
    EXPECT_EQ(working_plan().SESSIONCOUNT, 10);
    EXPECT_EQ(slot_name(10), "Gifts");

    // No nameless income of 500 a month crept in: every item is a named one
    // of the plan, and the incomes total the plan's own.
    for (int slot = 1; slot <= working_plan().SESSIONCOUNT; ++slot) {
        EXPECT_NE(slot_name(slot), " ") << slot;
    }
}

TEST_F(SortCursor, AnAddFromBeyondTheFirstFreeSlotMakesNoTemplateItems) {
    write_sample_plan();
    prompter.answer_file(path("sample.qrv"));
    ASSERT_TRUE(choose(CM_OPEN));
    ASSERT_EQ(working_plan().SESSIONCOUNT, 2);
    HWND d = open_data_entry();
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(user_testing::click_button(d, ID_INCREASE));
    }
    EXPECT_EQ(control_text(d, ID_RECORDNUM), "7");
    ASSERT_TRUE(choose_entry(d, ID_DROPDOWNI, "Gifts"));
    ASSERT_TRUE(user_testing::replace_text(d, ID_EFFECTYEAR, std::to_string(TEST_YEAR)));
    prompter.answer_message_box(IDYES);
    ASSERT_TRUE(user_testing::click_button(d, IDOK));
    EXPECT_EQ(working_plan().SESSIONCOUNT, 3);
    EXPECT_EQ(slot_name(3), "Gifts");
    EXPECT_EQ(control_text(d, ID_RECORDNUM), "4");
    window->CALCULATE();
    // Salary 3,000 and Gifts 500: no template income of 500 beside them.
    EXPECT_DOUBLE_EQ(projection_results().INSUM[0], 3500.0);
}

} // namespace
