// FuzzCheck.h - the property check of the fuzz targets: a property that does
// not hold prints where and what, then aborts, so that libFuzzer keeps the
// input as a crash and the corpus replay fails.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzz {

[[noreturn]] inline void property_failed(const char* file, int line, const char* what) {
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, what);
    std::fflush(stderr);
    std::abort();
}

} // namespace fuzz

#define FUZZ_CHECK(condition, what)                                                                          \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            ::fuzz::property_failed(__FILE__, __LINE__, what);                                               \
        }                                                                                                    \
    } while (false)
