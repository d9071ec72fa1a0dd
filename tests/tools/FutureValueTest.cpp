// FutureValueTest.cpp - the future value tool's worked examples and its checks
// with their substitutes.
#include "tools/FutureValue.h"
#include "tools/ToolControls.h"

#include "ToolTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One worked example. Only the captions of the expected boxes are listed, in order; their texts
// are checked once in MessageTexts. The value is the field's full text with its leading blanks.
struct FvRow {
    const char* name;
    FutureValueInput input;
    std::vector<std::string> captions;
    const char* value; // field 105
};

// Short names for the captions, in the order the checks run; RANGE concerns the result and so can
// come up with valid inputs.
const char* const RATE = "Annual Interest Rate Error";
const char* const YEARS = "# of Years Error";
const char* const PAYS = "# of Payments / Year Error";
const char* const RANGE = "Calculation Range Error";

// Each payment falls at the end of its period, so a single one earns nothing and stays 100. The
// yearly rate is divided by the payments per year: twelve payments of 100 at 12 percent grow by 1
// percent a month to 1268. A refused input is replaced by 1, so 0 years give twelve payments,
// 1228. The result has room for eight characters: 10229279 fits, ten times that does not and
// becomes 0.
const FvRow ROWS[] = {
    {"initial", {"100", "10", "12", "5.0"}, {}, "   15528"},
    {"one_payment_earns_nothing", {"100", "1", "1", "5.0"}, {}, "     100"},
    {"monthly_for_a_year_at_12", {"100", "1", "12", "12"}, {}, "    1268"},
    {"daily_for_99_years", {"10", "99", "365", "5"}, {}, "10229279"},
    {"daily_for_99_years_too_large", {"100", "99", "365", "5"}, {RANGE}, "       0"},
    {"years_zero", {"100", "0", "12", "5.0"}, {YEARS}, "    1228"},
    {"years_100", {"100", "100", "12", "5.0"}, {YEARS}, "    1228"},
    {"pays_366", {"100", "10", "366", "5.0"}, {PAYS}, "    1258"},
    {"pays_zero", {"100", "10", "0", "5.0"}, {PAYS}, "    1258"},
    {"pays_with_decimal_point", {"100", "10", "12.5", "5.0"}, {PAYS}, "    1258"},
    {"rate_zero", {"100", "10", "12", "0"}, {RATE}, "   12615"},
    {"rate_hundred", {"100", "10", "12", "100"}, {RATE}, "   12615"},
    {"rate_years_pays_bad_in_order", {"100", "0", "0", "x"}, {RATE, YEARS, PAYS}, "     100"},
    {"negative_payment", {"-100", "10", "12", "5.0"}, {}, "  -15528"},
    {"negative_value_too_long", {"-99999", "50", "12", "10"}, {RANGE}, "       0"},
    {"highest_growth_is_refused", {"99999", "99", "365", "99.99"}, {RANGE}, "       0"},
};

class FutureValueTable : public ::testing::TestWithParam<FvRow> {};

TEST_P(FutureValueTable, BoxesThenValue) {
    const FvRow& row = GetParam();
    const ToolOutcome outcome = calculate_future_value(row.input);
    EXPECT_EQ(captions_of(outcome), row.captions);
    EXPECT_TRUE(writes_follow_boxes(outcome));
    // One write even when the range check fails: the field then gets 0 instead of keeping an old
    // value.
    ASSERT_EQ(outcome.writes().size(), 1u);
    EXPECT_EQ(outcome.writes()[0], (FieldWrite{ID_FVVALUE, row.value, 10}));
}

INSTANTIATE_TEST_SUITE_P(Rows, FutureValueTable, ::testing::ValuesIn(ROWS),
                         [](const auto& row_info) { return std::string(row_info.param.name); });

// Covers the wording and style that the table leaves out. With all three inputs replaced by 1 the
// result is just 100, so no range box joins the list.
TEST(FutureValue, MessageTexts) {
    const ToolOutcome outcome = calculate_future_value({"100", "0", "0", "0"});
    const std::vector<ToolMessage> expected = {
        {"Must be > 0 and < 100", "Annual Interest Rate Error", MB_OK},
        {"Must be in range 1 - 99", "# of Years Error", MB_OK},
        {"Must be in range 1 - 365", "# of Payments / Year Error", MB_OK},
    };
    EXPECT_EQ(outcome.messages(), expected);
    // All inputs are within their limits here, 99 and 365 being the highest allowed, so the range
    // box must stand alone.
    const ToolOutcome range = calculate_future_value({"100", "99", "365", "5"});
    ASSERT_EQ(range.messages().size(), 1u);
    EXPECT_EQ(range.messages()[0].text, "Calculation exceeds limits of program");
}

} // namespace
