// User.h - the window-manager services of the platform layer reached through
// classic flat calls: windows and dialog controls addressed by handle and
// identifier, the control messages, message boxes and the beep.
//
// Text crossing these calls is Windows-1252 bytes; the layer converts at the
// widget boundary.
#pragma once

#include <cstdint>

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
