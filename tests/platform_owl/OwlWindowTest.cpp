// OwlWindowTest.cpp - the application and its main window: menu built from a
// menu template, commands dispatched through the window's table, greying by
// command number, synchronous repaint, the scroller's origin in painting, the
// close check, and a modeless dialog and a menu command in one running loop.
#include "platform/gdi/Gdi.h"
#include "platform/owl/TAPPLICATION.h"
#include "platform/owl/TDIALOG.h"
#include "platform/owl/TWINDOW.h"
#include "platform/user/UserTesting.h"
#include "tests/support/TestDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ut = user_testing;

namespace {
constexpr int CM_OPENDLG = 101;
constexpr int CM_COUNT = 102;
constexpr int CM_EXIT = 108;
constexpr int CM_AUTOON = 406;
constexpr int CM_AUTOOFF = 407;
constexpr int CM_DEEP = 500;
constexpr int ID_PING = 201;

// Leaves the kind at its default, which is what makes it a plain command item.
MenuItemTemplate item(const char* text, int command) {
    MenuItemTemplate m;
    m.text = text;
    m.command = command;
    return m;
}
// Has no text, which is why a separator shows up as an empty string when a pop-up's texts are
// listed.
MenuItemTemplate separator() {
    MenuItemTemplate m;
    m.kind = MenuItemKind::Separator;
    return m;
}
// The items are taken by value and moved in, so a nested menu can be written as one expression
// without copying its branches again at this step.
MenuItemTemplate popup(const char* text, std::vector<MenuItemTemplate> items) {
    MenuItemTemplate m;
    m.kind = MenuItemKind::Popup;
    m.text = text;
    m.items = std::move(items);
    return m;
}

// The tests name pop-ups by position from 0, with separators counted, so inserting or moving an
// entry changes their paths. Command numbers are unique across all levels, which lets an item be
// found however deep it lies.
MenuTemplate test_menu() {
    MenuTemplate m;
    m.name = "TestMenu";
    m.items = {popup("&File", {item("&Dialog...", CM_OPENDLG), separator(), item("E&xit", CM_EXIT)}),
               popup("&View", {item("&Count", CM_COUNT),
                               popup("&Auto Scaling ", {item("Auto Scaling &ON", CM_AUTOON),
                                                        item("Auto Scaling O&FF", CM_AUTOOFF),
                                                        popup("&Deeper", {item("&Bottom", CM_DEEP)})})})};
    return m;
}

DialogTemplate ping_template() {
    DialogTemplate t = test_support::dialog_template("PING", "Ping", 100, 40);
    test_support::add_control(t, ControlKind::Button, "&Ping", ID_PING, 10, 10, 40, 14, false);
    return t;
}

// Collects what the windows did. The windows hold a reference to it and write to it even from a
// destructor, so it must be destroyed after them.
struct Log {
    std::vector<std::string> events;
    int paints = 0;
    POINT origin;
    int dialogs_freed = 0;
};

class PINGDIALOG : public TDIALOG {
public:
    PINGDIALOG(TWINDOWSOBJECT* parent, Log& log) : TDIALOG(parent, ping_template()), m_log(log) {
        // Binds a single command directly, where TESTWINDOW registers a whole table.
        on_command(ID_PING, &PINGDIALOG::PING);
    }
    ~PINGDIALOG() override { ++m_log.dialogs_freed; }
    void PING(TMESSAGE&) { m_log.events.push_back("ping"); }

private:
    Log& m_log;
};

// The main window of these tests: its handlers record their calls in the log, and its close check
// can be told to refuse.
class TESTWINDOW : public TWINDOW {
public:
    TESTWINDOW(Log& log) : TWINDOW(nullptr, "Test Window"), m_log(log) {
        // CM_AUTOOFF is in the menu but has no row here, so that a command without a handler can
        // be tried too.
        static const CommandBinding<TESTWINDOW> commands[] = {
            {CM_OPENDLG, &TESTWINDOW::OPENDLG}, {CM_COUNT, &TESTWINDOW::COUNT},
            {CM_AUTOON, &TESTWINDOW::AUTOON},   {CM_DEEP, &TESTWINDOW::DEEP},
            {CM_EXIT, &TESTWINDOW::FILEEXIT},
        };
        bind_commands(commands);
        // Style and size are set in the constructor, before the window itself exists, so they take
        // effect when it is created.
        Attr.Style |= WS_VSCROLL | WS_HSCROLL;
        Attr.W = 400;
        Attr.H = 300;
        ASSIGNMENU(test_menu());
        // One scroll step is 8 pixels across and 15 down, with ranges of 80 and 400 steps.
        Scroller = new TSCROLLER(this, 8, 15, 80, 400);
    }
    bool allow_close = true;
    int can_close_asked = 0;

