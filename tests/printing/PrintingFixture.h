// PrintingFixture.h - a main window, a scripted prompter, a profile set by
// the test, the program's drivers (or the test's stub driver) and a fresh
// output folder for the PDF driver; helpers to run a job as the main window
// does and to read back what came out.
#pragma once

#include "platform/gdi/DeviceContext.h"
#include "platform/kernel/Kernel.h"
#include "platform/kernel/Profile.h"
#include "platform/owl/TWINDOW.h"
#include "platform/print/Print.h"
#include "platform/print/PrinterSettings.h"
#include "platform/user/ScriptedPrompter.h"
#include "platform/user/UserTesting.h"
#include "printing/TPRINTERINFO.h"
#include "printing/WINPRINT.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace printing_test {

inline std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The program's drivers as built.
inline std::string program_driver_folder() {
    return env("QV_BIN_DIR") + "/drivers";
}
// The folder of the test's stub driver.
inline std::string stub_driver_folder() {
    return env("QV_TEST_DRIVER_DIR");
}

// A profile with the PDF printer as default, two queues and the stub.
inline const char* k_profile = "[windows]\n"
                               "device=PDF File,PDF,FILE:\n"
                               "[devices]\n"
                               "Office Laser=CUPS,CUPS:\n"
                               "PDF File=PDF,FILE:\n"
                               "Stub Printer=STUB,LPT1:\n";

// The output of a command, or nothing when it could not run.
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

inline bool have_pdftotext() {
    std::string out;
    return run_command("command -v pdftotext >/dev/null 2>&1 && echo yes", out) && out.find("yes") == 0;
}

// The text of a PDF file, as pdftotext reads it (layout kept).
inline std::string pdf_text(const std::filesystem::path& file) {
    std::string out;
    if (!run_command("pdftotext -layout '" + file.string() + "' - 2>&1", out)) {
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

// Every file in a folder (hidden ones too), by name.
inline std::vector<std::string> files_in(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class PrintingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Profile::instance().set_text(k_profile).ok());
        SetPrinterDriverFolder(program_driver_folder());
        PrinterSettings::instance().clear();
        char pattern[] = "/tmp/qv-print-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_folder = pattern;
        PrinterSettings::instance().set_value("PDF", "PDF File", "folder", m_folder.string());
        m_installed = std::make_unique<ScopedPrompter>(m_script);
        m_main = std::make_unique<TWINDOW>(nullptr, "Qorvane");
        ASSERT_TRUE(m_main->CREATE());
        PRINTERABORT = false;
        PRINTING = false;
        ABORTWINDOW = nullptr;
    }

    void TearDown() override {
        m_main.reset();
        user_testing::process_events();
        m_installed.reset();
        SetPrinterDriverFolder("");
        PrinterSettings::instance().clear();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // Runs one job as File, Print does: STARTDOC, the page, NEWFRAME, ENDDOC.
    // Answers what STARTDOC answered.
    bool print(TPRINTERINFO& pi, const std::function<void(HDC)>& draw) {
        if (!pi.STARTDOC(DOCUMENT_NAME)) {
            return false;
        }
        draw(pi.PRINTDC);
        pi.NEWFRAME();
        pi.ENDDOC();
        return true;
    }

    // A simple page: a title and a few lines of figures.
    static void draw_sample_page(HDC dc) {
        auto line = [dc](int y, const char* text) {
            TextOut(dc, 150, y, text, static_cast<int>(std::strlen(text)));
        };
        line(150, "Qorvane Printing Test");
        line(250, "Primary Wage Earner: Pat Example");
        line(350, "Year 2026    Income 5,200    Expense 4,750");
        line(450, "Year 2027    Income 5,356    Expense 4,893");
        Rectangle(dc, 100, 100, 2000, 600);
    }

    // Message texts shown so far, in order.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const PromptRecord& record : m_script.shown()) {
            if (record.kind == PromptKind::MessageBox) {
                texts.push_back(record.text);
            }
        }
        return texts;
    }

    std::filesystem::path m_folder;
    ScriptedPrompter m_script;
    std::unique_ptr<ScopedPrompter> m_installed;
    std::unique_ptr<TWINDOW> m_main;
};

} // namespace printing_test
