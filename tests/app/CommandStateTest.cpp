// CommandStateTest.cpp - the greying of the plan commands after each event:
// start, New, a save with nothing to save, a projection with and without
// items, a paint with no items, the first paint after a projection.
#include "tests/support/AppFixture.h"

#include "platform/gdi/RecordingDC.h"

#include <algorithm>

namespace {

using Commands = std::vector<int>;

// Runs the window's paint handler on a recording; answers the texts drawn.
std::vector<std::string> paint_texts(QORVWINDOW& window) {
    RecordingDC dc;
    PAINTSTRUCT paint;
    paint.hdc = dc.dc();
    window.PAINT(dc.dc(), paint);
    return dc.texts();
}

TEST_F(AppTest, AtStartExactlyTheDisableAllSetIsGreyedPrintIncluded) {
    EXPECT_EQ(enabled_plan_commands(), Commands{});
    EXPECT_TRUE(always_available_enabled());
    EXPECT_FALSE(choose(CM_PRINT)) << "Print is greyed at start";
    EXPECT_FALSE(choose(CM_REPORT1));
}

TEST_F(AppTest, ProjectionWithItemsEnablesAllButPrintAndTheNextPaintEnablesPrint) {
    make_dirty_plan();
    window->CALCULATE(); // repaints: that paint has run the painter
    EXPECT_EQ(enabled_plan_commands(), all_plan_commands());

    // Print comes from the paint alone, not from the projection.
    window->DISABLEALL();
    window->ENABLEALL();
    EXPECT_EQ(enabled_plan_commands(), all_but_print());
    window->REPAINT();
    EXPECT_EQ(enabled_plan_commands(), all_plan_commands())
        << "the first paint after a projection enables Print, with no report chosen yet";
    EXPECT_EQ(VIEW.REPORTSELECTED, 0);
}

TEST_F(AppTest, ProjectionWithoutItemsGreysThePlanCommands) {
    make_dirty_plan();
    window->CALCULATE();
    working_plan().SESSIONCOUNT = 0;
    ASSERT_TRUE(choose(CM_RUN));
    EXPECT_EQ(enabled_plan_commands(), Commands{});
}

TEST_F(AppTest, PaintWithARecalculationRequestProjectsFirstAndEnablesAll) {
    WorkingPlan& plan = working_plan();
    set_name_text(plan.DATALIST[1].ITEMNAME, "Pension");
    plan.SESSIONCOUNT = 1;
    projection_results().RECAL = true; // as the data-entry dialog leaves it after an Add
    window->REPAINT();
    EXPECT_FALSE(projection_results().RECAL);
    EXPECT_EQ(projection_results().CALCULATIONDONE, 1);
    EXPECT_DOUBLE_EQ(projection_results().INSUM[0], 500.0);
    EXPECT_EQ(enabled_plan_commands(), all_plan_commands());
}

TEST_F(AppTest, PaintWithARecalculationRequestDrawsTheNewFigures) {
    make_dirty_plan();
    working_plan().DATALIST[1].STARTAMT = Real6::from_double(7777);
    projection_results().RECAL = true;
    VIEW.REPORTSELECTED = 3;
    const std::vector<std::string> texts = paint_texts(*window);
    EXPECT_FALSE(projection_results().RECAL);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "  7777"), texts.end())
        << "the projection ran before the report was drawn";
}

TEST_F(AppTest, PaintWithoutAProjectionEnablesPrintForTheListsOnly) {
    WorkingPlan& plan = working_plan();
    set_name_text(plan.DATALIST[1].ITEMNAME, "Pension");
    plan.SESSIONCOUNT = 1; // no projection has run yet
    for (std::int16_t view = 1; view <= 7; ++view) {
        window->DISABLECOMMAND(CM_PRINT);
        VIEW.REPORTSELECTED = view;
        const bool drawn = !paint_texts(*window).empty();
        EXPECT_EQ(drawn, view > 3) << "view " << view;
        EXPECT_EQ(window->command_enabled(CM_PRINT), view > 3) << "view " << view;
    }
}

TEST_F(AppTest, PaintWithNoItemsGreysThePlanCommands) {
    window->ENABLEALL();
    window->ENABLECOMMAND(CM_PRINT);
    window->REPAINT();
    EXPECT_EQ(enabled_plan_commands(), Commands{});
}

TEST_F(AppTest, SaveWithNoItemsSaysNothingToSaveAndGreys) {
    window->ENABLEALL();
    prompter.answer_file(path("empty.qrv"));
    prompter.answer_message_box(IDOK);
    ASSERT_TRUE(choose(CM_SAVE));
    EXPECT_EQ(prompter.last().text, "Nothing to save. Operation ignored.");
    EXPECT_EQ(prompter.last().caption, "OOPS");
    EXPECT_EQ(prompter.last().icon(), MB_ICONEXCLAMATION);
    EXPECT_FALSE(std::filesystem::exists(path("empty.qrv")));
    EXPECT_EQ(enabled_plan_commands(), Commands{});
    // Save As went through: the plan now has that name and is no longer new.
    EXPECT_FALSE(working_plan().ISNEWFILE);
    EXPECT_EQ(filename(), path("empty.qrv"));
}

TEST_F(AppTest, NewGreysBeforeItsPromptsAndLeavesThemGreyWithoutItems) {
    window->ENABLEALL();
    window->ENABLECOMMAND(CM_PRINT);
    prompter.answer_input(std::nullopt);
    prompter.answer_input(std::nullopt);
    ASSERT_TRUE(choose(CM_NEW));
    EXPECT_EQ(enabled_plan_commands(), Commands{});
    EXPECT_TRUE(always_available_enabled());
}

TEST_F(AppTest, OpenOfAPlanWithItemsEnablesAllAndThePaintPrint) {
    const std::string file = write_sample_plan();
    prompter.answer_file(file);
    ASSERT_TRUE(choose(CM_OPEN));
    EXPECT_EQ(enabled_plan_commands(), all_plan_commands());
    EXPECT_TRUE(choose(CM_REPORT1));
}

TEST_F(AppTest, EnableAndDisableCommandWorkByCommandNumber) {
    window->DISABLECOMMAND(CM_OPEN);
    EXPECT_FALSE(window->command_enabled(CM_OPEN));
    EXPECT_TRUE(window->command_enabled(CM_NEW));
    window->ENABLECOMMAND(CM_OPEN);
    EXPECT_TRUE(window->command_enabled(CM_OPEN));
    window->ENABLECOMMAND(CM_SORT2); // inside the nested "Sort Options" pop-up
    EXPECT_EQ(enabled_plan_commands(), Commands{CM_SORT2});
}

} // namespace
