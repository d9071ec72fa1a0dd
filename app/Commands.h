// Commands.h - the command numbers of the main window's menu (from
// Commands.def), the plan commands that DISABLEALL and ENABLEALL switch, and
// the commands that are always available.
#pragma once

#include <array>

#define QV_COMMAND(constant, number, handler)                                                                \
    constexpr int constant = number; // NOLINT(bugprone-macro-parentheses)
#include "app/Commands.def"
#undef QV_COMMAND

// Every command of the menu, in menu order.
inline constexpr std::array ALL_COMMANDS = {
#define QV_COMMAND(constant, number, handler) constant, // NOLINT(bugprone-macro-parentheses)
#include "app/Commands.def"
#undef QV_COMMAND
};

// What DISABLEALL greys: 103, 104, 105, 202 to 208, 307, 401 to 405, 501 to 504.
inline constexpr std::array PLAN_COMMANDS = {
    CM_SAVE,     CM_SAVEAS,  CM_PRINT,   CM_LISTINCOMES, CM_LISTEXPENSES, CM_LISTALL,  CM_SORT,
    CM_SORT1,    CM_SORT2,   CM_SORT3,   CM_RUN,         CM_INCREASE,     CM_DECREASE, CM_FIRST10,
    CM_SECOND10, CM_THIRD10, CM_REPORT1, CM_REPORT2,     CM_REPORT3,      CM_REPORT4,
};

// Whether ENABLEALL enables the command: the plan commands without Print,
// which only a paint that has drawn enables.
constexpr bool enabled_by_enable_all(int command) {
    return command != CM_PRINT;
}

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
