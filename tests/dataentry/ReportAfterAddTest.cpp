// ReportAfterAddTest.cpp - the data-entry dialog opened by the main window's
// Data command: an item added while Report 3 is shown appears in the report
// at the main window's next paint.
#include "tests/support/AppFixture.h"

#include "dataentry/DataEntryIds.h"
#include "platform/gdi/RecordingDC.h"
#include "tests/support/DialogControls.h"

#include <algorithm>

namespace {

bool paint_shows(QORVWINDOW& window, const std::string& name) {
    RecordingDC dc;
    PAINTSTRUCT paint;
    paint.hdc = dc.dc();
    window.PAINT(dc.dc(), paint);
    const auto texts = dc.texts();
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return t.find(name) != std::string::npos; });
}

} // namespace

TEST_F(AppTest, ItemAddedWhileReport3IsShownAppearsAtTheNextPaint) {
    make_dirty_plan();
    ASSERT_TRUE(choose(CM_REPORT3));
    EXPECT_TRUE(paint_shows(*window, "Pension"));
    EXPECT_FALSE(paint_shows(*window, "Gifts"));

    const auto before = user_testing::open_dialogs().size();
    ASSERT_TRUE(choose(CM_DATA));
    const auto dialogs = user_testing::open_dialogs();
    ASSERT_EQ(dialogs.size(), before + 1);
    HWND d = dialogs.back();
    char record_number[8] = {};
    GetWindowText(GetDlgItem(d, ID_RECORDNUM), record_number, sizeof record_number);
    EXPECT_STREQ(record_number, "2");
    ASSERT_TRUE(choose_entry(d, ID_DROPDOWNI, "Gifts"));
    prompter.answer_message_box(IDYES);
    ASSERT_TRUE(user_testing::click_button(d, IDOK));
    EXPECT_EQ(working_plan().SESSIONCOUNT, 2);
    EXPECT_TRUE(projection_results().RECAL);

    EXPECT_TRUE(paint_shows(*window, "Gifts"));
    EXPECT_FALSE(projection_results().RECAL);
    EXPECT_TRUE(IsWindow(d));
    // The dialog's texts passed through the main window's record.
    EXPECT_STREQ(window->DIALOGDATA.RCLINE, "3");
}

TEST_F(AppTest, OpeningAnotherDataEntryDialogKeepsAPendingRecalculation) {
    // An Add asks for a new projection at the next paint; a second dialog
    // opened before that paint must not drop the request, or the report
    // would go on showing the plan without the added item.
    make_dirty_plan();
    ASSERT_TRUE(choose(CM_REPORT3));
    ASSERT_TRUE(choose(CM_DATA));
    HWND first = user_testing::open_dialogs().back();
    ASSERT_TRUE(choose_entry(first, ID_DROPDOWNI, "Gifts"));
    prompter.answer_message_box(IDYES);
    ASSERT_TRUE(user_testing::click_button(first, IDOK));
    ASSERT_TRUE(projection_results().RECAL);

    ASSERT_TRUE(choose(CM_DATA));
    EXPECT_TRUE(projection_results().RECAL);
    EXPECT_TRUE(paint_shows(*window, "Gifts"));
}

TEST_F(AppTest, AnExpenseShrinkingFasterThanItIsNeverBecomesAnIncome) {
    // An expense of 1,000 a month changing by -200 % a year, entered as a user
    // enters it: the projection would make it -1,000, 1,000, -1,000 in the
    // following years, an income every other year. From the second year on
    // it is 0.
    ASSERT_TRUE(choose(CM_DATA));
    HWND d = user_testing::open_dialogs().back();
    ASSERT_TRUE(user_testing::click_button(d, ID_RB2));
    ASSERT_TRUE(choose_entry(d, ID_DROPDOWNE, "Rent"));
    ASSERT_TRUE(user_testing::replace_text(d, ID_EFFECTYEAR, std::to_string(TEST_YEAR)));
    ASSERT_TRUE(user_testing::replace_text(d, ID_STARTAMT, "1000"));
    ASSERT_TRUE(user_testing::replace_text(d, ID_ANNUALCHG, "-200"));
    ASSERT_TRUE(user_testing::replace_text(d, ID_NOYREFFECT, "10"));
    prompter.answer_message_box(IDYES);
    ASSERT_TRUE(user_testing::click_button(d, IDOK));
    ASSERT_EQ(working_plan().SESSIONCOUNT, 1);
    ASSERT_EQ(working_plan().DATALIST[1].IN_EXCODE, 0);

    paint_shows(*window, "Rent"); // the first paint projects the plan and enables the reports
    ASSERT_TRUE(choose(CM_REPORT4));
    EXPECT_TRUE(paint_shows(*window, "Rent"));
    const ProjectionResults& r = projection_results();
    EXPECT_EQ(r.EXSUM[0], 1000.0);
    for (std::size_t j = 1; j < SPAN_YEARS; ++j) {
        EXPECT_EQ(r.B[1][j], 0.0) << j;
        EXPECT_EQ(r.EXSUM[j], 0.0) << j;
        EXPECT_EQ(r.INSUM[j], 0.0) << j;
        EXPECT_EQ(r.DIFF[j], 0.0) << j;
    }
}
