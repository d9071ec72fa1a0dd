// DialogControls.h - reading and working a dialog's controls as a user
// would, for the tests that drive real dialogs.
#pragma once

#include "platform/user/User.h"
#include "platform/user/UserTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ut = user_testing;

inline std::string control_text(HWND dialog, int id) {
    char buffer[128] = {};
    GetWindowText(GetDlgItem(dialog, id), buffer, sizeof buffer);
    return buffer;
}

inline bool is_checked(HWND dialog, int id) {
    return SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0) != 0;
}

// The combo box's list entries in their order.
inline std::vector<std::string> combo_entries(HWND dialog, int id) {
    std::vector<std::string> entries;
    const auto count = SendDlgItemMessage(dialog, id, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) {
        char buffer[64] = {};
        SendDlgItemMessage(dialog, id, CB_GETLBTEXT, static_cast<WPARAM>(i),
                           reinterpret_cast<LPARAM>(buffer));
        entries.emplace_back(buffer);
    }
    return entries;
}

// Chooses a list entry by its text, as a user would by mouse.
inline bool choose_entry(HWND dialog, int id, const std::string& text) {
    const auto entries = combo_entries(dialog, id);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] == text) {
            return ut::choose_combo_entry(dialog, id, static_cast<int>(i));
        }
    }
    ADD_FAILURE() << "no entry " << text;
    return false;
}
