// HelpersTest.cpp - the prompts' number reader.
#include "app/WholeNumber.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The accepted range is that of a signed 16-bit number: 32767 is read, 32768 gives 0. Leading
// blanks are skipped but a trailing one spoils the number. A result of 0 does not tell a typed
// zero from bad input.
TEST(WholeNumberTest, ReadsWholeNumbersAndCountsAnythingElseAsZero) {
    const std::pair<const char*, int> table[] = {
        {"1990", 1990},   {"   1990", 1990}, {"-5", -5},         {"+7", 7},          {"", 0},
        {"   ", 0},       {"19a0", 0},       {"1990 ", 0},       {"12.5", 0},        {"abc", 0},
        {"32767", 32767}, {"32768", 0},      {"-32768", -32768}, {"99999999999", 0},
    };
    for (const auto& [text, value] : table) {
        EXPECT_EQ(read_whole_number(text), value) << '"' << text << '"';
    }
}

// Four is a minimum width: 50 is padded on the left, while 12345 keeps all its digits.
TEST(WholeNumberTest, FourCharacterNumbers) {
    EXPECT_EQ(four_character_number(1980), "1980");
    EXPECT_EQ(four_character_number(50), "  50");
    EXPECT_EQ(four_character_number(12345), "12345");
}

} // namespace
