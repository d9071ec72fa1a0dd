// WindowShade.h - the custom-control shaded frames: a recessed group box, a
// dipped or bumped line, and the plain group box with its title.
#pragma once

#include "platform/qt/WindowControl.h"

#include <QWidget>

class WindowShade : public QWidget, public WindowControl {
public:
    enum class Shape {
        Group,
        RaisedGroup,
        HorizontalDip,
        VerticalDip,
        HorizontalBump,
        VerticalBump,
        TitledGroup
    };

    WindowShade(DialogBox* dialog, int id, Shape shape, QWidget* parent);

    LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam) override;
    WindowKind kind() const override { return WindowKind::Shade; }
    std::string ansi_text() const override { return m_text; }
    void set_ansi_text(const std::string& text) override;
    Shape shape() const { return m_shape; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape m_shape;
    std::string m_text;
};
