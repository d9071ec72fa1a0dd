// TestDialog.h - a small dialog for the control routines' tests: 21 check
// boxes in a row, an edit field and a sorted drop-down combo box, built from
// a resource script and driven as a user would through the platform's test helpers.
#pragma once

#include "platform/resources/ResourceScript.h"
#include "platform/user/User.h"
#include "platform/user/UserTesting.h"
#include "platform/user/WindowClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class TestDialog {
public:
    static constexpr int FIRST_CHECK = 100;
    static constexpr int CHECK_COUNT = 21;
    static constexpr int EDIT = 200;
    static constexpr int SORTED_COMBO = 300;

    TestDialog() {
        m_dialog = CreateDialogWindow(make_template(), nullptr, &m_client);
        EXPECT_NE(m_dialog, nullptr);
        ShowWindow(m_dialog, SW_SHOW);
        user_testing::process_events();
    }
    ~TestDialog() {
        if (m_dialog != nullptr && IsWindow(m_dialog)) {
            DestroyWindow(m_dialog);
        }
        user_testing::process_events();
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
    // The dialog as a resource script describes it.
    static std::string script() {
        std::string text = "VelkTest DIALOG 0, 0, 300, 120\n"
                           "STYLE POPUP | CAPTION | VISIBLE\n"
                           "CAPTION \"Control routines\"\n"
                           "BEGIN\n";
        for (int k = 0; k < CHECK_COUNT; ++k) {
            text += "    CHECKBOX " + std::to_string(FIRST_CHECK + k) + ", \"Box " + std::to_string(k) +
                    "\", " + std::to_string(4 + (k % 7) * 40) + ", " + std::to_string(4 + (k / 7) * 12) +
                    ", 38, 10, TABSTOP\n";
        }
        text += "    EDIT " + std::to_string(EDIT) + ", \"\", 4, 50, 120, 12, AUTOHSCROLL | TABSTOP\n";
        text += "    COMBOBOX " + std::to_string(SORTED_COMBO) +
                ", \"\", 4, 70, 120, 60, DROPDOWN | SORT | VSCROLL | AUTOHSCROLL | TABSTOP\n";
        text += "END\n";
        return text;
    }

    static DialogTemplate make_template() {
        auto parsed = ResourceScript::parse(script(), "velk-test.rc");
        EXPECT_TRUE(parsed.ok()) << parsed.message();
        if (!parsed.ok()) {
            return {};
        }
        auto dialog = parsed.value().dialog("VelkTest");
        EXPECT_TRUE(dialog.ok()) << dialog.message();
        return dialog.ok() ? *dialog.value() : DialogTemplate{};
    }

    WindowClient m_client;
    HWND m_dialog = nullptr;
};
