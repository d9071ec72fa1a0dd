// WindowEditValidator.h - the typing rules of an edit field: a typing limit
// that refuses growth beyond it (but never cuts a longer text the program
// set), and refusal of characters that have no Windows-1252 form.
#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

class WindowEditValidator : public QValidator {
    Q_OBJECT
public:
    WindowEditValidator(QLineEdit* edit, QObject* parent);

    void set_limit(int limit) { m_limit = limit; }
    int limit() const { return m_limit; }
    State validate(QString& input, int& pos) const override;

private:
    QLineEdit* m_edit;
    int m_limit = 0; // 0: no limit
    // The text as it stood before the change being validated (QLineEdit
    // already holds the new text while it asks).
    QString m_before;
};
