// AppFixture.h - a main window made as the program makes it, on a fixed
// clock, with a scripted prompter, and helpers to build plan files and to
// drive the menu as a user would.
#pragma once

#include "app/QORVWINDOW.h"
#include "plan/PlanFile.h"
#include "plan/WorkingPlan.h"
#include "platform/kernel/Kernel.h"
#include "platform/owl/TAPPLICATION.h"
#include "platform/user/ScriptedPrompter.h"
#include "platform/user/UserTesting.h"
#include "projection/ProjectionResults.h"
#include "reports/Layout.h"
#include "reports/ViewState.h"
#include "tests/support/MainWindowSetup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

// The calendar year of the test clock.
constexpr int TEST_YEAR = 2030;

// A main window that counts its paints.
class CountingWindow : public QORVWINDOW {
public:
    CountingWindow() : QORVWINDOW(nullptr, MAIN_WINDOW_TITLE) {}
    void PAINT(HDC dc, PAINTSTRUCT& paint) override {
        ++paints;
        QORVWINDOW::PAINT(dc, paint);
    }
    int paints = 0;
};

struct PlanItem {
    std::string name;
    int start_year;
    int years;
    double amount;
    double percent;
    bool income;
};

class AppTest : public ::testing::Test {
protected:
    // The calendar year the window starts in.
    virtual int clock_year() const { return TEST_YEAR; }

    void SetUp() override {
        test_support::start_program_state(clock_year());
        // Short: the file dialogs hand over paths of at most 79 characters.
        static int serial = 0;
        m_folder = std::filesystem::path("/tmp") /
                   ("qvapp-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        m_app = std::make_unique<TAPPLICATION>("Qorvane");
        m_scoped = std::make_unique<ScopedPrompter>(prompter);
        CountingWindow* made = new CountingWindow();
        window = made;
        ASSERT_TRUE(test_support::show_main_window(*m_app, made));
    }

    void TearDown() override {
        EXPECT_EQ(prompter.pending(), 0U) << "answers left that no prompt took";
        QORVWINDOW* closing = window;
        test_support::close_main_window(closing);
        window = nullptr;
        m_app.reset();
        user_testing::process_events();
        m_scoped.reset();
        SetTestClock(nullptr);
        std::filesystem::remove_all(m_folder);
    }

    // A path in the test's own folder.
    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    // Writes a plan file with these items, the name and the birth year.
    std::string write_plan(const std::string& name, const std::vector<PlanItem>& items,
                           const std::string& earner = "Pat Doe", int birth_year = 1970) const {
        auto plan = std::make_unique<WorkingPlan>();
        start_working_plan(*plan, TEST_YEAR);
        int slot = 0;
        for (const PlanItem& item : items) {
            QRVREC& r = plan->DATALIST[++slot];
            set_name_text(r.ITEMNAME, item.name);
            r.STARTYEAR = static_cast<std::int16_t>(item.start_year);
            r.NUMYEARS = static_cast<std::int16_t>(item.years);
            r.STARTAMT = Real6::from_double(item.amount);
            r.PERCHG = Real6::from_double(item.percent);
            r.IN_EXCODE = item.income ? 1 : 0;
        }
        plan->SESSIONCOUNT = static_cast<std::int16_t>(slot);
        set_name_text(plan->PWNAME, earner);
        plan->BIRTHYEAR = static_cast<std::int16_t>(birth_year);
        const std::string file = path(name);
        const PlanFileResult result = ::WRITEFILE(*plan, file);
        EXPECT_TRUE(result.ok()) << result.message;
        return file;
    }

    // Two items: a salary and rent.
    std::string write_sample_plan(const std::string& name = "sample.qrv") const {
        return write_plan(name, {{"Salary", TEST_YEAR, 10, 3000.0, 3.0, true},
                                 {"Rent", TEST_YEAR, 30, 1200.0, 2.0, false}});
    }

    // Chooses a menu command as a user would; false when it is greyed.
    bool choose(int command) { return user_testing::choose_menu_command(window->HWindow, command); }

    // The plan commands that are enabled now.
    std::vector<int> enabled_plan_commands() const {
        std::vector<int> enabled;
        for (int command : PLAN_COMMANDS) {
            if (window->command_enabled(command)) {
                enabled.push_back(command);
            }
        }
        return enabled;
    }

    // Whether every command outside the plan commands is enabled.
    bool always_available_enabled() const {
        for (int command : ALL_COMMANDS) {
            if (!is_plan_command(command) && !window->command_enabled(command)) {
                return false;
            }
        }
        return true;
    }

    static std::vector<int> all_but_print() {
        std::vector<int> list;
        for (int command : PLAN_COMMANDS) {
            if (command != CM_PRINT) {
                list.push_back(command);
            }
        }
        return list;
    }
    static std::vector<int> all_plan_commands() { return {PLAN_COMMANDS.begin(), PLAN_COMMANDS.end()}; }

    // The plan slot's name.
    static std::string slot_name(int slot) {
        return std::string(name_text(working_plan().DATALIST[slot].ITEMNAME));
    }
    std::string filename() const { return std::string(window->FILENAME); }

    // Marks the working plan changed with one item in it, projected.
    void make_dirty_plan() {
        WorkingPlan& plan = working_plan();
        set_name_text(plan.DATALIST[1].ITEMNAME, "Pension");
        plan.SESSIONCOUNT = 1;
        plan.CURRECORD = 2;
        plan.ISDIRTY = true;
        window->CALCULATE(); // as after an Add: projected, plan commands enabled
    }

    ScriptedPrompter prompter;
    CountingWindow* window = nullptr;

private:
    std::filesystem::path m_folder;
    std::unique_ptr<TAPPLICATION> m_app;
    std::unique_ptr<ScopedPrompter> m_scoped;
};
