// Commands.h - the command numbers of the main window's menu, the plan
// commands that DISABLEALL and ENABLEALL switch, and the commands that are
// always available: all made from the rows of Commands.def.
#pragma once

#include <array>

#define QV_COMMAND(constant, number, handler, group)                                                         \
    constexpr int constant = number; // NOLINT(bugprone-macro-parentheses)
#include "app/Commands.def"

// Every command of the menu, in menu order.
inline constexpr std::array ALL_COMMANDS = {
#define QV_COMMAND(constant, number, handler, group) constant,
#include "app/Commands.def"
};

// What DISABLEALL greys, in menu order: the rows of groups PLAN and PRINTING.
inline constexpr std::array PLAN_COMMANDS = {
#define QV_GREYED_COMMAND(constant) constant,
#include "app/Commands.def"
};

// What ENABLEALL enables, in menu order: the plan commands without Print,
// which only a paint that has drawn enables.
inline constexpr std::array ENABLE_ALL_COMMANDS = {
#define QV_ENABLE_ALL_COMMAND(constant) constant,
#include "app/Commands.def"
};

// Whether the command belongs to the plan commands (greyed while there is no
// plan to show); all others are always available.
constexpr bool is_plan_command(int command) {
    for (int c : PLAN_COMMANDS) {
        if (c == command) {
            return true;
        }
    }
    return false;
}