    void OPENDLG(TMESSAGE&) {
        m_log.events.push_back("open");
        // The new dialog has this window as its parent, so it is closed and freed along with it;
        // no pointer is kept here.
        APPLICATION->MAKEWINDOW(new PINGDIALOG(this, m_log));
    }
    void COUNT(TMESSAGE&) { m_log.events.push_back("count"); }
    void AUTOON(TMESSAGE&) { m_log.events.push_back("auto on"); }
    void DEEP(TMESSAGE&) { m_log.events.push_back("deep"); }
    void FILEEXIT(TMESSAGE&) {
        // The handler asks the close check itself and shuts the window down after a yes.
        if (CANCLOSE()) {
            SHUTDOWNWINDOW();
        }
    }
    bool CANCLOSE() override {
        ++can_close_asked;
        // The base class is asked only when allow_close is true; the count goes up either way.
        return allow_close && TWINDOW::CANCLOSE();
    }
    void PAINT(HDC dc, PAINTSTRUCT&) override {
        ++m_log.paints;
        // The scroller shifts the origin before PAINT is called, so the value read here shows the
        // scroll position in pixels.
        m_log.origin = GetViewportOrg(dc);
    }
    void REPAINT() {
        // INVALIDATE marks the window as needing paint, and UPDATE carries the paint out at once.
        // Without the first there could be nothing to paint; without the second it would wait for
        // the event loop.
        INVALIDATE(true);
        UPDATE();
    }

private:
    Log& m_log;
};

class TESTAPP : public TAPPLICATION {
public:
    explicit TESTAPP(Log& log) : TAPPLICATION("Test"), m_log(log) {}
    // Just stores the object; INITINSTANCE calls this and then creates its window.
    void INITMAINWINDOW() override { MainWindow = new TESTWINDOW(m_log); }
    // The cast holds because INITMAINWINDOW puts nothing but a TESTWINDOW there. Once the main
    // window has closed, the result is null.
    TESTWINDOW* main() { return static_cast<TESTWINDOW*>(MainWindow); }

private:
    Log& m_log;
};

class OwlWindow : public ::testing::Test {
protected:
    void SetUp() override {
        app.INITINSTANCE();
        ASSERT_EQ(app.Status, 0);
        window = app.main();
        // Lets the events of showing the window run first, so that they don't mix with what a test
        // counts.
        ut::process_events();
    }
    void TearDown() override { ut::process_events(); }

    // Must stay before app: members are destroyed in reverse order, and the windows that app frees
    // still write to the log.
    Log log;
    TESTAPP app{log};
    TESTWINDOW* window = nullptr;
};
} // namespace

TEST_F(OwlWindow, MenuIsBuiltFromItsTemplateWithTextsAsGiven) {
    HWND w = window->HWindow;
    EXPECT_EQ(ut::menu_bar_texts(w), (std::vector<std::string>{"&File", "&View"}));
    EXPECT_EQ(ut::popup_texts(w, {0}), (std::vector<std::string>{"&Dialog...", "", "E&xit"}));
    // The pop-up's text keeps its trailing blank.
    EXPECT_EQ(ut::popup_texts(w, {1}), (std::vector<std::string>{"&Count", "&Auto Scaling "}));
    // The path reads View, then its entry 1, Auto Scaling, then that menu's entry 2, Deeper.
    EXPECT_EQ(ut::popup_texts(w, {1, 1, 2}), (std::vector<std::string>{"&Bottom"}));
    char buffer[32] = {};
    // The item lies in a nested pop-up and is still found by its command number alone.
    GetMenuItemText(w, CM_AUTOOFF, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "Auto Scaling O&FF");
}

