// WindowControl.h - what every dialog control of the backend shares: its
// identifier, its dialog, the notifications it sends there, and the text
// messages answered from a Windows-1252 view of its text.
#pragma once

#include "platform/user/Window.h"

#include <QString>

#include <string>

class DialogBox;

class WindowControl : public Window {
public:
    WindowControl(DialogBox* dialog, int id) : m_dialog(dialog), m_id(id) {}

    int control_id() const override { return m_id; }
    HWND parent_window() const override;
    DialogBox* dialog() const { return m_dialog; }
    // The dialog is being destroyed: the control's handle dies with it.
    void mark_dead_control() { mark_dead(); }

    // The control's text as the program sees it (Windows-1252).
    virtual std::string ansi_text() const = 0;
    virtual void set_ansi_text(const std::string& text) = 0;

    // Dialog-unit placement kept for the accessible-name pairing.
    int du_x = 0;
    int du_y = 0;
    int du_cx = 0;
    int du_cy = 0;

protected:
    void notify(int code);
    // WM_SETTEXT, WM_GETTEXT, WM_GETTEXTLENGTH; answers true when handled.
    bool handle_text_message(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);

private:
    DialogBox* m_dialog;
    int m_id;
};
