// DialogControlsTest.cpp - a dialog from the tests' own template: every
// control's messages, typing as a user does, radio groups, notifications to
// the dialog, dialog units, accessible names, Windows-1252 at the boundary,
// and the keyboard (Tab order, Enter, Escape, Alt + mnemonic).
#include "TestDialogTemplate.h"

#include "platform/user/DialogUnits.h"
#include "platform/user/User.h"
#include "platform/user/UserTesting.h"
#include "platform/user/WindowClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace test_dialog;
namespace ut = user_testing;

namespace {
// One command event as the dialog received it. The two check states are sampled inside the
// callback, since reading them after the click could not show whether the group was set before or
// after the notice.
struct Notice {
    int id;
    int code;
    LRESULT check_a; // states of the first radio group when the notice came
    LRESULT check_b;
};

// Stands in for a program's dialog code and records what it is told. Its dialog handle is filled
// in by the fixture once CreateDialogWindow has returned, and window_command needs it to ask the
// radio buttons for their states.
class RecordingClient : public WindowClient {
public:
    HWND dialog = nullptr;
    std::vector<Notice> notices;
    bool destroyed = false;

    void window_command(const CommandEvent& e) override {
        notices.push_back({e.id, e.notify_code, SendDlgItemMessage(dialog, ID_RADIO_A, BM_GETCHECK, 0, 0),
                           SendDlgItemMessage(dialog, ID_RADIO_B, BM_GETCHECK, 0, 0)});
    }
    void window_destroyed(HWND) override { destroyed = true; }
    // Searches everything recorded since the list was last cleared, in no particular order. A test
    // that wants to see a new notice of a kind already received must clear notices first.
    bool got(int id, int code) const {
        for (const Notice& n : notices) {
            if (n.id == id && n.code == code) {
                return true;
            }
        }
        return false;
    }
};

// Opens the tests' own dialog for each test, with the recording client attached. The client is a
// member, and TearDown destroys the dialog before members go away, so the dialog never outlives
// the client it reports to.
class DialogControls : public ::testing::Test {
protected:
    void SetUp() override {
        client.dialog = dialog = CreateDialogWindow(make(), nullptr, &client);
        ASSERT_NE(dialog, nullptr);
        ShowWindow(dialog, SW_SHOW);
        // Lets the pending show and paint events run, so that a test starts with a dialog that has
        // settled.
        ut::process_events();
    }
    void TearDown() override {
        DestroyWindow(dialog);
        ut::process_events();
    }

    std::string text(int id) {
        // The buffer starts zeroed, so a control that writes nothing reads as an empty string.
        // Texts longer than 255 characters would be cut, since one byte goes to the terminating
        // null.
        char buffer[256] = {};
        SendDlgItemMessage(dialog, id, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer));
        return buffer;
    }
    void set_text(int id, const char* t) {
        SendDlgItemMessage(dialog, id, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(t));
    }
    LRESULT send(int id, UINT message, WPARAM w = 0, LPARAM l = 0) {
        return SendDlgItemMessage(dialog, id, message, w, l);
    }
    // Returns the index at which the entry landed, which the sorting test depends on.
    LRESULT add(int id, const char* t) { return send(id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t)); }
    std::string entry(int id, int index) {
        // CB_GETLBTEXT is given no buffer size, so an entry must fit into these 256 bytes together
        // with its null.
        char buffer[256] = {};
        send(id, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
        return buffer;
    }

    RecordingClient client;
    HWND dialog = nullptr;
};
} // namespace

