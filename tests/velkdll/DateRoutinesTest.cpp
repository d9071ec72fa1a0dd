// DateRoutinesTest.cpp - the date and time routines on a fixed test clock:
// the numeric and long date styles, the 12-hour time, the current year.
#include "tests/velkdll/Canvas.h"

#include "platform/kernel/Kernel.h"
#include "velkdll/VELKDLL.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the date and time routines on a fixed clock and compares the text that they draw on a
// recording canvas. Each test builds a time with this function, installs it with set_clock and
// then calls the routine, in that order, because the routines read the clock when they are called.
// drawn gives each call its own canvas and hands back the single text found there. The clock is
// shared beyond the fixture, so TearDown takes it away after each test. The seconds are fixed
// because no expected text shows them.
SYSTEMTIME at(int year, int month, int day, int hour = 9, int minute = 5) {
    SYSTEMTIME time;
    time.wYear = static_cast<std::uint16_t>(year);
    time.wMonth = static_cast<std::uint16_t>(month);
    time.wDay = static_cast<std::uint16_t>(day);
    time.wHour = static_cast<std::uint16_t>(hour);
    time.wMinute = static_cast<std::uint16_t>(minute);
    time.wSecond = 42;
    return time;
}

class FixedClock : public ::testing::Test {
protected:
    void TearDown() override { SetTestClock(nullptr); }
    void set_clock(const SYSTEMTIME& time) { SetTestClock(&time); }

    // The one text a routine draws, checked to be drawn at (x, y) with
    // nothing else drawn and the text colour left alone.
    template <typename Draw> std::string drawn(Draw draw) {
        Canvas canvas;
        const COLORREF colour_before = canvas.text_color();
        // Two different coordinates, so that x and y passed in the wrong order would be noticed.
        draw(canvas.dc(), 31, 47);
        const auto texts = canvas.texts();
        EXPECT_EQ(texts.size(), 1U);
        EXPECT_EQ(canvas.rectangles().size(), 0U);
        EXPECT_EQ(canvas.text_color(), colour_before);
        // The EXPECT on the count does not stop the function, so an empty list has to leave here
        // before texts[0] is read.
        if (texts.empty()) {
            return {};
        }
        EXPECT_EQ(texts[0].x, 31);
        EXPECT_EQ(texts[0].y, 47);
        return texts[0].text;
    }
    std::string long_date() {
        return drawn(
            [](HDC dc, int x, int y) { DISPLAYDATE(dc, 1, static_cast<short>(x), static_cast<short>(y)); });
    }
    std::string date_in_style(std::int16_t style) {
        return drawn([style](HDC dc, int x, int y) {
            DISPLAYDATE(dc, style, static_cast<short>(x), static_cast<short>(y));
        });
    }
    std::string time_text() {
        return drawn(
            [](HDC dc, int x, int y) { DISPLAYTIME(dc, static_cast<short>(x), static_cast<short>(y)); });
    }
};

struct DateCase {
    const char* label;
    SYSTEMTIME when;
    const char* numeric;
    const char* long_style;
};

TEST_F(FixedClock, DatesInBothStyles) {
    // The numeric style pads month and day to two places and the year to four with blanks, not
    // zeros. The long style pads the day and the year in the same way, so the year 987 gives two
    // blanks after the comma.
    const DateCase cases[] = {
        {"one-digit month and day", at(1994, 3, 5), " 3/ 5/1994", "March  5, 1994"},
        {"two-digit month and day", at(1994, 12, 25), "12/25/1994", "December 25, 1994"},
        {"longest long date", at(1994, 9, 30), " 9/30/1994", "September 30, 1994"},
        {"one-digit day", at(1995, 5, 1), " 5/ 1/1995", "May  1, 1995"},
        {"two-digit day", at(1995, 5, 31), " 5/31/1995", "May 31, 1995"},
        {"first of the year", at(1995, 1, 1), " 1/ 1/1995", "January  1, 1995"},
        {"last of the year", at(1994, 12, 31), "12/31/1994", "December 31, 1994"},
        {"short year padded with blanks", at(987, 2, 8), " 2/ 8/ 987", "February  8,  987"},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.label);
        set_clock(c.when);
        EXPECT_EQ(date_in_style(0), c.numeric);
        // DATESTRING returns the same text as the numeric style, without drawing it.
        EXPECT_STREQ(DATESTRING(), c.numeric);
        EXPECT_EQ(long_date(), c.long_style);
    }
}

