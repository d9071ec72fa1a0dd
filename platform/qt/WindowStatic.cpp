// WindowStatic.cpp - static text.
#include "platform/qt/WindowStatic.h"

#include "platform/qt/UserAnsi.h"

// Shows word-wrapped plain text at the top of its area, keeping the original bytes beside the
// converted text on screen.
WindowStatic::WindowStatic(DialogBox* dialog, int id, Qt::Alignment align, QWidget* parent)
    : QLabel(parent), WindowControl(dialog, id) {
    setAlignment(align | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

// The marker is kept or stripped at this moment, so a buddy set later has no effect on the shown
// text until it is set again.
void WindowStatic::set_ansi_text(const std::string& text) {
    m_text = text;
    QString shown = ansi_to_qstring(text);
    // Without a partner to focus, the mnemonic marker is only decoration.
    setText(buddy() != nullptr ? shown : strip_mnemonic(shown));
}

QString WindowStatic::plain_text() const {
    return strip_mnemonic(ansi_to_qstring(m_text)).trimmed();
}

LRESULT WindowStatic::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
    LRESULT result = 0;
    handle_text_message(message, wparam, lparam, result);
    return result;
}
