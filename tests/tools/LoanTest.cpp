// LoanTest.cpp - the loan tool's worked examples, its checks with their
// substitutes, and the schedules it refuses to show.
#include "tools/Loan.h"
#include "tools/ToolControls.h"

#include "ToolTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The rows compare captions only, as each one tells which check failed. RANGE stands for two
// different messages, a payment out of range and totals out of range, so a row with it tells them
// apart by its results. MessageTexts pins the wording.
const char* const RATE = "Annual Interest Rate Error";
const char* const YEARS = "# of Years Error";
const char* const PAYS = "# of Payments / Year Error";
const char* const RANGE = "Calculation Range Error";

// The input texts stand in the order amount, years, payments per year, rate. A row with a wrong
// order would still compile, as all four are strings.
struct LoanRow {
    const char* name;
    LoanInput input;
    // Captions in the order the boxes come up; an empty list demands that no box appears.
    std::vector<std::string> captions;
    // Fields 105 to 109: payment, total interest, total paid, average, percentage.
    std::vector<std::string> results;
};

// A refused rate, term or payment count is replaced by 1 and the calculation goes on: 5.5 years
// runs as 1 year, so 12 payments of 869.88 make 10438.61. The percentage is interest over total
// paid: 500.00 / 5500.00 gives 9.09. A refused payment becomes 1.00, yet the single instalment
// still settles the debt, 999999 x 1.08 = 1079998.92. When the totals are refused, the payment
// stays and the other four results become 0.00.
const LoanRow ROWS[] = {
    {"initial", {"10000", "5", "12", "8.0"}, {}, {"202.76", "2165.84", "12165.84", " 36.10", " 17.80"}},
    {"one_yearly_payment",
     {"5000", "1", "1", "10"},
     {},
     {"5500.00", "500.00", "5500.00", "500.00", "  9.09"}},
    {"thirty_year_mortgage",
     {"100000", "30", "12", "8.0"},
     {},
     {"733.76", "164155.25", "264155.25", "455.99", " 62.14"}},
    {"rate_zero_uses_one_percent",
     {"10000", "5", "12", "0"},
     {RATE},
     {"170.94", "256.25", "10256.25", "  4.27", "  2.50"}},
    {"rate_hundred_uses_one_percent",
     {"10000", "5", "12", "100"},
     {RATE},
     {"170.94", "256.25", "10256.25", "  4.27", "  2.50"}},
    {"decimal_years_read_zero",
     {"10000", "5.5", "12", "8.0"},
     {YEARS},
     {"869.88", "438.61", "10438.61", " 36.55", "  4.20"}},
    {"pays_400",
     {"10000", "5", "400", "8.0"},
     {PAYS},
     {"2504.56", "2522.82", "12522.82", "504.56", " 20.15"}},
    {"pays_zero", {"10000", "5", "0", "8.0"}, {PAYS}, {"2504.56", "2522.82", "12522.82", "504.56", " 20.15"}},
    {"rate_years_pays_bad_in_order",
     {"10000", "5.5", "0", "0"},
     {RATE, YEARS, PAYS},
     {"10100.00", "100.00", "10100.00", "100.00", "  0.99"}},
    {"payment_too_large_runs_with_one",
     {"999999", "1", "1", "8.0"},
     {RANGE},
     {"  1.00", "79999.92", "1079998.92", "79999.92", "  7.41"}},
    {"negative_amount_runs_with_one",
     {"-10000", "5", "12", "8.0"},
     {RANGE},
     {"  1.00", "-4911.93", "-14911.93", "-81.87", "  0.55"}},
    {"nothing_borrowed", {"0", "5", "12", "8.0"}, {}, {"  0.00", "  0.00", "  0.00", "  0.00", "   n/a"}},
    {"amount_not_a_number",
     {"ten", "5", "12", "8.0"},
     {},
     {"  0.00", "  0.00", "  0.00", "  0.00", "   n/a"}},
    {"high_growth_within_limits",
     {"999999", "30", "12", "30"},
     {},
     {"25003.42", "8001232.82", "9001231.82", "22225.65", " 88.89"}},
    // High rates over long terms grow the schedule's rounding a great deal,
    // yet well within what the totals' cents need: the results are shown.
    {"long_high_rate_term_within_limits",
     {"300000", "70", "12", "30"},
     {},
     {"7500.00", "6000000.01", "6300000.01", "7142.86", " 95.24"}},
    {"daily_payments_for_99_years",
     {"50000", "99", "365", "20"},
     {},
     {" 27.40", "940000.00", "990000.00", " 26.01", " 94.95"}},
    {"totals_over_limits",
     {"999999", "99", "12", "99"},
     {RANGE},
     {"82499.92", "  0.00", "  0.00", "  0.00", "  0.00"}},
    // Growth near 10^41: the rounding of the schedule's steps, grown by the
    // interest still to come, would swamp the last payment (run naively it
    // shows 9900900.99 paid); the exact totals fit and are shown.
    {"growth_beyond_reach_of_the_schedule",
     {"99999", "99", "12", "99"},
     {},
     {"8249.92", "9700902.99", "9800901.99", "8165.74", " 98.98"}},
    {"highest_growth",
     {"999999", "99", "365", "99.99"},
     {RANGE},
     {"2739.45", "  0.00", "  0.00", "  0.00", "  0.00"}},
};

