// DialogLookTest.cpp - how dialogs look and answer the keyboard: which push
// button looks like the default (and what Enter presses), custom buttons
// with a bitmap face and a text laid out within the button, a window
// rendered to a picture offscreen, and quiet output on the test platform.
#include "platform/resources/DialogTemplate.h"
#include "platform/resources/MenuTemplate.h"
#include "platform/resources/ResourceStore.h"
#include "platform/user/FrameAttributes.h"
#include "platform/user/User.h"
#include "platform/user/UserTesting.h"
#include "platform/user/WindowClient.h"
#include "tests/support/TestDialogs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace ut = user_testing;

namespace {
constexpr int ID_FIELD = 101;
constexpr int ID_SECOND = 102; // a second push button
constexpr int ID_LEFT = 110;   // face buttons of different shapes
constexpr int ID_WIDE = 111;
constexpr int ID_TALL = 112;
constexpr int ID_DELETE = 117;

using test_support::add_control;

// An edit field and the tools' three push buttons; with_default marks the
// second button as the template's default.
DialogTemplate buttons_template(bool with_default) {
    // The order of the add_control calls is the order of the controls in the template. The edit
    // field comes first, so that a test can put the focus on something that is not a button.
    DialogTemplate t = test_support::dialog_template("BUTTONS", "Buttons", 160, 60);
    add_control(t, ControlKind::Edit, "", ID_FIELD, 10, 8, 60, 12);
    add_control(t, ControlKind::PushButton, "E&xit", IDOK, 10, 36, 30, 15);
    // add_control gives back a reference to the control it has just added, so the flag lands on
    // this button and no other. With false, the template has no default button at all.
    add_control(t, ControlKind::PushButton, "&Calculate", ID_SECOND, 50, 36, 50, 15).default_button =
        with_default;
    // This is a custom button, not a PushButton. Its id 150 has no constant: looking_default() and
    // the case table repeat the number, so it has to change in all three places together.
    add_control(t, ControlKind::Button, "&Help", 150, 110, 36, 33, 15);
    return t;
}

// The sizes matter to the tests: 80 by 14 leaves room for a picture beside the text, 30 by 40 only
// above it, and 54 by 27 is tight for a long text. The face names must match the names in the
// script that FaceButtons::SetUp loads.
DialogTemplate faces_template() {
    DialogTemplate t = test_support::dialog_template("FACES", "Data Entry", 282, 192);
    add_control(t, ControlKind::Edit, "", ID_FIELD, 10, 8, 60, 12);
    add_control(t, ControlKind::Button, "&First", ID_LEFT, 18, 144, 35, 18).faces = {"Button_First"};
    add_control(t, ControlKind::Button, "For&ward", ID_WIDE, 70, 144, 80, 14).faces = {"Button_Forward"};
    add_control(t, ControlKind::Button, "&Back", ID_TALL, 160, 120, 30, 40).faces = {"Button_Back"};
    add_control(t, ControlKind::Button, "&Delete Record", ID_DELETE, 213, 153, 54, 27).faces = {
        "Button_Delete"};
    return t;
}

// Keeps the ids of clicks in the order they arrive and drops other notifications. Comparing the
// whole vector therefore checks the number and order of the presses as well as the button.
class Recorder : public WindowClient {
public:
    std::vector<int> clicked;
    void window_command(const CommandEvent& e) override {
        if (e.notify_code == BN_CLICKED) {
            clicked.push_back(e.id);
        }
    }
};

// Owns one dialog for the length of a scope. The window is given the address of the client member,
// so the object must stay where it is. A copy would also destroy the same window a second time,
// hence the deleted copy operations.
class ShownDialog {
public:
    explicit ShownDialog(const DialogTemplate& t) {
        dialog = CreateDialogWindow(t, nullptr, &client);
        ShowWindow(dialog, SW_SHOW);
        // Handles the events queued by creating and showing the window before a test looks at it.
        ut::process_events();
    }
    ~ShownDialog() {
        // This runs in the destructor's body, while client still exists, so notifications sent
        // during destruction or from the queue still reach a live object.
        DestroyWindow(dialog);
        ut::process_events();
    }
    ShownDialog(const ShownDialog&) = delete;
    ShownDialog& operator=(const ShownDialog&) = delete;