TEST_F(FixedClock, EveryNonZeroStyleIsTheLongStyle) {
    set_clock(at(1995, 5, 1));
    // The values rule out narrower tests of the style: 2 has its lowest bit clear, -1 is negative
    // and 32767 is the largest 16-bit value.
    for (std::int16_t style : {1, 2, 7, -1, 32767}) {
        SCOPED_TRACE(style);
        EXPECT_EQ(date_in_style(style), "May  1, 1995");
    }
}

TEST_F(FixedClock, MonthNames) {
    const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                           "July",    "August",   "September", "October", "November", "December"};
    for (int month = 1; month <= 12; ++month) {
        // Day 10 fills both places, so the expected text needs no padding blank after the month
        // name.
        set_clock(at(1996, month, 10));
        EXPECT_EQ(long_date(), std::string(names[month - 1]) + " 10, 1996");
    }
}

TEST_F(FixedClock, DatestringStaysValidUntilItsNextCall) {
    set_clock(at(1994, 3, 5));
    const char* first = DATESTRING();
    // Holds the characters as they were before the clock moves, so the comparison below shows that
    // the returned text does not follow the clock. After the next DATESTRING call first is not
    // read again.
    const std::string copy = first;
    set_clock(at(1994, 3, 6));
    EXPECT_EQ(std::string(first), copy);
    EXPECT_STREQ(DATESTRING(), " 3/ 6/1994");
}

struct TimeCase {
    const char* label;
    int hour;
    int minute;
    const char* shown;
};

TEST_F(FixedClock, TimesOnTheTwelveHourClock) {
    // Hours above 12 lose 12 and get PM, so 13:30 reads 1:30 PM. Hours 0 to 12 are shown unchanged
    // with AM, so 0:07 keeps its 0 and 12:30 reads 12:30 AM. A one-digit hour gets a leading
    // blank.
    const TimeCase cases[] = {
        {"midnight keeps hour 0", 0, 7, " 0:07 AM"},  {"morning", 9, 5, " 9:05 AM"},
        {"noon keeps 12 and AM", 12, 30, "12:30 AM"}, {"one in the afternoon", 13, 30, " 1:30 PM"},
        {"last minute", 23, 59, "11:59 PM"},          {"full hour", 13, 0, " 1:00 PM"},
        {"two-digit hour", 10, 10, "10:10 AM"},       {"22 hours", 22, 45, "10:45 PM"},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.label);
        set_clock(at(1995, 6, 15, c.hour, c.minute));
        EXPECT_EQ(time_text(), c.shown);
    }
}

TEST_F(FixedClock, MinutesBelowTenGetALeadingZero) {
    for (int minute = 0; minute <= 9; ++minute) {
        set_clock(at(1995, 6, 15, 8, minute));
        // The 0 is written out because the loop ends at 9, where to_string still gives one digit.
        EXPECT_EQ(time_text(), " 8:0" + std::to_string(minute) + " AM");
    }
}

TEST_F(FixedClock, CurrentYearAtTheTurnOfTheYear) {
    set_clock(at(1994, 12, 31, 23, 59));
    EXPECT_EQ(GETCURRENTYEAR(), 1994);
    // One minute after the first reading, which shows that the year is read from the clock at each
    // call and not kept from an earlier one.
    set_clock(at(1995, 1, 1, 0, 0));
    EXPECT_EQ(GETCURRENTYEAR(), 1995);
}

TEST_F(FixedClock, AClockOutsideItsRangesDrawsWithoutHarm) {
    // Month 0 has no name, so the long date begins with the day. Hour 99 follows the afternoon
    // rule, 99 - 12 = 87 with PM. The five-digit year is shown whole, as the width of four is a
    // minimum.
    set_clock(at(65535, 0, 99, 99, 99));
    EXPECT_EQ(long_date(), "99, 65535");
    EXPECT_EQ(date_in_style(0), " 0/99/65535");
    EXPECT_EQ(time_text(), "87:99 PM");
}

} // namespace
