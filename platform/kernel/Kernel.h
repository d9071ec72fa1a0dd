// Kernel.h - the kernel services of the platform layer: the local date and
// time (with a clock that tests can set), the program's own path, profile
// strings and modules loaded by file name.
#pragma once

#include <cstdint>

// The local date and time as the operating system reports them.
struct SYSTEMTIME {
    std::uint16_t wYear = 0;
    std::uint16_t wMonth = 0; // 1..12
    std::uint16_t wDayOfWeek = 0;
    std::uint16_t wDay = 0; // 1..31
    std::uint16_t wHour = 0; // 0..23
    std::uint16_t wMinute = 0;
    std::uint16_t wSecond = 0;
    std::uint16_t wMilliseconds = 0;
};

// The current local date and time, or the fixed time a test has set.
void GetLocalTime(SYSTEMTIME* time);
// Test seam: fixes the clock at *time; a null pointer returns to the system clock.
void SetTestClock(const SYSTEMTIME* time);