    void focus(int id) {
        SetFocus(GetDlgItem(dialog, id));
        ut::process_events();
    }
    // Answers ids in the fixed order of the loop, or an empty vector when no button has the look.
    // A list rather than one id lets the tests notice two buttons looking default at once.
    std::vector<int> looking_default() const {
        std::vector<int> out;
        for (int id : {IDOK, ID_SECOND, 150}) {
            if (ut::button_looks_default(dialog, id)) {
                out.push_back(id);
            }
        }
        return out;
    }

    Recorder client;
    HWND dialog = nullptr;
};

// Shared edges count as inside, so a rectangle lies inside itself.
bool inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}
// Rectangles that merely touch do not overlap: with a.right = 20 and b.left = 20, the test 20 < 20
// is false.
bool overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
bool empty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}
} // namespace

// --- the default look and Enter ---------------------------------------------

struct DefaultCase {
    // Becomes the last part of the test's name, so it must be unique in the table and use only
    // letters, digits or underscores.
    const char* name;
    bool template_default;
    int focus;
    std::vector<int> looks_default;
    int enter_presses;
};

class DefaultLook : public ::testing::TestWithParam<DefaultCase> {};

// For DefaultFocusInAField the focus goes to 101, the look must be on {102}, and Enter must give
// exactly one click, of 102. The look is read before Enter is pressed.
TEST_P(DefaultLook, GoesToTheFocusedPushButtonElseTheTemplatesDefault) {
    const DefaultCase& c = GetParam();
    ShownDialog d(buttons_template(c.template_default));
    d.focus(c.focus);
    EXPECT_EQ(d.looking_default(), c.looks_default);
    ut::press_enter(d.dialog);
    EXPECT_EQ(d.client.clicked, std::vector<int>{c.enter_presses});
}

INSTANTIATE_TEST_SUITE_P(Cases, DefaultLook,
                         ::testing::Values(
                             // No button is marked: none looks default, and Enter is OK (id 1).
                             DefaultCase{"NoDefaultFocusInAField", false, ID_FIELD, {}, IDOK},
                             DefaultCase{"NoDefaultFocusOnAButton", false, ID_SECOND, {ID_SECOND}, ID_SECOND},
                             DefaultCase{"NoDefaultFocusOnACustomButton", false, 150, {150}, 150},
                             DefaultCase{"DefaultFocusInAField", true, ID_FIELD, {ID_SECOND}, ID_SECOND},
                             // Another push button with the focus takes the look (and Enter) for itself.
                             DefaultCase{"DefaultFocusOnAnotherButton", true, IDOK, {IDOK}, IDOK}),
                         [](const ::testing::TestParamInfo<DefaultCase>& row) {
                             return std::string(row.param.name);
                         });

// The focus goes to OK and then back to the field, which shows that the look returns to the
// template's default. A plain TEST may share this name because the instantiated suite is called
// Cases/DefaultLook.
TEST(DefaultLook, MovesWithTheFocus) {
    ShownDialog d(buttons_template(true));
    d.focus(IDOK);
    EXPECT_EQ(d.looking_default(), std::vector<int>{IDOK});
    d.focus(ID_FIELD);
    EXPECT_EQ(d.looking_default(), std::vector<int>{ID_SECOND});
}

// --- custom buttons with a bitmap face --------------------------------------

