// Kernel.cpp - the local clock with its test seam, and the running program's
// own path.
#include "platform/kernel/Kernel.h"

#include <chrono>
#include <climits>
#include <cstring>
#include <ctime>
#include <mutex>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

// Gives the local time and the location of the running program, two services that share no state.
// The clock functions meet in g_test_clock, guarded by this mutex: SetTestClock fills or clears
// it, and GetLocalTime prefers it to the system clock. The path functions all read one record that
// program_location fills on first use and keeps.
std::mutex g_clock_mutex;
std::optional<SYSTEMTIME> g_test_clock;

struct ProgramLocation {
    std::string path;
    std::string folder;
};

// Asks the system once; a failed readlink leaves both strings empty for the rest of the run.
const ProgramLocation& program_location() {
    static const ProgramLocation location = [] {
        ProgramLocation found;
        char buffer[PATH_MAX + 1] = {};
        // readlink adds no terminator, so the path is taken by the length it returns.
        ssize_t length = readlink("/proc/self/exe", buffer, PATH_MAX);
        if (length > 0) {
            found.path.assign(buffer, static_cast<std::size_t>(length));
            std::size_t slash = found.path.rfind('/');
            // For a program directly under the root the slash is at 0, and cutting there would
            // leave an empty folder.
            found.folder = slash == 0 ? std::string("/") : found.path.substr(0, slash);
        }
        return found;
    }();
    return location;
}

} // namespace

void GetLocalTime(SYSTEMTIME* time) {
    if (time == nullptr) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(g_clock_mutex);
        if (g_test_clock) {
            *time = *g_test_clock;
            return;
        }
    }
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Taken from the same reading as the seconds, so both belong to one moment.
    auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // std::tm counts years from 1900 and months from 0.
    time->wYear = static_cast<std::uint16_t>(local.tm_year + 1900);
    time->wMonth = static_cast<std::uint16_t>(local.tm_mon + 1);
    time->wDayOfWeek = static_cast<std::uint16_t>(local.tm_wday);
    time->wDay = static_cast<std::uint16_t>(local.tm_mday);
    time->wHour = static_cast<std::uint16_t>(local.tm_hour);
    time->wMinute = static_cast<std::uint16_t>(local.tm_min);
    time->wSecond = static_cast<std::uint16_t>(local.tm_sec);
    time->wMilliseconds = static_cast<std::uint16_t>(millis);
}

void SetTestClock(const SYSTEMTIME* time) {
    std::lock_guard<std::mutex> lock(g_clock_mutex);
    if (time == nullptr) {
        g_test_clock.reset();
    } else {
        g_test_clock = *time;
    }
}

const char* GetProgramPath() {
    return program_location().path.c_str();
}

const char* GetProgramFolder() {
    return program_location().folder.c_str();
}

// With size 5 and the path "/opt/run", the buffer receives "/opt" and its terminator, and the
// answer is 4. A cut path is not reported in any other way.
int GetModuleFileName(const void* module, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) {
        return 0;
    }
    if (module != nullptr) {
        buffer[0] = '\0';
        return 0;
    }
    const std::string& path = program_location().path;
    std::size_t count = std::min(path.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, path.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}
