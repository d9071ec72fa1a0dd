// TemplateRegistry.h - the dialog and menu templates of the running program,
// found by resource name ("Dialog_1", "Menu_1"). The resource loader fills
// it; tests register their own templates.
#pragma once

#include "platform/user/DialogTemplate.h"
#include "platform/user/MenuTemplate.h"

#include <string>
#include <string_view>

class TemplateRegistry {
public:
    // Adds or replaces a template under its name.
    static void add_dialog(DialogTemplate dialog);
    static void add_menu(MenuTemplate menu);
    // The template with this name (case-insensitive, as resource names are), or null.
    static const DialogTemplate* find_dialog(std::string_view name);
    static const MenuTemplate* find_menu(std::string_view name);
};
