// LoanDialogTest.cpp - the loan dialog driven as a user: the worked
// examples, three bad inputs at once, and the payment limit.
#include "ToolDialogTesting.h"

#include "tools/ToolControls.h"
#include "tools/ToolDialogs.h"

#include <array>

namespace {

class LoanDialog : public ToolDialogTest {
protected:
    void SetUp() override {
        ToolDialogTest::SetUp();
        TDIALOG* dialog = open_loan(nullptr, &record);
        ASSERT_NE(dialog, nullptr);
        d = dialog->HWindow;
    }
    void type_inputs(const char* amount, const char* years, const char* pays, const char* rate) {
        ut::replace_text(d, ID_LOAMT, amount);
        ut::replace_text(d, ID_LOYEARS, years);
        ut::replace_text(d, ID_LOPAYS, pays);
        ut::replace_text(d, ID_LOINTEREST, rate);
    }
    std::array<std::string, 5> results() const {
        return {control_text(d, ID_LOMOPAY), control_text(d, ID_LOTOTINT), control_text(d, ID_LOTOTPAY),
                control_text(d, ID_LOAVGINT), control_text(d, ID_LOINTPER)};
    }
    HWND d = nullptr;
};

using Results = std::array<std::string, 5>;

} // namespace

TEST_F(LoanDialog, InitialInputsGiveTheWorkedExample) {
    ASSERT_TRUE(ut::click_button(d, ID_LOCALCULATE));
    EXPECT_EQ(results(), (Results{"202.76", "2165.84", "12165.84", " 36.10", " 17.80"}));
    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_EQ(prompter.beeps(), 0);
}

TEST_F(LoanDialog, TypedInputsGiveTheirSchedules) {
    type_inputs("5000", "1", "1", "10");
    ut::click_button(d, ID_LOCALCULATE);
    EXPECT_EQ(results(), (Results{"5500.00", "500.00", "5500.00", "500.00", "  9.09"}));

    // Totals of nine characters are shown whole.
    type_inputs("100000", "30", "12", "8.0");
    ut::click_button(d, ID_LOCALCULATE);
    EXPECT_EQ(results(), (Results{"733.76", "164155.25", "264155.25", "455.99", " 62.14"}));
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(LoanDialog, ThreeBadInputsGiveThreeBoxesInOrderThenTheSubstitutesResult) {
    type_inputs("10000", "5.5", "400", "100");
    expect_boxes(3);
    ut::click_button(d, ID_LOCALCULATE);
    EXPECT_EQ(box_captions(prompter),
              (std::vector<std::string>{"Annual Interest Rate Error", "# of Years Error",
                                        "# of Payments / Year Error"}));
    ASSERT_EQ(prompter.shown().size(), 3u);
    EXPECT_EQ(prompter.shown()[0].text, "Must be > 0 and < 100");
    EXPECT_EQ(prompter.shown()[1].text, "Must be in range 1 - 99");
    EXPECT_EQ(prompter.shown()[2].text, "Must be in range 1 - 365");
    expect_plain_boxes_owned_by(d);
    // One payment of a year at 1 %: 10100, of which 100 interest.
    EXPECT_EQ(results(), (Results{"10100.00", "100.00", "10100.00", "100.00", "  0.99"}));
}

TEST_F(LoanDialog, APaymentAtTheLimitIsReportedAndReplacedByOne) {
    // 999999 over 1 year in 1 payment at 10 %: a payment of 1099998.90.
    type_inputs("999999", "1", "1", "10");
    expect_boxes(1);
    ut::click_button(d, ID_LOCALCULATE);
    EXPECT_EQ(box_captions(prompter), std::vector<std::string>{"Calculation Range Error"});
    EXPECT_EQ(prompter.last().text, "Your Payment exceeds $99,999 or is < $0");
    EXPECT_EQ(control_text(d, ID_LOMOPAY), "  1.00");
}

// Long terms at high rates: a step-by-step schedule loses its last payment
// to rounding errors grown by (1 + i)^N, yet the exact results fit the fields.
struct LongTerm {
    const char* amount;
    const char* years;
    Results results;
};

TEST_F(LoanDialog, LongTermsAtHighRatesShowTheirExactResults) {
    const LongTerm cases[] = {
        {"10000", "30", {" 27.12", "287000.00", "297000.00", " 26.21", " 96.63"}},
        {"1000", "99", {"  2.71", "97010.00", "98010.00", "  2.68", " 98.98"}},
    };
    for (const LongTerm& c : cases) {
        type_inputs(c.amount, c.years, "365", "99");
        ut::click_button(d, ID_LOCALCULATE);
        EXPECT_EQ(results(), c.results) << c.amount;
    }
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(LoanDialog, TotalsBeyondTheFieldsStillGiveTheLimitMessage) {
    // 999,999 over 99 years in daily payments at 99 %: a total paid of about
    // 98 million, which no field holds.
    type_inputs("999999", "99", "365", "99");
    expect_boxes(1);
    ut::click_button(d, ID_LOCALCULATE);
    EXPECT_EQ(box_captions(prompter), std::vector<std::string>{"Calculation Range Error"});
    EXPECT_EQ(prompter.last().text, "Calculation exceeds limits of program");
    EXPECT_EQ(control_text(d, ID_LOTOTINT), "  0.00");
    EXPECT_EQ(control_text(d, ID_LOTOTPAY), "  0.00");
}
