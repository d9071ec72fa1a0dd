// TemplateRegistry.cpp - dialog and menu templates by resource name.
#include "platform/user/TemplateRegistry.h"

#include <cctype>
#include <map>

namespace {
// Keeps templates in two maps keyed by upper-cased name, so adding and finding agree whatever the
// case: "Menu_1" and "MENU_1" meet in one entry.
std::string fold(std::string_view name) {
    std::string s(name);
    for (char& c : s) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
}
// Built on first use, so templates can be registered even during static initialisation.
std::map<std::string, DialogTemplate>& dialogs() {
    static std::map<std::string, DialogTemplate> m;
    return m;
}
std::map<std::string, MenuTemplate>& menus() {
    static std::map<std::string, MenuTemplate> m;
    return m;
}
} // namespace

void TemplateRegistry::add_dialog(DialogTemplate dialog) {
    // The key is taken before the move, which may empty dialog.name. Adding a known name
    // overwrites the entry in place, so pointers found earlier then see the new template.
    std::string key = fold(dialog.name);
    dialogs()[key] = std::move(dialog);
}

void TemplateRegistry::add_menu(MenuTemplate menu) {
    std::string key = fold(menu.name);
    menus()[key] = std::move(menu);
}

const DialogTemplate* TemplateRegistry::find_dialog(std::string_view name) {
    auto it = dialogs().find(fold(name));
    return it == dialogs().end() ? nullptr : &it->second;
}

const MenuTemplate* TemplateRegistry::find_menu(std::string_view name) {
    auto it = menus().find(fold(name));
    return it == menus().end() ? nullptr : &it->second;
}
