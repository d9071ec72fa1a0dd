// WindowEditValidator.cpp - typing limit and Windows-1252 check.
#include "platform/qt/WindowEditValidator.h"

#include "platform/qt/UserAnsi.h"

#include <QApplication>
#include <QLineEdit>

// Judges each edit against the text before it: m_before is refreshed by textChanged, which Qt
// emits only after validation.
WindowEditValidator::WindowEditValidator(QLineEdit* edit, QObject* parent)
    : QValidator(parent), m_edit(edit) {
    m_before = edit->text();
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_before = text; });
}

QValidator::State WindowEditValidator::validate(QString& input, int& /*pos*/) const {
    if (!is_ansi_encodable(input)) {
        QApplication::beep();
        return Invalid;
    }
    // With limit 5 and a program-set text of 8 characters, deleting down to 7 passes, as 7 is not
    // above 8, but typing a ninth is refused.
    if (m_limit > 0 && input.size() > m_limit && input.size() > m_before.size()) {
        return Invalid;
    }
    return Acceptable;
}
