// WindowButton.h - push buttons: the plain one and the custom-control one
// (bevelled, optionally with a bitmap face beside or above its text). A click
// sends BN_CLICKED.
//
// The default look goes, as on the classic platform, to the push button that
// has the focus, else to the button the template marks as the default; a
// dialog without one has no default look until a button takes the focus.
#pragma once

#include "platform/qt/WindowControl.h"

#include <QFont>
#include <QImage>
#include <QPushButton>
#include <QRect>

class WindowButton : public QPushButton, public WindowControl {
public:
    WindowButton(DialogBox* dialog, int id, bool default_button, bool custom, QWidget* parent);

    LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam) override;
    WindowKind kind() const override { return WindowKind::Button; }
    std::string ansi_text() const override { return m_text; }
    void set_ansi_text(const std::string& text) override;

    void set_face(const QImage& face);
    bool has_face() const { return !m_face.isNull(); }
    // Whether the template marks this button as the dialog's default.
    bool is_default_button() const { return m_default; }
    // Whether the button is drawn as the default now (see above).
    bool looks_default() const;

    // Where a face and its text go within a button's inner rectangle: the
    // face left of the text when both fit side by side, else above it, the
    // text wrapped onto more lines when one line is too long; the face is
    // scaled down only when nothing else fits.
    struct FaceLayout {
        QRect face;
        QRect text;
        bool fits = false; // false: the face had to shrink
        QFont font;        // the text's font
    };
    static FaceLayout layout_face(const QRect& inner, QSize face, const QFont& font, const QString& text);
    // The layout this button paints (empty when it has no face): in its bold
    // text when that fits, else in the regular weight.
    FaceLayout face_layout() const;

protected:
    // Alt + mnemonic presses the button at once, as a click does.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void paint_custom();
    // The bevel's inside, for a button drawn default or not.
    QRect inner_rect(bool as_default) const;
    QFont text_font() const;
    void update_dialog_buttons();

    std::string m_text;
    bool m_custom;
    bool m_default;
    QImage m_face;
};
