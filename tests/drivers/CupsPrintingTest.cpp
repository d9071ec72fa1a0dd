// CupsPrintingTest.cpp - jobs through a real CUPS server: a private cupsd
// with a queue the test adds (a raw queue writing to a file), the printer
// part of the profile made from it, a page printed, stopped by the user in
// the abort dialog, cancelled on the server, and refused by the queue. The
// test is skipped (exit code 77) when cupsd is not installed.
#include "DriverTestSupport.h"
#include "PrivateCupsd.h"

#include "platform/kernel/Kernel.h"
#include "platform/kernel/Profile.h"
#include "platform/owl/TWINDOW.h"
#include "platform/print/Print.h"
#include "platform/print/PrinterSettings.h"
#include "platform/print/SystemPrinters.h"
#include "platform/user/ScriptedPrompter.h"
#include "platform/user/UserTesting.h"
#include "printing/TPRINTERINFO.h"
#include "printing/WINPRINT.h"
#include "tests/support/PrintJobTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

using namespace driver_test;
namespace ut = user_testing;

namespace {
// The name goes unquoted into the command lines below and is searched for as a plain substring in
// lpstat's answers, so it must stay a single plain word that nothing else in those answers
// contains.
constexpr const char* QUEUE = "qvtest";
// Borrowed, not owned: it points at the server object in main and is set only around
// RUN_ALL_TESTS, so the tests and the tasks they post may use it, but nothing that runs later.
PrivateCupsd* g_server = nullptr;

// Runs each test against the one shared server, with clean settings, an open and empty queue and
// an empty output folder. The profile is not filled here: each test does that itself, after it has
// put the server's queues in the state it wants, and only then makes its TPRINTERINFO, which reads
// the profile.
class CupsPrintingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(g_server, nullptr);
        ASSERT_TRUE(g_server->running());
        SetPrinterDriverFolder(program_driver_folder());
        PrinterSettings::instance().clear();
        // Installed before the window is made, so that any prompt from here on is answered by
        // m_script instead of waiting for a person.
        m_installed = std::make_unique<ScopedPrompter>(m_script);
        m_main = std::make_unique<TWINDOW>(nullptr, "Qorvane");
        ASSERT_TRUE(m_main->CREATE());
        std::string out;
        // The queue outlives each test, and one of them makes it refuse jobs. It is enabled,
        // opened and emptied again here, so a test that stopped halfway does not spoil the next.
        // The results are not checked, as this is only tidying.
        g_server->command(std::string("cupsenable ") + QUEUE, out);
        g_server->command(std::string("cupsaccept ") + QUEUE, out);
        g_server->command(std::string("cancel -a ") + QUEUE, out);
        // A job.pdf left by an earlier test would satisfy the checks that a page came out and
        // break the checks that a cancelled job left no file.
        for (const std::string& name : files_in(g_server->output_folder())) {
            std::filesystem::remove(g_server->output_folder() / name);
        }
    }
    void TearDown() override {
        // The window goes first, then events still waiting are run while the prompter is in place,
        // and only then is the prompter taken out.
        m_main.reset();
        ut::process_events();
        m_installed.reset();
        SetPrinterDriverFolder("");
        Profile::instance().clear();
    }

    // True does not mean that a page came out: the tests below expect true for a job that was
    // stopped or cancelled on its way, and false for one that could not start.
    bool print(TPRINTERINFO& pi, const std::function<void(HDC)>& draw) {
        return test_support::print_one_page(pi, draw);
    }

    // Static and taking only the context, so it can be handed to print as it is. The heading is
    // the text looked for later in the printed PDF.
    static void page(HDC dc) {
        text(dc, 200, 200, "Qorvane CUPS Test Page");
        text(dc, 200, 300, "Year 2030    Net 1,234");
        Rectangle(dc, 150, 150, 2000, 400);
    }

    // Waits (bounded) until the server lists the queue's completed jobs.
    static std::string completed_jobs() {
        std::string out;
        // At most 100 tries with 100 ms between them, so about ten seconds plus the time of the
        // commands. When time runs out the last answer is returned without the queue's name, and
        // the caller's own check then fails and shows it.
        for (int attempt = 0; attempt < 100; ++attempt) {
            g_server->command(std::string("lpstat -W completed -o ") + QUEUE, out);
            if (out.find(QUEUE) != std::string::npos) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return out;
    }

    std::vector<std::string> messages() const { return test_support::message_texts(m_script); }

    // Declared before m_installed, which is built on it: members are destroyed in reverse order,
    // so the script outlives the prompter that uses it.
    ScriptedPrompter m_script;
    std::unique_ptr<ScopedPrompter> m_installed;
    std::unique_ptr<TWINDOW> m_main;
};
} // namespace

