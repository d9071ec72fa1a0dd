// CompoundInterestTest.cpp - the compound interest tool's worked examples,
// its checks with their substitutes, and the hand-over state.
#include "tools/CompoundInterest.h"
#include "fieldtext/CompoundInterestState.h"
#include "tools/ToolControls.h"

#include "ToolTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Boxes = std::vector<std::pair<std::string, std::string>>; // text, caption

// Each pair holds the text first, then the caption. Both rate checks share one text, so only the
// caption tells which rate was refused. The pairs stand above ROWS because its rows copy them at
// start-up, and objects in one file are initialized in the order of their definition.
const std::pair<std::string, std::string> RATE_BOX{"Must be > 0 and < 100", "Annual Interest Rate Error"};
const std::pair<std::string, std::string> PAY_RATE_BOX{"Must be > 0 and < 100", "Method Interest Rate Error"};
// Both bounds are allowed values: 0 and 100 years bring no box, while -1 and 101 do.
const std::pair<std::string, std::string> YEARS_BOX{"Must be between 0 and 100", "Number of Years Error"};
// Expected only in annuity rows; with interest chosen, 0 payout years pass without a box.
const std::pair<std::string, std::string> PAY_YEARS_BOX{"Must be between 1 and 99",
                                                        "Method Number of Years Error"};
// The total has room for eight characters. A refused total becomes 0, and so does the monthly
// amount, without a second box.
const std::pair<std::string, std::string> TOTAL_BOX{"Amount Exceeds Limit", "Total Amount Error"};
// The monthly amount has room for six characters, the minus sign included: -619167 x 1.99 / 12 is
// about -102679, seven characters, and is refused although its digits alone would fit.
const std::pair<std::string, std::string> MONTHLY_BOX{"Amount Exceeds Limit", "Monthly $ Amount Error"};

// One worked example. Results are kept as text because the tests compare fields exactly as
// written, leading blanks included.
struct CiRow {
    const char* name;
    CompoundInterestInput input;
    Boxes boxes;
    const char* total;   // field 104
    const char* monthly; // field 109 and S109
};

// Takes the inputs as typed text, so rows can hold malformed entries. The flag chooses the payout:
// true pays interest only, false an annuity over pay_years. From a total of 16289 at 5.0 percent,
// that is 68 or, over five years, 314 a month.
CompoundInterestInput with(const char* amount, const char* rate, const char* years, const char* pay_years,
                           const char* pay_rate, bool interest) {
    return {amount, rate, years, pay_years, pay_rate, interest};
}