class FaceButtons : public ::testing::Test {
protected:
    void SetUp() override {
        const char* source = std::getenv("QV_SOURCE_DIR");
        // A fatal failure here keeps the test body from running, and it must come before
        // std::string(source), which may not be built from null.
        ASSERT_NE(source, nullptr) << "QV_SOURCE_DIR names the source tree";
        const std::string script = "Button_First BITMAP \"bitmaps/Button_First.bmp\"\n"
                                   "Button_Forward BITMAP \"bitmaps/Button_Forward.bmp\"\n"
                                   "Button_Back BITMAP \"bitmaps/Button_Back.bmp\"\n"
                                   "Button_Delete BITMAP \"bitmaps/Button_Delete.bmp\"\n";
        ASSERT_TRUE(
            ResourceStore::instance().load_text(script, "faces.rc", std::string(source) + "/resources"));
    }
    // The store is one shared instance, so it is emptied to keep these bitmaps out of later tests.
    void TearDown() override { ResourceStore::instance().reset(); }
};

TEST_F(FaceButtons, ShowThePictureAndTheTextWithinTheButton) {
    ShownDialog d(faces_template());
    for (int id : {ID_LEFT, ID_WIDE, ID_TALL, ID_DELETE}) {
        SCOPED_TRACE(id);
        RECT size = ut::control_rect(d.dialog, id);
        // Moves the button's rectangle to the origin, because the layout's rectangles are measured
        // from the button's own corner.
        RECT button{0, 0, size.right - size.left, size.bottom - size.top};
        ut::ButtonFaceLayout layout = ut::button_face_layout(d.dialog, id);
        // Empty rectangles must stop the test here: one at 0, 0 would pass the inside and overlap
        // checks below without showing anything.
        ASSERT_FALSE(empty(layout.face));
        ASSERT_FALSE(empty(layout.text));
        EXPECT_TRUE(inside(layout.face, button));
        EXPECT_TRUE(inside(layout.text, button));
        EXPECT_FALSE(overlap(layout.face, layout.text));
    }
}

TEST_F(FaceButtons, PictureGoesLeftOfTheTextWhenThereIsRoomElseAboveIt) {
    ShownDialog d(faces_template());
    ut::ButtonFaceLayout wide = ut::button_face_layout(d.dialog, ID_WIDE);
    // The picture may touch the text or leave a gap, but may not reach into it.
    EXPECT_LE(wide.face.right, wide.text.left);
    ut::ButtonFaceLayout tall = ut::button_face_layout(d.dialog, ID_TALL);
    EXPECT_LE(tall.face.bottom, tall.text.top);
    // "Delete Record" is longer than its button is wide beside the picture:
    // its text takes two lines, and stays whole.
    ut::ButtonFaceLayout del = ut::button_face_layout(d.dialog, ID_DELETE);
    // Either arrangement is accepted for this button, as long as picture and text are apart.
    EXPECT_TRUE(del.face.right <= del.text.left || del.face.bottom <= del.text.top);
}

TEST_F(FaceButtons, MnemonicOfTheTextPressesTheButton) {
    ShownDialog d(faces_template());
    // The focus starts in the edit field, so the mnemonics have to work from another control. The
    // letters are the ones after the ampersands in "&Delete Record" and "For&ward".
    d.focus(ID_FIELD);
    ut::press_alt(d.dialog, 'd');
    ut::press_alt(d.dialog, 'w');
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(d.client.clicked, (std::vector<int>{ID_DELETE, ID_WIDE}));
    EXPECT_EQ(ut::accessible_name(d.dialog, ID_DELETE), "Delete Record");
}

// --- pictures of windows ----------------------------------------------------

namespace {
// Width and height from a PNG file's header, or 0 × 0 when it is none.
std::pair<std::uint32_t, std::uint32_t> png_size(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A PNG file starts with an 8-byte signature, then the length and type of the IHDR chunk, 4
    // bytes each. Width and height follow at offsets 16 and 20, so 24 bytes are enough.
    unsigned char header[24] = {};
    // The read fails for a missing file as well as for one shorter than 24 bytes, and the letters
    // are then not looked at.
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) || header[1] != 'P' || header[2] != 'N' ||
        header[3] != 'G') {
        return {0, 0};
    }
    // Joins four bytes, highest first: 00 00 01 2C gives 256 + 44 = 300. Each byte is widened to
    // 32 unsigned bits first, since a shift by 24 could otherwise run into the sign bit of an int.
    auto be = [&](int at) {
        return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
               (std::uint32_t{header[at + 2]} << 8) | std::uint32_t{header[at + 3]};
    };
    return {be(16), be(20)};
}
} // namespace

