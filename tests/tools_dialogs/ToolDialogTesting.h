// ToolDialogTesting.h - the fixture of the tool dialog tests: an application
// object, a scripted prompter installed for the test, the transfer record,
// and helpers that read controls as a user sees them.
#pragma once

#include "fieldtext/CompoundInterestState.h"
#include "fieldtext/DIALOGREC.h"
#include "platform/owl/TAPPLICATION.h"
#include "platform/owl/TDIALOG.h"
#include "platform/user/ScriptedPrompter.h"
#include "platform/user/UserTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ut = user_testing;

// The text a control shows.
inline std::string control_text(HWND dialog, int id) {
    char buffer[128] = {};
    GetWindowText(GetDlgItem(dialog, id), buffer, sizeof buffer);
    return buffer;
}

inline bool is_checked(HWND dialog, int id) {
    return SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0) != 0;
}

// The captions of the message boxes shown, in order.
inline std::vector<std::string> box_captions(const ScriptedPrompter& prompter) {
    std::vector<std::string> captions;
    for (const PromptRecord& r : prompter.shown()) {
        if (r.kind == PromptKind::MessageBox) {
            captions.push_back(r.caption);
        }
    }
    return captions;
}

// A scripted prompter that also keeps the order of beeps and other prompts.
class OrderedPrompter : public ScriptedPrompter {
public:
    std::vector<std::string> events; // "beep", "box", "help"

    int message_box(const MessageBoxRequest& request) override {
        events.emplace_back("box");
        return ScriptedPrompter::message_box(request);
    }
    void help(const HelpRequest& request) override {
        events.emplace_back("help");
        ScriptedPrompter::help(request);
    }
    void beep(UINT type) override {
        events.emplace_back("beep");
        ScriptedPrompter::beep(type);
    }
};

class ToolDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        compound_interest_state = CompoundInterestState{};
        // A prompt nobody expected fails the test instead of aborting it.
        prompter.set_failure_handler([](const std::string& what) { ADD_FAILURE() << what; });
    }
    void TearDown() override {
        for (HWND dialog : ut::open_dialogs()) {
            SendMessage(dialog, WM_CLOSE, 0, 0);
        }
        ut::process_events();
    }

    // Every box of a calculation must be a plain OK box owned by the dialog.
    void expect_plain_boxes_owned_by(HWND dialog) const {
        for (const PromptRecord& r : prompter.shown()) {
            if (r.kind == PromptKind::MessageBox) {
                EXPECT_EQ(r.owner, dialog) << r.caption;
                EXPECT_EQ(r.style, MB_OK) << r.caption;
            }
        }
    }

    // Queues count OK answers.
    void expect_boxes(int count) {
        for (int i = 0; i < count; ++i) {
            prompter.answer_message_box(IDOK);
        }
    }

    TAPPLICATION app{"Tool dialog tests"};
    OrderedPrompter prompter;
    ScopedPrompter scoped{prompter};
    DIALOGREC record{};
};