TEST_F(OwlWindow, MenuCommandsReachTheirHandlersThroughTheTable) {
    HWND w = window->HWindow;
    EXPECT_TRUE(ut::choose_menu_command(w, CM_COUNT));
    EXPECT_TRUE(ut::choose_menu_command(w, CM_DEEP)); // in a nested pop-up
    EXPECT_TRUE(ut::choose_menu_command(w, CM_AUTOON));
    // The result is true because the item exists and is enabled; whether a handler exists makes no
    // difference to it.
    EXPECT_TRUE(ut::choose_menu_command(w, CM_AUTOOFF)); // no handler: nothing happens
    EXPECT_EQ(log.events, (std::vector<std::string>{"count", "deep", "auto on"}));
}

TEST_F(OwlWindow, GreyingAndEnablingGoByCommandNumber) {
    HWND w = window->HWindow;
    // EnableMenuItem returns the state before the change, hence MF_ENABLED here and MF_GRAYED when
    // the item is enabled again below.
    EXPECT_EQ(EnableMenuItem(w, CM_DEEP, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    window->ENABLE_MENU_COMMAND(CM_COUNT, false);
    EXPECT_FALSE(IsMenuItemEnabled(w, CM_COUNT));
    EXPECT_FALSE(IsMenuItemEnabled(w, CM_DEEP));
    EXPECT_TRUE(IsMenuItemEnabled(w, CM_AUTOON));
    EXPECT_FALSE(ut::choose_menu_command(w, CM_COUNT));
    EXPECT_FALSE(ut::choose_menu_command(w, CM_DEEP));
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(EnableMenuItem(w, CM_DEEP, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    EXPECT_TRUE(ut::choose_menu_command(w, CM_DEEP));
    // An unknown command number gives -1, which the unsigned return type turns into its largest
    // value.
    EXPECT_EQ(EnableMenuItem(w, 9999, MF_GRAYED), static_cast<UINT>(-1));
}

TEST_F(OwlWindow, RepaintRunsThePaintHandlerBeforeItReturns) {
    // Showing the window has already painted it, so the test compares with a starting count and
    // not with zero.
    int before = log.paints;
    window->REPAINT();
    EXPECT_EQ(log.paints, before + 1);
    window->REPAINT();
    EXPECT_EQ(log.paints, before + 2);
}

TEST_F(OwlWindow, ScrollerMovesThePaintingOrigin) {
    window->REPAINT();
    EXPECT_EQ(log.origin.x, 0);
    EXPECT_EQ(log.origin.y, 0);
    // Three steps of 8 and two of 15 move the origin to -24 and -30. It is negative because the
    // contents move left and up as the position grows.
    window->Scroller->SCROLLTO(3, 2);
    EXPECT_EQ(window->Scroller->XPos, 3);
    EXPECT_EQ(window->Scroller->YPos, 2);
    EXPECT_EQ(GetScrollPos(window->HWindow, SB_VERT), 2);
    // No INVALIDATE is needed: scrolling itself leaves the window due for painting at the new
    // origin.
    window->UPDATE();
    EXPECT_EQ(log.origin.x, -24);
    EXPECT_EQ(log.origin.y, -30);
    // Positions stay within the range less what the client area shows.
    window->Scroller->SCROLLTO(-5, 100000);
    EXPECT_EQ(window->Scroller->XPos, 0);
    EXPECT_EQ(window->Scroller->YPos, window->Scroller->y_max());
    EXPECT_LT(window->Scroller->y_max(), 400);
    EXPECT_GT(window->Scroller->y_max(), 0);
}

TEST_F(OwlWindow, CloseCheckIsAskedWhenTheWindowManagerClosesTheWindow) {
    HWND w = window->HWindow;
    window->allow_close = false;
    // SendMessage returns after the message has been handled, so the outcome can be checked on the
    // next line.
    SendMessage(w, WM_CLOSE, 0, 0);
    EXPECT_EQ(window->can_close_asked, 1);
    EXPECT_TRUE(IsWindow(w));
    window->allow_close = true;
    SendMessage(w, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(w));
}

TEST_F(OwlWindow, CloseCheckIsAskedWhenTheSessionEnds) {
    window->allow_close = false;
    // One refusal is enough to hold up the end of the session. Agreeing to it later does not free
    // the window object, whose counter is still read below.
    EXPECT_FALSE(ut::request_session_end());
    EXPECT_EQ(window->can_close_asked, 1);
    window->allow_close = true;
    EXPECT_TRUE(ut::request_session_end());
    EXPECT_EQ(window->can_close_asked, 2);
}

TEST_F(OwlWindow, ModelessDialogAndMenuCommandsShareOneRunningLoop) {
    HWND w = window->HWindow;
    HWND dialog = nullptr;
    // The tasks run one after another once RUN starts the loop. Opening the dialog has a task of
    // its own, so the next one can look for the window it made.
    ut::post_task([&] { ut::choose_menu_command(w, CM_OPENDLG); });
    ut::post_task([&] {
        auto open = ut::open_dialogs();
        // A failed ASSERT leaves just this task; the later ones still run, so CM_EXIT still ends
        // the loop.
        ASSERT_EQ(open.size(), 1u);
        dialog = open.front();
        ut::click_button(dialog, ID_PING);
        ut::choose_menu_command(w, CM_COUNT); // the main window works beside the dialog
        ut::choose_menu_command(w, CM_OPENDLG);
        // The dialog opened last is at the back of the list, so this click goes to the second one.
        ut::click_button(ut::open_dialogs().back(), ID_PING);
    });
    ut::post_task([&] { ut::press_alt(w, 'f'); });
    // A task of its own, so that it runs while the File pop-up is open. The pop-up is closed with
    // Escape before Exit is chosen.
    ut::post_task([&] {
        log.events.push_back("popup " + ut::open_popup_title());
        ut::press_escape(w);
        ut::choose_menu_command(w, CM_EXIT);
    });
    int status = app.RUN();
    EXPECT_EQ(status, 0);
    // The order shows that the main window answered "count" between the pings of two dialogs that
    // were both open.
    EXPECT_EQ(log.events, (std::vector<std::string>{"open", "ping", "count", "open", "ping", "popup &File"}));
    // Both dialogs went with the main window, and their objects with them.
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(log.dialogs_freed, 2);
    EXPECT_EQ(app.MainWindow, nullptr);
}

// The application is made with new so that the test decides when it ends and can count the frees
// both before and after that.
TEST(OwlLifetime, FrameworkOwnedDialogDeletedWhileItsWindowLivesIsFreedOnce) {
    Log log;
    auto* app = new TESTAPP(log);
    app->INITINSTANCE();
    ASSERT_EQ(app->Status, 0);
    auto* dialog = new PINGDIALOG(app->MainWindow, log);
    ASSERT_EQ(app->MAKEWINDOW(dialog), dialog);
    HWND window = dialog->HWindow;
    ASSERT_TRUE(IsWindow(window));
    delete dialog; // the object goes first; its window goes with it
    EXPECT_FALSE(IsWindow(window));
    // Asks by address whether the object is still registered; the pointer itself must not be
    // followed any more.
    EXPECT_FALSE(TWINDOWSOBJECT::is_live(dialog));
    ut::process_events(); // no deferred second free comes due
    EXPECT_EQ(log.dialogs_freed, 1);
    // The destructor also takes the dialog out of its parent's list, or the parent would free it
    // again when it goes.
    EXPECT_TRUE(app->MainWindow->children().empty());
    delete app;
    ut::process_events();
    EXPECT_EQ(log.dialogs_freed, 1);
}

// Ends with no quit pending (earlier tests may have destroyed a main window
// while no loop ran, which leaves one, as the classic queue does).
static void drain_pending_quit() {
    // Posts a quit with a code of its own. If an older one is pending, the first loop ends with
    // that other code and a second loop uses up the 5; otherwise the first loop returns 5 and
    // nothing is left.
    ut::post_task([] { PostQuitMessage(5); });
    if (RunMessageLoop() != 5) {
        RunMessageLoop();
    }
}

TEST(OwlLifetime, LoopEndedWithTheMainWindowOpenEndsCleanly) {
    // A quit left over from an earlier test would end RUN before the posted task had opened the
    // dialog.
    drain_pending_quit();
    Log log;
    auto* app = new TESTAPP(log);
    app->INITINSTANCE();
    ASSERT_EQ(app->Status, 0);
    HWND main_window = app->MainWindow->HWindow;
    HWND dialog = nullptr;
    ut::post_task([&] {
        ut::choose_menu_command(main_window, CM_OPENDLG);
        dialog = ut::open_dialogs().back();
        PostQuitMessage(0); // ended from outside: the main window is still open
    });
    // The 0 comes from the PostQuitMessage in the task. Ending the loop destroys nothing by
    // itself, so both windows must still be there.
    EXPECT_EQ(app->RUN(), 0);
    ASSERT_TRUE(IsWindow(main_window));
    ASSERT_TRUE(IsWindow(dialog));
    delete app; // frees the main window object, its window and the dialog's
    ut::process_events();
    EXPECT_FALSE(IsWindow(main_window));
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(log.dialogs_freed, 1);
    // The global pointer is cleared by the destructor, so nothing can reach the freed application
    // through it.
    EXPECT_EQ(APPLICATION, nullptr);
    // No stale quit is left behind for the next loop.
    ut::post_task([] { PostQuitMessage(7); });
    // A quit left behind would make this loop return its code in place of 7.
    EXPECT_EQ(RunMessageLoop(), 7);
}

TEST_F(OwlWindow, RepaintAskedWhilePaintingComesAfterThePaintInsteadOfInsideIt) {
    // The paint handler itself asks for a repaint (as a recalculation on
    // paint does): that paint runs once the present one is done.
    struct NestedLog {
        int depth = 0;
        int deepest = 0;
        int paints = 0;
    };
    // Static because the member functions of a local class can't use the ordinary local variables
    // of the function around it. It is reset on the next line, since its values would otherwise
    // survive into a repeated run.
    static NestedLog nested;
    nested = NestedLog{};
    class REPAINTINGWINDOW : public TWINDOW {
    public:
        REPAINTINGWINDOW() : TWINDOW(nullptr, "Repainting") {}
        bool asked = false;
        void PAINT(HDC dc, PAINTSTRUCT&) override {
            ++nested.depth;
            ++nested.paints;
            // Records the greatest number of paints in progress at one time; a paint started
            // inside another would make it 2.
            nested.deepest = std::max(nested.deepest, nested.depth);
            if (!asked) {
                // Set before UPDATE, so that a second paint asks for nothing and the repaints come
                // to an end.
                asked = true;
                INVALIDATE(true);
                UPDATE();
            }
            TextOut(dc, 10, 10, "after", 5); // the painter is still good
            --nested.depth;
        }
    };
    // The application owns the window object once MAKEWINDOW has it, so the test ends it by
    // destroying its window and never deletes it.
    auto* repainting = new REPAINTINGWINDOW;
    ASSERT_NE(APPLICATION->MAKEWINDOW(repainting), nullptr);
    ShowWindow(repainting->HWindow, SW_SHOW);
    ut::process_events(); // shown: the first paint
    repainting->INVALIDATE(true);
    repainting->UPDATE();
    ut::process_events(); // the paint asked for inside it
    // A depth of 1 with at least two paints means that the request was carried out, but after the
    // first paint had returned.
    EXPECT_EQ(nested.deepest, 1);
    EXPECT_GE(nested.paints, 2);
    DestroyWindow(repainting->HWindow);
    ut::process_events();
}
