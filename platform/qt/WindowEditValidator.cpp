// WindowEditValidator.cpp - typing limit and Windows-1252 check.
#include "platform/qt/WindowEditValidator.h"

#include "platform/qt/UserAnsi.h"

#include <QApplication>
#include <QLineEdit>

WindowEditValidator::WindowEditValidator(QLineEdit* edit, QObject* parent)
    : QValidator(parent), m_edit(edit) {}

QValidator::State WindowEditValidator::validate(QString& input, int& /*pos*/) const {
    if (!is_ansi_encodable(input)) {
        QApplication::beep();
        return Invalid;
    }
    if (m_limit > 0 && input.size() > m_limit && input.size() > m_edit->text().size()) {
        return Invalid;
    }
    return Acceptable;
}
