// OwlDialogTest.cpp - dialog objects: handlers bound to control identifiers,
// OK and Cancel with CANCLOSE, modal and modeless execution, several at once,
// the object freed with its window, transfer records, and dialogs made from
// the resource script.
#include "platform/owl/TAPPLICATION.h"
#include "platform/owl/TDIALOG.h"
#include "platform/owl/TWINDOW.h"
#include "platform/resources/ResourceStore.h"
#include "platform/user/UserTesting.h"
#include "tests/support/TestDialogs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace ut = user_testing;

namespace {
constexpr int ID_FIELD = 101;
constexpr int ID_COUNT = 102;
constexpr int ID_FLAG = 103;
constexpr int ID_PRINTERS = 104;

// The one layout behind each SMALLDIALOG. The tests reach the controls by identifier, and the
// label gets -1 because nothing addresses it.
DialogTemplate small_template(const char* caption) {
    DialogTemplate t = test_support::dialog_template("SMALL", caption, 160, 90);
    t.class_name = "bordlg";
    // None of its controls is marked TABSTOP.
    auto add = [&t](ControlKind kind, const char* text, int id, int x, int y, int w,
                    int h) -> ControlTemplate& {
        return test_support::add_control(t, kind, text, id, x, y, w, h, false);
    };
    add(ControlKind::Text, "Field:", -1, 4, 6, 30, 8);
    add(ControlKind::Edit, "", ID_FIELD, 36, 4, 60, 12);
    add(ControlKind::Button, "&Count", ID_COUNT, 100, 4, 50, 14);
    add(ControlKind::CheckBox, "&Flag", ID_FLAG, 4, 22, 50, 10);
    // Sorting is on, so list positions follow the alphabet and not the order in which the strings
    // were added.
    add(ControlKind::ComboBox, "", ID_PRINTERS, 4, 36, 90, 40).sort = true;
    add(ControlKind::PushButton, "OK", IDOK, 20, 72, 40, 14).default_button = true;
    add(ControlKind::PushButton, "Cancel", IDCANCEL, 80, 72, 40, 14);
    return t;
}

// The counts live outside the dialog because the dialog object is freed with its window, and the
// tests read them after that. A Counters must therefore outlive each dialog that refers to it.
struct Counters {
    int count_clicks = 0;
    int can_close_asked = 0;
    int destroyed = 0;
};

class SMALLDIALOG : public TDIALOG {
public:
    SMALLDIALOG(TWINDOWSOBJECT* parent, Counters& counters, const char* caption = "Small")
        : TDIALOG(parent, small_template(caption)), m_counters(counters) {
        // The table is static: it outlives the constructor and is shared by all dialogs of this
        // class. The handler is a member function, so a click still reaches the object whose
        // window was clicked.
        static const CommandBinding<SMALLDIALOG> commands[] = {{ID_COUNT, &SMALLDIALOG::COUNT}};
        bind_commands(commands);
    }
    ~SMALLDIALOG() override { ++m_counters.destroyed; }

    bool allow_close = true;
    void COUNT(TMESSAGE& msg) {
        // A control can report more than clicks to its handler, so other notifications are left
        // out of the count.
        if (msg.NotifyCode == BN_CLICKED) {
            ++m_counters.count_clicks;
        }
    }
    // Counts each time the question is asked, refused or not, so the tests can tell a close that
    // was refused from one that was never checked.
    bool CANCLOSE() override {
        ++m_counters.can_close_asked;
        return allow_close;
    }

private:
    Counters& m_counters;
};

class OwlDialogs : public ::testing::Test {
protected:
    TAPPLICATION app{"Test"};
    // Freeing a closed dialog may wait for the event loop. Running the loop here lets that happen
    // while app still exists, because members are destroyed after TearDown.
    void TearDown() override { ut::process_events(); }
};
} // namespace

TEST_F(OwlDialogs, ModalDialogRunsItsHandlersAndEndsWithOk) {
    Counters counters;
    char field[8] = "preset";
    std::uint16_t flag = 0;
    // Nothing here deletes the dialog: EXECDIALOG takes it over, and the destroyed count of 1
    // afterwards confirms a single free.
    auto* dialog = new SMALLDIALOG(nullptr, counters);
    dialog->transfer_text(ID_FIELD, field, sizeof field);
    dialog->transfer_check(ID_FLAG, &flag);
    std::string shown;
    // EXECDIALOG does not return until the dialog ends, so the user's actions are posted
    // beforehand and run inside its loop. The locals captured by reference stay alive for the
    // whole call.
    ut::post_task([&] {
        HWND d = ut::active_modal_dialog();
        char buffer[32] = {};
        GetWindowText(GetDlgItem(d, ID_FIELD), buffer, sizeof buffer);
        shown = buffer;
        ut::click_button(d, ID_COUNT);
        ut::click_button(d, ID_COUNT);
        // A single click takes the box from the transferred 0 to checked, which comes back as 1.
        ut::click_button(d, ID_FLAG);
        ut::replace_text(d, ID_FIELD, "typed text");
        ut::click_button(d, IDOK);
    });
    EXPECT_EQ(app.EXECDIALOG(dialog), IDOK);
    EXPECT_EQ(shown, "preset");
    EXPECT_EQ(counters.count_clicks, 2);
    // The clicks on the other controls ask nothing; OK asks once.
    EXPECT_EQ(counters.can_close_asked, 1);
    EXPECT_EQ(counters.destroyed, 1);
    // Transfer out: the typing limit was the buffer's size - 1.
    EXPECT_STREQ(field, "typed t");
    EXPECT_EQ(flag, 1);
}

