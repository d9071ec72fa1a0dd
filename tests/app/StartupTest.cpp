// StartupTest.cpp - start-up: the title picture, the main window made by the
// application object, its window class, menu, scroller, the start-up plan,
// the report state and the defaults of the dialogs' record.
#include "tests/support/AppFixture.h"

#include "app/GETHELPFILE.h"
#include "app/QORVAPPLICATION.h"
#include "platform/user/Splash.h"

namespace {

// Makes the application object or a bare main window and reads back what its creation leaves in
// the window and in the shared globals for the plan, projection, view and layout. Before each test
// the clock is pinned and the globals are set up afresh, several to values that differ from the
// start-up ones. The title picture is driven either through the constructor of QORVAPPLICATION or
// directly, in the order show, wait, remove. Tests that make a window destroy it and then run the
// pending events while the application object still exists.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        SYSTEMTIME clock;
        clock.wYear = TEST_YEAR;
        clock.wMonth = 1;
        clock.wDay = 2;
        // Must come before a test body makes a window, because the start-up plan takes its years
        // from this clock and the expectations are written in TEST_YEAR.
        SetTestClock(&clock);
        projection_results() = ProjectionResults{};
        projection_results().CALCULATIONDONE = 1;
        reset_layout();
        // Set after the reset, which would otherwise wipe it. This and the values below are the
        // opposite of the start-up state, so a window that left them untouched would fail the
        // checks on VIEW and LAYOUT.
        LAYOUT.SCALINGDONE = true;
        LAYOUT.AUTOSCALE = false;
        reset_view_state();
        VIEW.REPORTSELECTED = 3;
        VIEW.VIDEO = false;
        set_font_name("Times");
    }
    void TearDown() override {
        // TearDown also runs when an ASSERT has ended the test early, so a picture left on screen
        // does not reach the next test.
        RemoveSplashPicture();
        SetTestClock(nullptr);
    }
};

TEST_F(StartupTest, TitlePictureAtTwoHundredOneFiftyUnscaledThenTheMainWindow) {
    // Declared before the application object and so destroyed after it: the scripted prompter is
    // in place for the whole life of the application.
    ScriptedPrompter prompter;
    ScopedPrompter scoped(prompter);
    QORVAPPLICATION app("Qorvane", 0);
    EXPECT_EQ(APPLICATION, &app);
    EXPECT_EQ(BITMAP_1RECT.left, 200);
    EXPECT_EQ(BITMAP_1RECT.top, 150);
    // Unscaled means that the 256 by 256 picture keeps its size: from 200 to 456 across and from
    // 150 to 406 down.
    EXPECT_EQ(BITMAP_1RECT.right, 200 + 256);
    EXPECT_EQ(BITMAP_1RECT.bottom, 150 + 256);
    EXPECT_TRUE(IsSplashPictureShown()) << "the picture stays until the main window is shown";

    // MainWindow is held as a base type. The cast gives null if the application made another kind
    // of window, and the ASSERT then stops the test before the pointer is used.
    auto* window = dynamic_cast<QORVWINDOW*>(app.MainWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsWindow(window->HWindow));
    EXPECT_TRUE(IsWindowVisible(window->HWindow));
    EXPECT_EQ(window->Parent, nullptr);
    char title[64] = {};
    GetWindowText(window->HWindow, title, sizeof title);
    EXPECT_STREQ(title, "Qorvane for Windows");
    EXPECT_EQ(window->Attr.ShowCmd, SW_SHOWMAXIMIZED);

    // Taking the picture down is a separate step from making the window, and it must leave the
    // main window visible.
    QORVAPPLICATION::remove_title_picture();
    EXPECT_FALSE(IsSplashPictureShown());
    EXPECT_TRUE(IsWindowVisible(window->HWindow));
    DestroyWindow(window->HWindow);
    user_testing::process_events();
}