// Growth is compounded yearly: 10000 x 1.05^10 gives 16289. Interest only pays 16289 x 0.05 / 12 =
// 68 a month; an annuity is worked out as a yearly payment and divided by 12, so one payout year
// gives 16289 x 1.05 / 12 = 1425. A refused rate or number of years is replaced by 1 and the
// calculation goes on: rate 0 gives 10000 x 1.01^10 = 11046. Text that reads as zero brings a box
// only where zero is out of range, so 5.5 years silently leave the 10000 as it was.
const CiRow ROWS[] = {
    {"initial_interest", with("10000", "5.0", "10", "5", "5.0", true), {}, "   16289", "    68"},
    {"initial_annuity", with("10000", "5.0", "10", "5", "5.0", false), {}, "   16289", "   314"},
    {"rate_zero", with("10000", "0", "10", "5", "5.0", true), {RATE_BOX}, "   11046", "    46"},
    {"rate_hundred", with("10000", "100", "10", "5", "5.0", true), {RATE_BOX}, "   11046", "    46"},
    {"years_zero_keeps_start", with("10000", "5.0", "0", "5", "5.0", true), {}, "   10000", "    42"},
    {"years_101_uses_one", with("10000", "5.0", "101", "5", "5.0", true), {YEARS_BOX}, "   10500", "    44"},
    {"years_negative_uses_one",
     with("10000", "5.0", "-1", "5", "5.0", true),
     {YEARS_BOX},
     "   10500",
     "    44"},
    {"interest_ignores_payout_years", with("10000", "5.0", "10", "0", "5.0", true), {}, "   16289", "    68"},
    {"annuity_one_payout_year", with("10000", "5.0", "10", "1", "5.0", false), {}, "   16289", "  1425"},
    {"annuity_payout_years_zero",
     with("10000", "5.0", "10", "0", "5.0", false),
     {PAY_YEARS_BOX},
     "   16289",
     "  1425"},
    {"annuity_payout_years_100",
     with("10000", "5.0", "10", "100", "5.0", false),
     {PAY_YEARS_BOX},
     "   16289",
     "  1425"},
    {"total_over_limit", with("999999", "99", "100", "5", "5.0", true), {TOTAL_BOX}, "       0", "     0"},
    {"monthly_over_limit", with("999999", "35", "10", "5", "99", true), {MONTHLY_BOX}, "20106536", "     0"},
    {"all_inputs_bad_in_order",
     with("10000", "abc", "-1", "100", "0", false),
     {RATE_BOX, PAY_RATE_BOX, YEARS_BOX, PAY_YEARS_BOX},
     "   10100",
     "   850"},
    {"negative_start_amount", with("-1000", "5.0", "10", "5", "5.0", true), {}, "   -1629", "    -7"},
    {"negative_total_too_long",
     with("-99999", "50", "100", "5", "5.0", true),
     {TOTAL_BOX},
     "       0",
     "     0"},
    {"negative_monthly_too_long",
     with("-99999", "20", "10", "1", "99", false),
     {MONTHLY_BOX},
     " -619167",
     "     0"},
    {"trailing_blank_amount_reads_zero",
     with("10000 ", "5.0", "10", "5", "5.0", true),
     {},
     "       0",
     "     0"},
    {"decimal_years_read_zero", with("10000", "5.0", "5.5", "5", "5.0", true), {}, "   10000", "    42"},
    {"amount_cut_to_six_characters",
     with("1234567", "5.0", "10", "5", "5.0", true),
     {},
     "  201097",
     "   838"},
};

class CompoundInterestTable : public ::testing::TestWithParam<CiRow> {};

TEST_P(CompoundInterestTable, BoxesThenResults) {
    const CiRow& row = GetParam();
    const CompoundInterestOutcome outcome = calculate_compound_interest(row.input);

    // Collected in the order shown, so a missing, extra or misplaced box fails the comparison.
    Boxes boxes;
    for (const ToolMessage& message : outcome.steps.messages()) {
        boxes.emplace_back(message.text, message.caption);
        EXPECT_EQ(message.style, MB_OK);
    }
    EXPECT_EQ(boxes, row.boxes);
    EXPECT_EQ(outcome.steps.text_of(ID_CITOTAL), row.total);
    EXPECT_EQ(outcome.steps.text_of(ID_CIMONTHLY), row.monthly);
    // The text kept for the hand-over must match the field, also when the amount was refused and
    // reads 0.
    EXPECT_EQ(outcome.S109, row.monthly);
}

// The row name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, CompoundInterestTable, ::testing::ValuesIn(ROWS),
                         [](const auto& row_info) { return std::string(row_info.param.name); });

// The table checks boxes and fields apart; this pins their order against each other. The total
// must already be in its field when the monthly box comes up, and the zero follows it.
TEST(CompoundInterest, TotalIsWrittenBeforeTheMonthlyBox) {
    const CompoundInterestOutcome outcome =
        calculate_compound_interest(with("999999", "35", "10", "5", "99", true));
    // The size is asserted first because the indexing below is unchecked; std::get throws if a
    // step is of the other kind.
    const auto& steps = outcome.steps.steps();
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(std::get<FieldWrite>(steps[0]), (FieldWrite{ID_CITOTAL, "20106536", 6}));
    EXPECT_EQ(std::get<ToolMessage>(steps[1]).caption, "Monthly $ Amount Error");
    EXPECT_EQ(std::get<FieldWrite>(steps[2]), (FieldWrite{ID_CIMONTHLY, "     0", 6}));
}

