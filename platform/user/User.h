// User.h - the window-manager services of the platform layer reached through
// classic flat calls: windows and dialog controls addressed by handle and
// identifier, the control messages, message boxes and the beep.
//
// Text crossing these calls is Windows-1252 bytes; the layer converts at the
// widget boundary.
#pragma once

#include "platform/gdi/Gdi.h"
#include "platform/gdi/PixelImage.h"

#include <cstdint>
#include <string>

class Window;

using HWND = Window*;
using UINT = unsigned int;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// Window messages.
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;

// Edit control messages.
constexpr UINT EM_LIMITTEXT = 0x0415;

// Button messages.
constexpr UINT BM_GETCHECK = 0x0400;
constexpr UINT BM_SETCHECK = 0x0401;

// Combo box messages.
constexpr UINT CB_ADDSTRING = 0x0403;
constexpr UINT CB_GETLBTEXT = 0x0408;
constexpr UINT CB_GETLBTEXTLEN = 0x0409;
constexpr UINT CB_GETCURSEL = 0x0407;
constexpr UINT CB_SETCURSEL = 0x040E;
constexpr UINT CB_GETCOUNT = 0x0404;
constexpr UINT CB_RESETCONTENT = 0x040B;
constexpr LRESULT CB_ERR = -1;

// Message box styles.
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_ICONSTOP = 0x0010;
constexpr UINT MB_ICONHAND = MB_ICONSTOP;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONINFORMATION = 0x0040;
constexpr UINT MB_ICONASTERISK = MB_ICONINFORMATION;
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr UINT MB_ICONMASK = 0x00F0;

// Message box answers and the standard button identifiers.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Sends a message to a window; a null window answers 0.
LRESULT SendMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// The control with identifier id in a dialog, or null when it has none.
HWND GetDlgItem(HWND dialog, int id);
// Sends a message to a dialog's control; a missing identifier answers 0.
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wparam, LPARAM lparam);

// Shows a message box owned by owner and answers IDOK, IDYES, IDNO or IDCANCEL.
int MessageBox(HWND owner, const char* text, const char* caption, UINT style);
// The standard beep.
void MessageBeep(UINT type);

// ---------------------------------------------------------------------------
// Further window-manager services used by the object framework and the
// program. Handles name windows of this layer; a destroyed window answers 0.
// ---------------------------------------------------------------------------

using DWORD = std::uint32_t;

class WindowClient;
struct DialogTemplate;
struct MenuTemplate;
struct FrameAttributes;

// More window messages.
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_COMMAND = 0x0111;

// More edit and combo box messages (class-specific values, as on the classic
// platform: a value means something only to the class it is sent to).
constexpr UINT EM_SETREADONLY = 0x041F;
constexpr UINT CB_LIMITTEXT = 0x0401;
constexpr UINT CB_INSERTSTRING = 0x040A;
constexpr UINT CB_FINDSTRING = 0x040C;
constexpr UINT CB_SELECTSTRING = 0x040D;

// Notification codes carried by WM_COMMAND.
constexpr int BN_CLICKED = 0;
constexpr int CBN_SELCHANGE = 1;
constexpr int CBN_EDITCHANGE = 5;
constexpr int EN_CHANGE = 0x0300;

// Window styles.
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr DWORD DS_MODALFRAME = 0x0080;

// Edit styles.
constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_CENTER = 0x0001;
constexpr DWORD ES_RIGHT = 0x0002;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_OEMCONVERT = 0x0400;
constexpr DWORD ES_READONLY = 0x0800;

// Button styles (the low four bits give the kind).
constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
constexpr DWORD BS_CHECKBOX = 0x0002;
constexpr DWORD BS_AUTOCHECKBOX = 0x0003;
constexpr DWORD BS_RADIOBUTTON = 0x0004;
constexpr DWORD BS_3STATE = 0x0005;
constexpr DWORD BS_AUTO3STATE = 0x0006;
constexpr DWORD BS_GROUPBOX = 0x0007;
constexpr DWORD BS_AUTORADIOBUTTON = 0x0009;
constexpr DWORD BS_TYPEMASK = 0x000F;

// Static styles.
constexpr DWORD SS_LEFT = 0x0000;
constexpr DWORD SS_CENTER = 0x0001;
constexpr DWORD SS_RIGHT = 0x0002;
constexpr DWORD SS_TYPEMASK = 0x000F;

// Combo box styles (the low two bits give the kind).
constexpr DWORD CBS_SIMPLE = 0x0001;
constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_AUTOHSCROLL = 0x0040;
constexpr DWORD CBS_OEMCONVERT = 0x0080;
constexpr DWORD CBS_SORT = 0x0100;

