// WindowEdit.h - the edit control: one line of text, typing limit
// (EM_LIMITTEXT), read-only style, EN_CHANGE when the user changes it.
#pragma once

#include "platform/qt/WindowControl.h"

#include <QLineEdit>

class WindowEditValidator;

class WindowEdit : public QLineEdit, public WindowControl {
public:
    WindowEdit(DialogBox* dialog, int id, bool read_only, Qt::Alignment align, QWidget* parent);

    LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam) override;
    WindowKind kind() const override { return WindowKind::Edit; }
    std::string ansi_text() const override;
    void set_ansi_text(const std::string& text) override;

    int limit() const;

private:
    WindowEditValidator* m_validator;
};
