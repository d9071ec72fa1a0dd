// CommandTools.h - what the printing and driver tests share: the program's
// driver folder, running a command, and reading back files and PDFs.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace test_support {

// The program's drivers as built.
inline std::string program_driver_folder() {
    const char* bin = std::getenv("QV_BIN_DIR");
    return std::string(bin != nullptr ? bin : "") + "/drivers";
}

// The output of a command; false when it could not run or failed.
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

// The text of a PDF file as pdftotext reads it, with its layout kept or not.
inline std::string pdf_text(const std::filesystem::path& file, bool keep_layout = false) {
    std::string out;
    const std::string options = keep_layout ? "-layout " : "";
    if (!run_command("pdftotext " + options + "'" + file.string() + "' - 2>&1", out)) {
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

// Every file in a folder (hidden ones too), by name; none for a missing folder.
inline std::vector<std::string> files_in(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace test_support
