// OpenByNameTest.cpp - a plan named on the command line is opened as File,
// Open opens the file it is given (read, projected, the plan commands
// enabled; a refused file leaves the start-up state and says why); and the
// keys of the menu items stand beside their unchanged texts.
#include "tests/support/AppFixture.h"

#include "app/Export.h"

namespace {

class OpenByNameTest : public AppTest {};

std::string filename_of(const QORVWINDOW& w) {
    // strnlen stops at the size of the array, so a name that fills FILENAME without a terminating
    // zero is still read within its bounds.
    return std::string(w.FILENAME, strnlen(w.FILENAME, sizeof w.FILENAME));
}

TEST_F(OpenByNameTest, APlanNamedIsReadProjectedAndItsCommandsEnabled) {
    const std::string file = write_sample_plan();
    window->open_plan(file);
    // Opening by name shows neither a file dialog nor a message when the plan is read.
    EXPECT_EQ(prompter.shown().size(), 0U);
    EXPECT_EQ(working_plan().SESSIONCOUNT, 2);
    EXPECT_FALSE(working_plan().ISNEWFILE);
    EXPECT_EQ(projection_results().CALCULATIONDONE, 1);
    EXPECT_EQ(filename_of(*window), plan_display_name(file));
    EXPECT_TRUE(window->command_enabled(CM_SAVE));
    EXPECT_TRUE(window->command_enabled(CM_REPORT1));
}

TEST_F(OpenByNameTest, AnUnreadablePlanLeavesTheStartUpStateAndSaysWhy) {
    const std::string broken = path("broken.qrv");
    std::ofstream(broken) << "not a plan file";
    // Three different failures: a file with the wrong content, a file that does not exist, and a
    // name of 124 characters. All three must end in the same start-up state.
    for (const std::string& name : {broken, path("missing.qrv"), std::string(120, 'x') + ".qrv"}) {
        prompter.answer_message_box(IDOK);
        window->open_plan(name);
        // Exactly one box for each name. This works because clear_shown() empties the records at
        // the end of each round, and the ASSERT guards the calls to last() below.
        ASSERT_EQ(prompter.shown().size(), 1U) << name;
        EXPECT_EQ(prompter.last().caption, FILE_ERROR_CAPTION);
        EXPECT_NE(prompter.last().text.find("was not opened"), std::string::npos) << prompter.last().text;
        EXPECT_EQ(working_plan().SESSIONCOUNT, 0) << name;
        EXPECT_TRUE(working_plan().ISNEWFILE);
        EXPECT_EQ(filename_of(*window), " ");
        EXPECT_FALSE(window->command_enabled(CM_SAVE));
        EXPECT_FALSE(window->command_enabled(CM_REPORT1));
        prompter.clear_shown();
    }
}

TEST_F(OpenByNameTest, TheKeysStandBesideTheUnchangedItemTexts) {
    // Text and key are read through separate calls, so a key that slipped into the item's text
    // would fail the first comparison. Save As has no key and must report an empty string, not
    // leave the buffer unset.
    const struct {
        int command;
        const char* text;
        const char* keys;
    } items[] = {
        {CM_NEW, "&New...", "Ctrl+N"},  {CM_OPEN, "&Open...", "Ctrl+O"}, {CM_SAVE, "&Save", "Ctrl+S"},
        {CM_PRINT, "&Print", "Ctrl+P"}, {CM_EXIT, "E&xit", "Ctrl+Q"},    {CM_CONTENTS, "&Contents", "F1"},
        {CM_SAVEAS, "Save &As...", ""},
    };
    for (const auto& item : items) {
        char text[64];
        char keys[64];
        GetMenuItemText(window->HWindow, static_cast<UINT>(item.command), text, sizeof text);
        GetMenuItemKeys(window->HWindow, static_cast<UINT>(item.command), keys, sizeof keys);
        EXPECT_STREQ(text, item.text);
        EXPECT_STREQ(keys, item.keys) << item.text;
    }
}

} // namespace