TEST(CompoundInterest, MonthlyAmountIsKeptForTheHandOver) {
    const CompoundInterestOutcome outcome =
        calculate_compound_interest(with("10000", "5.0", "10", "5", "5.0", false));
    // Exactly 314.0: the kept number is the rounded amount, not the 313.53 it comes from.
    EXPECT_EQ(outcome.CISUM, 314.0);
    EXPECT_EQ(outcome.S109, "   314");
}

// Follows one request through its life: asked without an amount, filled in by the calculation,
// kept when the dialog closes, and cleared by the first take.
TEST(CompoundInterestState, HandOverSurvivesItsDialogUntilOneAddTakesIt) {
    CompoundInterestState state;
    EXPECT_EQ(state.take_hand_over(), std::nullopt);
    // Only the address matters: it stands for the dialog's identity.
    const int dialog = 0;
    state.ask_hand_over(&dialog, "");           // "&Yes" before a calculation
    state.dialog_calculated(&dialog, "    68"); // then Calculate
    state.dialog_closed(&dialog);
    EXPECT_TRUE(state.USEFLAG);
    EXPECT_EQ(state.take_hand_over(), std::optional<std::string>("    68"));
    EXPECT_FALSE(state.USEFLAG);
    EXPECT_EQ(state.take_hand_over(), std::nullopt);
}

// A request without an amount yields nothing when taken, yet stays set so that a later calculation
// can fill it. Closing the dialog drops it, as no amount can come any more.
TEST(CompoundInterestState, YesBeforeAnyCalculationHandsOverNothing) {
    CompoundInterestState state;
    const int dialog = 0;
    state.ask_hand_over(&dialog, "");
    EXPECT_EQ(state.take_hand_over(), std::nullopt);
    EXPECT_TRUE(state.USEFLAG); // still pending while the dialog shows it
    state.dialog_closed(&dialog);
    EXPECT_FALSE(state.USEFLAG);
}

TEST(CompoundInterestState, OnlyTheDialogThatAskedChangesItsHandOver) {
    CompoundInterestState state;
    // Equal values but separate objects, so the two addresses tell the dialogs apart.
    const int first = 0;
    const int second = 0;
    state.ask_hand_over(&first, "   314");
    state.dialog_calculated(&second, "    68");
    state.withdraw_hand_over(&second);
    state.dialog_closed(&second);
    EXPECT_EQ(state.hand_over_dialog, &first);
    EXPECT_EQ(state.take_hand_over(), std::optional<std::string>("   314"));
}

// Opening drops the request but leaves S109, the last calculated text, in place.
TEST(CompoundInterestState, OpeningADialogCancelsAPendingHandOver) {
    CompoundInterestState state;
    state.ask_hand_over(nullptr, "   314");
    state.S109 = "   314";
    state.open_dialog();
    EXPECT_EQ(state.take_hand_over(), std::nullopt);
    EXPECT_EQ(state.S109, "   314");
}

TEST(CompoundInterestState, WatchersAreToldOfEveryChangeUntilTheyStop) {
    CompoundInterestState state;
    int told = 0;
    const int watcher = 0;
    state.watch(&watcher, [&told] { ++told; });
    state.ask_hand_over(&watcher, "");
    // Repeating the same request must not notify; the count of 2 below comes from the first
    // request and the calculation.
    state.ask_hand_over(&watcher, ""); // no change
    state.dialog_calculated(&watcher, "    68");
    EXPECT_EQ(told, 2);
    (void)state.take_hand_over();
    // Taking the amount clears the request, which is a change too.
    EXPECT_EQ(told, 3);
    state.unwatch(&watcher);
    state.ask_hand_over(nullptr, "    68");
    EXPECT_EQ(told, 3);
}

} // namespace
