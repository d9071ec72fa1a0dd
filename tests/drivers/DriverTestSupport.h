// DriverTestSupport.h - what the driver tests share beside the command tools:
// a fresh folder and a simple page.
#pragma once

#include "platform/gdi/Gdi.h"
#include "tests/support/CommandTools.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace driver_test {

using test_support::files_in;
using test_support::have_command;
using test_support::pdf_text;
using test_support::program_driver_folder;
using test_support::read_file;
using test_support::run_command;

inline std::filesystem::path make_folder(const char* stem) {
    std::string pattern = std::string("/tmp/") + stem + "-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

inline void text(HDC dc, int x, int y, const char* s) {
    TextOut(dc, x, y, s, static_cast<int>(std::strlen(s)));
}

} // namespace driver_test