TEST_F(OwlDialogs, EscapeCancelsAModalDialogWithoutTransferringOut) {
    Counters counters;
    // The buffer keeps its old text because the transfer back belongs to OK, although the field
    // itself was changed before Escape.
    char field[16] = "kept";
    auto* dialog = new SMALLDIALOG(nullptr, counters);
    dialog->transfer_text(ID_FIELD, field, sizeof field);
    ut::post_task([&] {
        HWND d = ut::active_modal_dialog();
        ut::replace_text(d, ID_FIELD, "lost");
        ut::press_escape(d);
    });
    EXPECT_EQ(app.EXECDIALOG(dialog), IDCANCEL);
    EXPECT_STREQ(field, "kept");
    EXPECT_EQ(counters.destroyed, 1);
}

TEST_F(OwlDialogs, OkOfAModelessDialogKeepsItOpenWhileCanCloseRefuses) {
    Counters counters;
    auto* dialog = new SMALLDIALOG(nullptr, counters);
    dialog->allow_close = false;
    ASSERT_EQ(app.MAKEWINDOW(dialog), dialog);
    // The handle is copied while the object exists, since dialog must not be touched once its
    // window has closed.
    HWND window = dialog->HWindow;
    EXPECT_TRUE(IsWindowVisible(window));
    ut::click_button(window, IDOK);
    ut::process_events();
    EXPECT_EQ(counters.can_close_asked, 1);
    EXPECT_TRUE(IsWindow(window));
    EXPECT_EQ(counters.destroyed, 0);

    // Cancel asks too, and closes once the dialog agrees; the object goes
    // with its window.
    dialog->allow_close = true;
    ut::click_button(window, IDCANCEL);
    // The count goes on from the refused OK, so 2 means that Cancel asked once. The window is gone
    // at once, while the object is checked after the events have run.
    EXPECT_EQ(counters.can_close_asked, 2);
    EXPECT_FALSE(IsWindow(window));
    ut::process_events();
    EXPECT_EQ(counters.destroyed, 1);
}

TEST_F(OwlDialogs, SeveralModelessDialogsOfOneKindAndOfTwoKinds) {
    Counters first;
    Counters second;
    // The first two dialogs share caption and counters, so first adds up both of them. Its single
    // click therefore shows that the click meant for b did not reach a as well.
    auto* a = new SMALLDIALOG(nullptr, first, "One");
    auto* b = new SMALLDIALOG(nullptr, first, "One");
    auto* c = new SMALLDIALOG(nullptr, second, "Two");
    ASSERT_NE(app.MAKEWINDOW(a), nullptr);
    ASSERT_NE(app.MAKEWINDOW(b), nullptr);
    ASSERT_NE(app.MAKEWINDOW(c), nullptr);
    HWND ha = a->HWindow;
    HWND hb = b->HWindow;
    HWND hc = c->HWindow;
    ut::click_button(hb, ID_COUNT);
    ut::click_button(hc, ID_COUNT);
    ut::click_button(hc, ID_COUNT);
    EXPECT_EQ(first.count_clicks, 1);
    EXPECT_EQ(second.count_clicks, 2);
    // Escape goes to one window, and the other two must survive it even though one has the same
    // class and caption.
    ut::press_escape(ha);
    ut::process_events();
    EXPECT_EQ(first.destroyed, 1);
    EXPECT_TRUE(IsWindow(hb));
    EXPECT_TRUE(IsWindow(hc));
    SendMessage(hb, WM_CLOSE, 0, 0); // the window manager's close
    SendMessage(hc, WM_CLOSE, 0, 0);
    ut::process_events();
    // The totals are cumulative: a was freed earlier and b now, which makes 2.
    EXPECT_EQ(first.destroyed, 2);
    EXPECT_EQ(second.destroyed, 1);
}

