// MortalityTest.cpp - the mortality tool's life table, worked examples and
// checks.
#include "tools/Mortality.h"
#include "tools/ToolControls.h"

#include "ToolTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Input is age X, then age Y. The captions are a list to match captions_of, though no row expects
// more than one box.
struct MoRow {
    const char* name;
    MortalityInput input;
    std::vector<std::string> captions;
    const char* probability; // field 103
};

const MoRow ROWS[] = {
    {"initial", {"55", "80"}, {}, " 31.52"},
    {"birth_to_99", {"0", "99"}, {}, "  0.06"},
    {"birth_to_1", {"0", "1"}, {}, " 99.29"},
    {"equal_ages", {"40", "40"}, {}, "100.00"},
    {"empty_x_is_age_zero", {"", "65"}, {}, " 68.01"},
    {"y_before_x", {"80", "55"}, {"Age Error"}, "100.00"},
    {"x_100", {"100", "80"}, {"Age X Error"}, "100.00"},
    {"y_negative", {"55", "-1"}, {"Age Y Error"}, "100.00"},
    {"both_bad_shows_one_box", {"100", "-1"}, {"Age X Error"}, "100.00"},
    {"decimal_age_reads_zero", {"55", "80.5"}, {"Age Error"}, "100.00"},
    {"trailing_blank_reads_zero", {"55 ", "80"}, {}, " 26.26"},
};

class MortalityTable : public ::testing::TestWithParam<MoRow> {};

TEST_P(MortalityTable, BoxThenProbability) {
    const MoRow& row = GetParam();
    const ToolOutcome outcome = calculate_mortality(row.input);
    EXPECT_EQ(captions_of(outcome), row.captions);
    EXPECT_TRUE(writes_follow_boxes(outcome));
    // One write is expected even after a box, and the ASSERT guards the index below.
    ASSERT_EQ(outcome.writes().size(), 1u);
    EXPECT_EQ(outcome.writes()[0], (FieldWrite{ID_PROBABILITY, row.probability, 6}));
}

INSTANTIATE_TEST_SUITE_P(Rows, MortalityTable, ::testing::ValuesIn(ROWS),
                         [](const auto& row_info) { return std::string(row_info.param.name); });

TEST(Mortality, MessageTexts) {
    EXPECT_EQ(calculate_mortality({"-5", "10"}).messages(),
              (std::vector<ToolMessage>{{"Range: 0 - 99", "Age X Error", MB_OK}}));
    // 100 is the first age past the end of the accepted range; 99 is still taken, as the row
    // birth_to_99 shows.
    EXPECT_EQ(calculate_mortality({"5", "100"}).messages(),
              (std::vector<ToolMessage>{{"Range: 0 - 99", "Age Y Error", MB_OK}}));
    EXPECT_EQ(calculate_mortality({"50", "10"}).messages(),
              (std::vector<ToolMessage>{{"Age Y must be > Age X", "Age Error", MB_OK}}));
}

// Exact comparison of doubles works here because the entries checked are whole numbers.
TEST(Mortality, TableStartsAtTenMillionAndFallsStrictly) {
    EXPECT_EQ(MTAB[0], 10000000.0);
    EXPECT_EQ(MTAB[55], 8331317.0);
    EXPECT_EQ(MTAB[99], 6415.0);
    // A strict fall down to a last value above zero keeps the divisor for X positive and the
    // result below 100 whenever Y is greater than X.
    for (std::size_t age = 1; age < MTAB.size(); ++age)
        EXPECT_LT(MTAB[age], MTAB[age - 1]) << "age " << age;
}

} // namespace