TEST_F(CupsPrintingTest, TheServersQueuesFillThePrinterPartOfTheProfile) {
    FillPrinterProfileFromSystem();
    EXPECT_EQ(Profile::instance().keys("devices"), (std::vector<std::string>{QUEUE, "PDF File"}));
    // An entry under devices is the driver and the port. The device line under windows is the
    // printer's name, a comma and that same entry, here "qvtest,CUPS,CUPS:", because main made
    // this queue the server's default.
    EXPECT_EQ(Profile::instance().value("devices", QUEUE).value_or(""), "CUPS,CUPS:");
    EXPECT_EQ(Profile::instance().value("windows", "device").value_or(""),
              std::string(QUEUE) + ",CUPS,CUPS:");
    TPRINTERINFO pi(m_main.get());
    EXPECT_EQ(pi.PRINTERTYPE, QUEUE);
    EXPECT_EQ(pi.DRIVER, "CUPS");
    EXPECT_NE(pi.DRIVERHANDLE, nullptr);
    EXPECT_NE(pi.DEVICEMODEVAR, nullptr);
    // Configure Printer shows the queue's properties through the prompt seam.
    m_script.answer_printer_setup(IDCANCEL);
    // The answer has to be waiting before this call, since the prompt is shown and answered while
    // DEVICEMODE runs.
    pi.DEVICEMODE();
    ASSERT_EQ(m_script.shown().size(), 1u);
    EXPECT_EQ(m_script.last().kind, PromptKind::PrinterSetup);
    // The settings record knows the queue, and no other.
    ASSERT_NE(pi.EXTDEVICEMODE, nullptr);
    DEVMODE mode;
    // DM_COPY alone only fills the record with the queue's settings; no window is needed, so the
    // first argument is null.
    EXPECT_EQ(pi.EXTDEVICEMODE(nullptr, pi.DRIVERHANDLE, &mode, QUEUE, "CUPS:", nullptr, nullptr, DM_COPY),
              IDOK);
    EXPECT_STREQ(mode.dmDeviceName, QUEUE);
    EXPECT_EQ(
        pi.EXTDEVICEMODE(nullptr, pi.DRIVERHANDLE, &mode, "nosuchqueue", "CUPS:", nullptr, nullptr, DM_COPY),
        -1);
}

TEST_F(CupsPrintingTest, APageIsPrintedThroughTheQueue) {
    FillPrinterProfileFromSystem();
    TPRINTERINFO pi(m_main.get());
    int width = 0;
    // The width is taken inside the callback because the context belongs to the job and is only at
    // hand while the page is drawn.
    ASSERT_TRUE(print(pi, [&](HDC dc) {
        width = GetDeviceCaps(dc, HORZRES);
        page(dc);
    })) << g_server->log();
    // The text after << is evaluated only when the check fails, so last() is not called on an
    // empty list of prompts.
    EXPECT_TRUE(m_script.shown().empty()) << m_script.last().text;
    // The rectangle of the test page reaches to x = 2000, so a narrower page would cut it off.
    EXPECT_GT(width, 2000);
    // The server writes the file on its own time after print has returned. Waiting for the job to
    // be listed as completed comes before looking for job.pdf.
    std::string jobs = completed_jobs();
    EXPECT_NE(jobs.find(QUEUE), std::string::npos) << jobs << g_server->log();
    std::filesystem::path out = g_server->output_folder() / "job.pdf";
    ASSERT_TRUE(std::filesystem::exists(out)) << g_server->log();
    std::string bytes = read_file(out);
    EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
    if (have_command("pdftotext")) {
        // The raw queue passes our PDF through untouched.
        EXPECT_NE(pdf_text(out).find("Qorvane CUPS Test Page"), std::string::npos);
    }
}

