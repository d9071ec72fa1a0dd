// NumberReaderTest.cpp - what the standard number reader accepts as entirely
// a number, and what the GETTEXT cut leaves of a field text.
#include "fieldtext/NumberReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

// One table drives both the strict parsers, which return an empty optional for a refused text, and
// the forgiving readers, which return a plain number. Each row holds a text with its expected real
// and integer readings, and the parameterized test runs all four functions on it. Separate tests
// cover the sign of zero, decimal rounding and the cut by buffer size.
struct ReaderRow {
    // Becomes part of the generated test's name, so it must be unique and use only letters, digits
    // and underscores.
    const char* name;
    const char* text;
    std::optional<double> real;
    // Holds a plain int, but the test narrows it to 16 bits, so a row's value must lie within
    // -32768 to 32767.
    std::optional<int> integer;
};

// The two columns differ on purpose: "5." is the real 5.0 but no integer, and 32768 is a real but
// lies just past the 16-bit top.
const ReaderRow ROWS[] = {
    {"plain", "42", 42.0, 42},
    {"leading_blanks", "   42", 42.0, 42},
    {"leading_tab", "\t8", 8.0, 8},
    {"trailing_blank", "42 ", std::nullopt, std::nullopt},
    {"blank_inside", "4 2", std::nullopt, std::nullopt},
    {"empty", "", std::nullopt, std::nullopt},
    {"blanks_only", "   ", std::nullopt, std::nullopt},
    {"plus_sign", "+7", 7.0, 7},
    {"minus_sign", "-7", -7.0, -7},
    {"blank_then_sign", "  -7", -7.0, -7},
    {"sign_then_blank", "- 7", std::nullopt, std::nullopt},
    {"sign_alone", "-", std::nullopt, std::nullopt},
    {"two_signs", "--7", std::nullopt, std::nullopt},
    {"leading_zeros", "007", 7.0, 7},
    {"decimal", "5.5", 5.5, std::nullopt},
    {"point_last", "5.", 5.0, std::nullopt},
    {"point_first", ".5", 0.5, std::nullopt},
    {"signed_point_first", "-.25", -0.25, std::nullopt},
    {"point_alone", ".", std::nullopt, std::nullopt},
    {"two_points", "1.2.3", std::nullopt, std::nullopt},
    {"exponent", "1E5", std::nullopt, std::nullopt},
    {"letters_after", "12a", std::nullopt, std::nullopt},
    {"letters", "abc", std::nullopt, std::nullopt},
    {"currency_sign", "$10", std::nullopt, std::nullopt},
    {"thousands_separator", "1,000", std::nullopt, std::nullopt},
    {"hex", "0x1A", std::nullopt, std::nullopt},
    {"integer_top", "32767", 32767.0, 32767},
    {"integer_bottom", "-32768", -32768.0, -32768},
    {"integer_above_range", "32768", 32768.0, std::nullopt},
    {"integer_below_range", "-32769", -32769.0, std::nullopt},
    {"integer_far_above_range", "99999999999", 99999999999.0, std::nullopt},
};

class NumberReaderTable : public ::testing::TestWithParam<ReaderRow> {};

TEST_P(NumberReaderTable, ReadsEntireNumbersOnly) {
    const ReaderRow& row = GetParam();
    // Comparing optionals checks the refusal as well as the value: an empty one equals only
    // another empty one.
    EXPECT_EQ(parse_real(row.text), row.real);
    if (row.integer)
        EXPECT_EQ(parse_integer(row.text),
                  std::optional<std::int16_t>(static_cast<std::int16_t>(*row.integer)));
    else
        EXPECT_EQ(parse_integer(row.text), std::nullopt);
    // The standard reading turns every refusal into 0.
    EXPECT_EQ(read_real(row.text), row.real.value_or(0.0));
    EXPECT_EQ(read_integer(row.text), row.integer.value_or(0));
}

INSTANTIATE_TEST_SUITE_P(Rows, NumberReaderTable, ::testing::ValuesIn(ROWS),
                         [](const auto& row_info) { return std::string(row_info.param.name); });

TEST(NumberReader, MinusZeroReadsAsPlainZero) {
    const double value = read_real("-0");
    EXPECT_EQ(value, 0.0);
    // -0.0 == 0.0 is true, so the comparison above cannot tell the two zeros apart; only the sign
    // bit can.
    EXPECT_FALSE(std::signbit(value));
}

TEST(NumberReader, DecimalTextsRoundToNearest) {
    EXPECT_EQ(read_real("0.1"), 0.1);
    EXPECT_EQ(read_real("99.99"), 99.99);
}

TEST(NumberReader, GettextKeepsBufferSizeMinusOneCharacters) {
    // The size counts the terminating null as well, so 7 leaves room for 6 characters.
    EXPECT_EQ(text_as_read("1234567", 7), "123456");
    EXPECT_EQ(text_as_read("12", 7), "12");
    EXPECT_EQ(text_as_read("12", 1), "");
    // Size 0 has no room even for the null; the result must be empty, not a length of -1 wrapped
    // round to a huge one.
    EXPECT_EQ(text_as_read("12", 0), "");
    // The cut can make a text a number: the trailing blank is cut away.
    EXPECT_EQ(read_integer(text_as_read("10 ", 3)), 10);
}

} // namespace
