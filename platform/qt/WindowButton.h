// WindowButton.h - push buttons: the plain one and the custom-control one
// (bevelled, optionally with a bitmap face). A click sends BN_CLICKED.
#pragma once

#include "platform/qt/WindowControl.h"

#include <QImage>
#include <QPushButton>

class WindowButton : public QPushButton, public WindowControl {
public:
    WindowButton(DialogBox* dialog, int id, bool default_button, bool custom, QWidget* parent);

    LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam) override;
    WindowKind kind() const override { return WindowKind::Button; }
    std::string ansi_text() const override { return m_text; }
    void set_ansi_text(const std::string& text) override;

    void set_face(const QImage& face);
    bool has_face() const { return !m_face.isNull(); }

protected:
    // Alt + mnemonic presses the button at once, as a click does.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::string m_text;
    bool m_custom;
    QImage m_face;
};