TEST_F(CupsPrintingTest, TheEscapeButtonCancelsTheJobOnTheServer) {
    FillPrinterProfileFromSystem();
    TPRINTERINFO pi(m_main.get());
    m_script.answer_message_box(IDOK);
    ASSERT_TRUE(print(pi, [&](HDC dc) {
        page(dc);
        // The window is read now, while the job has its abort dialog open, and copied into the
        // task. The click is posted and not made here, so that it arrives as a user's would, when
        // events are processed after the drawing.
        HWND dialog = ABORTWINDOW;
        ut::post_task([dialog] { ut::click_button(dialog, 2); });
    }));
    EXPECT_EQ(messages(), (std::vector<std::string>{"Printing Halted"}));
    EXPECT_TRUE(ut::open_dialogs().empty());
    std::string out;
    g_server->command(std::string("lpstat -W not-completed -o ") + QUEUE, out);
    // The list of jobs not completed also holds waiting ones, so the name's absence shows that the
    // job was cancelled on the server and not merely abandoned by the program.
    EXPECT_EQ(out.find(QUEUE), std::string::npos) << out;
    EXPECT_FALSE(std::filesystem::exists(g_server->output_folder() / "job.pdf"));
}

TEST_F(CupsPrintingTest, AJobCancelledOnTheServerIsTerminatedByUser) {
    FillPrinterProfileFromSystem();
    TPRINTERINFO pi(m_main.get());
    m_script.answer_message_box(IDOK);
    ASSERT_TRUE(print(pi, [&](HDC dc) {
        page(dc);
        // Someone cancels the job from the system's queue while it is sent.
        ut::post_task([] {
            // A local of the task's own: the task runs after the drawing callback has returned, so
            // it must not refer to that callback's variables.
            std::string out;
            g_server->command(std::string("cancel -a ") + QUEUE, out);
        });
    }));
    // The wording differs from the "Printing Halted" of the abort dialog, which is how a cancel
    // made elsewhere is told apart from the user's own.
    EXPECT_EQ(messages(), (std::vector<std::string>{"Printing Terminated by User"})) << g_server->log();
    EXPECT_FALSE(std::filesystem::exists(g_server->output_folder() / "job.pdf"));
}

TEST_F(CupsPrintingTest, AQueueThatRefusesJobsFailsAtTheStart) {
    FillPrinterProfileFromSystem();
    std::string out;
    // Checked, unlike the tidying in SetUp: if the queue still took jobs, the test would prove
    // nothing. The queue stays listed; it only turns new jobs away.
    ASSERT_EQ(g_server->command(std::string("cupsreject ") + QUEUE, out), 0) << out;
    TPRINTERINFO pi(m_main.get());
    m_script.answer_message_box(IDOK);
    EXPECT_FALSE(print(pi, page));
    // Opened again before the checks, so that a failing one cannot leave the queue closed.
    g_server->command(std::string("cupsaccept ") + QUEUE, out);
    // The first line as ever, the spooler's answer on the second.
    ASSERT_EQ(messages().size(), 1u);
    const std::string text = messages()[0];
    EXPECT_EQ(text.substr(0, text.find('\n')), "Printer Initialization Failed");
    // Only fixed pieces are compared, as the reason after the colon is worded by the print server.
    EXPECT_NE(text.find("\nThe queue \"" + std::string(QUEUE) + "\" does not take the job: "),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("not accepting jobs"), std::string::npos) << text;
}

