// TMESSAGE.h - the message a command handler receives: the command number or
// control identifier, the control's notification code and handle.
#pragma once

#include "platform/user/User.h"

struct TMESSAGE {
    HWND Receiver = nullptr;
    UINT Message = WM_COMMAND;
    WPARAM WParam = 0; // the command number or control identifier
    LPARAM LParam = 0; // the notification code
    int Id = 0;
    int NotifyCode = 0;
    HWND Control = nullptr;
    LRESULT Result = 0;
};
