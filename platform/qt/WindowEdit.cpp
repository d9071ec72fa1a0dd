// WindowEdit.cpp - the edit control.
#include "platform/qt/WindowEdit.h"

#include "platform/qt/UserAnsi.h"
#include "platform/qt/WindowEditValidator.h"

// Wraps a Qt line edit as an edit control whose typing rules sit in a WindowEditValidator, which
// also holds the limit. EN_CHANGE hangs on textEdited, which Qt does not raise for setText, so a
// WM_SETTEXT from the program causes no notification.
WindowEdit::WindowEdit(DialogBox* dialog, int id, bool read_only, Qt::Alignment align, QWidget* parent)
    : QLineEdit(parent), WindowControl(dialog, id), m_validator(new WindowEditValidator(this, this)) {
    setValidator(m_validator);
    setReadOnly(read_only);
    setAlignment(align | Qt::AlignVCenter);
    setFrame(true);
    setTextMargins(1, 0, 1, 0);
    connect(this, &QLineEdit::textEdited, this, [this](const QString&) { notify(EN_CHANGE); });
}

int WindowEdit::limit() const {
    return m_validator->limit();
}

std::string WindowEdit::ansi_text() const {
    // Text without a Windows-1252 form is reported as empty.
    return qstring_to_ansi(text()).value_or(std::string());
}

void WindowEdit::set_ansi_text(const std::string& text) {
    // Program-set text is never cut to the typing limit.
    setText(ansi_to_qstring(text));
    // Brings the beginning of a long text into view.
    setCursorPosition(0);
}

LRESULT WindowEdit::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
    LRESULT result = 0;
    if (handle_text_message(message, wparam, lparam, result)) {
        return result;
    }
    switch (message) {
    case EM_LIMITTEXT:
        // Zero lifts the limit. A text already longer stays as it is.
        m_validator->set_limit(static_cast<int>(wparam));
        return 0;
    case EM_SETREADONLY:
        setReadOnly(wparam != 0);
        return 1;
    default:
        return 0;
    }
}