TEST_F(CupsPrintingTest, AQueueDeletedBeforeTheStartSaysSo) {
    std::string out;
    ASSERT_EQ(g_server->command("lpadmin -p gone -E -v qvfile:" +
                                    (g_server->output_folder() / "gone.pdf").string() + " -m raw",
                                out),
              0)
        << out;
    FillPrinterProfileFromSystem();
    // Set after the fill, which writes the device line itself and would name the server's default,
    // still the test queue.
    Profile::instance().set_value("windows", "device", "gone,CUPS,CUPS:");
    TPRINTERINFO pi(m_main.get());
    ASSERT_EQ(pi.PRINTERTYPE, "gone");
    // The order matters: the record must first have taken up the queue, and the queue must be gone
    // before the job starts, so that the failure comes from the start and not from choosing the
    // printer.
    ASSERT_EQ(g_server->command("lpadmin -x gone", out), 0) << out;
    m_script.answer_message_box(IDOK);
    EXPECT_FALSE(print(pi, page));
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "Printer Initialization Failed\n"
                              "The queue \"gone\" does not exist (any more) on the print server."}));
}

TEST_F(CupsPrintingTest, ManyLongNamedQueuesAreListedWholeAndTheLongDefaultPrints) {
    // 30 queues of 60 characters, a default of 100 and one whose name has a
    // character beyond ASCII, beside the test queue.
    std::vector<std::string> added;
    // Quotes the name for the command line and notes it in added, from which the end of the test
    // removes every queue again.
    auto add_queue = [&](const std::string& name, const std::string& file) {
        std::string out;
        std::string line = "lpadmin -p '" + name +
                           "' -E -v qvfile:" + (g_server->output_folder() / file).string() + " -m raw";
        EXPECT_EQ(g_server->command(line, out), 0) << name << ": " << out;
        added.push_back(name);
    };
    std::vector<std::string> names;
    for (int i = 0; i < 30; ++i) {
        char head[16];
        std::snprintf(head, sizeof head, "queue-%02d-", i);
        // The head "queue-07-" has 9 characters, so 51 letters q follow to make 60. The names
        // differ only near the start.
        names.push_back(head + std::string(60 - std::strlen(head), 'q'));
        // All 30 share one output file, so a single check later shows whether a job strayed into
        // any of them.
        add_queue(names.back(), "many.pdf");
    }
    const std::string long_default = "long-default-" + std::string(87, 'd');
    ASSERT_EQ(long_default.size(), 100u);
    add_queue(long_default, "long.pdf");
    const std::string office = "B\xC3\xBCrodrucker"; // "Bürodrucker" in UTF-8
    add_queue(office, "office.pdf");
    const std::string greek = "Drucker-\xCE\xA9"; // ends in a capital omega
    add_queue(greek, "greek.pdf");
    std::string out;
    ASSERT_EQ(g_server->command("lpadmin -d " + long_default, out), 0) << out;

    FillPrinterProfileFromSystem();
    std::vector<std::string> expected = names;
    expected.push_back(long_default);
    expected.emplace_back("B\xFCrodrucker"); // its Windows-1252 form
    // Omega has no place in Windows-1252, so a question mark stands for it in the name shown.
    expected.emplace_back("Drucker-?");
    expected.emplace_back(QUEUE);
    expected.emplace_back("PDF File");
    std::vector<std::string> keys = Profile::instance().keys("devices");
    // Both sides are sorted, so the check covers which names are listed and that they are whole,
    // not their order.
    std::sort(keys.begin(), keys.end());
    std::vector<std::string> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(keys, sorted);

    TPRINTERINFO pi(m_main.get());
    EXPECT_EQ(pi.PRINTERTYPE, long_default);
    EXPECT_EQ(pi.DRIVER, "CUPS");
    ASSERT_NE(pi.SELECTINFO.STRINGS, nullptr);
    std::vector<std::string> listed;
    for (int i = 0; i < pi.SELECTINFO.STRINGS->COUNT(); ++i) {
        listed.emplace_back(pi.SELECTINFO.STRINGS->AT(i));
    }
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, sorted);

    // The long default prints to its own queue.
    ASSERT_TRUE(print(pi, page)) << g_server->log();
    EXPECT_TRUE(m_script.shown().empty()) << m_script.last().text;
    std::filesystem::path long_out = g_server->output_folder() / "long.pdf";
    for (int attempt = 0; attempt < 100 && !std::filesystem::exists(long_out); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(std::filesystem::exists(long_out)) << g_server->log();
    EXPECT_FALSE(std::filesystem::exists(g_server->output_folder() / "many.pdf"));

    // The names shown in other characters still reach their queues.
    for (const auto& [shown, file] : {std::pair<std::string, std::string>{"B\xFCrodrucker", "office.pdf"},
                                      std::pair<std::string, std::string>{"Drucker-?", "greek.pdf"}}) {
        SCOPED_TRACE(shown);
        // Made the default, as the profile names it.
        const std::string entry = Profile::instance().value("devices", shown).value_or("");
        // Only the beginning is compared: the entry may go on after the port. It is copied whole
        // into the device line below, so that anything further reaches the new record.
        EXPECT_EQ(entry.rfind("CUPS,CUPS:", 0), 0u) << entry;
        Profile::instance().set_value("windows", "device", shown + "," + entry);
        // A new record for each name, since the printer is taken from the profile when the record
        // is made.
        TPRINTERINFO other(m_main.get());
        EXPECT_EQ(other.PRINTERTYPE, shown);
        ASSERT_TRUE(print(other, page)) << g_server->log();
        EXPECT_TRUE(m_script.shown().empty()) << m_script.last().text;
        std::filesystem::path target = g_server->output_folder() / file;
        for (int attempt = 0; attempt < 100 && !std::filesystem::exists(target); ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        EXPECT_TRUE(std::filesystem::exists(target)) << g_server->log();
    }

    // The test queue becomes the default again before the long one is deleted, because other tests
    // count on it as the server's default.
    g_server->command(std::string("lpadmin -d ") + QUEUE, out);
    for (const std::string& name : added) {
        g_server->command("lpadmin -x '" + name + "'", out);
    }
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!PrivateCupsd::installed()) {
        std::printf("cupsd is not installed: skipping the CUPS printing tests\n");
        return 77;
    }
    PrivateCupsd server;
    if (!server.start()) {
        std::printf("the private CUPS server did not start: %s\n", server.error().c_str());
        return 1;
    }
    // Only this server: no client.conf, no system server.
    ::setenv("CUPS_SERVER", server.socket().c_str(), 1);
    std::string out;
    // Placed after -p, the option -E enables the queue and lets it accept jobs; before it, it
    // would ask for an encrypted connection instead.
    std::string add = std::string("lpadmin -p ") + QUEUE +
                      " -E -v qvfile:" + (server.output_folder() / "job.pdf").string() + " -m raw";
    // The second command runs only if the first succeeded, so out holds the answer of the one that
    // failed.
    if (server.command(add, out) != 0 || server.command(std::string("lpadmin -d ") + QUEUE, out) != 0) {
        std::printf("could not add the test queue: %s\n%s\n", out.c_str(), server.log().c_str());
        return 1;
    }
    // Set only once the server runs and the queue exists, and cleared before the server stops, so
    // no test sees a half-ready server.
    g_server = &server;
    int result = RUN_ALL_TESTS();
    g_server = nullptr;
    server.stop();
    return result;
}
