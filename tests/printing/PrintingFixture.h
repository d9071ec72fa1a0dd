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
#include "tests/support/CommandTools.h"
#include "tests/support/PrintJobTools.h"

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

using test_support::files_in;
using test_support::program_driver_folder;
using test_support::read_file;
using test_support::run_command;

inline std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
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

inline bool have_pdftotext() {
    return test_support::have_command("pdftotext");
}

// The text of a PDF file, as pdftotext reads it (layout kept).
inline std::string pdf_text(const std::filesystem::path& file) {
    return test_support::pdf_text(file, true);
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
        return test_support::print_one_page(pi, draw);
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
    std::vector<std::string> messages() const { return test_support::message_texts(m_script); }

    std::filesystem::path m_folder;
    ScriptedPrompter m_script;
    std::unique_ptr<ScopedPrompter> m_installed;
    std::unique_ptr<TWINDOW> m_main;
};

} // namespace printing_test
