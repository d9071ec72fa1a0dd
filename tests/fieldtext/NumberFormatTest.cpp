// NumberFormatTest.cpp - the result formats: rounding, alignment, and the
// overflow mark shown instead of a cut number.
#include "fieldtext/NumberFormat.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Fixes the exact text of format_whole and format_cents, padding included, and of fit_field. The
// number after the value is a minimum width: shorter results are padded with blanks on the left
// and longer ones come back whole, so it is left to fit_field to replace a text too long for its
// field.
TEST(NumberFormat, WholeNumbersRoundHalvesAwayFromZero) {
    EXPECT_EQ(format_whole(16288.946, 8), "   16289");
    EXPECT_EQ(format_whole(2.5, 6), "     3");
    EXPECT_EQ(format_whole(-2.5, 6), "    -3");
    EXPECT_EQ(format_whole(2.4999, 6), "     2");
}

TEST(NumberFormat, SmallNegativeRoundsToUnsignedZero) {
    EXPECT_EQ(format_whole(-0.4, 6), "     0");
    EXPECT_EQ(format_cents(-0.004, 6), "  0.00");
}

TEST(NumberFormat, CentsRoundHalvesAwayFromZero) {
    // 0.125 is exact in binary, so this is a true tie; rounding halves to even would give 0.12.
    EXPECT_EQ(format_cents(0.125, 6), "  0.13");
    EXPECT_EQ(format_cents(-0.125, 6), " -0.13");
    EXPECT_EQ(format_cents(36.1, 6), " 36.10");
    EXPECT_EQ(format_cents(0.06415, 6), "  0.06");
}

TEST(NumberFormat, LongerTextsKeepAllTheirDigits) {
    EXPECT_EQ(format_cents(164155.2549, 6), "164155.25");
    EXPECT_EQ(format_whole(-123456789.0, 8), "-123456789");
}

TEST(NumberFormat, NumbersThatCannotBeShownGiveTheMark) {
    EXPECT_EQ(format_whole(std::numeric_limits<double>::infinity(), 8), "********");
    EXPECT_EQ(format_cents(std::numeric_limits<double>::quiet_NaN(), 6), "******");
    // 1e40 is finite, so the mark also covers numbers that are merely too large.
    EXPECT_EQ(format_cents(1e40, 6), "******");
    EXPECT_EQ(format_whole(-1e40, 8), "********");
}

TEST(NumberFormat, FieldShowsTheMarkRatherThanACutNumber) {
    EXPECT_EQ(fit_field("-123456789", 8, 8), "********");
    EXPECT_EQ(fit_field("99999999", 8, 8), "99999999");
}

} // namespace
