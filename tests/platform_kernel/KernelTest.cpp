// KernelTest.cpp - the local clock and its test seam, the program's own path,
// Windows-1252 text.
#include "platform/kernel/Kernel.h"
#include "platform/kernel/Cp1252.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace {

// Checks the clock, the program's path and the conversion of text between Windows-1252 and UTF-8.
// The clock tests share one piece of state, the test clock: once set, it answers GetLocalTime
// until it is released with null, so a test that sets it must release it before it ends. The path
// and text tests keep no state between them.
TEST(Clock, TheTestClockFixesTheTimeAndReleasesIt) {
    SYSTEMTIME fixed;
    fixed.wYear = 1995;
    fixed.wMonth = 3;
    fixed.wDay = 14;
    fixed.wDayOfWeek = 2;
    fixed.wHour = 9;
    fixed.wMinute = 5;
    fixed.wSecond = 7;
    SetTestClock(&fixed);
    SYSTEMTIME now;
    GetLocalTime(&now);
    EXPECT_EQ(now.wYear, 1995);
    EXPECT_EQ(now.wMonth, 3);
    EXPECT_EQ(now.wDay, 14);
    EXPECT_EQ(now.wHour, 9);
    EXPECT_EQ(now.wMinute, 5);
    EXPECT_EQ(now.wSecond, 7);

    SetTestClock(nullptr);
    std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    // With the test clock released, the year must be that of the system's local time. tm_year
    // counts from 1900, hence the addition; month and weekday are checked by range.
    GetLocalTime(&now);
    EXPECT_EQ(now.wYear, local.tm_year + 1900);
    EXPECT_GE(now.wMonth, 1);
    EXPECT_LE(now.wMonth, 12);
    EXPECT_LE(now.wDayOfWeek, 6);
}

TEST(Clock, ANullTargetIsIgnored) {
    // The test passes if the call returns without writing through the null pointer.
    GetLocalTime(nullptr);
}

TEST(ProgramPath, IsTheRunningBinary) {
    std::string path = GetProgramPath();
    std::string folder = GetProgramFolder();
    EXPECT_EQ(path, folder + "/platform_kernel_test");
    EXPECT_EQ(folder, QV_TEST_BINARY_DIR);
    char buffer[512];
    // The result is the length without the closing zero, so it equals the size of the string.
    EXPECT_EQ(GetModuleFileName(nullptr, buffer, sizeof buffer), static_cast<int>(path.size()));
    EXPECT_EQ(std::string(buffer), path);
    // Six bytes hold five characters and the closing zero: a path that is too long is cut, still
    // ended properly, and the number of characters stored is returned.
    char small[6];
    EXPECT_EQ(GetModuleFileName(nullptr, small, sizeof small), 5);
    EXPECT_EQ(std::string(small), path.substr(0, 5));
}

struct TextCase {
    const char* name;
    std::string cp1252;
    std::string utf8;
};

class Cp1252Text : public ::testing::TestWithParam<TextCase> {};

TEST_P(Cp1252Text, ConvertsBothWays) {
    EXPECT_EQ(cp1252_to_utf8(GetParam().cp1252), GetParam().utf8);
    EXPECT_EQ(utf8_to_cp1252(GetParam().utf8), GetParam().cp1252);
}

// The Euro sign is the single byte 80 in Windows-1252 but three bytes in UTF-8. The blank after it
// also ends the hex escape, which would otherwise take in the 5.
INSTANTIATE_TEST_SUITE_P(Texts, Cp1252Text,
                         ::testing::Values(TextCase{"Ascii", "Gas & Electric", "Gas & Electric"},
                                           TextCase{"Latin1", "Caf\xE9", "Caf\xC3\xA9"},
                                           TextCase{"Euro", "\x80 5", "\xE2\x82\xAC 5"},
                                           TextCase{"Quotes", "\x93hi\x94", "\xE2\x80\x9Chi\xE2\x80\x9D"}),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(Cp1252Text, UnknownOrBrokenCharactersBecomeQuestionMarks) {
    // Three bytes form one character, so one question mark is expected and not three.
    EXPECT_EQ(utf8_to_cp1252("\xE4\xB8\xAD"), "?"); // a CJK character
    EXPECT_EQ(utf8_to_cp1252("a\xC3"), "a?");       // cut sequence
    // The literal is split because b is a hex digit and would be read as part of the escape. The
    // broken byte is replaced and the b after it survives.
    EXPECT_EQ(utf8_to_cp1252("\xFF"
                             "b"),
              "?b");
}

} // namespace