class LoanTable : public ::testing::TestWithParam<LoanRow> {};

// The calculation runs without a dialog: calculate_loan takes the field texts and returns its
// boxes and field writes as one ordered list of steps, which is compared with the row.
TEST_P(LoanTable, BoxesThenResults) {
    const LoanRow& row = GetParam();
    const ToolOutcome outcome = calculate_loan(row.input);
    EXPECT_EQ(captions_of(outcome), row.captions);
    EXPECT_TRUE(writes_follow_boxes(outcome));
    const std::vector<FieldWrite> writes = outcome.writes();
    // Must be an ASSERT: the loop below indexes row.results with k, and each row holds five texts.
    ASSERT_EQ(writes.size(), 5u);
    for (std::size_t k = 0; k < writes.size(); ++k) {
        // The result fields have consecutive identifiers starting at ID_LOMOPAY, in the order of
        // the row's results. Renumbering one of them breaks this sum.
        EXPECT_EQ(writes[k].id, ID_LOMOPAY + static_cast<int>(k));
        EXPECT_EQ(writes[k].text, row.results[k]) << "field " << writes[k].id;
        // The limit travels with the write and does not shorten its text: 164155.25 has nine
        // characters and still comes with a limit of 6.
        EXPECT_EQ(writes[k].limit, 6);
    }
}

// The row's name becomes part of the test's name, so it must be unique here and consist of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, LoanTable, ::testing::ValuesIn(ROWS),
                         [](const auto& row_info) { return std::string(row_info.param.name); });

TEST(Loan, MessageTexts) {
    // One input that sets off four boxes: rate, years and payments are each replaced by 1, and the
    // single payment of 999999 x 1.01 = 1009998.99 is then over the payment limit.
    const ToolOutcome bad = calculate_loan({"999999", "0", "0", "0"});
    const std::vector<ToolMessage> expected = {
        {"Must be > 0 and < 100", "Annual Interest Rate Error", MB_OK},
        {"Must be in range 1 - 99", "# of Years Error", MB_OK},
        {"Must be in range 1 - 365", "# of Payments / Year Error", MB_OK},
        {"Your Payment exceeds $99,999 or is < $0", "Calculation Range Error", MB_OK},
    };
    EXPECT_EQ(bad.messages(), expected);
    // Here the payment of 82499.92 passes, but 99 x 12 = 1188 of them come to about 98 million, so
    // only the totals are refused.
    const ToolOutcome totals = calculate_loan({"999999", "99", "12", "99"});
    ASSERT_EQ(totals.messages().size(), 1u);
    EXPECT_EQ(totals.messages()[0].text, "Calculation exceeds limits of program");
}

} // namespace
