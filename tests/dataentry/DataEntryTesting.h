// DataEntryTesting.h - the fixture of the data-entry dialog tests: an
// application object, a scripted prompter, a fresh working plan for the year
// 1994, the shared transfer record, and helpers that read the dialog as a
// user sees it.
#pragma once

#include "dataentry/DATADIALOG.h"
#include "dataentry/DataEntry.h"
#include "dataentry/DataEntryIds.h"
#include "fieldtext/CompoundInterestState.h"
#include "plan/WorkingPlan.h"
#include "platform/owl/TAPPLICATION.h"
#include "platform/user/ScriptedPrompter.h"
#include "platform/user/UserTesting.h"
#include "projection/ProjectionResults.h"
#include "tests/support/DialogControls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ut = user_testing;

inline constexpr std::int16_t TEST_YEAR = 1994;

// What the dialog shows of a slot: the seven fields in display order.
struct Shown {
    std::string kind, name, year, amount, change, years, record, last;
    friend bool operator==(const Shown&, const Shown&) = default;
};

inline Shown shown(HWND d) {
    return {control_text(d, ID_SHOWIE),    control_text(d, ID_ITNAME),    control_text(d, ID_EFFECTYEAR),
            control_text(d, ID_STARTAMT),  control_text(d, ID_ANNUALCHG), control_text(d, ID_NOYREFFECT),
            control_text(d, ID_RECORDNUM), control_text(d, ID_LASTRECORD)};
}

inline std::ostream& operator<<(std::ostream& os, const Shown& s) {
    return os << "[" << s.kind << "|" << s.name << "|" << s.year << "|" << s.amount << "|" << s.change << "|"
              << s.years << "|" << s.record << "/" << s.last << "]";
}

class DataEntryDialogs : public ::testing::Test {
protected:
    TAPPLICATION app{"Data entry test"};
    ScriptedPrompter prompter;
    ScopedPrompter scope{prompter};
    DIALOGREC record{};

    void SetUp() override {
        // A prompt nobody expected fails the test instead of aborting it.
        prompter.set_failure_handler([](const std::string& what) { ADD_FAILURE() << what; });
        WorkingPlan& plan = working_plan();
        plan = WorkingPlan{};
        start_working_plan(plan, TEST_YEAR);
        projection_results() = ProjectionResults{};
        compound_interest_state = CompoundInterestState{};
        data_entry_state() = DataEntryState{};
    }

    void TearDown() override {
        for (HWND d : ut::open_dialogs()) {
            DestroyWindow(d);
        }
        ut::process_events();
        EXPECT_EQ(prompter.pending(), 0U) << "answers left unused";
    }

    // Puts an item into slot n of the plan (and makes the plan that long).
    static void put_item(int n, const char* name, std::int16_t year, double amount, double change,
                         std::int16_t years, bool income) {
        WorkingPlan& plan = working_plan();
        QRVREC& r = plan.DATALIST[static_cast<std::size_t>(n)];
        set_name_text(r.ITEMNAME, name);
        r.STARTYEAR = year;
        r.STARTAMT = Real6::from_double(amount);
        r.PERCHG = Real6::from_double(change);
        r.NUMYEARS = years;
        r.IN_EXCODE = income ? 1 : 0;
        if (plan.SESSIONCOUNT < n) {
            plan.SESSIONCOUNT = static_cast<std::int16_t>(n);
        }
    }

    HWND open() {
        DATADIALOG* dialog = open_data_entry(nullptr, &record);
        EXPECT_NE(dialog, nullptr);
        return dialog == nullptr ? nullptr : dialog->HWindow;
    }

    // The message boxes shown, as (text, caption) pairs, in order.
    std::vector<std::pair<std::string, std::string>> boxes() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const PromptRecord& r : prompter.shown()) {
            if (r.kind == PromptKind::MessageBox) {
                out.emplace_back(r.text, r.caption);
            }
        }
        return out;
    }
};
