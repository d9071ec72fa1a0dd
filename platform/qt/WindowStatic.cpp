// WindowStatic.cpp - static text.
#include "platform/qt/WindowStatic.h"

#include "platform/qt/UserAnsi.h"

WindowStatic::WindowStatic(DialogBox* dialog, int id, DWORD style, QWidget* parent)
    : QLabel(parent), WindowControl(dialog, id) {
    switch (style & SS_TYPEMASK) {
    case SS_CENTER:
        setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        break;
    case SS_RIGHT:
        setAlignment(Qt::AlignRight | Qt::AlignTop);
        break;
    default:
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        break;
    }
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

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
