// UserTesting.h - helpers for tests that act as a user would: typing into a
// control (typing limits and the Windows-1252 check apply, as they do for a
// user), clicking a button by identifier, choosing a combo entry or typing
// into its edit part, pressing keys, choosing menu commands, and running
// work inside whatever loop is running (a modal dialog's nested loop too).
#pragma once

#include "platform/user/User.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace user_testing {

// Types text (Windows-1252) key by key at the end of the control's text.
// Answers false when the dialog has no such control.
bool type_text(HWND dialog, int id, std::string_view text);
// Selects the control's whole text and types over it.
bool replace_text(HWND dialog, int id, std::string_view text);
// Types text given as UTF-8, for characters that may have no Windows-1252 form.
bool type_text_utf8(HWND dialog, int id, std::string_view utf8);
// Clicks a button, radio button or check box; false when missing or disabled.
bool click_button(HWND dialog, int id);
// Presses and releases the left mouse button on the middle of a control (the
// click takes the focus as the control's focus policy allows); false when
// the dialog has no such control or it is disabled or hidden.
bool click_control(HWND dialog, int id);
// Chooses entry index of a combo box's list as a user would (by mouse).
bool choose_combo_entry(HWND dialog, int id, int index);
// Types into a combo box's edit part (replacing its text).
bool type_into_combo(HWND dialog, int id, std::string_view text);

// Keys sent to the window that has the focus within window.
void press_escape(HWND window);
void press_enter(HWND window);
void press_tab(HWND window, bool backwards = false);
void press_alt(HWND window, char letter);

// The control that has the keyboard focus, and its identifier (0 if none).
int focused_control_id(HWND dialog);
// The control's accessible name (Windows-1252).
std::string accessible_name(HWND dialog, int id);
// The control's size in pixels and its position within the dialog.
RECT control_rect(HWND dialog, int id);
// Whether a push button is drawn as the dialog's default now.
bool button_looks_default(HWND dialog, int id);
// Where a custom button draws its bitmap face and its text, in the button's
// own pixels (empty rectangles when it has no face).
struct ButtonFaceLayout {
    RECT face;
    RECT text;
};
ButtonFaceLayout button_face_layout(HWND dialog, int id);
// Whether a combo box's list is always shown (simple combo box).
bool combo_list_always_shown(HWND dialog, int id);

// Chooses a menu item by command number as a user would; false when the item
// is missing or greyed (nothing is sent then).
bool choose_menu_command(HWND frame, UINT command);
// The texts of the menu bar's pop-ups, and of a pop-up's items ("" for a separator).
std::vector<std::string> menu_bar_texts(HWND frame);
std::vector<std::string> popup_texts(HWND frame, const std::vector<int>& path);
// The title of the pop-up menu shown now, or "" when none is open.
std::string open_popup_title();

// The real message box shown now (text, caption), and answering it by
// pressing the button for IDOK, IDYES, IDNO or IDCANCEL; false when none is open.
std::string active_message_box_text();
std::string active_message_box_caption();
bool answer_active_message_box(int answer);

// The real file dialog shown now: its caption, and putting a name or full
// path (UTF-8) into its name field, as a paste does, followed by Enter;
// false when none is open.
std::string active_file_dialog_caption();
// Tells one shown file dialog from the next (0 when none is open).
std::uintptr_t active_file_dialog_id();
bool type_into_active_file_dialog(std::string_view path);

// The desktop session asks to end (Qt's commit-data request): every frame
// window's close check is asked; answers whether the session may end.
bool request_session_end();

// Renders a window (a frame window with its menu bar and scroll bars, or a
// dialog) as it looks now into a PNG file, without the window manager's
// frame; works offscreen. False when the window is gone or the file cannot
// be written.
bool grab_window(HWND window, const char* png_path);

// Runs pending events now (without blocking).
void process_events();
// Queues work to run in the loop that is running when it comes due: use it to
// act inside a modal dialog's nested loop before starting the dialog.
void post_task(std::function<void()> task);
// The dialogs open now, most recently opened last.
std::vector<HWND> open_dialogs();
// The modal dialog running now, or null.
HWND active_modal_dialog();

} // namespace user_testing
