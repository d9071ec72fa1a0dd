// PromptSeamTest.cpp - the prompt seam: the scripted prompter records what
// was shown and answers from its queue, and fails on what nobody expected;
// the real message box and input dialog are shown offscreen and answered.
#include "TestDialogTemplate.h"

#include "platform/user/Prompter.h"
#include "platform/user/ScriptedPrompter.h"
#include "platform/user/User.h"
#include "platform/user/UserTesting.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ut = user_testing;

namespace {
// Runs check() inside the nested loop of the next modal prompt, retrying
// until the prompt is up.
void when_prompt_shows(std::function<bool()> act, int attempts = 200) {
    // Must be called before the prompt is opened, because the opening call blocks and this task
    // runs in its loop. Each failed try posts a new task with one attempt fewer, so the default of
    // 200 allows 201 calls of act. The function is copied, but what it captures by reference must
    // outlive the last try.
    ut::post_task([act, attempts] {
        // Read before act runs, since act may close the dialog and its id would then be lost.
        std::uintptr_t file_dialog = ut::active_file_dialog_id();
        if (!act() && attempts > 0) {
            when_prompt_shows(act, attempts - 1);
            return;
        }
        // A file dialog still open after the act is closed, so that a failure
        // cannot hang the test.
        if (file_dialog != 0) {
            // Posted rather than checked at once, which gives the dialog a turn of the loop to
            // take the path and close. Comparing ids keeps a different file dialog, opened in the
            // meantime, from being closed by mistake.
            ut::post_task([file_dialog] {
                if (ut::active_file_dialog_id() == file_dialog) {
                    ADD_FAILURE() << "the file dialog did not take the typed path";
                    ut::press_escape(nullptr);
                }
            });
        }
    });
}
} // namespace

TEST(ScriptedPrompter, RecordsWhatWasShownAndAnswersFromItsQueue) {
    ScriptedPrompter script;
    // Declared after script and so destroyed before it: the previous prompter is back in place
    // before the scripted one goes away.
    ScopedPrompter installed(script);
    HWND owner = CreateDialogWindow(test_dialog::make(), nullptr, nullptr);
    // Answers are used in the order they are queued: the first box gets IDCANCEL, the second IDOK.
    script.answer_message_box(IDCANCEL);
    script.answer_message_box(IDOK);
    EXPECT_EQ(
        MessageBox(owner, "Do you want to save?", "Data change detected", MB_YESNOCANCEL | MB_ICONQUESTION),
        IDCANCEL);
    EXPECT_EQ(MessageBox(nullptr, "No Match found.", "OOPS", MB_OK | MB_ICONEXCLAMATION), IDOK);
    // Stops the test when the count is wrong, because the next line indexes the list.
    ASSERT_EQ(script.shown().size(), 2u);
    const PromptRecord& first = script.shown()[0];
    EXPECT_EQ(first.kind, PromptKind::MessageBox);
    EXPECT_EQ(first.text, "Do you want to save?");
    EXPECT_EQ(first.caption, "Data change detected");
    // buttons() and icon() split the one flags argument, so each is compared without the other's
    // bits.
    EXPECT_EQ(first.buttons(), MB_YESNOCANCEL);
    EXPECT_EQ(first.icon(), MB_ICONQUESTION);
    EXPECT_EQ(first.owner, owner);
    EXPECT_EQ(script.last().icon(), MB_ICONEXCLAMATION);
    EXPECT_EQ(script.last().owner, nullptr);
    // Both queued answers have been used, so the prompter has nothing to report when it is
    // destroyed.
    EXPECT_EQ(script.pending(), 0u);
    DestroyWindow(owner);
}

TEST(ScriptedPrompter, BeepsAreCountedWithoutBeingExpected) {
    ScriptedPrompter script;
    ScopedPrompter installed(script);
    MessageBeep(0);
    MessageBeep(MB_ICONEXCLAMATION);
    // No answer was queued for the beeps, and they do not appear among the prompts shown.
    EXPECT_EQ(script.beeps(), 2);
    EXPECT_TRUE(script.shown().empty());
}

TEST(ScriptedPrompter, FailsOnAPromptNobodyExpected) {
    // Lives outside the block because the scripted prompter still calls the handler, which holds a
    // reference to this vector, while it is being destroyed.
    std::vector<std::string> failures;
    {
        ScriptedPrompter script;
        // Collects the failures as text in place of the normal reporting, so that provoking them
        // does not fail this test.
        script.set_failure_handler([&](const std::string& what) { failures.push_back(what); });
        ScopedPrompter installed(script);
        // With an empty queue the call still returns: IDOK for a box with just an OK button. The
        // mismatched MB_YESNO box below gets IDCANCEL.
        EXPECT_EQ(MessageBox(nullptr, "Surprise", "Oops", MB_OK), IDOK);
        script.answer_input(std::string("x"));
        // A message box where an input dialog was expected.
        EXPECT_EQ(MessageBox(nullptr, "Second", "Oops", MB_YESNO), IDCANCEL);
    } // the input answer was never used: that is reported too
    // One failure for the surprise box, one for the box that met a queued input answer, and one
    // for that answer. The mismatch leaves it in the queue, so it is still there at the end of the
    // block.
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_NE(failures[0].find("unexpected message box \"Surprise\""), std::string::npos);
    EXPECT_NE(failures[1].find("expected a input dialog"), std::string::npos);
    EXPECT_NE(failures[2].find("never used"), std::string::npos);
}

