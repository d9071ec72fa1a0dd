// CompoundInterestDialogTest.cpp - the compound interest dialog driven as a
// user: the worked example with both payout methods, several bad inputs at
// once, the boxes in the order of the steps, and the hand-over of the
// monthly amount outliving the dialog.
#include "ToolDialogTesting.h"

#include "fieldtext/CompoundInterestState.h"
#include "tools/CIDIALOG.h"
#include "tools/ToolControls.h"
#include "tools/ToolDialogs.h"

namespace {

// Each test starts with one freshly opened dialog, d being its window and ci its object. Both are
// stale once a test closes the dialog.
class CompoundInterestDialog : public ToolDialogTest {
protected:
    void SetUp() override {
        ToolDialogTest::SetUp();
        TDIALOG* dialog = open_compound_interest(nullptr, &record);
        // A fatal failure in SetUp keeps the test body from running, so no test works with a null
        // window.
        ASSERT_NE(dialog, nullptr);
        d = dialog->HWindow;
        ci = static_cast<CIDIALOG*>(dialog);
    }
    HWND d = nullptr;
    CIDIALOG* ci = nullptr;
};

} // namespace

TEST_F(CompoundInterestDialog, InitialInputsGiveTheWorkedExampleForBothMethods) {
    ASSERT_TRUE(ut::click_button(d, ID_CICALCULATE));
    EXPECT_EQ(control_text(d, ID_CITOTAL), "   16289");
    // 10000 at 5 % for 10 years is 16288.95, and a year's interest on it at 5 %, divided by 12, is
    // 67.87, shown as 68.
    EXPECT_EQ(control_text(d, ID_CIMONTHLY), "    68");
    EXPECT_EQ(compound_interest_state.S109, "    68");
    // The stored number is the rounded one, 68 and not 67.87, so it agrees with the text in S109.
    EXPECT_EQ(compound_interest_state.CISUM, 68.0);
    EXPECT_EQ(prompter.beeps(), 0); // Calculate does not beep

    // Choosing a method beeps and switches DOINTEREST, but the monthly amount changes only with
    // the next Calculate. The total does not depend on the method.
    ASSERT_TRUE(ut::click_button(d, ID_CIANNUITY));
    EXPECT_EQ(prompter.beeps(), 1);
    EXPECT_FALSE(ci->DOINTEREST);
    EXPECT_TRUE(is_checked(d, ID_CIANNUITY));
    EXPECT_FALSE(is_checked(d, ID_CIINTEREST));
    ASSERT_TRUE(ut::click_button(d, ID_CICALCULATE));
    EXPECT_EQ(control_text(d, ID_CITOTAL), "   16289");
    EXPECT_EQ(control_text(d, ID_CIMONTHLY), "   314");
    EXPECT_EQ(compound_interest_state.S109, "   314");

    ASSERT_TRUE(ut::click_button(d, ID_CIINTEREST));
    EXPECT_EQ(prompter.beeps(), 2);
    EXPECT_TRUE(ci->DOINTEREST);
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(CompoundInterestDialog, TypedInputsAreReadAsTheUserLeftThem) {
    // Leading blanks are skipped; 20000 at 6 % for 2 years: 22472.
    ut::replace_text(d, ID_CIAMOUNT, " 20000");
    // This is the growth rate alone; the payout rate keeps its initial 5 %, which the monthly
    // amount below uses.
    ut::replace_text(d, ID_CIRATE, "6");
    ut::replace_text(d, ID_CIYEARS, "2");
    ut::click_button(d, ID_CICALCULATE);
    EXPECT_EQ(control_text(d, ID_CITOTAL), "   22472");
    EXPECT_EQ(control_text(d, ID_CIMONTHLY), "    94"); // 22472 x 5 % / 12 = 93.63
}

TEST_F(CompoundInterestDialog, FourBadInputsGiveFourBoxesInOrderThenTheSubstitutesResult) {
    // Annuity makes the payout years count in the result. By the interest method the substitutes
    // would give 10100 x 1 % / 12, about 8, instead of 850.
    ut::click_button(d, ID_CIANNUITY);
    ut::replace_text(d, ID_CIRATE, "0");
    ut::replace_text(d, ID_CIPAYRATE, "100");
    // 101 is just past the upper end for the growth years, which may run from 0 to 100; the payout
    // years have the narrower range 1 to 99.
    ut::replace_text(d, ID_CIYEARS, "101");
    ut::replace_text(d, ID_CIPAYYEARS, "abc");
    // The answers are lined up before the click because the boxes come up while it is being
    // handled. The pending count at the end shows that all four were used.
    expect_boxes(4);
    ut::click_button(d, ID_CICALCULATE);
    EXPECT_EQ(box_captions(prompter),
              (std::vector<std::string>{"Annual Interest Rate Error", "Method Interest Rate Error",
                                        "Number of Years Error", "Method Number of Years Error"}));
    ASSERT_EQ(prompter.shown().size(), 4u);
    EXPECT_EQ(prompter.shown()[0].text, "Must be > 0 and < 100");
    EXPECT_EQ(prompter.shown()[1].text, "Must be > 0 and < 100");
    EXPECT_EQ(prompter.shown()[2].text, "Must be between 0 and 100");
    EXPECT_EQ(prompter.shown()[3].text, "Must be between 1 and 99");
    expect_plain_boxes_owned_by(d);
    // 10000 at 1 % for 1 year, paid out over 1 year at 1 %: 10100 x 1.01 / 12.
    EXPECT_EQ(control_text(d, ID_CITOTAL), "   10100");
    EXPECT_EQ(control_text(d, ID_CIMONTHLY), "   850");
    EXPECT_EQ(prompter.pending(), 0u);
}

TEST_F(CompoundInterestDialog, TheTotalIsShownBeforeTheMonthlyAmountBoxAppears) {
    ut::replace_text(d, ID_CIAMOUNT, "999999");
    ut::replace_text(d, ID_CIRATE, "35");
    // The total fits its eight places, but interest at 99 % on 20106536 is about 1658789 a month,
    // seven digits for a text of six.
    ut::replace_text(d, ID_CIPAYRATE, "99");
    std::string total_while_box_up;
    std::string monthly_while_box_up;
    prompter.answer_message_box_with([&](const PromptRecord&) {
        // The fields are read inside the answer, the only moment at which the box is up; after the
        // click the monthly field has already been filled.
        total_while_box_up = control_text(d, ID_CITOTAL);
        monthly_while_box_up = control_text(d, ID_CIMONTHLY);
        return IDOK;
    });
    ut::click_button(d, ID_CICALCULATE);
    EXPECT_EQ(box_captions(prompter), std::vector<std::string>{"Monthly $ Amount Error"});
    EXPECT_EQ(prompter.last().text, "Amount Exceeds Limit");
    EXPECT_EQ(total_while_box_up, "20106536");
    // Empty, not zero: this is the dialog's first calculation, and the monthly amount is written
    // only once the box has been answered.
    EXPECT_EQ(monthly_while_box_up, "");
    EXPECT_EQ(control_text(d, ID_CIMONTHLY), "     0");
}

TEST_F(CompoundInterestDialog, AnAmountTooLargeForTheTotalGivesNoughtForBoth) {
    ut::replace_text(d, ID_CIAMOUNT, "999999");
    ut::replace_text(d, ID_CIRATE, "99");
    // 100 years and 99 % are both within their ranges, so only the total is refused, at about
    // 10^36. The monthly amount then follows from a total of 0 and brings no box of its own.
    ut::replace_text(d, ID_CIYEARS, "100");
    expect_boxes(1);
    ut::click_button(d, ID_CICALCULATE);
    EXPECT_EQ(box_captions(prompter), std::vector<std::string>{"Total Amount Error"});
    EXPECT_EQ(control_text(d, ID_CITOTAL), "       0");
    EXPECT_EQ(control_text(d, ID_CIMONTHLY), "     0");
}

TEST_F(CompoundInterestDialog, TheHandOverOutlivesTheClosedDialog) {
    // Yes is chosen before there is an amount; the Calculate that follows supplies it to the
    // hand-over.
    ut::click_button(d, ID_CIYES);
    EXPECT_TRUE(compound_interest_state.USEFLAG);
    EXPECT_TRUE(is_checked(d, ID_CIYES));
    EXPECT_FALSE(is_checked(d, ID_CINO));
    ut::click_button(d, ID_CICALCULATE);
    ut::click_button(d, IDOK); // Exit
    ut::process_events();
    EXPECT_FALSE(IsWindow(d));
    EXPECT_TRUE(ut::open_dialogs().empty());

    // The next Add of a data-entry dialog takes the amount, once.
    EXPECT_EQ(compound_interest_state.take_hand_over(), std::optional<std::string>("    68"));
    EXPECT_EQ(compound_interest_state.take_hand_over(), std::nullopt);
    // The one beep is that of Yes; Calculate and Exit are silent.
    EXPECT_EQ(prompter.beeps(), 1);
}

TEST_F(CompoundInterestDialog, NoWithdrawsTheHandOverAndANewDialogCancelsAPendingOne) {
    ut::click_button(d, ID_CIYES);
    ut::click_button(d, ID_CINO);
    EXPECT_FALSE(compound_interest_state.USEFLAG);
    ut::click_button(d, ID_CIYES);
    ut::click_button(d, ID_CICALCULATE);
    SendMessage(d, WM_CLOSE, 0, 0); // the system menu's Close
    ut::process_events();
    EXPECT_FALSE(IsWindow(d));
    // Closing the dialog does not withdraw the hand-over, so it is still pending when the next
    // dialog opens.
    EXPECT_TRUE(compound_interest_state.USEFLAG);

    // Opening a dialog clears the request but not S109, so a remembered amount alone does not mean
    // that a hand-over is due.
    ASSERT_NE(open_compound_interest(nullptr, &record), nullptr);
    EXPECT_FALSE(compound_interest_state.USEFLAG);
    EXPECT_EQ(compound_interest_state.take_hand_over(), std::nullopt);
    // The last amount computed stays known.
    EXPECT_EQ(compound_interest_state.S109, "    68");
}

TEST_F(CompoundInterestDialog, EachDialogCalculatesWithItsOwnPayoutMethod) {
    ut::click_button(d, ID_CIANNUITY);
    ut::click_button(d, ID_CICALCULATE);
    ASSERT_EQ(control_text(d, ID_CIMONTHLY), "   314");
    TDIALOG* second = open_compound_interest(nullptr, &record);
    ASSERT_NE(second, nullptr);
    // A new dialog starts with the interest method, whatever was last chosen in another one.
    EXPECT_TRUE(is_checked(second->HWindow, ID_CIINTEREST));

    // The first still shows Annuity, and calculates an annuity.
    ut::click_button(d, ID_CICALCULATE);
    EXPECT_TRUE(is_checked(d, ID_CIANNUITY));
    EXPECT_EQ(control_text(d, ID_CIMONTHLY), "   314");
    ut::click_button(second->HWindow, ID_CICALCULATE);
    EXPECT_EQ(control_text(second->HWindow, ID_CIMONTHLY), "    68");
    // The methods are now swapped between the two dialogs before either calculates, so a method
    // kept in common would give both the same amount.
    ut::click_button(second->HWindow, ID_CIANNUITY);
    ut::click_button(d, ID_CIINTEREST);
    ut::click_button(second->HWindow, ID_CICALCULATE);
    ut::click_button(d, ID_CICALCULATE);
    EXPECT_EQ(control_text(second->HWindow, ID_CIMONTHLY), "   314");
    EXPECT_EQ(control_text(d, ID_CIMONTHLY), "    68");
}

TEST_F(CompoundInterestDialog, YesShowsTheHandOverEveryChangeOfItIsShown) {
    TDIALOG* second = open_compound_interest(nullptr, &record);
    ASSERT_NE(second, nullptr);
    HWND e = second->HWindow;
    // Calculate comes before Yes here, the reverse of the hand-over test above: Yes must pick up
    // an amount already computed.
    ut::click_button(d, ID_CICALCULATE);
    ut::click_button(d, ID_CIYES);
    EXPECT_EQ(compound_interest_state.hand_over_amount, "    68");
    // Yes in the other takes the hand-over over: the first says No now.
    ut::click_button(e, ID_CIYES);
    EXPECT_TRUE(is_checked(e, ID_CIYES));
    EXPECT_FALSE(is_checked(d, ID_CIYES));
    EXPECT_TRUE(is_checked(d, ID_CINO));
    // No in the first, which asked for nothing now, leaves the other's.
    ut::click_button(d, ID_CINO);
    EXPECT_TRUE(compound_interest_state.USEFLAG);
    EXPECT_TRUE(is_checked(e, ID_CIYES));
    // A third dialog cancels it, and the other says so.
    ASSERT_NE(open_compound_interest(nullptr, &record), nullptr);
    EXPECT_FALSE(compound_interest_state.USEFLAG);
    EXPECT_FALSE(is_checked(e, ID_CIYES));
    EXPECT_TRUE(is_checked(e, ID_CINO));
}
