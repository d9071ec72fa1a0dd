// StartupProbe.cpp - the start-up measurement of the benchmark, linked into
// its build of the program (qorvane-startup-probe) only.
#include "app/StartupProbe.h"

#include "platform/user/User.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

// Writes two figures to the file named by the environment variable: the monotonic clock at the
// first paint, then the resident memory. startup_probe_painted records the first and defers
// finish, which appends the second and posts the quit message. With the variable unset or empty,
// nothing is written and no quit is posted.
constexpr const char* PROBE_VARIABLE = "QORVANE_STARTUP_PROBE";

const char* probe_file() {
    const char* file = std::getenv(PROBE_VARIABLE);
    return file != nullptr && *file != '\0' ? file : nullptr;
}

bool g_painted = false;

long resident_kb() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return -1;
    }
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        // From a line like "VmRSS: 5120 kB", strtol skips the blanks after the six characters and
        // stops at the unit, giving 5120.
        if (std::strncmp(line, "VmRSS:", 6) == 0) {
            kb = std::strtol(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return kb;
}

// Relies on probe_file() being non-null; startup_probe_painted checks that before anything leads
// here.
void append(const std::string& text) {
    if (std::FILE* out = std::fopen(probe_file(), "a")) {
        std::fputs(text.c_str(), out);
        std::fclose(out);
    }
}

void finish(void*) {
    append("rss_kb=" + std::to_string(resident_kb()) + "\n");
    PostQuitMessage(0);
}

} // namespace

bool startup_probe_active() {
    return probe_file() != nullptr;
}

void startup_probe_painted() {
    if (g_painted || probe_file() == nullptr) {
        return;
    }
    g_painted = true;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    append("paint_ns=" + std::to_string(ns) + "\n");
    PostDeferredCall(&finish, nullptr);
}