TEST_F(DialogControls, ProgramTextLongerThanTheLimitStaysWholeAndTypingCannotLengthenIt) {
    set_text(ID_NAME, "ABCDEFGH");
    // The limit is set after the text and must not cut it: eight characters stay although only
    // four may be typed.
    send(ID_NAME, EM_LIMITTEXT, 4);
    EXPECT_EQ(text(ID_NAME), "ABCDEFGH");
    EXPECT_EQ(send(ID_NAME, WM_GETTEXTLENGTH), 8);

    // The text is already over the limit of 4, so neither character gets in.
    ut::type_text(dialog, ID_NAME, "XY");
    EXPECT_EQ(text(ID_NAME), "ABCDEFGH");

    // Typing over the whole text: the limit applies to what is typed.
    ut::replace_text(dialog, ID_NAME, "123456");
    // Replacing removes the old eight characters first, which leaves room for four: of "123456"
    // the first four are taken and the rest refused.
    EXPECT_EQ(text(ID_NAME), "1234");
    EXPECT_TRUE(client.got(ID_NAME, EN_CHANGE));
}

TEST_F(DialogControls, GetTextCopiesAtMostBufferSizeLessOneCharacters) {
    set_text(ID_NAME, "Retirement");
    // Filled with x so that the string comparison passes only if the terminating null was really
    // written. Five bytes hold "Reti" and the null, and the returned 4 does not count the null.
    char buffer[5] = {'x', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(send(ID_NAME, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer)), 4);
    EXPECT_STREQ(buffer, "Reti");
}

TEST_F(DialogControls, ReadOnlyEditShowsProgramTextButRefusesTyping) {
    set_text(ID_READONLY, "I");
    ut::type_text(dialog, ID_READONLY, "E");
    EXPECT_EQ(text(ID_READONLY), "I");
    // The refused typing must not have locked the control: the program can still change its text.
    set_text(ID_READONLY, " ");
    EXPECT_EQ(text(ID_READONLY), " ");
}

TEST_F(DialogControls, SortedComboInsertsEachEntryAtItsAlphabeticalPlace) {
    // The order ignores case, so "apple" comes before "Banana" although B has the lower character
    // code. Pear takes 0, apple goes before it at 0, Banana between them at 1, "Auto Lease/Buy"
    // after apple at 1, and "Auto Insurance" before that, again at 1.
    EXPECT_EQ(add(ID_FRUIT, "Pear"), 0);
    EXPECT_EQ(add(ID_FRUIT, "apple"), 0);
    EXPECT_EQ(add(ID_FRUIT, "Banana"), 1);
    EXPECT_EQ(add(ID_FRUIT, "Auto Lease/Buy"), 1);
    EXPECT_EQ(add(ID_FRUIT, "Auto Insurance"), 1);
    ASSERT_EQ(send(ID_FRUIT, CB_GETCOUNT), 5);
    std::vector<std::string> order;
    for (int i = 0; i < 5; ++i) {
        order.push_back(entry(ID_FRUIT, i));
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{"apple", "Auto Insurance", "Auto Lease/Buy", "Banana", "Pear"}));
    // Entry 2 is "Auto Lease/Buy", 14 characters without the null. With five entries the last
    // index is 4, so 5 is already out of range, as is -1.
    EXPECT_EQ(send(ID_FRUIT, CB_GETLBTEXTLEN, 2), 14);
    EXPECT_EQ(send(ID_FRUIT, CB_GETLBTEXTLEN, 5), CB_ERR);
    EXPECT_EQ(send(ID_FRUIT, CB_GETLBTEXTLEN, static_cast<WPARAM>(-1)), CB_ERR);
}

TEST_F(DialogControls, UnsortedSimpleComboKeepsOrderAndShowsItsList) {
    add(ID_PICK, "zeta");
    add(ID_PICK, "alpha");
    EXPECT_EQ(entry(ID_PICK, 0), "zeta");
    EXPECT_EQ(entry(ID_PICK, 1), "alpha");
    // A simple combo box shows its list all the time, while the drop-down one shows it only when
    // opened.
    EXPECT_TRUE(ut::combo_list_always_shown(dialog, ID_PICK));
    EXPECT_FALSE(ut::combo_list_always_shown(dialog, ID_FRUIT));
}

