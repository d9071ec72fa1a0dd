// WindowClient.h - what a frame window or a dialog tells the object that
// drives it: commands, close requests, painting, size and scroll changes, and
// its own destruction. The object framework (platform/owl) implements it.
#pragma once

#include "platform/user/User.h"

// A command: a menu item (control null, notify 0) or a control's notification.
struct CommandEvent {
    int id = 0;
    int notify_code = 0;
    HWND control = nullptr;
};

class WindowClient {
public:
    virtual ~WindowClient() = default;

    virtual void window_command(const CommandEvent& /*event*/) {}
    // The user or the session asks the window to close (window manager's close,
    // WM_CLOSE, Escape in a dialog arrives as the command IDCANCEL instead).
    // The default destroys the window.
    virtual void window_close_requested(HWND window) { DestroyWindow(window); }
    // The desktop session is ending: answer whether the window may close.
    virtual bool window_session_ending() { return true; }
    virtual void window_paint(HDC /*dc*/, const PAINTSTRUCT& /*paint*/) {}
    virtual void window_size(int /*width*/, int /*height*/) {}
    // A scroll bar moved to a new position (SB_HORZ or SB_VERT).
    virtual void window_scroll(int /*bar*/, int /*position*/) {}
    // The window is going away; no further calls follow.
    virtual void window_destroyed(HWND /*window*/) {}
};
