// Window.h - the object a window handle (HWND) points at: a frame window, a
// dialog or one of a dialog's controls. The layer's backend derives from it;
// the program only ever holds the handle and talks through User.h.
#pragma once

#include "platform/user/User.h"

#include <string>

enum class WindowKind { Frame, Dialog, Edit, Combo, Button, Static, Shade };

class Window {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles one message; answers 0 to a message this kind of window does not know.
    virtual LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam) = 0;
    virtual WindowKind kind() const = 0;
    // The control identifier (0 for frames and dialogs).
    virtual int control_id() const { return 0; }
    virtual HWND parent_window() const { return nullptr; }
    // The control with this identifier among the window's children, or null.
    virtual HWND child_by_id(int /*id*/) const { return nullptr; }

    // Whether the handle still names a live window (false from DestroyWindow on).
    static bool is_live(const Window* window);

protected:
    // Called by DestroyWindow before the backend tears the window down: from
    // here on the handle is no longer live and messages to it answer 0.
    void mark_dead();

private:
    bool m_live = true;
};
