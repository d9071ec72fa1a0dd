// PromptsTest.cpp - the plan-settings prompts with their texts, presets,
// limits and ranges at the edges; the projection commands; the view window;
// font and scaling; the choice of view; help and the About box; the dialog
// commands.
#include "tests/support/AppFixture.h"

#include "app/GETHELPFILE.h"
#include "platform/gdi/RecordingDC.h"

namespace {

// A short name for the fixed test year. All limits below are written relative to it, so they do
// not depend on the year in which the tests run.
constexpr int Y = TEST_YEAR;

class PromptsTest : public AppTest {
protected:
    // Answers the next input prompt with text (nothing = Cancel) and, when a
    // refusal is expected, its message box.
    void type(int command, std::optional<std::string> text, bool refused = false) {
        // Both answers are queued before the command runs, the typed text first, because the
        // refusal box comes up only after the input prompt has closed.
        prompter.answer_input(std::move(text));
        if (refused) {
            prompter.answer_message_box(IDOK);
        }
        ASSERT_TRUE(choose(command));
    }

    // Returns the first input prompt on record, not the latest, so that a refusal box after it
    // does not get in the way. A test that wants a later prompt has to call clear_shown() first.
    const PromptRecord& input_prompt() const {
        for (const PromptRecord& r : prompter.shown()) {
            if (r.kind == PromptKind::Input) {
                return r;
            }
        }
        ADD_FAILURE() << "no input prompt shown";
        // The function must return a reference even after the failure, so it falls back to the
        // last record.
        return prompter.last();
    }
};

TEST_F(PromptsTest, NamePromptAlwaysOffersTheSameTextAndStoresWhatIsTyped) {
    // Sets a name that differs from the preset, to show that the prompt does not offer the stored
    // name and that Cancel leaves it alone.
    std::snprintf(working_plan().PWNAME, sizeof working_plan().PWNAME, "Old Name");
    type(CM_NAME, std::nullopt);
    const PromptRecord& r = input_prompt();
    EXPECT_EQ(r.caption, "InputDialog");
    EXPECT_EQ(r.text, "Enter Primary Wage Earner's Name:");
    EXPECT_EQ(r.preset, "1stName LastName");
    // The preset "1stName LastName" is exactly 16 characters long, so typing it back also tests
    // the longest name allowed.
    EXPECT_EQ(r.limit, 16);
    EXPECT_STREQ(working_plan().PWNAME, "Old Name") << "Cancel changes nothing";
    EXPECT_FALSE(working_plan().ISDIRTY);

    const int paints = window->paints;
    type(CM_NAME, std::string("1stName LastName"));
    EXPECT_STREQ(working_plan().PWNAME, "1stName LastName");
    EXPECT_TRUE(working_plan().ISDIRTY);
    EXPECT_GT(window->paints, paints);

    type(CM_NAME, std::string(""));
    EXPECT_STREQ(working_plan().PWNAME, "") << "the empty name is accepted";
}

// Shared by the birth year and start year tests. The year is kept as typed text so that a row can
// also hold letters or nothing at all.
struct YearCase {
    const char* name;
    std::string typed;
    bool accepted;
};

class BirthYearTest : public PromptsTest, public ::testing::WithParamInterface<YearCase> {};

TEST_P(BirthYearTest, RangeIsFromYMinus119ToYMinus1) {
    const YearCase& c = GetParam();
    // A value that no accepted row types in, so a refused entry can be recognized by 1960 still
    // being there.
    working_plan().BIRTHYEAR = 1960;
    type(CM_BIRTHDAY, c.typed, !c.accepted);
    const PromptRecord& r = input_prompt();
    EXPECT_EQ(r.text, "Enter Primary Wage Earner's Birth Year:");
    EXPECT_EQ(r.preset, std::to_string(Y - 50));
    EXPECT_EQ(r.limit, 4);
    if (c.accepted) {
        // std::stoi runs for accepted rows only; it would throw on the empty text and read "19a0"
        // as 19.
        EXPECT_EQ(working_plan().BIRTHYEAR, std::stoi(c.typed));
        EXPECT_TRUE(working_plan().ISDIRTY);
    } else {
        EXPECT_EQ(working_plan().BIRTHYEAR, 1960);
        // The refusal box is the last record, while the prompt before it is found through
        // input_prompt().
        EXPECT_EQ(prompter.last().text, " Birth Year entered out of range. Data ignored.");
        EXPECT_EQ(prompter.last().caption, "Data Error");
        EXPECT_EQ(prompter.last().icon(), MB_ICONEXCLAMATION);
        EXPECT_FALSE(working_plan().ISDIRTY);
    }
}

// The rows sit on both sides of each limit: Y - 119 and Y - 1 pass, Y - 120 and Y do not. Letters
// and empty text are refused with the same message as a year out of range.
INSTANTIATE_TEST_SUITE_P(Edges, BirthYearTest,
                         ::testing::Values(YearCase{"Oldest", std::to_string(Y - 119), true},
                                           YearCase{"Youngest", std::to_string(Y - 1), true},
                                           YearCase{"TooOld", std::to_string(Y - 120), false},
                                           YearCase{"ThisYear", std::to_string(Y), false},
                                           YearCase{"Letters", "19a0", false}, YearCase{"Empty", "", false}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

class StartYearTest : public PromptsTest, public ::testing::WithParamInterface<YearCase> {};

TEST_P(StartYearTest, RangeIsFromYToYPlus39) {
    const YearCase& c = GetParam();
    type(CM_CALSETUP, c.typed, !c.accepted);
    const PromptRecord& r = input_prompt();
    EXPECT_EQ(r.text, "Enter Starting Year of 30 Year Span");
    EXPECT_EQ(r.preset, std::to_string(Y));
    EXPECT_EQ(r.limit, 4);
    // A refused year leaves the span at its initial start, Y, so no separate starting value is
    // needed here.
    EXPECT_EQ(working_plan().YRS, c.accepted ? std::stoi(c.typed) : Y);
    EXPECT_FALSE(working_plan().ISDIRTY) << "the span is not part of the plan file";
    if (!c.accepted) {
        EXPECT_EQ(prompter.last().text, "Starting Year entered out of range. Data ignored.");
        EXPECT_EQ(prompter.last().caption, "Data Error");
        EXPECT_EQ(prompter.last().icon(), MB_ICONEXCLAMATION);
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, StartYearTest,
                         ::testing::Values(YearCase{"ThisYear", std::to_string(Y), true},
                                           YearCase{"Last", std::to_string(Y + 39), true},
                                           YearCase{"TooLate", std::to_string(Y + 40), false},
                                           YearCase{"TooEarly", std::to_string(Y - 1), false},
                                           YearCase{"Letters", "next", false}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(PromptsTest, AfterTheSpanMovesTheBirthYearMayBeAnyYearBeforeIt) {
    // With the span at Y a birth year of Y + 4 would be refused, as Y - 1 is the latest allowed.
    // Once the span starts at Y + 5, the limit moves to Y + 4.
    type(CM_CALSETUP, std::to_string(Y + 5));
    // Removes the prompt for the starting year; otherwise input_prompt() would return that one
    // instead of the birth year's.
    prompter.clear_shown();
    type(CM_BIRTHDAY, std::to_string(Y + 4));
    EXPECT_EQ(working_plan().BIRTHYEAR, Y + 4);
    EXPECT_EQ(input_prompt().preset, std::to_string(Y + 5 - 50)) << "the preset follows YRS";
}

TEST_F(PromptsTest, SetCurrentYearGoesBackAndEveryProjectionShowsTheFirstDecade) {
    make_dirty_plan();
    type(CM_CALSETUP, std::to_string(Y + 3));
    // Moves the view to the third decade first, so that the return to KBEGIN 0 is the work of
    // CM_CURRYEAR and not the state it started from.
    ASSERT_TRUE(choose(CM_THIRD10));
    EXPECT_EQ(projection_results().KBEGIN, 20);
    ASSERT_TRUE(choose(CM_CURRYEAR));
    EXPECT_EQ(working_plan().YRS, Y);
    EXPECT_EQ(projection_results().KBEGIN, 0);
    EXPECT_EQ(projection_results().YRS10, Y);
    // Leaves the first decade again, for the same reason, before CM_RUN is tried.
    ASSERT_TRUE(choose(CM_SECOND10));
    ASSERT_TRUE(choose(CM_RUN));
    EXPECT_EQ(projection_results().KBEGIN, 0);
}

TEST_F(PromptsTest, ViewWindowMovesByDecadesAndAlwaysRepaints) {
    make_dirty_plan();
    working_plan().BIRTHYEAR = Y - 60;
    window->CALCULATE();
    // A reference, so each step below reads the values that the command has just changed.
    const ProjectionResults& r = projection_results();
    ASSERT_EQ(r.AGERPT, 60);

    struct Step {
        int command;
        int kbegin;
    };
    // The first CM_DECREASE starts at 0 and the third CM_INCREASE at 20; both must stay where they
    // are. At KBEGIN 20 the decade starts in Y + 20 and the age 60 becomes 80.
    const Step steps[] = {{CM_DECREASE, 0},  {CM_INCREASE, 10}, {CM_INCREASE, 20}, {CM_INCREASE, 20},
                          {CM_DECREASE, 10}, {CM_FIRST10, 0},   {CM_THIRD10, 20},  {CM_SECOND10, 10}};
    for (const Step& s : steps) {
        const int paints = window->paints;
        ASSERT_TRUE(choose(s.command));
        EXPECT_EQ(r.KBEGIN, s.kbegin) << s.command;
        EXPECT_EQ(r.YRS10, Y + s.kbegin) << s.command;
        EXPECT_EQ(r.AGERPT10, 60 + s.kbegin) << s.command;
        // Holds also for the two steps that do not move the view.
        EXPECT_GT(window->paints, paints) << "command " << s.command << " repaints";
    }
}

TEST_F(PromptsTest, FontAndScalingCommands) {
    ASSERT_TRUE(choose(CM_AUTOON));
    EXPECT_TRUE(LAYOUT.AUTOSCALE);
    EXPECT_STREQ(VIEW.FONTNAME, "Times");
    ASSERT_TRUE(choose(CM_AUTOOFF));
    EXPECT_FALSE(LAYOUT.AUTOSCALE);
    EXPECT_STREQ(VIEW.FONTNAME, "Times") << "Auto Scaling OFF keeps the font";
    // Auto scaling is switched on again so that the reset has a setting to keep; after CM_AUTOOFF
    // the last check would have nothing to show.
    ASSERT_TRUE(choose(CM_AUTOON));
    ASSERT_TRUE(choose(CM_RESETFONT));
    EXPECT_STREQ(VIEW.FONTNAME, "System");
    EXPECT_TRUE(LAYOUT.AUTOSCALE) << "Reset keeps auto scaling";
}

TEST_F(PromptsTest, FontPromptOffersTheCurrentFaceAndTakesAnyName) {
    type(CM_FONTNAME, std::string("No Such Face"));
    const PromptRecord& r = input_prompt();
    EXPECT_EQ(r.text, "Enter Font Name:");
    EXPECT_EQ(r.preset, "System");
    EXPECT_EQ(r.limit, 15);
    EXPECT_STREQ(VIEW.FONTNAME, "No Such Face");
    // Without this, input_prompt() would find the first font prompt, whose preset was "System".
    prompter.clear_shown();
    type(CM_FONTNAME, std::nullopt);
    EXPECT_EQ(input_prompt().preset, "No Such Face");
    EXPECT_STREQ(VIEW.FONTNAME, "No Such Face");
}

TEST_F(PromptsTest, SelectionCommandsChooseTheViewAndRepaint) {
    make_dirty_plan();
    window->CALCULATE();
    const std::pair<int, int> table[] = {{CM_REPORT1, 1}, {CM_REPORT2, 2},     {CM_REPORT3, 3},
                                         {CM_REPORT4, 4}, {CM_LISTINCOMES, 5}, {CM_LISTEXPENSES, 6},
                                         {CM_LISTALL, 7}};
    for (const auto& [command, view] : table) {
        const int paints = window->paints;
        ASSERT_TRUE(choose(command));
        // The commands run in the order of the view numbers, so each one has to change the
        // selection left by the one before.
        EXPECT_EQ(VIEW.REPORTSELECTED, view);
        EXPECT_GT(window->paints, paints);
    }
}

TEST_F(PromptsTest, SortCommandsCompactThePlanAndProject) {
    make_dirty_plan();
    // Placed in slot 2, behind "Pension", so that the sort has to swap the two items for the
    // checks below to pass.
    set_name_text(working_plan().DATALIST[2].ITEMNAME, "Alimony");
    working_plan().SESSIONCOUNT = 2;
    window->CALCULATE();
    ASSERT_TRUE(choose(CM_SORT1));
    EXPECT_EQ(slot_name(1), "Alimony");
    EXPECT_EQ(slot_name(2), "Pension");
    EXPECT_TRUE(working_plan().ISDIRTY);
    // Every sort projects the sorted plan again and repaints.
    for (int command : {CM_SORT, CM_SORT1, CM_SORT2, CM_SORT3}) {
        // Cleared before each command, so that the 1 found afterwards comes from this sort and not
        // from an earlier projection.
        projection_results().CALCULATIONDONE = 0;
        const int paints = window->paints;
        ASSERT_TRUE(choose(command));
        EXPECT_EQ(projection_results().CALCULATIONDONE, 1) << command;
        EXPECT_GT(window->paints, paints) << command;
    }
}

TEST_F(PromptsTest, HelpCommandsAskTheViewerForTheIndexAndForHelpOnHelp) {
    prompter.answer_help();
    ASSERT_TRUE(choose(CM_CONTENTS));
    EXPECT_EQ(prompter.last().kind, PromptKind::Help);
    EXPECT_EQ(prompter.last().help_command, HELP_INDEX);
    EXPECT_EQ(prompter.last().help_file, HELPFILENAME);
    EXPECT_EQ(prompter.last().owner, window->HWindow);
    prompter.answer_help();
    ASSERT_TRUE(choose(CM_USING));
    EXPECT_EQ(prompter.last().help_command, HELP_HELPONHELP);
}

TEST_F(PromptsTest, AboutBoxIsModalAndClosesWithItsButton) {
    std::string caption;
    bool was_modal = false;
    // The task must be posted before the command, because the modal dialog keeps choose() from
    // returning until it is closed. The task then runs while the dialog is up, reads its caption
    // and presses its button. The captured locals are still alive, as the test is waiting inside
    // choose().
    user_testing::post_task([&] {
        HWND dialog = user_testing::active_modal_dialog();
        was_modal = dialog != nullptr;
        char text[64] = {};
        GetWindowText(dialog, text, sizeof text);
        caption = text;
        user_testing::click_button(dialog, 1);
    });
    ASSERT_TRUE(choose(CM_ABOUT));
    EXPECT_TRUE(was_modal);
    EXPECT_EQ(caption, "About Program");
    // Shows that the button really closed the box and no modal state is left behind for later
    // commands.
    EXPECT_EQ(user_testing::active_modal_dialog(), nullptr);
}

TEST_F(PromptsTest, DialogCommandsOpenTheirDialogsModelessOrDoNothingVisible) {
    const std::size_t before = user_testing::open_dialogs().size();
    // CM_DATA comes twice on purpose: each call must open a dialog of its own and not bring back
    // the first. With the other four commands that makes six.
    for (int command : {CM_DATA, CM_DATA, CM_COMPOUND, CM_FUTURE, CM_LOAN, CM_MORTALITY}) {
        ASSERT_TRUE(choose(command));
    }
    // Lets pending window events run before the open dialogs are counted.
    user_testing::process_events();
    std::size_t expected = before;
    expected += 2; // two independent data-entry dialogs
    expected += 4;
    EXPECT_EQ(user_testing::open_dialogs().size(), expected);
    EXPECT_TRUE(prompter.shown().empty()) << "no prompt, no message";
}

TEST_F(PromptsTest, PrinterPageIsDrawnForPaperAndTheScreenLayoutComesBack) {
    make_dirty_plan();
    ASSERT_TRUE(choose(CM_REPORT1));
    // Taken after the report has been chosen, when the screen layout is in place; the check for a
    // width above 0 makes sure that there is something to restore.
    const std::int16_t screen_width = LAYOUT.MSX;
    const std::int16_t screen_font = LAYOUT.FONT1;
    ASSERT_GT(screen_width, 0);

    // The page is given its own size in pixels, so that layout values left over from printing
    // would differ from the two saved above.
    DeviceCaps page;
    page.horzres = 4800;
    page.vertres = 6400;
    RecordingDC dc(page);
    window->PRINTER(&dc);
    EXPECT_NE(dc.find_text("Filename: "), nullptr) << "the report was drawn on the page";
    // VIDEO must be true again after printing, together with the width and font of the screen
    // layout.
    EXPECT_TRUE(VIEW.VIDEO);
    EXPECT_EQ(LAYOUT.MSX, screen_width);
    EXPECT_EQ(LAYOUT.FONT1, screen_font);
}

TEST_F(PromptsTest, PrinterDrawsNothingBeforeAProjection) {
    RecordingDC dc;
    window->PRINTER(&dc);
    // No plan has been projected in this test, so not one drawing call may reach the page, not
    // even a heading.
    EXPECT_EQ(dc.size(), 0U);
}

} // namespace