TEST_F(StartupTest, AClickOnTheTitlePictureEndsThePauseEarly) {
    RECT drawn;
    ASSERT_TRUE(ShowSplashPicture("Bitmap_1", 200, 150, &drawn));
    // Posted rather than called, so that the click arrives while the wait is handling events. The
    // limit is so long that a true result within a normal run has to come from the click.
    user_testing::post_task([] { ClickSplashPicture(); });
    EXPECT_TRUE(WaitOnSplashPicture(3600 * 1000)) << "the wait ended by the click, not the clock";
    RemoveSplashPicture();
}

TEST_F(StartupTest, UnknownPictureShowsNothing) {
    // Recognisable values: left must still be 1 afterwards, which shows that a failed call does
    // not write a position for a picture that was not drawn.
    RECT drawn{1, 2, 3, 4};
    EXPECT_FALSE(ShowSplashPicture("No_Such_Bitmap", 200, 150, &drawn));
    EXPECT_EQ(drawn.left, 1);
    EXPECT_FALSE(IsSplashPictureShown());
    EXPECT_FALSE(WaitOnSplashPicture(10));
}

TEST_F(StartupTest, MainWindowStartsWithItsStateClassScrollerAndRecord) {
    TAPPLICATION app("Qorvane");
    auto* window = new QORVWINDOW(nullptr, MAIN_WINDOW_TITLE);
    ASSERT_NE(app.MAKEWINDOW(window), nullptr);

    const WorkingPlan& plan = working_plan();
    EXPECT_EQ(plan.CURRENTYEAR, TEST_YEAR);
    EXPECT_EQ(plan.YRS, TEST_YEAR);
    EXPECT_EQ(plan.YRSMIN, TEST_YEAR);
    // Both ends count, so the plan spans 51 start years.
    EXPECT_EQ(plan.YRSMAX, TEST_YEAR + 50);
    // Slots are counted from 1. With no items yet, the cursor stands on the first free slot.
    EXPECT_EQ(plan.CURRECORD, 1);
    EXPECT_EQ(plan.SESSIONCOUNT, 0);
    EXPECT_FALSE(plan.ISDIRTY);
    EXPECT_TRUE(plan.ISNEWFILE);
    EXPECT_STREQ(plan.PWNAME, "");
    EXPECT_EQ(plan.DATALIST[1].STARTYEAR, TEST_YEAR);
    // A new plan's file name is one blank, not an empty text, so a test for emptiness would not
    // recognise it.
    EXPECT_STREQ(window->FILENAME, " ");

    EXPECT_TRUE(VIEW.VIDEO);
    EXPECT_STREQ(VIEW.FONTNAME, "System");
    EXPECT_TRUE(LAYOUT.AUTOSCALE); // on from the start
    EXPECT_FALSE(LAYOUT.SCALINGDONE);
    EXPECT_EQ(projection_results().CALCULATIONDONE, 0);
    EXPECT_EQ(VIEW.REPORTSELECTED, 0);

    EXPECT_STREQ(window->DIALOGDATA.EYLINE, std::to_string(TEST_YEAR).c_str());
    EXPECT_STREQ(window->DIALOGDATA.SALINE, "500");
    EXPECT_STREQ(window->DIALOGDATA.ACLINE, "5.0");
    EXPECT_STREQ(window->DIALOGDATA.NYLINE, "50");
    EXPECT_STREQ(window->DIALOGDATA.RCLINE, "");
    EXPECT_STREQ(window->DIALOGDATA.MRLINE, "");
    EXPECT_STREQ(window->DIALOGDATA.ARLINE, "");

    WNDCLASS window_class;
    window->GETWINDOWCLASS(window_class);
    EXPECT_EQ(window_class.Icon, "Icon_1");
    // WS_OVERLAPPEDWINDOW combines several style bits. Comparing with the whole mask requires all
    // of them, where a test for non-zero would pass with one.
    EXPECT_EQ(window->Attr.Style & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
    EXPECT_NE(window->Attr.Style & WS_VSCROLL, 0U);
    EXPECT_NE(window->Attr.Style & WS_HSCROLL, 0U);
    ASSERT_NE(window->Scroller, nullptr);
    EXPECT_EQ(window->Scroller->XUnit, 8);
    EXPECT_EQ(window->Scroller->YUnit, 15);
    // Ranges are counted in units: 80 units of 8 give 640 across, and 400 units of 15 give 6000
    // down.
    EXPECT_EQ(window->Scroller->XRange, 80);
    EXPECT_EQ(window->Scroller->YRange, 400);

    const std::string help = HELPFILENAME;
    EXPECT_EQ(help, std::string(GetProgramFolder()) + "/qorvane.hlp");
    DestroyWindow(window->HWindow);
    user_testing::process_events();
}

TEST_F(StartupTest, MenuHasTheSixPopUpsWithTheirItemsInOrder) {
    TAPPLICATION app("Qorvane");
    auto* window = new QORVWINDOW(nullptr, MAIN_WINDOW_TITLE);
    ASSERT_NE(app.MAKEWINDOW(window), nullptr);
    HWND frame = window->HWindow;
    using Texts = std::vector<std::string>;
    EXPECT_EQ(user_testing::menu_bar_texts(frame),
              (Texts{"&File", "&Data", "&Calculate", "&View", "&Reports", "&Help"}));
    // The braces hold the path of positions from the menu bar down, counted from 0. Empty texts
    // take up a position too.
    EXPECT_EQ(user_testing::popup_texts(frame, {0}),
              (Texts{"&New...", "&Open...", "&Save", "Save &As...", "", "&Print", "S&elect Printer...",
                     "&Configure Printer...", "", "E&xit"}));
    EXPECT_EQ(user_testing::popup_texts(frame, {1}),
              (Texts{"Data &Entry...", "", "List &Incomes", "List E&xpenses", "List &All", "&Sort Options",
                     "", "Enter &Name...", "Enter &Birth Year..."}));
    // Position 5 of the second pop-up is Sort Options, counting the empty entry at position 1.
    // Adding or removing an entry above it shifts this path.
    EXPECT_EQ(user_testing::popup_texts(frame, {1, 5}),
              (Texts{"Se&parate Incomes / Expenses", "Sort by I&tem Name", "Sort by Start &Year",
                     "Sort by Sta&rt Amount"}));
    EXPECT_EQ(user_testing::popup_texts(frame, {2}),
              (Texts{"&Setup...", "Set &Current year", "&Financial Tools", "", "&Run"}));
    EXPECT_EQ(user_testing::popup_texts(frame, {2, 2}),
              (Texts{"Compound &Interest...", "Future Value of &Annuity...", "&Loan...", "&Mortality..."}));
    EXPECT_EQ(
        user_testing::popup_texts(frame, {3}),
        (Texts{"&Increase 10 years", "&Decrease 10 years", "&1st 10 years", "&2nd 10 years", "&3rd 10 years",
               "&Auto Scaling ", "&Enter Font Name...", "&Reset to Default (System) Font"}));
    EXPECT_EQ(user_testing::popup_texts(frame, {3, 5}), (Texts{"Auto Scaling &ON", "Auto Scaling O&FF"}));
    EXPECT_EQ(user_testing::popup_texts(frame, {4}),
              (Texts{"Report&1 - 30 Year line chart", "Report&2 - 10 Year bar chart",
                     "Report&3 - 10 Year Incomes", "Report&4 - 10 Year Expenses"}));
    EXPECT_EQ(user_testing::popup_texts(frame, {5}), (Texts{"&Contents", "&Using Help", "&About..."}));

    // Every item sends its own number.
    for (int command : ALL_COMMANDS) {
        char text[64] = {};
        // Looks the item up by command number instead of position. A length of 0 means that no
        // item with a text carries that number.
        EXPECT_GT(GetMenuItemText(frame, static_cast<UINT>(command), text, sizeof text), 0) << command;
    }
    DestroyWindow(window->HWindow);
    user_testing::process_events();
}

} // namespace
