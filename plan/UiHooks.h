// UiHooks.h - the few calls by which the plan files and the projection reach
// the main window: a message box, greying and enabling the plan commands, and
// a repaint. The application fills them in; an empty hook does nothing (a
// message hook left empty answers IDOK).
#pragma once

#include "platform/user/User.h"

#include <functional>
#include <string>

struct UiHooks {
    // Shows a message box (style: MB_ constants) and answers its button (IDOK ...).
    std::function<int(const std::string& text, const std::string& caption, UINT style)> message;
    std::function<void()> disable_all; // DISABLEALL: grey the plan commands
    std::function<void()> enable_all;  // ENABLEALL: enable the plan commands
    std::function<void()> repaint;     // REPAINT: invalidate and repaint the main window

    int show_message(const std::string& text, const std::string& caption, UINT style) const {
        return message ? message(text, caption, style) : IDOK;
    }
    void call_disable_all() const {
        if (disable_all) {
            disable_all();
        }
    }
    void call_enable_all() const {
        if (enable_all) {
            enable_all();
        }
    }
    void call_repaint() const {
        if (repaint) {
            repaint();
        }
    }
};
