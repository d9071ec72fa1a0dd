// MenuTemplate.h - a menu resource: the menu bar's pop-ups and their items.
#pragma once

#include "platform/resources/MenuItemTemplate.h"

#include <string>
#include <vector>

struct MenuTemplate {
    std::string name;
    std::vector<MenuItemTemplate> items;
    int line = 0;

    // The command item with this number anywhere in the menu, or null.
    const MenuItemTemplate* find_command(int command) const { return find_in(items, command); }

private:
    static const MenuItemTemplate* find_in(const std::vector<MenuItemTemplate>& list, int command) {
        for (const MenuItemTemplate& item : list) {
            if (item.kind == MenuItemKind::Command && item.command == command) {
                return &item;
            }
            if (item.kind == MenuItemKind::Popup) {
                if (const MenuItemTemplate* found = find_in(item.items, command)) {
                    return found;
                }
            }
        }
        return nullptr;
    }
};