TEST_F(DialogControls, ComboSelectionIsTheChosenIndexAndMinusOneAfterTyping) {
    add(ID_FRUIT, "Pear");
    add(ID_FRUIT, "Apple");
    add(ID_FRUIT, "Cherry");
    // Filling the box selects nothing and leaves the edit part empty.
    EXPECT_EQ(send(ID_FRUIT, CB_GETCURSEL), -1);
    EXPECT_EQ(text(ID_FRUIT), "");

    // The box is sorted, so the entries stand as Apple, Cherry, Pear and index 1 is Cherry, not
    // the second one added.
    ASSERT_TRUE(ut::choose_combo_entry(dialog, ID_FRUIT, 1));
    EXPECT_EQ(send(ID_FRUIT, CB_GETCURSEL), 1);
    EXPECT_EQ(text(ID_FRUIT), "Cherry");
    EXPECT_TRUE(client.got(ID_FRUIT, CBN_SELCHANGE));

    // An entry added before the selection moves it along.
    add(ID_FRUIT, "Banana");
    // Banana goes in at index 1 and pushes Cherry to 2. The selection follows the entry, not the
    // number, so an index a program saved earlier may be stale after an add.
    EXPECT_EQ(send(ID_FRUIT, CB_GETCURSEL), 2);

    ut::type_into_combo(dialog, ID_FRUIT, "Plum");
    // Typed text is not a choice from the list, so a program must read the text when the selection
    // is -1.
    EXPECT_EQ(send(ID_FRUIT, CB_GETCURSEL), -1);
    EXPECT_EQ(text(ID_FRUIT), "Plum");
    EXPECT_EQ(send(ID_FRUIT, WM_GETTEXTLENGTH), 4);

    // The same in a simple combo box.
    add(ID_PICK, "one");
    add(ID_PICK, "two");
    ASSERT_TRUE(ut::choose_combo_entry(dialog, ID_PICK, 0));
    EXPECT_EQ(send(ID_PICK, CB_GETCURSEL), 0);
    // One character typed after the chosen "one" is enough to drop the selection, while the text
    // stays and grows.
    ut::type_text(dialog, ID_PICK, "!");
    EXPECT_EQ(send(ID_PICK, CB_GETCURSEL), -1);
    EXPECT_EQ(text(ID_PICK), "one!");
}

TEST_F(DialogControls, ComboSelectStringAndResetContent) {
    add(ID_FRUIT, "Laser Printer");
    add(ID_FRUIT, "PDF File");
    // Starting at -1 searches from the first entry. The match ignores case and needs only the
    // beginning of the entry, so "pdf" finds "PDF File" at index 1.
    EXPECT_EQ(send(ID_FRUIT, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("pdf")), 1);
    EXPECT_EQ(send(ID_FRUIT, CB_GETCURSEL), 1);
    EXPECT_EQ(text(ID_FRUIT), "PDF File");
    send(ID_FRUIT, CB_RESETCONTENT);
    EXPECT_EQ(send(ID_FRUIT, CB_GETCOUNT), 0);
    EXPECT_EQ(send(ID_FRUIT, CB_GETCURSEL), -1);
}

TEST_F(DialogControls, AutoRadioButtonChecksItselfClearsItsGroupThenTheHandlerRuns) {
    // One button in each of two groups is checked beforehand, so the click has something to clear
    // in its own group and something to spare in the other.
    send(ID_RADIO_A, BM_SETCHECK, 1);
    send(ID_RADIO_X, BM_SETCHECK, 1);
    ASSERT_TRUE(ut::click_button(dialog, ID_RADIO_B));
    EXPECT_EQ(send(ID_RADIO_A, BM_GETCHECK), 0);
    EXPECT_EQ(send(ID_RADIO_B, BM_GETCHECK), 1);
    EXPECT_EQ(send(ID_RADIO_C, BM_GETCHECK), 0);
    // The other group is left alone.
    EXPECT_EQ(send(ID_RADIO_X, BM_GETCHECK), 1);
    // By the time the dialog heard of the click, the group was already set.
    ASSERT_FALSE(client.notices.empty());
    // The newest notice is the one of the click; its stored states show A already cleared and B
    // already set when the handler ran.
    const Notice& n = client.notices.back();
    EXPECT_EQ(n.id, ID_RADIO_B);
    EXPECT_EQ(n.code, BN_CLICKED);
    EXPECT_EQ(n.check_a, 0);
    EXPECT_EQ(n.check_b, 1);
    // Clicking a checked radio button leaves it checked.
    ut::click_button(dialog, ID_RADIO_B);
    EXPECT_EQ(send(ID_RADIO_B, BM_GETCHECK), 1);
}

