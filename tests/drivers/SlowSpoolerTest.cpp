// SlowSpoolerTest.cpp - a print job to a CUPS queue whose server answers
// slowly (a private cupsd behind a proxy that holds back each answer for
// 1.5 s), on a real X display with a window manager. While the job runs,
// screenshots taken from outside the program (as a user would see the
// screen) must show the "Printing in Progress" dialog with its own text and
// button, not the pixels that lay under it; and the Escape key still stops
// the job on the server. Run by slow_spooler_xvfb.sh, which makes the display.
#include "DriverTestSupport.h"
#include "PrivateCupsd.h"
#include "SlowProxy.h"

#include "platform/kernel/Profile.h"
#include "platform/owl/TDIALOG.h"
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

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

using namespace driver_test;
namespace ut = user_testing;
using Clock = std::chrono::steady_clock;

namespace {
constexpr const char* QUEUE = "slowq";
constexpr const char* TITLE = "Printing in Progress";
constexpr int DELAY_MS = 1500;
PrivateCupsd* g_server = nullptr;
SlowProxy* g_proxy = nullptr;

struct Geometry {
    std::string window;
    int x = 0, y = 0, width = 0, height = 0;
};

// The abort dialog as the window system has it, found as a user's tools find it.
bool find_dialog(Geometry& g) {
    std::string out;
    if (!run_command(std::string("xdotool search --onlyvisible --name '^") + TITLE + "$' 2>/dev/null", out)) {
        return false;
    }
    std::string id = out.substr(0, out.find('\n'));
    if (id.empty()) {
        return false;
    }
    // xwininfo gives the client area's place on the screen, past the frame.
    if (!run_command("xwininfo -id " + id + " 2>/dev/null", out)) {
        return false;
    }
    auto field = [&out](const char* name) {
        std::size_t at = out.find(name);
        return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + std::strlen(name));
    };
    g.window = id;
    g.x = field("Absolute upper-left X:");
    g.y = field("Absolute upper-left Y:");
    g.width = field("Width:");
    g.height = field("Height:");
    return g.width > 0 && g.height > 0;
}

struct Shot {
    double seconds = 0; // since the dialog was first seen
    std::filesystem::path file;
    Geometry where;
};

// Takes screenshots of the dialog's place from outside the program while
// the job runs, every quarter of a second; presses Escape once the dialog
// has been up for a while when asked to.
class Observer {
public:
    Observer(std::filesystem::path folder, bool press_escape)
        : m_folder(std::move(folder)), m_press_escape(press_escape), m_thread([this] { run(); }) {}
    ~Observer() { finish(); }
    void finish() {
        m_done = true;
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }
    std::vector<Shot> shots() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_shots;
    }
    bool escape_pressed() const { return m_escaped; }