TEST_F(OwlDialogs, ComboTransferRecordFillsTheListAndReturnsTheText) {
    Counters counters;
    TSTRCOLLECTION printers;
    printers.INSERT("PDF File");
    printers.INSERT("Laser");
    printers.INSERT("Inkjet");
    TCOMBOXFERREC record;
    record.STRINGS = &printers;
    // The selection is just the beginning of an entry, and the matching entry is still selected.
    std::strcpy(record.SELECTION, "PDF");
    auto* dialog = new SMALLDIALOG(nullptr, counters);
    dialog->transfer_combo(ID_PRINTERS, &record, 80);
    // Starts at a value that is neither an index nor the -1 that CB_GETCURSEL gives for no
    // selection, so a task that never ran would show.
    LRESULT selected = -2;
    std::string first_entry;
    ut::post_task([&] {
        HWND d = ut::active_modal_dialog();
        selected = SendDlgItemMessage(d, ID_PRINTERS, CB_GETCURSEL, 0, 0);
        char buffer[32] = {};
        SendDlgItemMessage(d, ID_PRINTERS, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(buffer));
        first_entry = buffer;
        // The typed text is in none of the entries, yet it comes back in SELECTION: the record
        // returns the edit text and not an index.
        ut::type_into_combo(d, ID_PRINTERS, "Typed Printer");
        ut::click_button(d, IDOK);
    });
    EXPECT_EQ(app.EXECDIALOG(dialog), IDOK);
    EXPECT_EQ(first_entry, "Inkjet");
    // Sorted, the list reads Inkjet, Laser, PDF File, so the selected entry is number 2.
    EXPECT_EQ(selected, 2);
    EXPECT_STREQ(record.SELECTION, "Typed Printer");
}

// INSERT returns the position the text was given: "b" goes to 0, "a" also to 0 and pushes "b" to
// 1, and "c" goes to 2. A duplicate gives -1 and leaves the count at 3.
TEST(TSTRCOLLECTION, KeepsItsTextsSortedWithoutDuplicates) {
    TSTRCOLLECTION c;
    EXPECT_EQ(c.INSERT("b"), 0);
    EXPECT_EQ(c.INSERT("a"), 0);
    EXPECT_EQ(c.INSERT("c"), 2);
    EXPECT_EQ(c.INSERT("b"), -1);
    EXPECT_EQ(c.COUNT(), 3);
    EXPECT_STREQ(c.AT(1), "b");
    // An index equal to the count is past the end and gives null.
    EXPECT_EQ(c.AT(3), nullptr);
    EXPECT_EQ(c.INDEXOF("c"), 2);
    EXPECT_EQ(c.INDEXOF("d"), -1);
}

TEST_F(OwlDialogs, UnknownResourceMakesNoDialog) {
    // This dialog is on the stack, so it is run through EXECUTE directly; EXECDIALOG and
    // MAKEWINDOW are given objects made with new.
    TDIALOG modal(nullptr, "NO_SUCH_DIALOG");
    EXPECT_EQ(modal.EXECUTE(), -1);
    EXPECT_EQ(app.MAKEWINDOW(new TDIALOG(nullptr, "NO_SUCH_DIALOG")), nullptr);
}

TEST_F(OwlDialogs, DialogFromTheResourceScriptByName) {
    // Identifiers 1 and 2 are IDOK and IDCANCEL, which is why pressing O&k ends the dialog with
    // IDOK without any handler.
    const char* script = R"(
Test_Dialog DIALOG 10, 10, 120, 60
STYLE POPUP | CAPTION | SYSMENU | VISIBLE
CLASS "bordlg"
CAPTION "Script Dialog"
BEGIN
    RTEXT -1, "Amount:", 4, 6, 40, 8
    EDIT 101, "", 48, 4, 40, 12, TABSTOP, LIMIT 3
    BUTTON 1, "O&k", 10, 40, 40, 14, DEFAULT
    BUTTON 2, "Cancel", 60, 40, 40, 14
END
)";
    // The dialog finds its template by name in this shared store, so the script must be loaded
    // before it runs and removed at the end of the test.
    ASSERT_TRUE(ResourceStore::instance().load_text(script, "test.rc", ".").ok());
    Counters counters;
    std::string caption;
    std::string name;
    std::string amount;
    auto* dialog = new TDIALOG(nullptr, "Test_Dialog");
    ut::post_task([&] {
        HWND d = ut::active_modal_dialog();
        char buffer[64] = {};
        GetWindowText(d, buffer, sizeof buffer);
        caption = buffer;
        // The field has no text of its own; its name comes from the label in front of it, without
        // the colon.
        name = ut::accessible_name(d, 101);
        ut::type_text(d, 101, "123456789"); // the template's limit of 3
        GetWindowText(GetDlgItem(d, 101), buffer, sizeof buffer);
        amount = buffer;
        ut::press_alt(d, 'k');
        // If Alt+K failed, the dialog would stay open and EXECDIALOG would never return. This
        // second task runs after the key press and ends such a dialog with -2; when the dialog has
        // already closed, it finds none and does nothing.
        ut::post_task([] {
            if (HWND still = ut::active_modal_dialog()) {
                ADD_FAILURE() << "Alt+K did not press O&k";
                EndDialog(still, -2);
            }
        });
    });
    EXPECT_EQ(app.EXECDIALOG(dialog), IDOK);
    EXPECT_EQ(caption, "Script Dialog");
    EXPECT_EQ(name, "Amount");
    EXPECT_EQ(amount, "123");
    ResourceStore::instance().reset();
}
