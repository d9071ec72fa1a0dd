// WindowCheckButton.h - radio buttons and check boxes. An automatic radio
// button checks itself and clears the others of its group when clicked, then
// sends BN_CLICKED; BM_SETCHECK sets a state without touching the others.
#pragma once

#include "platform/qt/WindowControl.h"

#include <QAbstractButton>

#include <vector>

class WindowCheckButton : public QAbstractButton, public WindowControl {
public:
    WindowCheckButton(DialogBox* dialog, int id, bool radio, bool automatic, bool three_state,
                      QWidget* parent);

    LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam) override;
    WindowKind kind() const override { return WindowKind::Button; }
    std::string ansi_text() const override { return m_text; }
    void set_ansi_text(const std::string& text) override;

    bool radio() const { return m_radio; }
    int check_state() const { return m_state; }
    void set_check_state(int state);
    // The other radio buttons of this one's group (set by the dialog).
    std::vector<WindowCheckButton*> group;

    QSize sizeHint() const override;

protected:
    // Alt + mnemonic presses the button at once, as a click does.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;
    void checkStateSet() override;

private:
    std::string m_text;
    bool m_radio;
    bool m_auto;
    bool m_three_state;
    int m_state = 0;
};
