// FutureValueDialogTest.cpp - the future value dialog driven as a user: the
// worked examples, three bad inputs at once, and the range message.
#include "ToolDialogTesting.h"

#include "tools/ToolControls.h"
#include "tools/ToolDialogs.h"

namespace {

// Each test gets its own newly opened dialog, so the initial inputs are in place unless the test
// types over them.
class FutureValueDialog : public ToolDialogTest {
protected:
    void SetUp() override {
        ToolDialogTest::SetUp();
        TDIALOG* dialog = open_future_value(nullptr, &record);
        ASSERT_NE(dialog, nullptr);
        d = dialog->HWindow;
    }
    // Replaces all four inputs, so a second call in the same test leaves nothing over from the
    // first.
    void type_inputs(const char* payment, const char* years, const char* pays, const char* rate) {
        ut::replace_text(d, ID_FVPAYMENT, payment);
        ut::replace_text(d, ID_FVYEARS, years);
        ut::replace_text(d, ID_FVPAYS, pays);
        ut::replace_text(d, ID_FVINTEREST, rate);
    }
    HWND d = nullptr;
};

} // namespace

TEST_F(FutureValueDialog, InitialInputsGiveTheWorkedExample) {
    ASSERT_TRUE(ut::click_button(d, ID_FVCALCULATE));
    EXPECT_EQ(control_text(d, ID_FVVALUE), "   15528");
    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_EQ(prompter.beeps(), 0);
}

TEST_F(FutureValueDialog, TypedInputsGiveTheirValues) {
    // Payments fall at the end of each period: twelve of 100 at 1 % a month grow to 1268.25. Paid
    // at the start they would come to about 1281.
    type_inputs("100", "1", "12", "12");
    ut::click_button(d, ID_FVCALCULATE);
    EXPECT_EQ(control_text(d, ID_FVVALUE), "    1268");

    // Chosen to reach eight digits, the full width of the result text, without passing the limit.
    type_inputs("10", "99", "365", "5");
    ut::click_button(d, ID_FVCALCULATE);
    EXPECT_EQ(control_text(d, ID_FVVALUE), "10229279");
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(FutureValueDialog, ThreeBadInputsGiveThreeBoxesInOrderThenTheSubstitutesResult) {
    // 100 years is one past the range, 12.5 is not a whole number and 0 is not above zero. The
    // rate is typed last but its box comes first, as the order is that of the checks.
    type_inputs("100", "100", "12.5", "0");
    expect_boxes(3);
    ut::click_button(d, ID_FVCALCULATE);
    EXPECT_EQ(box_captions(prompter),
              (std::vector<std::string>{"Annual Interest Rate Error", "# of Years Error",
                                        "# of Payments / Year Error"}));
    ASSERT_EQ(prompter.shown().size(), 3u);
    EXPECT_EQ(prompter.shown()[0].text, "Must be > 0 and < 100");
    EXPECT_EQ(prompter.shown()[1].text, "Must be in range 1 - 99");
    EXPECT_EQ(prompter.shown()[2].text, "Must be in range 1 - 365");
    expect_plain_boxes_owned_by(d);
    // One payment in one year: the value is the payment.
    EXPECT_EQ(control_text(d, ID_FVVALUE), "     100");
}

TEST_F(FutureValueDialog, AValueBeyondTheLimitIsReportedAndShownAsNought) {
    // The same term and rate as the accepted case above with ten times the payment: about 102
    // million, nine digits. The four inputs pass their own checks, so the single box is about the
    // result.
    type_inputs("100", "99", "365", "5");
    expect_boxes(1);
    ut::click_button(d, ID_FVCALCULATE);
    EXPECT_EQ(box_captions(prompter), std::vector<std::string>{"Calculation Range Error"});
    EXPECT_EQ(prompter.last().text, "Calculation exceeds limits of program");
    EXPECT_EQ(control_text(d, ID_FVVALUE), "       0");
}