// Styles of the custom-control shaded frames ("BorShade").
constexpr DWORD BSS_GROUP = 0x0001;
constexpr DWORD BSS_HDIP = 0x0002;
constexpr DWORD BSS_VDIP = 0x0003;
constexpr DWORD BSS_HBUMP = 0x0004;
constexpr DWORD BSS_VBUMP = 0x0005;
constexpr DWORD BSS_RGROUP = 0x0006;
constexpr DWORD BSS_TYPEMASK = 0x000F;

// Show commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;

// Menu item flags (EnableMenuItem answers the previous MF_GRAYED state, or -1).
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_POPUP = 0x0010;

// Scroll bars.
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;

// Help requests.
constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_INDEX = 0x0003;
constexpr UINT HELP_HELPONHELP = 0x0004;

// The window's painting record: the context to draw on (in the window's
// logical space, the scroller's origin already applied), whether the
// background was erased, and the part of the client area to repaint.
struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = 0;
    RECT rcPaint;
};

// Windows and dialogs. The client receives the window's events until the
// window is destroyed; the layer never owns it.
HWND CreateFrameWindow(const FrameAttributes& attributes, WindowClient* client);
HWND CreateDialogWindow(const DialogTemplate& dialog, HWND parent, WindowClient* client);
// Shows a dialog modally and runs a nested loop until EndDialog; answers its result.
int RunModalDialog(HWND dialog);
BOOL EndDialog(HWND dialog, int result);
// Destroys a window and its controls; the client hears window_destroyed first.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
BOOL ShowWindow(HWND window, int command);
BOOL IsWindowVisible(HWND window);
BOOL SetWindowText(HWND window, const char* text);
int GetWindowText(HWND window, char* buffer, int size);
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);
HWND SetFocus(HWND window);
HWND GetFocus();
HWND GetParent(HWND window);
int GetDlgCtrlID(HWND window);
BOOL GetClientRect(HWND window, RECT* rect);

// Painting: invalidation (optionally erasing the background) and the
// synchronous update that runs the paint handler before it returns.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL UpdateWindow(HWND window);
// Waits, dispatching the program's messages, until the window system shows
// a window just shown (at most milliseconds), then paints it there: for a
// window that must be seen whole before the program goes on to work that
// keeps it from its messages for a while. Answers whether it is shown.
BOOL WaitUntilShown(HWND window, int milliseconds);

// Menus, attached to a frame window and addressed by command number.
BOOL SetMenu(HWND window, const MenuTemplate& menu);
UINT EnableMenuItem(HWND window, UINT command, UINT flags);
BOOL IsMenuItemEnabled(HWND window, UINT command);
int GetMenuItemText(HWND window, UINT command, char* buffer, int size);
// The keys of a frame window's accelerators and the command each sends, as
// its menu item would: greyed with the item, and shown beside its text. A
// command without a menu item is sent whenever the window is active.
// Keys are written "Ctrl+N", "Ctrl+Shift+S", "F1".
struct Accelerator {
    const char* keys;
    int command;
};
BOOL SetWindowAccelerators(HWND window, const Accelerator* table, int count);
// The keys shown beside a menu item ("" when none), like GetMenuItemText.
int GetMenuItemKeys(HWND window, UINT command, char* buffer, int size);
// Nothing of this process is shown: windows and drawing go to memory, so a
// program that only draws into files needs no display. Before anything else
// of the layer is used.
void DrawWithoutDisplay();
// Puts a copy of a view on the clipboard, both as text (Windows-1252) and as a picture.
BOOL SetClipboardTextAndPicture(const std::string& text, const PixelImage& picture);

// Scroll bars of a frame window.
int SetScrollPos(HWND window, int bar, int position, BOOL redraw);
int GetScrollPos(HWND window, int bar);
void SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw);
void GetScrollRange(HWND window, int bar, int* minimum, int* maximum);

// The message loop: runs until PostQuitMessage and answers its exit code.
int RunMessageLoop();
void PostQuitMessage(int exit_code);
// Dispatches the messages waiting now, without blocking; answers whether any
// were waiting. Used by call-backs that must keep the program responsive.
BOOL PumpWaitingMessages();
// Runs call(data) from the loop once the present message has been handled
// (used to free objects whose window has just gone).
void PostDeferredCall(void (*call)(void*), void* data);

// Help requests to the help viewer, through the prompt seam (defined by the
// help engine, platform/help/Help.h).
BOOL WinHelp(HWND owner, const char* help_file, UINT command, DWORD data);
