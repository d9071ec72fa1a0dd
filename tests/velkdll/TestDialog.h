// TestDialog.h - a small dialog for the control routines' tests: 21 check
// boxes in a row, an edit field and a sorted drop-down combo box, built from
// a template and driven as a user would through the platform's test helpers.
#pragma once

#include "platform/user/DialogTemplate.h"
#include "platform/user/User.h"
#include "platform/user/UserTesting.h"
#include "platform/user/WindowClient.h"

#include <string>
#include <vector>

class TestDialog {
public:
    static constexpr int FIRST_CHECK = 100;
    static constexpr int CHECK_COUNT = 21;
    static constexpr int EDIT = 200;
    static constexpr int SORTED_COMBO = 300;

    TestDialog() { m_dialog = CreateDialogWindow(make_template(), nullptr, &m_client); }
    ~TestDialog() {
        if (m_dialog != nullptr && IsWindow(m_dialog)) {
            DestroyWindow(m_dialog);
        }
    }
    TestDialog(const TestDialog&) = delete;
    TestDialog& operator=(const TestDialog&) = delete;

    HWND hwnd() const { return m_dialog; }

    // Typing as a user: the typing limit applies. Into a combo box, the text
    // replaces its edit part (and clears the selection).
    void type(int id, const std::string& text) {
        if (id == SORTED_COMBO) {
            user_testing::type_into_combo(m_dialog, id, text);
        } else {
            user_testing::replace_text(m_dialog, id, text);
        }
    }
    // Chooses a list entry as a user would.
    void pick(int id, int index) { user_testing::choose_combo_entry(m_dialog, id, index); }

    std::vector<std::string> combo_entries(int id) const {
        std::vector<std::string> entries;
        const LRESULT count = SendDlgItemMessage(m_dialog, id, CB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            const LRESULT length =
                SendDlgItemMessage(m_dialog, id, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
            std::string entry(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
            SendDlgItemMessage(m_dialog, id, CB_GETLBTEXT, static_cast<WPARAM>(i),
                               reinterpret_cast<LPARAM>(entry.data()));
            entry.resize(std::char_traits<char>::length(entry.c_str()));
            entries.push_back(entry);
        }
        return entries;
    }

private:
    static DialogTemplate make_template() {
        DialogTemplate dialog;
        dialog.name = "VelkTestDialog";
        dialog.cx = 300;
        dialog.cy = 120;
        dialog.caption = "Control routines";
        for (int k = 0; k < CHECK_COUNT; ++k) {
            ControlTemplate box;
            box.class_name = "BUTTON";
            box.text = "Box " + std::to_string(k);
            box.id = FIRST_CHECK + k;
            box.x = 4 + (k % 7) * 40;
            box.y = 4 + (k / 7) * 12;
            box.cx = 38;
            box.cy = 10;
            box.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
            dialog.controls.push_back(box);
        }
        ControlTemplate edit;
        edit.class_name = "EDIT";
        edit.id = EDIT;
        edit.x = 4;
        edit.y = 50;
        edit.cx = 120;
        edit.cy = 12;
        edit.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
        dialog.controls.push_back(edit);
        ControlTemplate combo;
        combo.class_name = "COMBOBOX";
        combo.id = SORTED_COMBO;
        combo.x = 4;
        combo.y = 70;
        combo.cx = 120;
        combo.cy = 60;
        combo.style =
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL;
        dialog.controls.push_back(combo);
        return dialog;
    }

    WindowClient m_client;
    HWND m_dialog = nullptr;
};