private:
    void run() {
        Clock::time_point first{};
        bool seen = false;
        int n = 0;
        while (!m_done) {
            Geometry g;
            if (find_dialog(g)) {
                if (!seen) {
                    seen = true;
                    first = Clock::now();
                }
                std::filesystem::path file = m_folder / ("shot-" + std::to_string(n++) + ".png");
                std::string out;
                if (run_command("import -window root '" + file.string() + "' 2>&1", out)) {
                    Shot shot;
                    shot.seconds = std::chrono::duration<double>(Clock::now() - first).count();
                    shot.file = file;
                    shot.where = g;
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_shots.push_back(shot);
                }
                if (m_press_escape && !m_escaped && Clock::now() - first > std::chrono::milliseconds(2500)) {
                    run_command("xdotool windowactivate --sync " + g.window + " key Escape 2>&1", out);
                    m_escaped = true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
    }

    std::filesystem::path m_folder;
    bool m_press_escape;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_escaped{false};
    std::mutex m_mutex;
    std::vector<Shot> m_shots;
    std::thread m_thread;
};

// How many pixels of the dialog's place in a screenshot differ from the
// dialog's own picture (reference, its client area), out of all.
double differing_share(const Shot& shot, const std::filesystem::path& reference,
                       const std::filesystem::path& work) {
    std::filesystem::path crop = work / (shot.file.stem().string() + "-crop.png");
    std::string out;
    char geometry[64];
    std::snprintf(geometry, sizeof geometry, "%dx%d+%d+%d", shot.where.width, shot.where.height, shot.where.x,
                  shot.where.y);
    if (!run_command("convert '" + shot.file.string() + "' -crop " + geometry + " +repage '" + crop.string() +
                         "' 2>&1",
                     out)) {
        return 1.0;
    }
    // compare exits 1 when the pictures differ: read its count either way.
    run_command("compare -metric AE -fuzz 12% '" + crop.string() + "' '" + reference.string() +
                    "' null: 2>&1; true",
                out);
    double differing = std::atof(out.c_str());
    return differing / (static_cast<double>(shot.where.width) * shot.where.height);
}

class SlowSpoolerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(g_server, nullptr);
        SetPrinterDriverFolder(program_driver_folder());
        PrinterSettings::instance().clear();
        m_installed = std::make_unique<ScopedPrompter>(m_script);
        m_main = std::make_unique<TWINDOW>(nullptr, "Qorvane Slow Spooler Test");
        m_main->Attr.X = 0;
        m_main->Attr.Y = 0;
        m_main->Attr.W = 900;
        m_main->Attr.H = 700;
        ASSERT_TRUE(m_main->CREATE());
        ShowWindow(m_main->HWindow, SW_SHOWNORMAL);
        for (int i = 0; i < 20; ++i) {
            ut::process_events();
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        m_work = make_folder("qv-slow-shots");
        std::string out;
        g_server->command(std::string("cancel -a ") + QUEUE, out);
        std::filesystem::remove(g_server->output_folder() / "slow.pdf");
        g_proxy->set_delay_ms(0);
        FillPrinterProfileFromSystem();
    }
    void TearDown() override {
        g_proxy->set_delay_ms(0);
        m_main.reset();
        ut::process_events();
        m_installed.reset();
        SetPrinterDriverFolder("");
        Profile::instance().clear();
        if (std::getenv("QV_KEEP_SHOTS") == nullptr) {
            std::error_code ignored;
            std::filesystem::remove_all(m_work, ignored);
        }
    }

    // The dialog's own picture: a "PIABORT" dialog made as the job makes it.
    std::filesystem::path reference_picture() {
        TDIALOG dialog(m_main.get(), "PIABORT");
        EXPECT_TRUE(dialog.CREATE());
        for (int i = 0; i < 10; ++i) {
            ut::process_events();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::filesystem::path file = m_work / "reference.png";
        EXPECT_TRUE(ut::grab_window(dialog.HWindow, file.c_str()));
        return file;
    }

    static void page(HDC dc) {
        text(dc, 200, 200, "Qorvane Slow Spooler Test Page");
        Rectangle(dc, 150, 150, 2000, 400);
    }

    bool run_job(TPRINTERINFO& pi) { return test_support::print_one_page(pi, page); }

    std::vector<std::string> messages() const { return test_support::message_texts(m_script); }

    ScriptedPrompter m_script;
    std::unique_ptr<ScopedPrompter> m_installed;
    std::unique_ptr<TWINDOW> m_main;
    std::filesystem::path m_work;
};
} // namespace

TEST_F(SlowSpoolerTest, TheAbortDialogIsPaintedForTheWholeJobOnASlowQueue) {
    TPRINTERINFO pi(m_main.get());
    ASSERT_EQ(pi.PRINTERTYPE, QUEUE);
    std::string read_back;
    g_proxy->set_delay_ms(DELAY_MS);
    int answers_before = g_proxy->delayed_answers();
    Clock::time_point start = Clock::now();
    {
        Observer observer(m_work, false);
        ASSERT_TRUE(pi.STARTDOC(DOCUMENT_NAME)) << m_script.last().text;
        char text[64] = {};
        GetWindowText(GetDlgItem(ABORTWINDOW, 101), text, sizeof text);
        read_back = text;
        page(pi.PRINTDC);
        pi.NEWFRAME();
        pi.ENDDOC();
        observer.finish();
        g_proxy->set_delay_ms(0);
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::printf("the job took %.1f s with %d answers held back\n", seconds,
                    g_proxy->delayed_answers() - answers_before);
        EXPECT_GE(seconds, 4.0) << "the server was not slow";
        EXPECT_TRUE(m_script.shown().empty()) << m_script.last().text;
        EXPECT_EQ(read_back, "Press Escape to Halt Printing");

        std::filesystem::path reference = reference_picture();
        std::vector<Shot> shots = observer.shots();
        std::printf("%zu screenshots of the dialog\n", shots.size());
        ASSERT_GE(shots.size(), 8u) << "the dialog was not on the screen for long";
        int painted = 0;
        int judged = 0;
        for (const Shot& shot : shots) {
            // The window manager maps the dialog first; its inside is drawn
            // once the program sees it is shown: give it a moment.
            if (shot.seconds < 0.3) {
                continue;
            }
            ++judged;
            double share = differing_share(shot, reference, m_work);
            std::printf("  at %.2f s: %.1f%% of the dialog's pixels differ from its picture\n", shot.seconds,
                        share * 100);
            if (share < 0.05) {
                ++painted;
            }
        }
        EXPECT_GT(judged, 5);
        EXPECT_EQ(painted, judged) << "the dialog's inside was not painted on every screenshot";
    }
    std::string jobs;
    for (int attempt = 0; attempt < 100; ++attempt) {
        g_server->command(std::string("lpstat -W completed -o ") + QUEUE, jobs);
        if (jobs.find(QUEUE) != std::string::npos) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_NE(jobs.find(QUEUE), std::string::npos) << g_server->log();
}

TEST_F(SlowSpoolerTest, TheEscapeKeyStopsAJobOnASlowQueue) {
    TPRINTERINFO pi(m_main.get());
    ASSERT_EQ(pi.PRINTERTYPE, QUEUE);
    m_script.answer_message_box(IDOK);
    g_proxy->set_delay_ms(DELAY_MS);
    Observer observer(m_work, true);
    ASSERT_TRUE(run_job(pi));
    observer.finish();
    g_proxy->set_delay_ms(0);
    EXPECT_TRUE(observer.escape_pressed());
    EXPECT_TRUE(PRINTERABORT);
    EXPECT_GE(m_script.beeps(), 1);
    EXPECT_EQ(messages(), (std::vector<std::string>{"Printing Halted"}));
    EXPECT_TRUE(ut::open_dialogs().empty());
    std::string out;
    g_server->command(std::string("lpstat -W all -o ") + QUEUE, out);
    std::string pending;
    g_server->command(std::string("lpstat -W not-completed -o ") + QUEUE, pending);
    EXPECT_EQ(pending.find(QUEUE), std::string::npos) << pending;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(std::filesystem::exists(g_server->output_folder() / "slow.pdf")) << out;
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!PrivateCupsd::installed() || std::getenv("DISPLAY") == nullptr || !have_command("xdotool") ||
        !have_command("import") || !have_command("compare") || !have_command("xwininfo")) {
        std::printf("cupsd, a display, xdotool or ImageMagick is missing: skipping\n");
        return 77;
    }
    PrivateCupsd server;
    if (!server.start()) {
        std::printf("the private CUPS server did not start: %s\n", server.error().c_str());
        return 1;
    }
    SlowProxy proxy(server.root() / "slow.sock", server.socket());
    if (!proxy.start()) {
        std::printf("the slow proxy did not start\n");
        return 1;
    }
    // The program reaches the server only through the slow proxy.
    ::setenv("CUPS_SERVER", proxy.socket().c_str(), 1);
    std::string out;
    std::string add = std::string("lpadmin -p ") + QUEUE +
                      " -E -v qvfile:" + (server.output_folder() / "slow.pdf").string() + " -m raw";
    if (server.command(add, out) != 0 || server.command(std::string("lpadmin -d ") + QUEUE, out) != 0) {
        std::printf("could not add the test queue: %s\n%s\n", out.c_str(), server.log().c_str());
        return 1;
    }
    g_server = &server;
    g_proxy = &proxy;
    int result = RUN_ALL_TESTS();
    g_server = nullptr;
    g_proxy = nullptr;
    proxy.stop();
    server.stop();
    return result;
}
