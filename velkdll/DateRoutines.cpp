// DateRoutines.cpp - the date and time routines of the support library: the
// current date in the numeric and long styles, the current year and the
// current time, from the platform's local clock.
#include "velkdll/VELKDLL.h"
#include "velkdll/VelkApi.h"

#include "platform/kernel/Kernel.h"

#include <cstdio>
#include <cstring>

namespace {

// Month names 1..12, each with its trailing blank.
constexpr const char* MONTH_NAMES[] = {"January ",   "February ", "March ",    "April ",
                                       "May ",       "June ",     "July ",     "August ",
                                       "September ", "October ",  "November ", "December "};

constexpr char DATE_SEPARATOR[] = "/";
constexpr char DAY_YEAR_SEPARATOR[] = ", ";
constexpr char TIME_SEPARATOR[] = ":";
constexpr char MINUTE_LEAD[] = "0";
constexpr char SUFFIX_AM[] = " AM";
constexpr char SUFFIX_PM[] = " PM";

// Long enough for every date and time text, whatever the clock holds.
constexpr std::size_t TEXT_SIZE = 48;

const char* month_name(unsigned int month) {
    return month >= 1 && month <= 12 ? MONTH_NAMES[month - 1] : "";
}

// The date of *now in the numeric style (month/day/year) or the long style
// (month name, day, ", ", year); numbers blank-padded to widths 2, 2 and 4.
void format_date(const SYSTEMTIME& now, bool long_style, char* text, std::size_t size) {
    const unsigned int year = now.wYear;
    const unsigned int month = now.wMonth;
    const unsigned int day = now.wDay;
    if (long_style) {
        std::snprintf(text, size, "%s%2u%s%4u", month_name(month), day, DAY_YEAR_SEPARATOR, year);
    } else {
        std::snprintf(text, size, "%2u%s%2u%s%4u", month, DATE_SEPARATOR, day, DATE_SEPARATOR, year);
    }
}

// The time of *now: hours 13..23 show as 1..11 with " PM", hours 0..12 as
// they are with " AM"; minutes always in two digits.
void format_time(const SYSTEMTIME& now, char* text, std::size_t size) {
    const unsigned int hour = now.wHour;
    const unsigned int minute = now.wMinute;
    const bool afternoon = hour > 12;
    const unsigned int shown_hour = afternoon ? hour - 12 : hour;
    std::snprintf(text, size, "%2u%s%s%u%s", shown_hour, TIME_SEPARATOR, minute < 10 ? MINUTE_LEAD : "",
                  minute, afternoon ? SUFFIX_PM : SUFFIX_AM);
}

SYSTEMTIME read_clock() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return now;
}

// The text DATESTRING hands out, valid until its next call.
char g_date_string[TEXT_SIZE];

} // namespace

extern "C" {

VELK_API void DISPLAYDATE(HDC dc, std::int16_t style, std::int16_t x, std::int16_t y) {
    char text[TEXT_SIZE];
    format_date(read_clock(), style != 0, text, sizeof text);
    TextOut(dc, x, y, text, static_cast<int>(std::strlen(text)));
}

VELK_API const char* DATESTRING(void) {
    format_date(read_clock(), false, g_date_string, sizeof g_date_string);
    return g_date_string;
}

VELK_API std::int16_t GETCURRENTYEAR(void) {
    return static_cast<std::int16_t>(read_clock().wYear);
}

VELK_API void DISPLAYTIME(HDC dc, std::int16_t x, std::int16_t y) {
    char text[TEXT_SIZE];
    format_time(read_clock(), text, sizeof text);
    TextOut(dc, x, y, text, static_cast<int>(std::strlen(text)));
}

} // extern "C"
