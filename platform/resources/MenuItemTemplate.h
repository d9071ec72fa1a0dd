// MenuItemTemplate.h - one entry of a menu resource: a command, a
// separator or a pop-up with its own entries.
#pragma once

#include <string>
#include <vector>

enum class MenuItemKind { Command, Separator, Popup };

struct MenuItemTemplate {
    MenuItemKind kind = MenuItemKind::Command;
    std::string text; // Windows-1252 bytes, exactly as written (trailing blanks kept)
    int command = 0;  // Command: the command number
    bool grayed = false;
    bool checked = false;
    std::vector<MenuItemTemplate> items; // Popup: its entries
    int line = 0;
};
