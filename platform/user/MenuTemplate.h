// MenuTemplate.h - a menu as a resource describes it: items with texts
// (& marks the mnemonic, kept exactly as given), command numbers, separators,
// pop-ups nested to any depth, and the initial greyed state.
#pragma once

#include "platform/user/User.h"

#include <string>
#include <vector>

struct MenuItemTemplate {
    std::string text; // Windows-1252, & before the mnemonic
    UINT command = 0;
    bool separator = false;
    bool grayed = false;
    std::vector<MenuItemTemplate> popup; // non-empty for a pop-up

    bool is_popup() const { return !popup.empty(); }

    static MenuItemTemplate item(std::string text, UINT command) {
        MenuItemTemplate m;
        m.text = std::move(text);
        m.command = command;
        return m;
    }
    static MenuItemTemplate separator_line() {
        MenuItemTemplate m;
        m.separator = true;
        return m;
    }
    static MenuItemTemplate popup_of(std::string text, std::vector<MenuItemTemplate> items) {
        MenuItemTemplate m;
        m.text = std::move(text);
        m.popup = std::move(items);
        return m;
    }
};

struct MenuTemplate {
    std::string name;
    std::vector<MenuItemTemplate> items; // the menu bar's pop-ups
};
