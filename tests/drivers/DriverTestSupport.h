// DriverTestSupport.h - what the driver tests share: the program's driver
// folder, a fresh folder, running a command, and a simple page.
#pragma once

#include "platform/gdi/Gdi.h"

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

inline std::string program_driver_folder() {
    const char* bin = std::getenv("QV_BIN_DIR");
    return std::string(bin != nullptr ? bin : "") + "/drivers";
}

inline std::filesystem::path make_folder(const char* stem) {
    std::string pattern = std::string("/tmp/") + stem + "-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

inline bool run_command(const std::string& command, std::string& output) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return false;
    }
    char buffer[4096];
    std::size_t n;
    output.clear();
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        output.append(buffer, n);
    }
    return ::pclose(pipe) == 0;
}

inline bool have_command(const char* name) {
    std::string out;
    return run_command(std::string("command -v ") + name + " >/dev/null 2>&1 && echo yes", out) &&
           out.rfind("yes", 0) == 0;
}

inline std::string pdf_text(const std::filesystem::path& file) {
    std::string out;
    if (!run_command("pdftotext '" + file.string() + "' - 2>&1", out)) {
        return "<pdftotext failed: " + out + ">";
    }
    return out;
}

inline std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::vector<std::string> files_in(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

inline void text(HDC dc, int x, int y, const char* s) {
    TextOut(dc, x, y, s, static_cast<int>(std::strlen(s)));
}

} // namespace driver_test