TEST_F(DialogControls, SetCheckTouchesOnlyTheButtonItIsSentTo) {
    // Unlike a click, BM_SETCHECK clears no other button, so A and C can both be checked. A
    // program that sets one button must clear the others itself.
    send(ID_RADIO_A, BM_SETCHECK, 1);
    send(ID_RADIO_C, BM_SETCHECK, 1);
    EXPECT_EQ(send(ID_RADIO_A, BM_GETCHECK), 1);
    EXPECT_EQ(send(ID_RADIO_C, BM_GETCHECK), 1);
    send(ID_RADIO_A, BM_SETCHECK, 0);
    EXPECT_EQ(send(ID_RADIO_A, BM_GETCHECK), 0);
}

TEST_F(DialogControls, CheckBoxTogglesWhenClicked) {
    EXPECT_EQ(send(ID_CHECK, BM_GETCHECK), 0);
    // The box changes its own state: the recording client only reads, so nothing in the handler
    // does the toggling.
    ut::click_button(dialog, ID_CHECK);
    EXPECT_EQ(send(ID_CHECK, BM_GETCHECK), 1);
    ut::click_button(dialog, ID_CHECK);
    EXPECT_EQ(send(ID_CHECK, BM_GETCHECK), 0);
}

TEST_F(DialogControls, PushButtonsNotifyTheDialogByIdentifier) {
    ASSERT_TRUE(ut::click_button(dialog, ID_APPLY));
    ASSERT_TRUE(ut::click_button(dialog, ID_FACE));
    EXPECT_TRUE(client.got(ID_APPLY, BN_CLICKED));
    EXPECT_TRUE(client.got(ID_FACE, BN_CLICKED));
    EnableWindow(GetDlgItem(dialog, ID_APPLY), 0);
    // The earlier click on Apply is still on record; without clearing it, the disabled button's
    // silence could not be seen.
    client.notices.clear();
    EXPECT_FALSE(ut::click_button(dialog, ID_APPLY));
    EXPECT_TRUE(client.notices.empty());
}

