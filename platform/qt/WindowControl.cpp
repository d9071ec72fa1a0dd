// WindowControl.cpp - notifications and text messages of dialog controls.
#include "platform/qt/WindowControl.h"

#include "platform/qt/DialogBox.h"

#include <algorithm>
#include <cstring>

// Connects a control to its dialog in both directions: notify passes the control's events up to
// the dialog, and handle_text_message answers the text messages through the virtual ansi_text and
// set_ansi_text. A control's handle_message calls the latter first and goes on to its own messages
// when it answers false.
HWND WindowControl::parent_window() const {
    return m_dialog;
}

void WindowControl::notify(int code) {
    // A control without a dialog, or one already marked dead, drops its notifications.
    if (m_dialog != nullptr && Window::is_live(this)) {
        m_dialog->control_notification(m_id, code, this);
    }
}

bool WindowControl::handle_text_message(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
    switch (message) {
    case WM_SETTEXT: {
        const char* text = reinterpret_cast<const char*>(lparam);
        set_ansi_text(text == nullptr ? std::string() : std::string(text));
        result = 1;
        return true;
    }
    case WM_GETTEXT: {
        char* buffer = reinterpret_cast<char*>(lparam);
        auto size = static_cast<std::size_t>(wparam);
        if (buffer == nullptr || size == 0) {
            result = 0;
            return true;
        }
        std::string text = ansi_text();
        // One byte is kept for the terminator: a size of 5 and the text "Hello!" give "Hell" and
        // the result 4.
        std::size_t n = std::min(text.size(), size - 1);
        std::memcpy(buffer, text.data(), n);
        buffer[n] = '\0';
        result = static_cast<LRESULT>(n);
        return true;
    }
    case WM_GETTEXTLENGTH:
        result = static_cast<LRESULT>(ansi_text().size());
        return true;
    default:
        return false;
    }
}