TEST(GrabWindow, WritesTheDialogAsItLooksToAPicture) {
    ShownDialog d(buttons_template(true));
    const std::string path = ::testing::TempDir() + "grab_dialog.png";
    // Removes a picture left by an earlier run, so that the size read below can only come from
    // this grab.
    std::remove(path.c_str());
    ASSERT_TRUE(ut::grab_window(d.dialog, path.c_str()));
    RECT client;
    GetClientRect(d.dialog, &client);
    auto [w, h] = png_size(path);
    // The picture of a dialog covers its client area.
    EXPECT_EQ(static_cast<int>(w), client.right - client.left);
    EXPECT_EQ(static_cast<int>(h), client.bottom - client.top);
    std::remove(path.c_str());
}

TEST(GrabWindow, WritesAFrameWindowWithItsMenuBar) {
    FrameAttributes attributes;
    attributes.caption = "Frame";
    attributes.width = 300;
    attributes.height = 200;
    HWND frame = CreateFrameWindow(attributes, nullptr);
    ASSERT_NE(frame, nullptr);
    MenuTemplate menu;
    MenuItemTemplate file;
    file.kind = MenuItemKind::Popup;
    file.text = "&File";
    menu.items = {file};
    SetMenu(frame, menu);
    ShowWindow(frame, SW_SHOW);
    const std::string path = ::testing::TempDir() + "grab_frame.png";
    ASSERT_TRUE(ut::grab_window(frame, path.c_str()));
    auto [w, h] = png_size(path);
    // Here the picture has the full width and height asked for in the attributes, menu bar
    // included.
    EXPECT_EQ(w, 300u);
    EXPECT_EQ(h, 200u);
    DestroyWindow(frame);
    ut::process_events();
    std::remove(path.c_str());
}

TEST(GrabWindow, RefusesAWindowThatIsGoneOrAPathThatCannotBeWritten) {
    HWND gone = nullptr;
    {
        ShownDialog d(buttons_template(false));
        // Keeps the handle beyond the block, whose end destroys the window. The last check then
        // passes a handle that no longer names a window.
        gone = d.dialog;
        EXPECT_FALSE(ut::grab_window(d.dialog, "/nonexistent-folder/x.png"));
    }
    EXPECT_FALSE(ut::grab_window(gone, (::testing::TempDir() + "gone.png").c_str()));
}

// --- quiet on the test platform ---------------------------------------------

TEST(TestPlatform, ModalDialogsAndMessageBoxesLeaveNoPlatformNotes) {
    ::testing::internal::CaptureStderr();
    {
        Recorder client;
        HWND dialog = CreateDialogWindow(buttons_template(false), nullptr, &client);
        // Posted before RunModalDialog, which does not return until the dialog is ended: the task
        // runs inside its nested loop. The message box below is answered in the same way.
        ut::post_task([dialog] { EndDialog(dialog, IDCANCEL); });
        EXPECT_EQ(RunModalDialog(dialog), IDCANCEL);
        DestroyWindow(dialog);
        ut::post_task([] { ut::answer_active_message_box(IDOK); });
        EXPECT_EQ(MessageBox(nullptr, "Text", "Caption", MB_OK | MB_ICONSTOP), IDOK);
        ut::process_events();
    }
    // Ends the capture as well as giving the text, so it comes after the block in which both
    // prompts have been closed and their events handled.
    const std::string output = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(output.find("does not support"), std::string::npos) << output;
}
