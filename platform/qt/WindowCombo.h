// WindowCombo.h - the combo box: a drop-down one (edit part and a list that
// drops down) or a simple one (the list always shown below the edit part).
// Entries are kept as Windows-1252 texts, at their alphabetical place when
// the box is sorted. The selection is cleared when the user types, so
// CB_GETCURSEL answers -1 after typing and the chosen entry's index otherwise.
#pragma once

#include "platform/qt/WindowControl.h"
#include "platform/resources/ControlTemplate.h"

#include <QWidget>

#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class WindowEditValidator;

class WindowCombo : public QWidget, public WindowControl {
public:
    WindowCombo(DialogBox* dialog, int id, ComboStyle style, bool sorted, int list_height, QWidget* parent);

    LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam) override;
    WindowKind kind() const override { return WindowKind::Combo; }
    std::string ansi_text() const override;
    void set_ansi_text(const std::string& text) override;

    bool simple() const { return m_list != nullptr; }
    int selection() const { return m_selection; }
    int count() const { return static_cast<int>(m_items.size()); }
    QLineEdit* edit() const { return m_edit; }
    // A user's choice of entry index (mouse click in the list).
    void user_choose(int index);

private:
    int insert_entry(int index, const std::string& text);
    void select(int index);
    void reset();

    std::vector<std::string> m_items;
    bool m_sorted;
    int m_selection = -1;
    QComboBox* m_drop = nullptr;
    QListWidget* m_list = nullptr;
    QLineEdit* m_edit = nullptr;
    WindowEditValidator* m_validator = nullptr;
};