TEST_F(DialogControls, MessageToAMissingIdentifierAnswersZero) {
    EXPECT_EQ(GetDlgItem(dialog, 999), nullptr);
    EXPECT_EQ(SendDlgItemMessage(dialog, 999, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("x")), 0);
    EXPECT_EQ(SendDlgItemMessage(dialog, 999, BM_GETCHECK, 0, 0), 0);
    // The answer is 0 and not CB_ERR, and 0 is also the index of a first entry, so a 0 does not
    // prove that the control exists.
    EXPECT_EQ(SendDlgItemMessage(dialog, 999, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(SendMessage(nullptr, WM_GETTEXTLENGTH, 0, 0), 0);
    // A message a control's class does not know answers 0 as well.
    EXPECT_EQ(send(ID_NAME, CB_GETCURSEL), 0);
}

TEST_F(DialogControls, StaticTextsKeepTheirTexts) {
    EXPECT_EQ(text(ID_RIGHT_TEXT), "right");
    set_text(ID_CENTRE_TEXT, "middle");
    EXPECT_EQ(text(ID_CENTRE_TEXT), "middle");
    // WM_GETTEXT gives the text as it was set, ampersand and colon included; only the accessible
    // name leaves them out.
    EXPECT_EQ(text(ID_NAME_LABEL), "&Name:");
}

TEST_F(DialogControls, PositionsAreDialogUnitsScaledByTheFontsBaseUnits) {
    // The base units come from the same template as the dialog, so the expected pixels follow
    // whatever font the machine supplies instead of fixed numbers.
    DialogBaseUnits units = dialog_base_units(make());
    ASSERT_GT(units.width, 0);
    ASSERT_GT(units.height, 0);
    RECT r = ut::control_rect(dialog, ID_NAME);
    // Horizontal units are quarters of the base width and vertical ones eighths of the base
    // height; adding 2 or 4 before dividing rounds to nearest. With base units of 6 by 13, x 40
    // gives 242 / 4 = 60 and y 8 gives 108 / 8 = 13.
    EXPECT_EQ(r.left, (40 * units.width + 2) / 4);
    EXPECT_EQ(r.top, (8 * units.height + 4) / 8);
    // The width is converted on its own, not as the difference of two converted edges, which could
    // be a pixel off from rounding.
    EXPECT_EQ(r.right - r.left, (60 * units.width + 2) / 4);
    EXPECT_EQ(r.bottom - r.top, (12 * units.height + 4) / 8);
    RECT client_rect;
    GetClientRect(dialog, &client_rect);
    // The template's size is that of the client area, so the caption and borders come on top of
    // it.
    EXPECT_EQ(client_rect.right, (220 * units.width + 2) / 4);
    EXPECT_EQ(client_rect.bottom, (170 * units.height + 4) / 8);
}

TEST(DialogUnits, ConvertRoundingToNearest) {
    DialogBaseUnits u{6, 13};
    // 282 * 6 / 4 is exactly 423, and 192 * 13 / 8 on the next line is exactly 312, so rounding
    // plays no part in these two.
    EXPECT_EQ(dialog_x_to_pixels(282, u), 423);
    EXPECT_EQ(dialog_y_to_pixels(192, u), 312);
    EXPECT_EQ(dialog_x_to_pixels(1, u), 2);   // 1.5 rounds up
    // Negative values need their own rounding: adding 2 and dividing would give (-6 + 2) / 4 = -1,
    // not -2.
    EXPECT_EQ(dialog_x_to_pixels(-1, u), -2); // and away from zero
    EXPECT_EQ(dialog_y_to_pixels(3, u), 5);   // 4.875
}

TEST_F(DialogControls, EveryFieldAndButtonHasAnAccessibleName) {
    // The label in front of the edit reads "&Name:"; its mnemonic mark and its colon are dropped,
    // since a screen reader should speak only the word.
    EXPECT_EQ(ut::accessible_name(dialog, ID_NAME), "Name");
    EXPECT_EQ(ut::accessible_name(dialog, ID_READONLY), "Kind");
    EXPECT_EQ(ut::accessible_name(dialog, ID_FRUIT), "Fruit");
    EXPECT_EQ(ut::accessible_name(dialog, ID_PICK), "Pick one");
    EXPECT_EQ(ut::accessible_name(dialog, 1), "OK");
    EXPECT_EQ(ut::accessible_name(dialog, ID_APPLY), "Apply");
    EXPECT_EQ(ut::accessible_name(dialog, ID_RADIO_X), "X-ray");
    EXPECT_EQ(ut::accessible_name(dialog, ID_CHECK), "Ripe");
}

TEST_F(DialogControls, TextIsWindows1252AtTheBoundary) {
    // Bytes above 0x7F keep their Windows-1252 meaning both ways.
    set_text(ID_NAME, "caf\xE9 \x80 \x93q\x94");
    EXPECT_EQ(text(ID_NAME), "caf\xE9 \x80 \x93q\x94");
    // A character typed in Unicode arrives as its Windows-1252 byte ...
    set_text(ID_NAME, "");
    ut::type_text_utf8(dialog, ID_NAME, "\xE2\x82\xAC"); // the euro sign
    // Three bytes of UTF-8 make one typed character and end up as one byte in the program's text.
    EXPECT_EQ(text(ID_NAME), "\x80");
    // ... and one with no Windows-1252 form is refused, not turned into another.
    ut::type_text_utf8(dialog, ID_NAME, "\xCE\xA9"); // Greek capital omega
    // The text still holds just the euro sign, so omega left neither a question mark nor a similar
    // letter behind. The combo box's edit part below must refuse in the same way.
    EXPECT_EQ(text(ID_NAME), "\x80");
    ut::type_text_utf8(dialog, ID_FRUIT, "\xE4\xB8\xAD");
    EXPECT_EQ(text(ID_FRUIT), "");
}

TEST_F(DialogControls, DestroyingTheDialogKillsItsHandles) {
    HWND edit = GetDlgItem(dialog, ID_NAME);
    ASSERT_TRUE(IsWindow(edit));
    DestroyWindow(dialog);
    // No events are processed in between, so the client must hear of the destruction before
    // DestroyWindow returns.
    EXPECT_TRUE(client.destroyed);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_FALSE(IsWindow(edit));
    // A handle kept after the dialog is gone stays harmless: messages to it answer 0. TearDown
    // also depends on this, as it destroys the same dialog once more.
    EXPECT_EQ(SendMessage(edit, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_EQ(GetDlgItem(dialog, ID_NAME), nullptr);
}

TEST_F(DialogControls, EscapeSendsCancelAndEnterPressesTheDefaultButton) {
    // The focus is on an edit and not on a button, so Enter has to find the default button through
    // the dialog.
    SetFocus(GetDlgItem(dialog, ID_NAME));
    ut::press_enter(dialog);
    EXPECT_TRUE(client.got(IDOK, BN_CLICKED));
    ut::press_escape(dialog);
    EXPECT_TRUE(client.got(IDCANCEL, BN_CLICKED));
    // The window manager's close is a Cancel too.
    client.notices.clear();
    // Closing arrives as an ordinary IDCANCEL command, so a program needs only one path for giving
    // up.
    SendMessage(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(client.got(IDCANCEL, BN_CLICKED));
}

TEST_F(DialogControls, TabMovesThroughTheControlsInTemplateOrder) {
    SetFocus(GetDlgItem(dialog, ID_NAME));
    ut::process_events();
    ASSERT_EQ(ut::focused_control_id(dialog), ID_NAME);
    std::vector<int> order;
    for (int i = 0; i < 5; ++i) {
        ut::press_tab(dialog);
        // The focus change has to be delivered before it is read, or the list would lag behind the
        // key presses.
        ut::process_events();
        order.push_back(ut::focused_control_id(dialog));
    }
    EXPECT_EQ(order, (std::vector<int>{ID_READONLY, ID_FRUIT, ID_PICK, ID_RADIO_A, ID_RADIO_B}));
    ut::press_tab(dialog, true);
    ut::process_events();
    EXPECT_EQ(ut::focused_control_id(dialog), ID_RADIO_A);
}

namespace {
// A dialog of three edits (the middle one read-only), a radio group and a
// push button; with marked, TABSTOP stands where a resource script puts it.
DialogTemplate tab_stop_template(bool marked) {
    DialogTemplate t;
    t.name = "TABSTOPS";
    t.width = 160;
    t.height = 90;
    t.class_name = "bordlg";
    t.caption = "Tab Stops";
    t.popup = t.has_caption = t.visible = true;
    // Appends a control and returns a reference to it, so that a text or flag can be set in the
    // same statement. The reference must not be kept, because the next push_back may move the
    // vector's elements.
    auto add = [&t, marked](ControlKind kind, int id, int y, bool tabstop, bool group) -> ControlTemplate& {
        ControlTemplate c;
        c.kind = kind;
        c.id = id;
        c.x = 60;
        c.y = y;
        c.width = 60;
        c.height = 12;
        // With marked false no control at all gets the flag, which is the case the last TabStops
        // test needs.
        c.tabstop = marked && tabstop;
        c.group = group;
        t.controls.push_back(c);
        return t.controls.back();
    };
    add(ControlKind::Text, -1, 4, false, false).text = "First:";
    add(ControlKind::Edit, 201, 4, true, true);
    add(ControlKind::Edit, 202, 18, false, false).read_only = true;
    add(ControlKind::Edit, 203, 32, true, false);
    add(ControlKind::RadioButton, 204, 46, true, true).text = "One";
    add(ControlKind::RadioButton, 205, 58, false, false).text = "Two";
    add(ControlKind::PushButton, IDOK, 72, true, true).text = "OK";
    return t;
}

// Here the tests open the dialog themselves, since the template differs from one to the next. No
// client is attached because only the focus is watched.
class TabStops : public ::testing::Test {
protected:
    void open(bool marked) {
        dialog = CreateDialogWindow(tab_stop_template(marked), nullptr, nullptr);
        ASSERT_NE(dialog, nullptr);
        ShowWindow(dialog, SW_SHOW);
        ut::process_events();
    }
    void TearDown() override {
        // The handle is still null if a test ended before the dialog was made.
        if (dialog != nullptr) {
            DestroyWindow(dialog);
        }
        ut::process_events();
    }
    void focus(int id) {
        SetFocus(GetDlgItem(dialog, id));
        ut::process_events();
        // Confirms the starting point, because every Tab order below is counted from it.
        ASSERT_EQ(ut::focused_control_id(dialog), id);
    }
    // Where the focus goes after each of count Tab (or Shift+Tab) presses.
    std::vector<int> tabs(int count, bool backwards = false) {
        std::vector<int> seen;
        for (int i = 0; i < count; ++i) {
            ut::press_tab(dialog, backwards);
            ut::process_events();
            seen.push_back(ut::focused_control_id(dialog));
        }
        return seen;
    }

    HWND dialog = nullptr;
};
} // namespace

TEST_F(TabStops, TabSkipsAReadOnlyEditWithoutTabstop) {
    open(true);
    focus(201);
    // Edit 202 stands between 201 and 203 in the template but is passed over in both directions.
    // The second call goes on from 203, where the first one left the focus.
    EXPECT_EQ(tabs(1), std::vector<int>{203});
    EXPECT_EQ(tabs(1, true), std::vector<int>{201});
}

TEST_F(TabStops, OnlyTheMarkedControlsAreTabStopsInTemplateOrder) {
    open(true);
    focus(201);
    // The group's second radio button is no Tab stop; the order wraps round.
    EXPECT_EQ(tabs(4), (std::vector<int>{203, 204, IDOK, 201}));
    EXPECT_EQ(tabs(4, true), (std::vector<int>{IDOK, 204, 203, 201}));
}

TEST_F(TabStops, AControlWithoutTabstopStillTakesTheFocusWhenClicked) {
    open(true);
    focus(201);
    ASSERT_TRUE(ut::click_control(dialog, 202));
    ut::process_events();
    EXPECT_EQ(ut::focused_control_id(dialog), 202);
    // Tab goes on from there to the next Tab stop.
    EXPECT_EQ(tabs(1), std::vector<int>{203});
    ASSERT_TRUE(ut::click_control(dialog, 205));
    ut::process_events();
    EXPECT_EQ(ut::focused_control_id(dialog), 205);
    // The clicked button's own place counts although it is no Tab stop: going back from 205 leads
    // to 204, not to the end of the order.
    EXPECT_EQ(tabs(1, true), std::vector<int>{204});
}

TEST_F(TabStops, ATemplateWithoutAnyTabstopKeepsEveryFocusableControl) {
    open(false);
    focus(201);
    // Without any mark there would be no Tab stops, so all controls that take the focus count,
    // even the read-only edit 202 and the second radio button 205. The static text is left out.
    EXPECT_EQ(tabs(5), (std::vector<int>{202, 203, 204, 205, IDOK}));
}

TEST_F(DialogControls, AltMnemonicPressesTheButton) {
    SetFocus(GetDlgItem(dialog, ID_NAME));
    ut::process_events();
    // The key is pressed while an edit has the focus, so the mnemonic must work across the dialog.
    // The letter is p, not the first letter of "Apply".
    ut::press_alt(dialog, 'p');
    EXPECT_TRUE(client.got(ID_APPLY, BN_CLICKED));
}