TEST(ScriptedPrompter, InstallingIsScoped) {
    // Addresses are compared, here and below, to show that it is the same object and not merely an
    // equal one.
    Prompter& before = Prompter::current();
    {
        ScriptedPrompter script;
        ScopedPrompter installed(script);
        EXPECT_EQ(&Prompter::current(), &script);
    }
    EXPECT_EQ(&Prompter::current(), &before);
    EXPECT_EQ(&Prompter::current(), &Prompter::real());
}

TEST(RealPrompts, MessageBoxIsShownAndAnswered) {
    std::string seen_text;
    std::string seen_caption;
    // Text and caption are read again on every try. The try that manages to answer the box is the
    // last, so its values are the ones that remain.
    when_prompt_shows([&] {
        seen_text = ut::active_message_box_text();
        seen_caption = ut::active_message_box_caption();
        return ut::answer_active_message_box(IDNO);
    });
    int answer =
        MessageBox(nullptr, "Do you want to save?", "Data change detected", MB_YESNOCANCEL | MB_ICONQUESTION);
    EXPECT_EQ(answer, IDNO);
    EXPECT_EQ(seen_text, "Do you want to save?");
    EXPECT_EQ(seen_caption, "Data change detected");

    when_prompt_shows([] { return ut::answer_active_message_box(IDOK); });
    EXPECT_EQ(MessageBox(nullptr, "Printer Initialization Failed", "Error", MB_OK | MB_ICONEXCLAMATION),
              IDOK);
}

TEST(RealPrompts, InputDialogLimitsTypingToItsBuffer) {
    InputRequest request;
    request.caption = "InputDialog";
    request.prompt = "Enter Record Number:";
    request.preset = " ";
    request.limit = 2;
    std::string caption;
    when_prompt_shows([&] {
        HWND dialog = ut::active_modal_dialog();
        // No dialog is up yet: false asks when_prompt_shows to try again.
        if (dialog == nullptr) {
            return false;
        }
        char buffer[64] = {};
        GetWindowText(dialog, buffer, sizeof buffer);
        caption = buffer;
        // Four characters are put into field 101 against a limit of 2, so "1234" must come back as
        // "12".
        ut::replace_text(dialog, 101, "1234");
        return ut::click_button(dialog, IDOK);
    });
    auto typed = Prompter::real().input_text(request);
    ASSERT_TRUE(typed.has_value());
    EXPECT_EQ(*typed, "12");
    EXPECT_EQ(caption, "InputDialog");

    // The same request is used again, this time cancelled with Escape. That must give no value,
    // which differs from an empty text.
    when_prompt_shows([] {
        HWND dialog = ut::active_modal_dialog();
        if (dialog == nullptr) {
            return false;
        }
        ut::press_escape(dialog);
        return true;
    });
    EXPECT_FALSE(Prompter::real().input_text(request).has_value());
    // The empty check comes first because back() may not be called on an empty vector. A dialog
    // that is still listed is accepted if it is hidden.
    EXPECT_TRUE(ut::open_dialogs().empty() || !IsWindowVisible(ut::open_dialogs().back()));
}

TEST(RealPrompts, FileDialogTakesAFullPathTypedIntoItsNameFieldAndEnter) {
    std::string folder = ::testing::TempDir() + "qv_real_file_dialog";
    std::string typed = folder + "/New Plan.qrv"; // does not exist yet
    // With -p the command also succeeds when the folder is left from an earlier run. The quotes
    // hold the path together in the shell.
    std::string command = "mkdir -p '" + folder + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string caption;
    when_prompt_shows([&] {
        caption = ut::active_file_dialog_caption();
        return ut::type_into_active_file_dialog(typed);
    });
    FileRequest request;
    request.kind = FileDialogKind::SaveAs;
    request.caption = "File Save As";
    request.preset = "*.qrv";
    auto chosen = Prompter::real().choose_file(request);
    // The result is empty when the dialog was cancelled, including by the Escape in
    // when_prompt_shows, so it is checked before it is read.
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, typed);
    EXPECT_EQ(caption, "File Save As");

    // An existing file is taken without a question about overwriting it.
    std::string existing = folder + "/Old.qrv";
    // Creates an empty file, so that the same SaveAs request now meets a name already in use.
    std::FILE* f = std::fopen(existing.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    when_prompt_shows([&] { return ut::type_into_active_file_dialog(existing); });
    chosen = Prompter::real().choose_file(request);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, existing);

    // File Open accepts a name that does not exist yet.
    request.kind = FileDialogKind::Open;
    request.caption = "File Open";
    when_prompt_shows([&] { return ut::type_into_active_file_dialog(folder + "/Missing.qrv"); });
    chosen = Prompter::real().choose_file(request);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, folder + "/Missing.qrv");
    std::remove(existing.c_str());
}
