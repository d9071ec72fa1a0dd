// WindowStatic.h - static text, left, right or centred; its & mnemonic moves
// the focus to the control that follows it in the template.
#pragma once

#include "platform/qt/WindowControl.h"

#include <QLabel>

class WindowStatic : public QLabel, public WindowControl {
public:
    WindowStatic(DialogBox* dialog, int id, Qt::Alignment align, QWidget* parent);

    LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam) override;
    WindowKind kind() const override { return WindowKind::Static; }
    std::string ansi_text() const override { return m_text; }
    void set_ansi_text(const std::string& text) override;
    // The label's text as a reader hears it (mnemonic markers dropped, trimmed).
    QString plain_text() const;

private:
    std::string m_text;
};
